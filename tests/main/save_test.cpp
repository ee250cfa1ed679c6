#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/Base64.h"
#include "hub_fixture.h"
#include "items/ItemCatalogue.h"
#include "main/Qj.h"
#include "state/SaveStems.h"
#include "trade/Trade.h"

using namespace hubtest;

namespace {

std::string 读(const std::string& p) { return eng::Files::read_text(p).value_or(""); }

// Saves under a preset name and steps the tree until the save completes.
bool 存(主界面* hub, eng::SceneTree& tree, const std::string& stem) {
    auto t = hub->保存游戏("", Var("测试"), Var(stem));
    for (int i = 0; i < 10 && !t.done(); ++i) tree.step(0.01);
    return t.done() && t.result();
}

Var 物品(const char* name, double q = 50) {
    int code = Item->物品编号(name);
    auto it = Item->创建物品(code, q);
    return it ? Var(it) : Var();
}

class 存档 : public 中枢 {
protected:
    // A played world: days passed, a bag with a filled container, a chest, a camp.
    void 玩一会儿() {
        hub->时间流逝(3 * 1440 + 17);
        Global->主数据["资金"] = 1234;
        Lord->背包[2] = 物品("绳索");
        Var box = 物品("公文包");
        if (!box.is_null()) {
            Var rec = box.obj() ? box.as<背包_道具基类>()->数据 : Var();
            rec["储存内容"] = Array{物品("巧克力"), Var()};
            Lord->背包[5] = box;
        }
        Lord->物品储存变量["旧金山_房屋"] = Array{物品("纱布"), Var()};
        Global->营地.set(Array{25, 26}, Dict{{"名称", "家"}, {"建筑", Array{Dict{{"编号", 1}, {"等级", 2}, {"储存", Array{物品("木板"), Var()}}}}}});
        Lord->制作相关数据["完成度"] = 3;
        Lord->制作相关数据["进行中"] = true;
        Lord->制作相关数据["材料"] = Array{Array{1, 2}, Dict{{"a", Array{}}}};
        // Traders with goods, and every market four days into its cycle.
        Trade->刷新交易者库存();
        for (市场状态& m : Trade->价格变动种子) m.步数 = 4;
    }
    // The loading screen's road: the request is checked while this game runs, then
    // fresh state and a new main screen that takes the checked save from Qj.
    void 换屏() {
        tree.change_scene(std::make_unique<eng::Node>());
        tree.step(0.001);
        新局准备();
        hub = static_cast<主界面*>(tree.change_scene(std::make_unique<主界面>()));
        tree.step(0.001);
        EXPECT_TRUE(Qj->待载入存档.is_null());
    }
    void 重新载入(const std::string& stem, const std::string& exported = "") {
        ASSERT_TRUE(exported.empty() ? 请求读档(stem) : 请求读档("", exported, true));
        换屏();
    }
};

TEST_F(存档, 存读三次后文本稳定) {
    玩一会儿();
    ASSERT_TRUE(存(hub, tree, "A"));
    const std::string a = 读(目录 + "/GameSave/A.json");
    重新载入("A");
    EXPECT_EQ(Global->主数据.get("资金", 0).i(), 1234);
    EXPECT_TRUE(Global->营地.has(Array{25, 26}));
    ASSERT_TRUE(存(hub, tree, "B"));
    const std::string b = 读(目录 + "/GameSave/B.json");
    重新载入("B");
    ASSERT_TRUE(存(hub, tree, "C"));
    const std::string c = 读(目录 + "/GameSave/C.json");
    EXPECT_EQ(b, c);
    // The markets kept their place in the cycle, the traders their goods.
    for (const 市场状态& m : Trade->价格变动种子) EXPECT_EQ(m.进度(), 0.4);
    EXPECT_FALSE(Trade->道具("15").get(0, {}).is_null());
    // The container came back whole, its content an item again.
    Var box = Lord->背包.get(5, {});
    ASSERT_TRUE(box.is_obj());
    Var inside = box.as<背包_道具基类>()->数据.get("储存内容", {}).get(0, {});
    EXPECT_TRUE(物品对象(inside) != nullptr);
    EXPECT_TRUE(物品对象(Lord->物品储存变量.get("旧金山_房屋", {}).get(0, {})) != nullptr);
}

TEST_F(存档, 成员顺序与形式) {
    玩一会儿();
    const std::string text = 存档格式::生成存档文本();
    size_t at = 0;
    for (const std::string& key : 存档格式::成员顺序()) {
        size_t p = text.find("\"" + key + "\": ", at);
        ASSERT_NE(p, std::string::npos) << key;
        at = p;
    }
    EXPECT_NE(text.find("\"[25, 26]\""), std::string::npos);
    EXPECT_NE(text.find("\"队伍\": {\"载具\":null,\"位置\":[null]}"), std::string::npos);
    EXPECT_NE(text.find("\n    {\"位置\":2,\"数据\":"), std::string::npos);
    // A true/false in the workshop job and lists in lists do not break the file.
    EXPECT_TRUE(存档格式::检查存档文本(text).ok);
    EXPECT_NE(text.find("\"进行中\":true"), std::string::npos);
}

TEST_F(存档, 等待背包空位的物品存到地面) {
    for (Var& s : Lord->背包) s = 物品("木棍");
    hub->新增物品(物品("绳索"));
    ASSERT_EQ(Lord->挂起物品.size(), 1u);
    ASSERT_TRUE(存(hub, tree, "P"));
    EXPECT_TRUE(Lord->挂起物品.empty());
    重新载入("P");
    Var pile = Global->取地面堆(Global->主数据.get("位置", {}));
    ASSERT_TRUE(pile.is_dict());
    bool found = false;
    for (const Var& it : pile.get("物品", {}).arr())
        if (auto o = 物品对象(it)) found = found || o->编号() == Item->物品编号("绳索");
    EXPECT_TRUE(found);
}

TEST_F(存档, 导出的存档导入为同一个世界) {
    玩一会儿();
    ASSERT_TRUE(存(hub, tree, "E"));
    const std::string path = 目录 + "/导出.txt";
    ASSERT_TRUE(eng::Files::write_atomic(path, eng::base64_encode(读(目录 + "/GameSave/E.json"))));
    重新载入("E");
    ASSERT_TRUE(存(hub, tree, "E2"));
    重新载入("", path);
    ASSERT_TRUE(存(hub, tree, "E3"));
    EXPECT_EQ(读(目录 + "/GameSave/E2.json"), 读(目录 + "/GameSave/E3.json"));
}

TEST_F(存档, 坏文件被拒绝且世界不变) {
    玩一会儿();
    ASSERT_TRUE(存(hub, tree, "G"));
    const std::string good = 读(目录 + "/GameSave/G.json");
    auto 换 = [&](const std::string& from, const std::string& to) {
        std::string t = good;
        size_t p = t.find(from);
        EXPECT_NE(p, std::string::npos) << from;
        if (p != std::string::npos) t.replace(p, from.size(), to);
        return t;
    };
    std::string deep = "{\"主数据\": " + std::string(200, '[') + std::string(200, ']') + "}";
    struct Case {
        const char* 名;
        std::string 文本;
    };
    const std::vector<Case> cases = {
        {"truncated", good.substr(0, good.size() / 2)},
        {"not json", "这不是存档"},
        {"foreign", "{\"level\": 3, \"player\": \"x\"}"},
        {"missing member", 换("\"英雄\": ", "\"英雄X\": ")},
        {"month out of range", 换("\"月\": 4", "\"月\": 40")},
        {"unknown item", 换("{\"位置\":2,\"数据\":{", "{\"位置\":2,\"数据\":{\"编号\":999999,\"x\":{")},
        {"bag slot far away", 换("{\"位置\":2,", "{\"位置\":99999999,")},
        {"deep nesting", deep},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.名);
        ASSERT_TRUE(eng::Files::write_atomic(目录 + "/GameSave/坏.json", c.文本));
        Global->主数据["资金"] = 777;
        EXPECT_FALSE(请求读档("坏"));
        EXPECT_TRUE(Qj->待载入存档.is_null());
        auto toasts = 提示文本();
        ASSERT_FALSE(toasts.empty());
        EXPECT_EQ(toasts.back(), "存档已损坏或不是本游戏的存档，无法读取。");
        EXPECT_FALSE(hub->读取游戏("坏"));
        EXPECT_EQ(Global->主数据.get("资金", 0).i(), 777);
        EXPECT_FALSE(Global->英雄数组.empty());
    }
    // A refused import is refused the same way, and a missing file too.
    ASSERT_TRUE(eng::Files::write_atomic(目录 + "/坏导出.txt", "不是Base64!!"));
    EXPECT_FALSE(请求读档("", 目录 + "/坏导出.txt", true));
    EXPECT_FALSE(请求读档("不存在"));
    EXPECT_TRUE(Qj->待载入存档.is_null());
    EXPECT_FALSE(存档格式::检查存档文件("../GameSave/G").ok);
    EXPECT_FALSE(存档格式::检查存档文件("Data/G").ok);
    EXPECT_TRUE(存档格式::检查存档文件("G").ok);
}

