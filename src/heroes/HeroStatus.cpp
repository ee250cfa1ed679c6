// Statuses on a hero: adding with stacks and time caps, removing, shortening,
// the battle-round and daily ticks, and the queries the battle reads.
#include "heroes/Hero.h"
#include "heroes/HeroIds.h"
#include "heroes/HeroUtil.h"
#include "state/HubInterface.h"
#include "state/Lord.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using namespace 英雄工具;

namespace {

// Saved ids may come back as reals; compare them by value.
bool same_id(const Var& entry, int id) { return entry.get("编号").f(-1) == id; }

// Makes the list when the record has none. The returned Array shares the record's own list:
// callers push and erase through it and write nothing back.
Array status_list(Var& data) {
    Var& s = data["状态"];
    if (!s.is_array()) s = Array{};
    return s.arr();
}

// The parting words of a hired companion, shown when the daily tick ends the hiring status.
struct 告别 {
    int 状态;
    const char* 文本;
    const char* 名称;
    int 头像;
};

const 告别 farewells[] = {
    {状态号::雇佣_卡洛斯, "哎呀，俺该走了。你知道在哪能找到俺，老板。", "卡洛斯", 2},
    {状态号::雇佣_布尔基奇, "我看看...时间已经到了吗？那我先回去了，先生。", "布尔基奇", 38},
    {状态号::雇佣_西奥多, "到时候了，改天见吧，伙计。", "西奥多", 124},
};

}  // namespace

// A status already on the hero is extended instead of added twice, which keeps one entry for each
// id. A time of -1 means endless, and it wins whether it is carried or given.
void 英雄_数据基类::新增状态(int 状态, int 时间, const Dict& 其他数据) {
    const 状态行* row = Lord->取状态(状态);
    const bool capped = row && row->可叠加时间;
    const double cap = capped ? *row->可叠加时间 : 0;
    // With a cap of 10, a carried 7 plus 5 stops at 10. Endless times do not pass through here.
    auto limit = [&](double t) { return (capped && t > cap) ? cap : t; };
    Var stack_cap = row && row->可叠加上限 ? Var(*row->可叠加上限) : Var();
    double given_stacks = 其他数据.get("层数", 1).f(1);
    Array list = status_list(数据);
    for (Var& e : list) {
        if (!same_id(e, 状态)) continue;
        double carried = e.get("时间", 0).f();
        if (carried == -1 || 时间 == -1) e["时间"] = -1;
        else e["时间"] = 数值(limit(carried + 时间));
        // Stacks are kept only for a status whose row has a stack cap, and stay between 1 and that
        // cap: 4 plus 3 under a cap of 5 gives 5.
        if (stack_cap.is_number())
            e["层数"] = 数值(夹(e.get("层数", 0).f() + given_stacks, 1, std::max(1.0, stack_cap.f())));
        return;
    }
    Dict entry{{"编号", 状态}, {"时间", 时间 == -1 ? Var(-1) : 数值(limit(时间))}};
    if (stack_cap.is_number()) entry.set("层数", 数值(夹(given_stacks, 1, std::max(1.0, stack_cap.f()))));
    list.push_back(entry);
}

void 英雄_数据基类::移除状态(int 状态, int 层数) {
    Array list = status_list(数据);
    for (size_t i = 0; i < list.size();) {
        Var& e = list[i];
        if (!same_id(e, 状态)) {
            ++i;
            continue;
        }
        // A count of 0 removes the entry whole, and so does any count on an entry without stacks.
        // Otherwise 5 stacks less 2 leave 3, and fewer than 1 left ends the status.
        if (层数 != 0 && e.has("层数")) {
            double left = e.get("层数").f() - 层数;
            if (left >= 1) {
                e["层数"] = 数值(left);
                ++i;
                continue;
            }
        }
        // The index stays put after an erase, since the next entry has moved into this place.
        list.erase(i);
    }
}

