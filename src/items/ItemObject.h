// 背包_道具基类: one live item, wherever it lies (bag, equipment, box, ground
// pile, container, trader goods, plug-in slot). The object holds only what this
// instance has in 数据 (code, quality, durability, ammunition, freshness,
// contents, added words and abilities, counters); everything else comes from its
// catalogue row in Item. 取属性 is the view the rest of the game reads.
// Item arrays hold these objects (as Var Obj) or null for an empty slot.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Var.h"

class 背包_道具基类 : public eng::Object {
public:
    背包_道具基类() = default;
    std::string type_name() const override { return "背包_道具基类"; }

    eng::Var 数据;        // the saved instance record
    eng::Var 临时数据;    // the last 取属性 result; null until the first; never saved
    eng::Var 临时耐久度;  // scratch space of the bag sort; never saved

    int 编号() const { return 数据.get("编号", -1).ii(-1); }

    // The last view when there is one (whatever its context), else 取属性(内容).
    eng::Var 优先取临时属性(const eng::Var& 内容 = {});
    // The view; 内容 is the context ({装备位, 全词条, 战斗, 社区, 大奸商, 位置}), of
    // which only 全词条 (for set bonuses) and 大奸商 change it. The view is kept and
    // handed out again until what it derives from changes (see 输入版本), so it is
    // frozen: read it, or copy it to change it. Its 储存内容 and 插件 are the item's
    // own lists, shared on purpose.
    eng::Var 取属性(const eng::Var& 内容 = {});
    // Changes whenever what the views derive from changes: the record 数据 (compared
    // with a copy of it), the catalogue row, the contents' own inputs, and the money
    // when a word reads it. Holders of views (the derived hero record) compare it.
    uint64_t 输入版本();
    // What the hourly item pass and the sweep read of the view 取属性({}), typed and
    // kept with it while its inputs hold, so a pass over a thousand items on the
    // ground looks up no record keys for those that nothing changes.
    struct 视图要点 {
        struct 能力项 {
            int64_t 编号 = -1;
            int64_t 级 = 0;    // 等级 made whole, as the pass counts it
            double 级数 = 0;   // 等级 as the catalogue reads it
        };
        bool 有编号 = false;
        int64_t 编号 = -1;
        std::vector<int64_t> 词条;          // each word as a whole number (−1 for no number)
        std::vector<int64_t> 数词条;        // the words that are numbers, as the catalogue reads them
        std::vector<能力项> 能力;           // in the view's order
        bool 有耐久度 = false, 有新鲜度 = false;
        eng::Var 耐久度, 新鲜度, 储存内容;  // the view's (null when absent)
        double 耐久度上限 = 0;
        bool 有词条(int64_t 词) const;       // as the catalogue's 取物品词条
        bool 有码(int64_t 词) const;         // among 词条
        double 能力级别(int64_t 能) const;   // the first entry of the ability, else 0
        bool operator==(const 视图要点& o) const;
    };
    const 视图要点& 要点();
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

private:
    eng::Var 计算属性(const eng::Var& 内容);
    // One kept view, by the parts of the context it depends on.
    struct 缓存视图 {
        bool 大奸商 = false;
        eng::Var 全词条;      // null when the row has no set bonuses
        eng::Var 视图;
        eng::Var 校验;        // a private copy under the shared-value checks
        uint64_t 版本 = 0;    // 输入版本 it was made for
        uint64_t 结构 = 0;    // the last change beyond the pass-through fields then
    };
    std::vector<缓存视图> 缓存_;
    eng::Var 快照_;                      // a copy of 数据 at the last check; null: none yet
    eng::Var 定义_;                      // the catalogue row then
    std::vector<uint64_t> 内容版本_;     // the contents' 输入版本 then
    bool 有内容_ = false;                // the record had 储存内容 then
    bool 有套装_ = false;                // the row has set bonuses (its views read 全词条)
    uint64_t 服务代_ = 0, 冻结写_ = 0;
    bool 随资金_ = false;                // a view read the money (金欲)
    double 资金_ = 0;
    uint64_t 版本_ = 0, 结构版本_ = 0;
    视图要点 要点_;
    uint64_t 要点版本_ = 0;  // 输入版本 要点_ was made for; 0: none
};

using 物品指针 = std::shared_ptr<背包_道具基类>;

// The item object a Var holds; null for an empty slot or another kind of object.
物品指针 物品对象(const eng::Var& v);
// A fresh item object from a saved record (passes it through 物品重塑).
物品指针 读档物品(const eng::Var& 存档记录);
