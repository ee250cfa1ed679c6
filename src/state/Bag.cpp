// The shared bag, ground piles, the sweep of worn-out and spoiled items, and the
// item queries with their requirement record.
#include <algorithm>
#include <charconv>

#include <spdlog/spdlog.h>

#include "engine/RichTextMarkup.h"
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

// A code held as a number, or as its decimal text (keys read back from JSON).
int64_t 代码值(const Var& v, int64_t def = -1) {
    if (v.is_number()) return v.i();
    if (v.is_text()) {
        const std::string& s = v.text_ref();
        int64_t out = 0;
        // The whole text has to be digits with an optional minus sign: "12" gives 12, while "12a"
        // stops before the end and "+5" does not parse, so both fall back to def.
        auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        if (ec == std::errc() && p == s.data() + s.size()) return out;
    }
    return def;
}

bool 列表含(const Var& list, int64_t code) {
    for (const Var& c : list.arr())
        if (代码值(c) == code) return true;
    return false;
}

using 槽位视图::取属性;
using 槽位视图::记录;

void 提示(const std::string& text) { Hub->新增提示(text); }

bool 带词(const Var& 视图, int 词条) { return Item->取物品词条(视图, 词条); }
int 能力级别(const Var& 视图, int 能力) { return static_cast<int>(Item->内部取物品能力级别(视图, 能力)); }

Var 新物品(int 编号, double 质量, const Var& 附加数据) {
    auto it = Item->创建物品(编号, 质量, 附加数据);
    return it ? Var(it) : Var();
}

}  // namespace

// ---------------------------------------------------------------- ground piles

Var GlobalData::取地面堆(int x, int y, bool 创建) {
    const std::string key = 地面键(x, y);
    if (地图资源.has(key)) return 地图资源.get(key, {});
    // A lookup without 创建 leaves 地图资源 untouched and returns null, so merely reading a tile records
    // no pile for it.
    if (!创建) return {};
    Dict pile;
    pile["时间"] = 0;
    pile["物品"] = Array{};
    地图资源[key] = pile;
    return pile;
}

Var GlobalData::取地面堆(const Var& 位置, bool 创建) {
    // A missing coordinate reads as 0.
    return 取地面堆(位置.get(0, 0).ii(), 位置.get(1, 0).ii(), 创建);
}

void GlobalData::放到地面(const Array& 物品) {
    // Nulls are dropped before the pile is fetched, so a list of empty slots creates no pile on
    // the map.
    Array items;
    for (const Var& it : 物品)
        if (!it.is_null()) items.push_back(it);
    if (items.empty()) return;
    Var pile = 取地面堆(主数据.get("位置"), true);
    Array list = pile.get("物品").arr();
    // The pushes below reach the pile because list is a handle on its array. If 物品 held no array,
    // list is a fresh one and has to be stored first, or the items would go nowhere.
    if (!pile.get("物品").is_array()) pile["物品"] = list;
    for (const Var& it : items) list.push_back(it);
}

// ---------------------------------------------------------------- the bag

void GlobalData::新增物品(const Var& 物品, bool 提示参数) {
    (void)提示参数;  // the notice depends only on where the item lands
    if (物品.is_null()) {
        spdlog::warn("新增物品: no item given");
        return;
    }
    Array& bag = Lord->背包;
    // The first empty slot takes the item. The bag does not grow here; its length is set by
    // 运算背包数量.
    for (size_t i = 0; i < bag.size(); ++i) {
        if (bag[i].is_null()) {
            bag[i] = 物品;
            提示("获得了【" + eng::rich_text::escape(槽位视图::名称(物品)) + "】。");  // a renamed item keeps the player's text
            return;
        }
    }
    // With no free slot the item drops at the current position, and no notice is shown.
    放到地面(Array{物品});
}

void GlobalData::移除物品(int 编号, bool 提示参数) {
    Array& bag = Lord->背包;
    // The negative test comes before the cast, which would turn -1 into a huge index.
    if (编号 < 0 || static_cast<size_t>(编号) >= bag.size()) {
        spdlog::warn("移除物品: slot {} outside the bag of {}", 编号, bag.size());
        return;
    }
    const Var item = bag[static_cast<size_t>(编号)];
    // The slot is emptied, not erased, so the indices of the other slots stay valid. The item was
    // taken out first because the notice needs its name.
    bag[static_cast<size_t>(编号)] = nullptr;
    if (提示参数 && !item.is_null()) 提示("背包中的【" + 槽位视图::名称(item) + "】被移除了。");
}