// The next screen loads what was checked, even if the file changes in between.
TEST_F(存档, 读档请求先检查后换屏) {
    玩一会儿();
    ASSERT_TRUE(存(hub, tree, "R"));
    Global->主数据["资金"] = 55;
    ASSERT_TRUE(请求读档("R"));
    EXPECT_EQ(Global->主数据.get("资金", 0).i(), 55);  // the running game is untouched until the switch
    ASSERT_TRUE(eng::Files::write_atomic(目录 + "/GameSave/R.json", "{"));
    换屏();
    EXPECT_EQ(Global->主数据.get("资金", 0).i(), 1234);
    EXPECT_TRUE(Global->营地.has(Array{25, 26}));
}

TEST_F(存档, 词干与写入失败) {
    for (const char* bad : {"", "..", "../x", "a/b", "a\\b", ".hidden"}) EXPECT_FALSE(存档词干::合法词干(bad)) << bad;
    EXPECT_TRUE(存档词干::合法词干("2026.3.7 9-5-30"));
    const std::string folder = 目录 + "/GameSave";
    ASSERT_TRUE(eng::Files::write_atomic(folder + "/2026.3.7 9-5-30.json", "{}"));
    EXPECT_EQ(存档词干::独有词干(folder, "2026.3.7 9-5-30"), "2026.3.7 9-5-30_2");

    // A write that cannot happen leaves the old save whole and tells the player.
    ASSERT_TRUE(存(hub, tree, "F"));
    const std::string old = 读(folder + "/F.json");
    std::filesystem::create_directories(folder + "/F.json.tmp");  // blocks the temporary file
    Global->主数据["资金"] = 4321;
    EXPECT_FALSE(存(hub, tree, "F"));
    EXPECT_EQ(读(folder + "/F.json"), old);
    auto toasts = 提示文本();
    ASSERT_FALSE(toasts.empty());
    EXPECT_NE(toasts.back().find("F.json"), std::string::npos);
}

