// The hourly needs pass with its death rule, and the item pass that walks every
// store of items (bag, equipment, ground piles, house chests and container
// contents to any depth) once an hour and once more each day.
#include <deque>

#include <spdlog/spdlog.h>

#include "heroes/Hero.h"
#include "items/ItemCatalogue.h"
#include "items/ItemObject.h"
#include "items/SlotView.h"
#include "state/Global.h"
#include "state/HubInterface.h"
#include "state/Lord.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {
英雄指针 英雄(const Var& v) { return v.as<英雄_数据基类>(); }
}  // namespace

// Returns true when the leader, entry 0, has a 损伤值 of 100 or more. 需求停止 suspends only the change
// of needs: the death check still runs, so a 损伤值 raised elsewhere takes effect. The argument of
// 生理需求变化 is false for the leader and true for companions.
bool GlobalData::生理需求运算() {
    const bool 停止 = Lord->临时数据.get("需求停止", false).truthy();
    if (!停止)
        for (size_t i = 0; i < 英雄数组.size(); ++i)
            if (auto h = 英雄(英雄数组[i])) h->生理需求变化(i != 0);
    size_t i = 0;
    while (i < 英雄数组.size()) {
        const Var hero = 英雄数组[i];
        auto h = 英雄(hero);
        if (!h || h->数据.get("损伤值", 0).f() < 100) {
            ++i;
            continue;
        }
        if (i == 0) {
            // Whatever template the leader came from, its death ends the game.
            if (!游戏已结束) {
                // Set so that later calls with the same dead leader do not raise the ending again.
                // The return below leaves the companions unchecked in this call.
                游戏已结束 = true;
                Hub->触发事件("特殊", "结束事件0");
            }
            return true;
        }
        Hub->新增提示(h->取数据().get("名称", "").s() + "已经死亡...");
        // The next member moves into slot i, so i stays put; advancing it would skip that member.
        英雄数组.erase(i);
    }
    return false;
}

namespace {

// One store of items waiting for the walk. 英雄 is set for 装备 entries and 父物品 for 储存内容 ones; 过滤 is
// the progress that liquids inside gain per pass, and 酒 makes them ferment. The walk writes slots
// through 数组 and never puts the array back, so it relies on copies of an Array sharing their
// elements with the real store.
struct 条目 {
    Array 数组;
    std::string 类型;
    Var 英雄;
    Var 父物品;
    int64_t 过滤 = 0;
    bool 酒 = false;
};


// Loss rolls of one ground pile: its age rises by 1, then each slot, filled or
// empty, is lost when a draw in [1, 100) falls below the age (the age then falls by 5).
void 地面损失(Var& pile) {
    auto& gen = eng::Random::game();
    int64_t age = pile.get("时间", 0).i() + 1;
    Array items = pile.get("物品").arr();
    for (size_t i = 0; i < items.size(); ++i) {
        // At age 1 nothing is lost, since the lowest draw is 1. At age 10 a slot goes with a
        // chance of 9 in 99, and that loss leaves age 5 for the slots after it. A loss at age 2
        // leaves -3, so the pile loses nothing more until its age climbs above 1 again.
        if (gen.range_f(1.0, 100.0) < static_cast<double>(age)) {
            items[i] = nullptr;
            age -= 5;
        }
    }
    pile["时间"] = age;
}

bool 全空(const Array& a) {
    for (const Var& v : a)
        if (!v.is_null()) return false;
    return true;
}

// A conversion by the row's exhaustion entry: the new item, or null when nothing is left.
Var 转换物品(const Var& item, const Var& 耗尽, bool 空置) {
    const Var pick = Lord->权重随机(耗尽.get("转换").arr());
    // The weighted draw may land on a row without 编号, which means the item simply disappears.
    if (pick.get("编号").is_null()) return {};
    // A deep copy, because the row belongs to the catalogue and the keys added below must not stay
    // in it for later conversions.
    Dict opts = pick.get("附加数据").dict().duplicate(true);
    opts["新鲜度比例"] = 1;
    if (空置) opts["空置"] = true;
    auto made = Item->创建物品(pick.get("编号").ii(), 槽位视图::记录(item).get("质量", 0).f(), opts);
    return made ? Var(made) : Var();
}

}  // namespace