void 英雄_数据基类::减少状态时间(int 状态, int 时间) {
    Array list = status_list(数据);
    for (Var& e : list) {
        if (!same_id(e, 状态)) continue;
        double left = e.get("时间", 0).f() - 时间;
        // 移除状态 erases from the very list this loop walks, so the return below must follow at once.
        if (left < 1) 移除状态(状态);
        else e["时间"] = 数值(left);
        return;
    }
}

bool 英雄_数据基类::是否有状态(int 输入编号) const {
    for (const Var& e : 数据.get("状态").arr())
        if (same_id(e, 输入编号)) return true;
    return false;
}

// Gives 0 when the status is absent and -1 when it is endless, so a test for "above 0" misses
// endless ones.
int 英雄_数据基类::取状态时间(int 状态) const {
    for (const Var& e : 数据.get("状态").arr())
        if (same_id(e, 状态)) return e.get("时间", 0).ii();
    return 0;
}

// Counts on the derived record built with 参数, so it can differ from the direct count below. A
// status without stacks counts as 1.
int 英雄_数据基类::取状态层数(int 编号, const Dict& 参数) {
    Var rec = 取数据(参数);
    for (const Var& e : rec.get("状态").arr())
        if (same_id(e, 编号)) return e.has("层数") ? e.get("层数").ii() : 1;
    return 0;
}

// The same count on the hero's own record, without deriving one.
int 英雄_数据基类::取状态层数_直接(int 编号) const {
    for (const Var& e : 数据.get("状态").arr())
        if (same_id(e, 编号)) return e.has("层数") ? e.get("层数").ii() : 1;
    return 0;
}

// Sorts by the 类型 of the status row: 0 good, 1 neutral, 2 bad. Ids without a row are not counted.
Dict 英雄_数据基类::取状态数量(const Dict& 参数) {
    Var rec = 取数据(参数);
    int64_t good = 0, neutral = 0, bad = 0;
    for (const Var& e : rec.get("状态").arr()) {
        const 状态行* row = Lord->取状态(e.get("编号"));
        if (!row) continue;
        if (row->类型 == 0) ++good;
        else if (row->类型 == 1) ++neutral;
        else if (row->类型 == 2) ++bad;
    }
    return Dict{{"正面", good}, {"普通", neutral}, {"负面", bad}};
}

// In battle only statuses whose row has 战斗转换 lose a turn; otherwise all but the endless ones do. A
// time of 2 becomes 1, and a time of 1 ends the status.
void 英雄_数据基类::更新状态(bool 战斗) {
    Array list = status_list(数据);
    for (size_t i = 0; i < list.size();) {
        Var& e = list[i];
        const 状态行* row = 战斗 ? Lord->取状态(e.get("编号")) : nullptr;
        bool counts = !战斗 || (row && row->战斗转换);
        double t = e.get("时间", 0).f();
        if (!counts || t == -1) {
            ++i;
            continue;
        }
        if (t - 1 < 1) {
            list.erase(i);
        } else {
            e["时间"] = 数值(t - 1);
            ++i;
        }
    }
}

// Ticks like 更新状态 outside battle, and also says goodbye for a hiring that runs out.
void 英雄_数据基类::新更新状态() {
    Array list = status_list(数据);
    for (size_t i = 0; i < list.size();) {
        Var& e = list[i];
        double t = e.get("时间", 0).f();
        if (t == -1) {
            ++i;
            continue;
        }
        if (t - 1 >= 1) {
            e["时间"] = 数值(t - 1);
            ++i;
            continue;
        }
        // The id is copied before the erase, because e refers to an entry of the list and is no
        // longer valid after it.
        int id = static_cast<int>(e.get("编号").f());
        list.erase(i);
        for (const auto& fw : farewells) {
            if (fw.状态 != id) continue;
            Hub->新增英雄提示(fw.文本, Var(), Dict{{"名称", fw.名称}, {"头像", fw.头像}});
            if (id == 状态号::雇佣_西奥多) Hub->新增英雄提示("汪！", Var(), Dict{{"名称", "波奇"}, {"头像", 194}});
        }
    }
}
