#include "items/ItemObject.h"

#include "items/ItemCatalogue.h"

eng::Var 背包_道具基类::优先取临时属性(const eng::Var& 内容) {
    if (临时数据.is_null()) return 取属性(内容);
    return 临时数据;
}
eng::Var 背包_道具基类::取属性(const eng::Var& 内容) {
    临时数据 = Item->计算物品属性(取前置属性(), 内容);
    return 临时数据;
}
bool 背包_道具基类::取词条(int 词条) { return Item->取物品词条(取属性({}), 词条); }
double 背包_道具基类::取物品能力级别(int 能力) { return Item->内部取物品能力级别(取属性({}), 能力); }
void 背包_道具基类::置物品耐久度(double 数值, bool 百分比, bool 赋值) {
    数据["耐久度"] = Item->物品耐久度变更(取前置属性(), 数值, 百分比, 赋值);
}
eng::Var 背包_道具基类::取前置属性() { return Item->定义(编号()).duplicate(true); }
eng::Var 背包_道具基类::取物品耐久度() { return eng::Dict{}; }
void 背包_道具基类::置物品装填弹药(int) {}
int 背包_道具基类::取物品弹药数() { return 0; }
eng::Var 背包_道具基类::取伤害(const eng::Var&) { return eng::Dict{}; }
eng::Var 背包_道具基类::数据化转写() const { return 数据.duplicate(true); }
eng::Var 背包_道具基类::物品重塑(eng::Var 记录) { return 记录; }
eng::Var 背包_道具基类::字典自动转换(const eng::Var& 值) { return 值; }

物品指针 物品对象(const eng::Var& v) { return v.as<背包_道具基类>(); }
物品指针 读档物品(const eng::Var& 存档记录) {
    auto 物 = std::make_shared<背包_道具基类>();
    物->数据 = 物->物品重塑(存档记录);
    return 物;
}
