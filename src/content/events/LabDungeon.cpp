/*
 * Draws the dungeon as a record of rooms keyed by text id, and reads the current room back from
 * 主数据. 生成 walks the main rooms in rising order and takes each draw from the generator it is given,
 * so the order of draws is part of the result. It only returns the record; the caller must store
 * it and set the scene before the reads below find a room.
 */
#include "content/events/LabDungeon.h"

#include <cmath>

#include "state/Global.h"
#include "state/Lord.h"
#include "world/Dispatch.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace 实验室 {
namespace {
int64_t 整数部分(double v) { return static_cast<int64_t>(std::trunc(v)); }

struct 生成器 {
    // Held by reference: the draws advance the caller's generator, which must outlive this object.
    eng::RandomGen& r;
    Dict 房间;

    bool 几率(double p) { return r.range_f(0, 100) < p; }
    Var 权重(Array rows) { return Lord->权重随机(rows, &r); }
    static Var 链接(const std::string& id) { return Dict{{"编号", id}}; }

    // A side room of main room a: its word, kind and the link back.
    std::string 侧室(int a, const std::string& 词, const std::string& 种类) {
        std::string id;
        // Draws again until the id is unused. The room is stored before returning, so the next
        // call sees its id as taken.
        do id = std::to_string(a) + "_" + 词 + std::to_string(整数部分(r.range_f(0, 999999)));
        while (房间.has(id));
        房间[id] = Dict{{"房间编号", 种类}, {"通向", Array{链接(std::to_string(a))}}};
        return id;
    }

    // Called only for a from 2 to n − 2, so the main rooms a − 1 and a + 1 both exist. The weights
    // 100, 100 and 20 give kinds 5 and 8 about 45% each and kind 10 about 9%.
    void 中间房间(int a, Dict& 记录) {
        const std::string kind = 权重(Array{Dict{{"房间编号", "5"}, {"概率", 100}}, Dict{{"房间编号", "8"}, {"概率", 100}},
                                          Dict{{"房间编号", "10"}, {"概率", 20}}})
                                     .get("房间编号", "5")
                                     .s();
        记录["房间编号"] = kind;
        Array links;
        if (kind == "10") {
            links.push_back(链接(std::to_string(a - 1)));
            记录["通向"] = links;
            return;
        }
        links.push_back(链接(std::to_string(a + 1)));
        if (几率(80)) {
            int count = 0;
            // Three tries at 40% give 0 to 3 side rooms, 1.2 on average. With the 80% test before
            // it, about 37% of these rooms end up with none.
            for (int i = 0; i < 3; ++i) count += 几率(40) ? 1 : 0;
            const Array sides = kind == "5"
                ? Array{Dict{{"词", "化学实验室"}, {"房间编号", "7"}, {"概率", 40}},
                        Dict{{"词", "机器人实验室"}, {"房间编号", "13"}, {"概率", 30}},
                        Dict{{"词", "茶水间"}, {"房间编号", "9"}, {"概率", 50}},
                        Dict{{"词", "药品储藏室"}, {"房间编号", "15"}, {"概率", 10}}}
                : Array{Dict{{"词", "员工休息室"}, {"房间编号", "6"}, {"概率", 50}},
                        Dict{{"词", "休息室"}, {"房间编号", "3"}, {"概率", 50}},
                        Dict{{"词", "茶水间"}, {"房间编号", "9"}, {"概率", 50}}};
            for (int i = 0; i < count; ++i) {
                const Var row = 权重(sides);
                const std::string side_kind = row.get("房间编号", "").s();
                links.push_back(链接(侧室(a, row.get("词", "").s(), side_kind)));
                if (!几率(20)) continue;
                Array events{Dict{{"事件集", "副本"}, {"编号", "随机事件_丧尸攻击"}, {"概率", 50}}};
                // A side room of kind 13 adds the robot attack without a draw, because the test
                // stops at its first half. With both rows present, robots have 100 of 150, or two
                // in three.
                if (side_kind == "13" || 几率(20))
                    events.push_back(Dict{{"事件集", "副本"}, {"编号", "随机事件_机器人攻击"}, {"概率", 100}});
                // The event is kept on the main room, not the side room, so a later side room's
                // event replaces an earlier one.
                记录["事件"] = 权重(events);
            }
        }
        links.push_back(链接(std::to_string(a - 1)));
        记录["通向"] = links;
    }
};
}  // namespace

