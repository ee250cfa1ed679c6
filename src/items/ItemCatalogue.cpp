#include "items/ItemCatalogue.h"

#include <spdlog/spdlog.h>

物品目录::物品目录() { 载入(); }

void 物品目录::载入() {}

物品指针 物品目录::创建物品(int 编号, double 质量, const eng::Var& 附加数据, eng::RandomGen*) {
    if (!物品.has(编号)) {
        spdlog::error("创建物品: 物品编号 {} 不在目录中", 编号);
        return nullptr;
    }
    auto 物 = std::make_shared<背包_道具基类>();
    物->数据 = eng::Dict{};
    物->数据["编号"] = 编号;
    物->数据["质量"] = static_cast<int64_t>(质量);
    for (auto& [k, v] : 附加数据.dict()) 物->数据[k] = v;
    return 物;
}
eng::Var 物品目录::计算物品属性(eng::Var 定义, const eng::Var&) { return 定义; }
int64_t 物品目录::取物品价值(const eng::Var& 记录) { return 记录.get("价值", 0).i(); }
bool 物品目录::取物品词条(const eng::Var& 记录, int 词条) const { return 记录.get("词条", {}).arr().has(词条); }
double 物品目录::内部取物品能力级别(const eng::Var& 记录, int 能力) const {
    for (auto& a : 记录.get("能力", {}).arr())
        if (a.get("编号", -1).i() == 能力) return a.get("等级", 0).f();
    return 0;
}
double 物品目录::物品耐久度变更(const eng::Var& 记录, double 数值, bool, bool 赋值) const {
    return 赋值 ? 数值 : 记录.get("耐久度", 0).f() + 数值;
}
eng::Var 物品目录::装填弹药(const eng::Var& 记录, int) const { return 记录; }
eng::Var 物品目录::定义(int 编号) const { return 物品.get(编号, {}); }
std::string 物品目录::物品名称(int 编号) const { return 物品.get(编号, {}).get("名称", "").s(); }
int 物品目录::物品编号(std::string_view 名称) const { return 物品代码.get(std::string(名称), -1).ii(-1); }
int 物品目录::词条编号(std::string_view 名称) const { return 词条代码.get(std::string(名称), -1).ii(-1); }
int 物品目录::能力编号(std::string_view 名称) const { return 能力代码.get(std::string(名称), -1).ii(-1); }
std::string 物品目录::词条名称(int 编号) const { return 词条.get(编号, {}).get("名称", "").s(); }
std::string 物品目录::能力名称(int 编号) const { return 能力数据.get(编号, {}).get("名称", "").s(); }
int 物品目录::能力等级数(int 编号) const {
    eng::Var t = 能力数据.get(编号, {}).get("介绍", {});
    return t.is_array() ? static_cast<int>(t.size()) : 10;
}