TEST_F(存档, 写入途中被杀死后仍是旧档或新档) {
    const std::string folder = 目录 + "/GameSave";
    ASSERT_TRUE(存(hub, tree, "K"));
    const std::string old_save = 读(folder + "/K.json"), old_entry = 读(folder + "/Data/K.json");
    hub->时间流逝(2000);
    Global->主数据["资金"] = 999;
    const std::string new_save = 存档格式::生成存档文本();
    const std::string new_entry = "{\"存档名称\": \"新\"}";
    // A save is a few dozen steps: each 4 KiB chunk, the flush, the rename, the folder.
    const int steps = static_cast<int>(new_save.size() / 4096) + 8;
    eng::RandomGen rnd(99);
    for (int round = 0; round < 40; ++round) {
        const int kill_at = static_cast<int>(rnd.range(0, steps * 2));
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            int seen = 0;
            eng::Files::write_probe() = [&seen, kill_at](int) {
                if (seen++ == kill_at) ::raise(SIGKILL);
            };
            bool ok = eng::Files::write_atomic(folder + "/K.json", new_save) && eng::Files::write_atomic(folder + "/Data/K.json", new_entry);
            ::_exit(ok ? 0 : 1);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        SCOPED_TRACE("killed at step " + std::to_string(kill_at));
        const std::string now = 读(folder + "/K.json");
        EXPECT_TRUE(now == old_save || now == new_save);
        EXPECT_TRUE(存档格式::检查存档文件("K").ok);
        const std::string entry = 读(folder + "/Data/K.json");
        EXPECT_TRUE(entry == old_entry || entry == new_entry);
        // The save file lands before its entry: a new entry never names an old save.
        if (entry == new_entry) {
            EXPECT_EQ(now, new_save);
        }
        // Put the old game back for the next round.
        ASSERT_TRUE(eng::Files::write_atomic(folder + "/K.json", old_save));
        ASSERT_TRUE(eng::Files::write_atomic(folder + "/Data/K.json", old_entry));
        std::filesystem::remove(folder + "/K.json.tmp");
        std::filesystem::remove(folder + "/Data/K.json.tmp");
    }
}

}  // namespace