void GlobalData::整理背包(const Var&) {
    Array& bag = Lord->背包;
    auto& v = bag.items();
    // n is the next slot to fill, and ends as the number of items. For [a, null, b], b moves from
    // 2 to 1 and slot 2 is cleared, giving [a, b, null]; the bag keeps its length.
    size_t n = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        if (v[i].is_null()) continue;
        // Without this test an item already in place would be copied onto itself and then cleared.
        if (i != n) {
            v[n] = v[i];
            v[i] = Var();
        }
        ++n;
    }
    // Sorts on the record's 编号; an item without one counts as 0.
    auto code = [](const Var& item) { return 记录(item).get("编号", 0).f(); };
    // A selection sort over the n filled slots, leaving the empty ones at the end. Items of equal
    // 编号 may change order: 5a, 5b, 3 becomes 3, 5b, 5a, as the first swap exchanges the outer two.
    for (size_t i = 0; i + 1 < n; ++i) {
        size_t best = i;
        for (size_t j = i + 1; j < n; ++j)
            if (code(v[j]) < code(v[best])) best = j;
        if (best != i) std::swap(v[i], v[best]);
    }
}

void LordData::运算背包数量() {
    // Ten slots plus the 物品携带量 of each hero, which may be negative: heroes with 3 and -2 give 11.
    // Entries of 英雄数组 that are not heroes add nothing.
    int64_t size = 10;
    for (const Var& h : Global->英雄数组)
        if (auto hero = h.as<英雄_数据基类>()) size += hero->取数据().get("物品携带量", 0).i();
    // A negative total would become an enormous size in the unsigned cast below.
    if (size < 0) size = 0;
    Array& bag = 背包;
    const size_t want = static_cast<size_t>(size);
    if (bag.size() < want) {
        bag.resize(want);
        return;
    }
    if (bag.size() == want) return;
    Array cut;
    // Collects the items of the slots about to go, before resize discards them. It walks from the
    // end: from 12 slots to 10, it visits 11, then 10.
    for (size_t i = bag.size(); i-- > want;)
        if (!bag[i].is_null()) cut.push_back(bag[i]);
    bag.resize(want);
    Global->放到地面(cut);
    Hub->呼叫组("地图节点", "刷新界面");
}

// ---------------------------------------------------------------- the sweep