Dict 生成(eng::RandomGen& 随机) {
    生成器 g{随机, {}};
    // Truncating a draw from [5, 10) gives 5 to 9: 7.9 makes 7 main rooms.
    const int n = static_cast<int>(整数部分(随机.range_f(5, 10)));
    for (int a = 0; a < n; ++a) {
        const std::string id = std::to_string(a);
        Dict rec{{"通向", Array{}}};
        if (a == 0) {
            rec["房间编号"] = "1";
            rec["解锁"] = false;
        } else if (a == 1) {
            rec["房间编号"] = "2";
            Array links{生成器::链接("2")};
            if (g.几率(25)) {
                // This fixed id cannot clash with one from 侧室, which is called only for main rooms
                // from 2 up.
                g.房间["1_杂物间"] = Dict{{"房间编号", "4"}, {"通向", Array{生成器::链接("1")}}};
                links.push_back(生成器::链接("1_杂物间"));
            }
            if (g.几率(50)) {
                g.房间["1_茶水间"] = Dict{{"房间编号", "3"}, {"通向", Array{生成器::链接("1")}}};
                links.push_back(生成器::链接("1_茶水间"));
            }
            links.push_back(生成器::链接("0"));
            rec["通向"] = links;
        } else if (a == n - 1) {
            rec["房间编号"] = g.权重(Array{Dict{{"房间编号", "11"}, {"概率", 50}}, Dict{{"房间编号", "12"}, {"概率", 50}},
                                           Dict{{"房间编号", "13"}, {"概率", 100}}})
                                  .get("房间编号", "13");
            rec["通向"] = Array{生成器::链接(std::to_string(a - 1))};
        } else if (a == n - 2 && g.几率(90)) {
            rec["房间编号"] = "14";
            rec["通向"] = Array{生成器::链接(std::to_string(a + 1)), 生成器::链接(std::to_string(a - 1))};
            rec["事件"] = Dict{{"事件集", "副本"}, {"编号", "实验室_随机Boss"}};
        } else {
            g.中间房间(a, rec);
        }
        g.房间[id] = rec;
    }
    const int64_t seed = 整数部分(随机.range_f(-999999, 999999));
    return Dict{{"房间", g.房间}, {"种子", seed}, {"类型", "实验室"}};
}

bool 在副本中() {
    const Var scene = Global->主数据.get("特殊场景", {});
    // The kind alone is not enough: the content record must be there too, because the room reads
    // go through it.
    return scene.is_array() && scene.get(0, -1).ii(-1) == 99 && Global->主数据.get("特殊场景内容", {}).is_dict();
}

std::string 当前房间编号() { return Dispatch::房间编号文本(Global->主数据.get("特殊场景", {}).get(1, {})); }

Var 房间(const std::string& 编号) {
    // Each step falls back on null, so a missing record or an unknown id gives null.
    return Global->主数据.get("特殊场景内容", {}).get("房间", {}).get(编号, {});
}

Var 当前房间() { return 在副本中() ? 房间(当前房间编号()) : Var(); }

int64_t 种子() { return 整数部分(Global->主数据.get("特殊场景内容", {}).get("种子", 0).f()); }

uint64_t 房间种子(const std::string& 编号) {
    // A negative 种子 wraps to a large unsigned value, and the unsigned sum wraps too; both are well
    // defined, so the seed is repeatable.
    return static_cast<uint64_t>(种子()) + static_cast<uint64_t>(eng::string_hash(编号));
}

int64_t 数字编号(const std::string& 编号) {
    int64_t n = 0;
    for (char c : 编号)
        if (c >= '0' && c <= '9') n = n * 10 + (c - '0');
    return n;
}

}  // namespace 实验室