namespace {

// The text of a save without its two trade members (from "市场数据" to "地图探索").
std::string 去掉交易成员(const std::string& t) {
    const size_t a = t.find("\"市场数据\": "), b = t.find("\"地图探索\": ");
    return a == std::string::npos || b == std::string::npos ? t : t.substr(0, a) + t.substr(b);
}

// A save written by an earlier build of the game (tests/main/data/old_save.json):
// it loads and is written back byte for byte, so players' saves survive changes
// to how the save members are registered. Builds before trade wrote its two members
// empty; they load as a fresh market and stock, which are then written in full.
TEST_F(存档, 旧版本的存档载入后原样写回) {
    const std::string path = std::string(GAME_SOURCE_DIR) + "/tests/main/data/old_save.json";
    const std::string old_text = 读(path);
    ASSERT_FALSE(old_text.empty());
    ASSERT_TRUE(请求读档("", path));
    换屏();
    EXPECT_EQ(Global->主数据.get("资金", 0).i(), 4321);
    for (const 市场状态& m : Trade->价格变动种子) EXPECT_TRUE(m.有种子());
    ASSERT_TRUE(存(hub, tree, "旧"));
    const std::string again = 去掉交易成员(读(目录 + "/GameSave/旧.json"));
    const std::string old = 去掉交易成员(old_text);
    EXPECT_EQ(again.size(), old.size());
    EXPECT_TRUE(again == old) << "the first difference is at byte "
                              << std::mismatch(again.begin(), again.end(), old.begin(), old.end()).first - again.begin();
}

}  // namespace

namespace {

// The member table says where each member sits, whether an older file may lack it
// and when it is read; a new member is one registration, and a whole-file check
// runs after every member's own.
TEST_F(存档, 成员表决定顺序可缺与读入次序) {
    const std::vector<std::string> file_order = {
        "主数据",   "队伍",     "行动", "探索冷却", "市场数据", "交易库存", "地图探索", "物品储存", "配方",
        "全局开关", "延迟事件", "营地", "开关",     "事件",     "地图事件", "地图单位", "社区buff", "股票",
        "当前任务", "历史任务", "背包", "英雄",     "地面物品", "制造数据", "阵营数据"};
    EXPECT_EQ(存档格式::成员顺序(), file_order);

    // One registration puts a member at its place, optional, read after the delayed events.
    std::vector<std::string> reads;
    存档格式::注册成员("新成员", {[] { return std::string("{\"值\": 7}"); }, [](const Var& v) {
                                     return 存档格式::检查类型(v, true, "新成员");
                                 },
                                 [&reads](const Var& v) {
                                     reads.push_back("新成员 " + v.get("值", 0).str() + " after " +
                                                     std::to_string(Lord->延迟事件.size()) + " delayed");
                                 }},
                       {30, true, 230});
    存档格式::注册成员("营地", {[] { return std::string("{}"); }, [](const Var&) { return std::string(); },
                                [&reads](const Var&) { reads.push_back("营地"); }});  // a later owner: same place
    hub->新增延迟事件(Dict{{"事件集", "特殊"}, {"编号", "x"}}, Dict{}, 5);
    const std::string text = 存档格式::生成存档文本();
    EXPECT_LT(text.find("\"阵营数据\": "), text.find("\"新成员\": {\"值\": 7}"));
    EXPECT_LT(text.find("\"延迟事件\": "), text.find("\"营地\": {}"));
    EXPECT_LT(text.find("\"营地\": {}"), text.find("\"开关\": "));
    auto checked = 存档格式::检查存档文本(text);
    ASSERT_TRUE(checked.ok) << checked.错误;
    Lord->延迟事件.clear();
    存档格式::载入(checked.数据);
    EXPECT_EQ(reads, (std::vector<std::string>{"营地", "新成员 7 after 1 delayed"}));

    std::string without = text;
    const size_t at = without.find(",\n\"新成员\"");
    ASSERT_NE(at, std::string::npos);
    without.erase(at, without.find('\n', at + 2) - at);
    EXPECT_TRUE(存档格式::检查存档文本(without).ok) << "an optional member may be missing";

    // Whole-file checks: the game's own (a leader in the party) and one registered now.
    std::string leaderless = text;
    const size_t h = leaderless.find("\"英雄\": [");
    const size_t end = leaderless.find("\n],\n", h);
    leaderless.replace(h, end + 2 - h, "\"英雄\": []");
    auto refused = 存档格式::检查存档文本(leaderless);
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.错误, "英雄 holds no leader");
    存档格式::注册整体检查("money", [](const Var& file) {
        return file.get("主数据", {}).get("资金", 0).f() > 1e9 ? std::string("too rich") : std::string();
    });
    Global->主数据["资金"] = 2e9;
    EXPECT_EQ(存档格式::检查存档文本(存档格式::生成存档文本()).错误, "too rich");

    // A key registered twice, or a replacement of a key nobody registered, is refused.
    存档格式::注册成员("主数据", {}, {40, false, 1});
    存档格式::注册成员("没有这个成员", {});
    EXPECT_EQ(存档格式::成员顺序().size(), file_order.size() + 1);
}

}  // namespace