namespace {

// Settles one slot by the catalogue row's exhaustion entry 耗尽 ("耐久度耗尽" or
// "新鲜度耗尽"). Returns the notice text of what happened ("" when none applies).
// 灭 is the notice for an item that vanishes.
std::string 按耗尽处理(Array& list, size_t i, const char* 耗尽, const std::string& 库, const std::string& 灭) {
    // Held here because list[i] is overwritten below while its name and 质量 are still needed.
    const Var item = list[i];
    const Var view = 取属性(item);
    const std::string name = view.get("名称", "").s();
    const Var row = Item->定义(static_cast<int>(记录(item).get("编号", view.get("编号", -1)).i()));
    if (!row.has(耗尽)) {
        list[i] = nullptr;
        return 灭;
    }
    const Var pick = Lord->权重随机(row.get(耗尽).get("转换").arr());
    // A pick without 编号 means the item simply vanishes, so a weighted table can hold destruction
    // as one of its outcomes.
    if (pick.get("编号").is_null()) {
        list[i] = nullptr;
        return 灭;
    }
    // A deep copy, so that the two keys set below do not end up in the catalogue row.
    Dict opts = pick.get("附加数据").dict().duplicate(true);
    opts["新鲜度比例"] = 1;
    opts["空置"] = true;
    const Var made = 新物品(pick.get("编号").ii(), 记录(item).get("质量", 0).f(), opts);
    // 新物品 gives null when no item was made, which leaves the slot empty.
    list[i] = made;
    return 库 + "中的【" + name + "】转变为了【" + 槽位视图::名称(made) + "】。";
}

void 清理一库(Array list, const std::string& 库, bool 提示开) {
    for (size_t i = 0; i < list.size(); ++i) {
        const Var held = list[i];
        auto* obj = dynamic_cast<背包_道具基类*>(held.obj_ptr());
        if (!obj) continue;  // an empty slot, or nothing the sweep reads
        // What the sweep reads of the view, kept with it; the view itself for a notice.
        const 背包_道具基类::视图要点* s = &obj->要点();
        // The value stored in the item's 数据 wins over the one from the view. An item without
        // durability is skipped even if its 数据 says 0.
        if (s->有耐久度 && obj->数据.get("耐久度", s->耐久度).i() <= 0) {
            const Var view = obj->取属性();
            // The text is built before the slot is rewritten, as it names the item that is about
            // to go.
            const std::string 灭 = 库 + "中的【" + view.get("名称", "").s() + "】" +
                                  (带词(view, 词条代码::投掷物) ? "消耗殆尽。" : "因耐久度过低而损坏。");
            const std::string note = 按耗尽处理(list, i, "耐久度耗尽", 库, 灭);
            if (提示开 && !note.empty()) 提示(note);
            // The slot may now hold a different item, so obj and s are fetched again; the old ones
            // describe the replaced item. The replacement then takes the spoilage check in this
            // same pass, and a vanished item ends the slot.
            obj = dynamic_cast<背包_道具基类*>(list[i].obj_ptr());
            if (!obj) continue;
            s = &obj->要点();
        }
        // Only items with the 可能变质 entry can spoil, and one with no freshness recorded anywhere
        // counts as 1, so it stays. What this step turns an item into is not examined again until
        // the next sweep.
        if (s->有词条(词条代码::可能变质) &&
            obj->数据.get("新鲜度", s->有新鲜度 ? s->新鲜度 : Var(1)).f() <= 0) {
            const Var view = obj->取属性();
            const std::string 灭 = 库 + "中的【" + view.get("名称", "").s() + "】变质损毁了。";
            const std::string note = 按耗尽处理(list, i, "新鲜度耗尽", 库, 灭);
            if (提示开 && !note.empty()) 提示(note);
        }
    }
}

}  // namespace

void GlobalData::清理损坏物品(bool) {
    清理一库(Lord->背包, "背包", true);
    for (const Var& h : 英雄数组)
        if (auto hero = h.as<英雄_数据基类>()) 清理一库(hero->数据.get("装备").arr(), "装备", true);
    // Chests are swept without notices, unlike the bag and the heroes' gear.
    for (auto& [k, chest] : Lord->物品储存变量) 清理一库(chest.arr(), "箱子", false);
}

// ---------------------------------------------------------------- item queries

