// 背包_道具基类: one live item, wherever it lies (bag, equipment, box, ground
// pile, container, trader goods, plug-in slot). The object holds only what this
// instance has in 数据 (code, quality, durability, ammunition, freshness,
// contents, added words and abilities, counters); everything else comes from its
// catalogue row in Item. 取属性 is the view the rest of the game reads.
// Item arrays hold these objects (as Var Obj) or null for an empty slot.
#pragma once

#include <memory>
#include <string>

#include "engine/Var.h"

class 背包_道具基类 : public eng::Object {
public:
    背包_道具基类() = default;
    std::string type_name() const override { return "背包_道具基类"; }

    eng::Var 数据;        // the saved instance record
    eng::Var 临时数据;    // the last 取属性 result; null until the first; never saved
    eng::Var 临时耐久度;  // scratch space of the bag sort; never saved

    int 编号() const { return 数据.get("编号", -1).ii(-1); }

    // The cached view when there is one (whatever its context), else 取属性(内容).
    eng::Var 优先取临时属性(const eng::Var& 内容 = {});
    // The computed view; 内容 is the context ({装备位, 全词条, 战斗, 社区, 大奸商, 位置}).
    eng::Var 取属性(const eng::Var& 内容 = {});
    bool 取词条(int 词条);
    double 取物品能力级别(int 能力);
    // (−n,false,false) wears by n, (+n,false,false) repairs, (100,true,true) restores;
    // then sweeps broken items everywhere.
    void 置物品耐久度(double 数值, bool 百分比 = false, bool 赋值 = false);
    // The definition overlaid with the instance state (fills 耐久度 and 插件 on first view).
    eng::Var 取前置属性();
    // {耐久度, 耐久度上限, 耐久物品, 耐久度比例 (a percentage)}.
    eng::Var 取物品耐久度();
    void 置物品装填弹药(int 数量);
    int 取物品弹药数();
    // Damage roll {attribute name: whole number}; 因子 holds optional "<name>比例" factors.
    eng::Var 取伤害(const eng::Var& 因子 = {});
    // The save form: plain values only, contents and plug-ins in their own save form.
    eng::Var 数据化转写() const;
    // Load fix-up of a record read from JSON; changes it in place and returns it.
    eng::Var 物品重塑(eng::Var 记录);
    void 读取自动处理() {}
    // Lists and maps copied with numbers made whole (keys untouched).
    static eng::Var 字典自动转换(const eng::Var& 值);
};

using 物品指针 = std::shared_ptr<背包_道具基类>;

// The item object a Var holds; null for an empty slot or another kind of object.
物品指针 物品对象(const eng::Var& v);
// A fresh item object from a saved record (passes it through 物品重塑).
物品指针 读档物品(const eng::Var& 存档记录);
