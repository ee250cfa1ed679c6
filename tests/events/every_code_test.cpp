// Every code of the event sets 社区, 特殊, 旧金山, 铸造 and 城市, played headless by the
// every-step player with an empty payload and with a representative one, under the
// standard rows of answers
// (a row is played where the first play met the window it answers differently):
// nothing throws or logs an error, every titled window can be left, every address is
// a code of its set or a close code, every party tag resolves, every waiting branch
// ends, and every picture shown is in the list of event pictures.
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "BuildPaths.h"
#include "events_fixture.h"
#include "items/AttributeCodes.h"
#include "items/ItemCodes.h"

using namespace eventtest;

namespace {

// The event pictures listed with their captions for the asset manifest.
std::set<int> 图片清单() {
    std::set<int> out;
    std::ifstream in(std::string(GAME_SOURCE_DIR) + "/tools/event_pictures.json");
    if (!in.good()) return out;
    for (const auto& row : nlohmann::json::parse(in)) out.insert(row.at("编号").get<int>());
    return out;
}

class 每个代码 : public 事件测试 {
protected:
    // The world every play starts from: money, a stocked bag, a plain cell of the map,
    // no camp, the chests at level 0 and the smith's task at its last step.
    void 预备() {
        Global->主数据["资金"] = 100000;
        Global->营地.clear();
        站在(12, 30);
        设地形(12, 30, 2);
        for (Var& slot : Lord->背包) slot = Var();
        for (int code : {物品代码::旗帜, 物品代码::木炭, 物品代码::木炭, 物品代码::木炭, 物品代码::铁锭, 物品代码::铁锭,
                         物品代码::铁锭, 物品代码::铁锭, 物品代码::铜锭, 物品代码::巧克力, 物品代码::木板,
                         物品代码::木板, 物品代码::铁片, 2, 3})
            放入(物品(code));
        for (const char* f : {"黑鸟镇_箱子等级", "旧金山_箱子等级"}) Lord->全局开关[f] = 0;
        Lord->全局开关["林克莱特任务"] = 3;
        Lord->全局开关["黑鸟镇_尸潮剧情_加固"] = 20;
    }
    // A payload as the set's callers hand it: a forging in progress with ingots
    // picked, a city, a chest price, a rest length, picked material.
    Dict 代表(const std::string& 集) {
        if (集 == "城市") return Dict{{"城市", "拉斯维加斯"}};
        if (集 == "社区") return Dict{{"选择物品", 挑(物品代码::旗帜, 1)}};
        if (集 == "特殊") return Dict{{"选择物品", 挑(物品代码::木板, 2)}, {"资金", 10000}, {"层数", 2}};
        if (集 != "铸造") return Dict{};
        Dict attrs;
        attrs[属性代码::锋锐伤害] = Array{3, 8};
        attrs[属性代码::钝击伤害] = 5;
        attrs[属性代码::累赘度] = 6;
        return Dict{{"选择物品", 挑(物品代码::铁锭, 2)},
                    {"投入材料", 2},
                    {"投入材料计数", 3},
                    {"武器类型", 词条代码::匕首},
                    {"铸造数据", Dict{{"耐久度上限", 100},
                                      {"属性", attrs},
                                      {"词条", Array{词条代码::自制装备, 词条代码::近战武器, 词条代码::匕首}},
                                      {"能力", Array{}}}}};
    }
    // Slot references of up to n bag items of code 编号.
    Array 挑(int 编号, size_t n) {
        Array out;
        for (size_t i = 0; i < Lord->背包.size() && out.size() < n; ++i)
            if (auto it = Lord->背包[i].as<背包_道具基类>(); it && it->数据.get("编号", -1).ii(-1) == 编号)
                out.push_back(引用(static_cast<int>(i)));
        return out;
    }
};

TEST_F(每个代码, 每个集的每个代码在每种答法下都走得通) {
    const std::set<int> listed = 图片清单();
    ASSERT_FALSE(listed.empty());
    const auto rows = 测试::标准答法();
    std::vector<std::pair<std::string, std::string>> codes;
    // The scavenging set 探索 has its own play of every code, with run and contact payloads.
    for (事件集* set : 事件集列表())
        if (set->集名() != "探索")
            for (const std::string& c : set->全部代码()) codes.push_back({set->集名(), c});
    ASSERT_GT(codes.size(), 60u);
    std::set<int> shown;
    int plays = 0;
    for (const auto& [集, 代码] : codes)
        for (bool representative : {false, true}) {
            std::vector<std::string> asked;  // the windows the first play met
            bool choice = false;             // a window offered more than one option
            for (size_t r = 0; r < rows.size(); ++r) {
                const auto& row = rows[r];
                if (r > 0) {
                    bool relevant = row.选项 != 0 ? choice : false;
                    for (const std::string& w : row.变化窗口)
                        relevant = relevant || std::find(asked.begin(), asked.end(), w) != asked.end();
                    if (!relevant) continue;
                }
                预备();
                const Dict payload = representative ? 代表(集) : Dict{};
                const size_t before = player.答复.记录.size();
                const auto result = player.播放(逐步播放器::事件(集, 代码, payload), row);
                ++plays;
                EXPECT_TRUE(result.好()) << 集 << "/" << 代码 << (representative ? " (representative)" : " (empty)") << " under "
                                         << row.名 << ":\n"
                                         << result.说明();
                for (const auto& w : result.事件窗口) {
                    if (w.图像) shown.insert(*w.图像);
                    if (w.按钮.size() > 1) choice = true;
                }
                if (r == 0)
                    for (size_t i = before; i < player.答复.记录.size(); ++i) asked.push_back(player.答复.记录[i].first);
                if (result.回到标题) {
                    重开();
                } else {
                    for (auto& c : hub->浮动节点->children())
                        if (auto* w = dynamic_cast<窗口*>(c.get())) w->关闭();
                    步(2);
                }
            }
        }
    for (int p : shown) EXPECT_TRUE(listed.count(p)) << "picture " << p << " is not in tools/event_pictures.json";
    EXPECT_GT(plays, static_cast<int>(codes.size()) * 2);
}

}  // namespace