bool GlobalData::物品鉴定(const Var& 数据) {
    const Var item = 数据.get("物品");
    // An empty slot fails even when nothing is required.
    if (item.is_null()) return false;
    const Var req = 数据.get("要求");
    auto obj = 物品对象(item);
    // 临时属性 chooses 优先取临时属性 over 取属性 as the source of the view; with no item object the view stays
    // null.
    const Var view = !obj ? Var() : 数据.get("临时属性", false).b() ? obj->优先取临时属性() : obj->取属性();
    const Var rec = 记录(item);
    bool 需耐久 = false;
    // Durability is looked up only when some requirement needs it. The test is on the key's text,
    // so a new durability requirement must have "耐久度" in its key, or it will compare against an
    // empty record.
    for (const auto& [k, v] : req.dict())
        if (k.text_ref().find("耐久度") != std::string::npos) 需耐久 = true;
    const 槽位视图::耐久信息 dur = 需耐久 ? 槽位视图::取物品耐久度(item, view) : 槽位视图::耐久信息{};
    const int64_t code = 代码值(view.get("编号", rec.get("编号", -1)));

    // All requirements must hold, and the first that fails ends the check. A key matched by no
    // branch leaves ok true and so has no effect.
    for (const auto& [kv, v] : req.dict()) {
        const std::string& k = kv.text_ref();
        bool ok = true;
        if (k == "词条") {
            // The value is not read: the mere presence of this key rules out items bearing 未鉴定.
            ok = !带词(view, 词条代码::未鉴定);
        } else if (k == "要求_容器") {
            // False asks for an item that is not a container, so the flag works both ways.
            ok = view.has("储存") == v.truthy();
        } else if (k == "要求_容器_储存统一") {
            // An item that is no container passes, as does one whose slots are all empty. One
            // differing content is enough to fail: with [7] wanted, contents 7, null, 9 fail on
            // the 9.
            if (view.has("储存")) {
                for (const Var& c : view.get("储存内容").arr()) {
                    if (c.is_null()) continue;
                    const int64_t cc = 代码值(记录(c).get("编号", -1));
                    for (const Var& want : v.arr())
                        if (代码值(want) != cc) ok = false;
                }
            }
        } else if (k == "要求_容器_剩余空间") {
            // Counts null slots. An item that is no container has 0, which passes only a
            // requirement of 0 or less.
            int64_t empty = 0;
            if (view.has("储存"))
                for (const Var& c : view.get("储存内容").arr())
                    if (c.is_null()) ++empty;
            ok = empty >= v.i();
        } else if (k == "要求_技能") {
            // The keys may be numeric codes as JSON text, hence 代码值. Each listed ability must
            // reach its level.
            for (const auto& [ak, lv] : v.dict())
                if (能力级别(view, static_cast<int>(代码值(ak))) < lv.f()) ok = false;
        } else if (k == "要求_词条") {
            // A false value demands that the entry be absent.
            for (const auto& [ak, want] : v.dict())
                if (带词(view, static_cast<int>(代码值(ak))) != want.truthy()) ok = false;
        } else if (k == "要求_任一词条") {
            // Starts false because one match suffices, so an empty list matches no item. Given a
            // dict, its keys are the codes and its values are ignored.
            ok = false;
            const Array codes = v.is_dict() ? v.dict().keys() : v.arr();
            for (const Var& c : codes)
                if (带词(view, static_cast<int>(代码值(c)))) ok = true;
        } else if (k == "要求_编号_真") {
            ok = 列表含(v, code);
        } else if (k == "要求_编号_假") {
            ok = !列表含(v, code);
        } else if (k == "要求_弹药") {
            // False is met by an item without 装填 as well as by one whose ammunition is at 0.
            ok = (view.has("装填") && view.get("弹药", 0).f() > 0) == v.truthy();
        } else if (k == "要求_价值_高于") {
            // Both bounds include the limit, here and in the pairs below: a value of 10 passes 高于
            // 10 and 低于 10 alike.
            ok = view.get("价值", 0).f() >= v.f();
        } else if (k == "要求_价值_低于") {
            ok = view.get("价值", 0).f() <= v.f();
        } else if (k == "要求_质量_高于") {
            ok = view.get("质量", 0).f() >= v.f();
        } else if (k == "要求_质量_低于") {
            ok = view.get("质量", 0).f() <= v.f();
        } else if (k == "要求_耐久度比例_高于") {
            // An item without durability fails the 高于 and 低于 forms alike, since its zeros would
            // otherwise pass as a low ratio.
            ok = dur.耐久物品 && dur.耐久度比例 >= v.f();
        } else if (k == "要求_耐久度比例_低于") {
            ok = dur.耐久物品 && dur.耐久度比例 <= v.f();
        } else if (k == "要求_耐久度_高于") {
            ok = dur.耐久物品 && dur.耐久度 >= v.f();
        } else if (k == "要求_耐久度_低于") {
            ok = dur.耐久物品 && dur.耐久度 <= v.f();
        } else if (k == "要求_耐久度上限_高于") {
            ok = dur.耐久物品 && dur.耐久度上限 >= v.f();
        } else if (k == "要求_耐久度上限_低于") {
            ok = dur.耐久物品 && dur.耐久度上限 <= v.f();
        } else if (k == "要求_损失耐久度_高于") {
            // Points lost, not a ratio: 70 left of 100 is a loss of 30, which passes 30 and fails
            // 31.
            ok = dur.耐久物品 && dur.耐久度上限 - dur.耐久度 >= v.f();
        }
        if (!ok) return false;
    }
    return true;
}