// 每时 is true for the hourly call and false for the daily one. Steps that do not test it, such as
// fuel use, self-wear, recovery and the ground losses, run in both. The phases depend on their
// order: stores are listed first, walked with their contents next, then swept, and the ground
// piles are compacted last.
void GlobalData::物品运算(bool 每时) {
    namespace 物 = 物品代码;
    namespace 能 = 能力代码;
    namespace 词 = 词条代码;
    using 槽位视图::记录;
    auto 提示 = [](const std::string& t) { Hub->新增提示(t); };
    auto& gen = eng::Random::game();
    std::deque<条目> work;

    // Phase 1: the work list.
    work.push_back({Lord->背包, "背包", {}, {}});
    for (const Var& h : 英雄数组)
        if (auto hero = 英雄(h)) work.push_back({hero->数据.get("装备").arr(), "装备", h, {}});
    {
        // Keys are collected and erased after the loop, because erasing from 地图资源 while iterating
        // over it would disturb the iteration.
        Array gone;
        for (auto& [key, pile] : 地图资源) {
            地面损失(pile);
            if (全空(pile.get("物品").arr())) gone.push_back(key);
            else work.push_back({pile.get("物品").arr(), "地面", {}, {}});
        }
        for (const Var& k : gone) 地图资源.erase(k);
    }
    for (auto& [k, chest] : Lord->物品储存变量) work.push_back({chest.arr(), "箱子", {}, {}});

    // Phase 2: the walk, including the content entries it appends.
    for (size_t w = 0; w < work.size(); ++w) {
        条目 e = work[w];  // a copy: push_back may move the deque's elements
        for (size_t i = 0; i < e.数组.size(); ++i) {
            // Held by value so that the object behind obj, rec and s survives when a step below
            // overwrites the slot.
            const Var item = e.数组[i];
            auto* obj = dynamic_cast<背包_道具基类*>(item.obj_ptr());
            if (!obj) continue;  // an empty slot, or nothing the pass reads
            Var rec = obj->数据;
            // What the pass reads of the item's view, taken before any step below
            // changes the record; nothing below asks this item for it again.
            const 背包_道具基类::视图要点& s = obj->要点();
            // The name appears in the identification and settling messages alone, and those can
            // arise only from these two affixes or 由自身驱动, so other items skip the 取属性 call. It is
            // read before any change, while the view still shows the old state.
            bool 可能要名 = s.有码(词::未鉴定) || s.有码(词::可能变质);
            for (const auto& ab : s.能力) 可能要名 = 可能要名 || ab.编号 == 能::由自身驱动;
            const std::string 原名 = 可能要名 ? obj->取属性().get("名称", "").s() : std::string();
            // True once the slot no longer holds this item. A step can clear the slot directly,
            // and the food search of 嚼嚼嚼 may take away the very item being walked.
            auto gone = [&] { return !(e.数组[i] == item); };
            bool settle = false;
            int64_t 内过滤 = 0;
            bool 内酒 = false;

            // 1. Liquids.
            const int64_t code = s.有编号 ? s.编号 : rec.get("编号", -1).i();
            if (code == 物::净水 || code == 物::污水) {
                if (e.酒) {
                    // Progress grows by 5 a pass, so a fresh liquid turns on the sixth, at 30. The
                    // draw then gives beer for 0 to 49, rum for 50 to 79 and wine for 80 to 99.
                    const int64_t n = rec.get("彼处水如酒", 0).i() + 5;
                    rec["彼处水如酒"] = n;
                    if (n > 29) {
                        rec["彼处水如酒"] = 0;
                        const int64_t r = gen.range(0, 99);
                        const int to = r < 50 ? 物::啤酒液 : r < 80 ? 物::朗姆酒液 : 物::葡萄酒液;
                        rec["编号"] = to;
                        提示("酒壶里的液体被转化为了【" + Item->物品名称(to) + "】。");
                    }
                }
                // 编号 is read from the record again because the step above may just have changed
                // it. A level 1 filter adds 5 an hour, so conversion comes in the 21st hour, at
                // 105; exactly 100 is not enough.
                if (e.过滤 > 0 && rec.get("编号", -1).i() != 物::净水) {
                    const int64_t n = rec.get("过滤进度", 0).i() + e.过滤;
                    rec["过滤进度"] = n;
                    if (n > 100) {
                        rec["过滤进度"] = 0;
                        rec["编号"] = 物::净水;
                        提示("液体被转化为了【净水】。");
                    }
                }
            }

            // 2. Abilities.
            for (const auto& ab : s.能力) {
                const int64_t id = ab.编号;
                const int64_t lv = ab.级;
                if (id < 0) continue;
                if (id == 能::由燃料驱动) {
                    rec["弹药"] = rec.get("弹药", 0).f() - static_cast<double>(lv);
                } else if (id == 能::由自身驱动) {
                    rec["耐久度"] = rec.get("耐久度", 0).f() - static_cast<double>(lv);
                    // Settling waits until the affixes are done, so the item is still in its slot
                    // while they run. With level 2 and 耐久度 3, the first pass leaves 1 and the
                    // second leaves -1 and settles.
                    if (rec.get("耐久度", 0).f() <= 0) settle = true;
                } else if (id == 能::恢复) {
                    const double top = s.耐久度上限;
                    // The inner max keeps the upper bound from dropping below the lower one, which
                    // std::clamp does not allow.
                    rec["耐久度"] = std::clamp(rec.get("耐久度", 0).f() + static_cast<double>(lv), 0.0, std::max(0.0, top));
                } else if (id == 能::博闻) {
                    // Worn items teach their hero once a day: level 2 gives 100 experience. Only
                    // 装备 entries carry a hero to receive it.
                    if (!每时 && e.类型 == "装备")
                        if (auto hero = 英雄(e.英雄)) hero->获得经验(static_cast<int>(lv * 50));
                } else if (id == 能::过滤) {
                    // The item itself is not changed; the value travels with its contents when
                    // they are queued in step 5.
                    if (每时) 内过滤 = lv * 5;
                }
            }

            // 3. Affixes.
            for (const int64_t id : s.词条) {
                // An earlier affix may have removed the item, and the remaining ones must not act
                // on something that has left its slot.
                if (gone()) break;
                if (id < 0) continue;
                if (id == 词::嚼嚼嚼) {
                    if (每时) continue;
                    if (e.类型 == "背包" || e.类型 == "装备") {
                        Dict want;
                        want[Var(static_cast<int64_t>(词::食物))] = true;
                        Dict q;
                        q["要求"] = Dict{{"要求_词条", want}};
                        const auto found = 取物品数量(q);
                        if (found.数量 > 0) {
                            // One of the found units is picked at random, so a food held in larger
                            // numbers is more likely to be eaten.
                            ItemSlotRef food = found.位置[static_cast<size_t>(gen.range(0, found.数量 - 1))];
                            Var frec = 记录(food.物品);
                            // The name is taken before 取走, since the messages below need it after
                            // the food is gone.
                            const std::string fname = 槽位视图::名称(food.物品);
                            // Food whose record holds 耐久度 is eaten a point at a time and vanishes
                            // at 0; other food goes in one meal.
                            if (frec.has("耐久度")) {
                                frec["耐久度"] = frec.get("耐久度", 0).f() - 1;
                                if (frec.get("耐久度", 0).f() <= 0) {
                                    food.取走();
                                    提示("【贪食背包】吃了背包里放着的【" + fname + "】。");
                                } else {
                                    提示("【贪食背包】吃了一口背包里放着的【" + fname + "】。");
                                }
                            } else {
                                food.取走();
                                提示("【贪食背包】吃了背包里放着的【" + fname + "】。");
                            }
                        } else {
                            提示("【贪食背包】似乎饿了，它在包里一阵翻找，什么都没找到。它看起来很失望。");
                            rec["耐久度"] = rec.get("耐久度", 0).f() - 1;
                            if (rec.get("耐久度", 0).f() <= 0) {
                                提示("【贪食背包】耷拉着碎掉了。");
                                e.数组[i] = nullptr;
                            }
                        }
                    } else {
                        // Away from the bag and equipment there is no search for food: the item
                        // starves by one point a day and its slot is emptied at 0.
                        rec["耐久度"] = rec.get("耐久度", 0).f() - 1;
                        if (rec.get("耐久度", 0).f() <= 0) e.数组[i] = nullptr;
                    }
                } else if (id == 词::彼处水如酒) {
                    if (每时) 内酒 = true;
                } else if (id == 词::可能变质) {
                    if (!每时) continue;
                    rec["新鲜度"] = rec.get("新鲜度", 0).f() - 1;
                    if (rec.get("新鲜度", 0).f() <= 0) settle = true;
                } else if (id == 词::未鉴定) {
                    if (!每时) continue;
                    const int64_t n = rec.get("鉴定进度", 0).i() + 1;
                    rec["鉴定进度"] = n;
                    // With 鉴定上限 3, the third hourly pass identifies the item.
                    if (n >= rec.get("鉴定上限", 0).i()) {
                        Array added = rec.get("增加词条").arr();
                        const int64_t at = [&] {
                            for (size_t k = 0; k < added.size(); ++k)
                                if (added[k].i(-1) == 词::未鉴定) return static_cast<int64_t>(k);
                            return int64_t{-1};
                        }();
                        // Identification works by deleting 未鉴定 from the record's own 增加词条. If the
                        // affix is not listed there, nothing is deleted, no message appears and
                        // the counters stay.
                        if (at >= 0) {
                            added.erase(static_cast<size_t>(at));
                            rec.dict().erase("鉴定进度");
                            rec.dict().erase("鉴定上限");
                            提示("鉴定完成，该物品是【" + 原名 + "】。");
                        }
                    }
                } else if (id == 词::思维涌动) {
                    if (!每时) rec["变化种子"] = gen.range(0, 999999);
                }
            }
            // A removed item must neither settle, which would write into its emptied slot, nor
            // have its contents walked.
            if (gone()) continue;

            // 4. Settling.
            if (settle) {
                const Var row = Item->定义(static_cast<int>(rec.get("编号", -1).i()));
                // A row without this entry leaves the item in its slot here. With it, the slot
                // takes the new item, or becomes empty when the draw yields nothing.
                if (row.has("耐久度耗尽")) {
                    const Var made = 转换物品(item, row.get("耐久度耗尽"), true);
                    e.数组[i] = made;
                    if (!made.is_null()) 提示("背包中的【" + 原名 + "】转变为了【" + 槽位视图::名称(made) + "】。");
                }
                // A settled item's contents are not queued, and its replacement is first treated
                // in the next pass.
                continue;
            }

            // 5. Contents.
            const Var* own = rec.find("储存内容");
            // The record's own array comes before the view's, and anything that is not an array
            // means there are no contents to walk.
            const Var inner = own && own->is_array() ? *own : s.储存内容;
            // Appending here is what reaches any depth: a flask in a box in the bag is met when
            // the box's entry comes up, and its liquid in a later entry. 内过滤 and 内酒 cover direct
            // contents only, since each container sets its own.
            if (inner.is_array()) work.push_back({inner.arr(), "储存内容", {}, item, 内过滤, 内酒});
        }
    }

    // Phase 3: the sweep over the bag, the equipment and the chests.
    清理损坏物品();

    // Phase 4: the ground again.
    Array gone;
    // Items in the piles were already walked in phase 2, so wear here comes on top: level 1 由自身驱动
    // costs a ground item 2 points of 耐久度 per pass. The pile's age likewise rises a second time.
    for (auto& [key, pile] : 地图资源) {
        地面损失(pile);
        Array items = pile.get("物品").arr();
        for (size_t i = 0; i < items.size(); ++i) {
            const Var item = items[i];
            auto* obj = dynamic_cast<背包_道具基类*>(item.obj_ptr());
            if (!obj) continue;  // an empty slot, or nothing the pass reads
            Var rec = obj->数据;
            // One view, read before the steps below, which change only the record.
            const 背包_道具基类::视图要点& s = obj->要点();
            const bool spoils = s.有词条(词::可能变质), durable = s.有耐久度;
            const Var shown_durability = s.耐久度;
            const Var shown_freshness = s.有新鲜度 ? s.新鲜度 : Var(1);
            const int f = static_cast<int>(s.能力级别(能::由燃料驱动));
            const int self = static_cast<int>(s.能力级别(能::由自身驱动));
            if (spoils) rec["新鲜度"] = rec.get("新鲜度", 0).f() - 1;
            if (f > 0) rec["弹药"] = rec.get("弹药", 0).f() - f;
            if (self > 0) rec["耐久度"] = rec.get("耐久度", 0).f() - self;
            if (!spoils && !durable) continue;  // nothing below can happen to it
            auto row = [&rec] { return Item->定义(static_cast<int>(rec.get("编号", -1).i())); };
            if (durable && rec.get("耐久度", shown_durability).i() <= 0) {
                const Var r = row();
                // Unlike in phase 2, a row without 耐久度耗尽 removes the item, and a conversion here
                // is not marked 空置.
                items[i] = r.has("耐久度耗尽") ? 转换物品(item, r.get("耐久度耗尽"), false) : Var();
                if (items[i].is_null()) continue;
            }
            const Var now = items[i];
            // Durability is tested first, so an item that is both worn out and spoiled follows its
            // 耐久度耗尽 entry. Its replacement is then judged by its own record and view, because the
            // values read above describe the old item.
            if (now == item) {
                if (spoils && rec.get("新鲜度", shown_freshness).f() <= 0) {
                    const Var r = row();
                    items[i] = r.has("新鲜度耗尽") ? 转换物品(now, r.get("新鲜度耗尽"), false) : Var();
                }
            } else {
                const Var nview = 槽位视图::取属性(now);
                const Var nrec = 记录(now);
                if (Item->取物品词条(nview, 词::可能变质) && nrec.get("新鲜度", nview.get("新鲜度", 1)).f() <= 0) {
                    const Var nrow = Item->定义(static_cast<int>(nrec.get("编号", -1).i()));
                    items[i] = nrow.has("新鲜度耗尽") ? 转换物品(now, nrow.get("新鲜度耗尽"), false) : Var();
                }
            }
        }
        // Ground piles keep no gaps: empty slots are squeezed out, and a pile with nothing left is
        // dropped after the loop.
        auto& v = items.items();
        v.erase(std::remove_if(v.begin(), v.end(), [](const Var& x) { return x.is_null(); }), v.end());
        if (v.empty()) gone.push_back(key);
    }
    for (const Var& k : gone) 地图资源.erase(k);
}