物品数量结果 GlobalData::取物品数量(const Var& 数据) {
    // A content source's key ends in its container's slot, so its slot keys take
    // a "_" before the index: slot 3 entry 1 is 背包内容物3_1, never 背包内容物31.
    struct 来源 {
        std::string key;
        Array list;
        std::string sep;
    };
    // The order of this list is the search order, so with 有限数量 the earlier sources are used up
    // first and the bag, added last, comes last.
    std::vector<来源> sources;
    if (数据.has("工具间")) sources.push_back({"工具间", 数据.get("工具间").arr(), ""});
    if (数据.has("装备") && !数据.get("装备").is_null())
        for (size_t h = 0; h < 英雄数组.size(); ++h)
            if (auto hero = 英雄数组[h].as<英雄_数据基类>())
                sources.push_back({"装备" + std::to_string(h) + "_", hero->数据.get("装备").arr(), ""});
    const bool 地面 = 数据.get("地面", false).truthy();
    const bool 地面内容物 = 数据.get("地面内容物", false).truthy();
    Array pile_items;
    if (地面 || 地面内容物) {
        // Fetched without 创建, so counting items on a bare tile adds no pile.
        Var pile = 取地面堆(主数据.get("位置"));
        pile_items = pile.get("物品").arr();
        if (地面) {
            // The pile's empty slots go first, so the indices are those the pile window shows.
            auto& v = pile_items.items();
            v.erase(std::remove_if(v.begin(), v.end(), [](const Var& x) { return x.is_null(); }), v.end());
            sources.push_back({"地面", pile_items, ""});
        }
    }
    // Goes one level deep: a container lying inside another container is not opened.
    auto contents = [&](const Array& list, const std::string& key) {
        for (size_t i = 0; i < list.size(); ++i) {
            if (list[i].is_null()) continue;
            const Var c = 记录(list[i]).get("储存内容");
            if (c.is_array() && c.size() > 0) sources.push_back({key + std::to_string(i), c.arr(), "_"});
        }
    };
    if (数据.get("背包内容物", false).truthy()) contents(Lord->背包, "背包内容物");
    if (地面内容物) contents(pile_items, "地面内容物");
    sources.push_back({"背包", Lord->背包, ""});

    const Array avoid = 数据.get("回避数组").arr();
    // A missing or null 有限数量 means no limit. A limit of 0 returns an empty result, as the test
    // below runs before each slot is examined.
    const bool limited = 数据.has("有限数量") && !数据.get("有限数量").is_null();
    const int64_t limit = 数据.get("有限数量", 0).i();
    const Var req = 数据.get("要求", Dict{});
    const bool cached = 数据.get("临时属性", false).b();

    物品数量结果 out;
    for (auto& src : sources) {
        for (size_t i = 0; i < src.list.size(); ++i) {
            if (limited && out.数量 >= limit) return out;
            const Var item = src.list[i];
            if (item.is_null()) continue;
            if (avoid.has(Var(src.key + src.sep + std::to_string(i)))) continue;
            Dict q;
            q["要求"] = req;
            q["物品"] = item;
            q["临时属性"] = cached;
            if (!物品鉴定(q)) continue;
            // Counts slots, whatever the item in them holds.
            ++out.数量;
            // For a content source, list and index are those of the container's own contents, so
            // the result points at the exact slot.
            out.位置.push_back(ItemSlotRef{src.key, static_cast<int>(i), item, src.list, std::nullopt});
        }
    }
    return out;
}

Array GlobalData::取可用工具() const {
    // A missing coordinate becomes -1, which matches neither place below and yields no tools.
    const Var pos = 主数据.get("位置");
    const int x = pos.get(0, -1).ii(), y = pos.get(1, -1).ii(), layer = pos.get(2, -1).ii();
    std::vector<int> codes;
    if (x == 4 && y == 33 && layer == 13) codes = {物品代码::木工锤, 物品代码::美工刀, 物品代码::手持切割机, 物品代码::钳子};
    if (x == 31 && y == 19 && layer == 3) codes = {物品代码::熔炉, 物品代码::大铁锤};
    Array tools;
    for (int code : codes) {
        // The tools are made anew on each call and are put in no bag or pile here; the caller
        // receives loose items.
        const Var made = 新物品(code, 85, Dict{{"无随机能力", true}});
        if (!made.is_null()) tools.push_back(made);
    }
    return tools;
}
