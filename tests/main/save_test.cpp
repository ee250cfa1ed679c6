#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include <set>

#include "engine/Base64.h"
#include "engine/Json.h"
#include "hub_fixture.h"
#include "items/ItemCatalogue.h"
#include "main/Qj.h"
#include "heroes/HeroTables.h"
#include "state/CampData.h"
#include "state/TaskClass.h"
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

// A world that has used every member of the file: saved, loaded, saved, loaded and
// saved. Each member of the first file holds something (bar the ones the game only
// writes), comes back from the load as it was written, and the second and third
// texts are the same; a member added to the table without a value in this world
// fails here until the world fills it.
TEST_F(存档, 用遍每个成员的世界存读三次后文本稳定) {
    玩一会儿();
    // Kept for older files, never read back and filled by nothing.
    const std::set<std::string> 只写 = {"队伍", "开关", "事件", "社区buff"};
    Lord->全局开关["沙漠驿站_新手佣兵初始剧情"] = true;
    Lord->全局开关["雇佣次数_卡洛斯"] = 2;
    Lord->探索冷却["格罗夫镇_搜刮"] = 240;
    Lord->制造清单解锁[0] = true;
    Lord->延迟事件.push_back(Dict{{"编号", Dict{{"事件集", "特殊"}, {"编号", "熊之王_出现事件"}}}, {"信息", Dict{}}, {"时间", 600}});
    Global->生成随机事件(Dict{{"次数", 3}});
    Global->生成单位(Dict{{"编号", 单位组编号::荒野掠夺者}, {"次数", 2}});
    Global->股票["0"]["持股数量"] = 12;
    TaskClass->添加任务(任务代码::储存电力);
    TaskClass->添加任务(任务代码::提供干净的水);
    ASSERT_TRUE(TaskClass->拥有任务(任务代码::储存电力));
    TaskClass->完成任务(任务代码::提供干净的水);
    CampData->变更阵营关系(阵营编号::鬣狗帮, -30);
    // A pile on the party's cell with a filled container, and a vehicle left on another cell.
    Var crate = 物品("公文包");
    ASSERT_FALSE(crate.is_null());
    crate.as<背包_道具基类>()->数据["储存内容"] = Array{物品("绷带"), Var()};
    Global->放到地面(Array{crate, 物品("木板")});
    Global->载具.set("3_4", Array{Dict{{"底盘", 物品("简易载具底盘")}, {"组件", Dict{{"1", Array{物品("小型引擎"), Var()}}}}}});

    ASSERT_TRUE(存(hub, tree, "A"));
    const std::string a = 读(目录 + "/GameSave/A.json");
    const auto first = eng::parse_json(a);
    ASSERT_TRUE(first.ok) << first.error;
    for (const std::string& key : 存档格式::成员顺序()) {
        if (只写.count(key)) continue;
        const Var v = first.value.get(key, {});
        EXPECT_TRUE((v.is_array() || v.is_dict()) && v.size() > 0) << "the world leaves member " << key << " empty";
    }
    重新载入("A");
    ASSERT_TRUE(存(hub, tree, "B"));
    const std::string b = 读(目录 + "/GameSave/B.json");
    const auto second = eng::parse_json(b);
    ASSERT_TRUE(second.ok) << second.error;
    for (const std::string& key : 存档格式::成员顺序())
        if (!只写.count(key))
            EXPECT_TRUE(second.value.get(key, {}) == first.value.get(key, {}))
                << "member " << key << " changed on a load: " << second.value.get(key, {}).str().substr(0, 400);
    重新载入("B");
    ASSERT_TRUE(存(hub, tree, "C"));
    EXPECT_EQ(读(目录 + "/GameSave/C.json"), b);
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

// Every hostile or broken file, through the real road: the file on disk, 请求读档,
// the reason the player reads (the toast and the answer) and the fault the log
// names; nothing crashes, hangs or changes the running game.
TEST_F(存档, 坏文件被拒绝且说明原因且世界不变) {
    玩一会儿();
    ASSERT_TRUE(存(hub, tree, "G"));
    const std::string good = 读(目录 + "/GameSave/G.json");
    // The good save with `from` (the first after `after`) replaced by `to`.
    auto 换 = [&](const std::string& from, const std::string& to, const std::string& after = "") {
        std::string t = good;
        size_t p = t.find(from, after.empty() ? 0 : t.find(after));
        EXPECT_NE(p, std::string::npos) << from;
        if (p != std::string::npos) t.replace(p, from.size(), to);
        return t;
    };
    const std::string rope = std::to_string(Item->物品编号("绳索"));
    const std::string rope_row = "{\"位置\":2,\"数据\":{\"编号\":" + rope + ",";
    std::string with_nul = good;
    with_nul.insert(good.size() / 2, 1, '\0');
    using 原因 = 存档格式::拒绝原因;
    struct Case {
        const char* 名;
        std::string 文本;  // written as GameSave/坏.json
        原因 理由;
        std::string 错误;  // what the log names (a part of it)
        bool 目录 = false;        // a folder stands where the file should
        double 条目版本 = 0;     // a list entry naming this version (0: none)
        size_t 长度 = 0;         // the file made this long (sparse, so it costs no disk)
    };
    const std::vector<Case> cases = {
        {"truncated", good.substr(0, good.size() / 2), 原因::损坏, "not JSON"},
        {"not json", "这不是存档", 原因::损坏, "not JSON"},
        {"foreign", "{\"level\": 3, \"player\": \"x\"}", 原因::损坏, "member 主数据 is missing"},
        {"missing member", 换("\"英雄\": ", "\"英雄X\": "), 原因::损坏, "member 英雄 is missing"},
        {"month out of range", 换("\"月\": 4", "\"月\": 40"), 原因::损坏, "主数据.月 is out of range"},
        {"unknown item", 换(rope_row, "{\"位置\":2,\"数据\":{\"编号\":999999,"), 原因::损坏, "unknown item 999999"},
        {"rope + 2^32 is no rope", 换(rope_row, "{\"位置\":2,\"数据\":{\"编号\":" + std::to_string(Item->物品编号("绳索") + (int64_t{1} << 32)) + ","),
         原因::损坏, "unknown item"},
        {"item code 1e19", 换(rope_row, "{\"位置\":2,\"数据\":{\"编号\":1e19,"), 原因::损坏, "背包[0].数据.编号 is out of range"},
        {"bag slot far away", 换("{\"位置\":2,", "{\"位置\":99999999,"), 原因::损坏, "背包 row has a bad 位置"},
        {"money 1e19", 换("\"资金\": 1234", "\"资金\": 1e19"), 原因::损坏, "主数据.资金 is out of range"},
        {"money past 2^53", 换("\"资金\": 1234", "\"资金\": 1152921504606846976"), 原因::损坏, "主数据.资金 is out of range"},
        {"nested deeply", "{\"主数据\": " + std::string(200, '[') + std::string(200, ']') + "}", 原因::损坏, "nested too deeply"},
        {"a million levels", "{\"主数据\": " + std::string(1000000, '[') + std::string(1000000, ']') + "}", 原因::损坏,
         "nested too deeply"},
        {"a NUL in the middle", with_nul, 原因::损坏, "holds a NUL byte"},
        {"camp key -", 换("\"[25, 26]\": {", "\"-\": {"), 原因::损坏, "营地.- is not a [row, column] key"},
        {"camp key [-, 5]", 换("\"[25, 26]\": {", "\"[-, 5]\": {"), 原因::损坏, "营地.[-, 5] is not a [row, column] key"},
        {"camp key of 20 digits", 换("\"[25, 26]\": {", "\"[12345678901234567890, 5]\": {"), 原因::损坏,
         "is not a [row, column] key"},
        {"camp that is a number", 换("\"营地\": {", "\"营地\": {\"[3, 4]\": 7,"), 原因::损坏, "营地.[3, 4] is not a record"},
        {"hero whose 等级 is text", 换("\"等级\": 1,", "\"等级\": \"一\",", "\"英雄\": "), 原因::损坏, "英雄[0].等级 is not a number"},
        {"empty party", 换("\"英雄\": [", "\"英雄\": [], \"旧英雄\": ["), 原因::损坏, "英雄 holds no leader"},
        {"too large", good, 原因::过大, "over the limit", false, 0, 存档格式::最大文件字节 + 1},
        {"cannot be read", "", 原因::无法读取, "cannot read", true},
        {"damaged, from another version", good.substr(0, 100), 原因::其他版本, "written by version 0.5", false, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.名);
        const std::string path = 目录 + "/GameSave/坏.json", entry = 目录 + "/GameSave/Data/坏.json";
        std::filesystem::remove_all(path);
        std::filesystem::remove(entry);
        if (c.目录) {
            std::filesystem::create_directories(path);
        } else {
            ASSERT_TRUE(eng::Files::write_atomic(path, c.文本));
            if (c.长度) std::filesystem::resize_file(path, c.长度);
        }
        if (c.条目版本 > 0) {
            ASSERT_TRUE(eng::Files::write_atomic(entry, "{\"显示信息\": {\"版本号\": " + eng::format_real(c.条目版本) + "}}"));
        }
        Global->主数据["资金"] = 777;
        for (const auto& t : hub->排序框->children()) t->queue_free();
        tree.step(0.001);

        auto answer = 请求读档("坏");
        EXPECT_FALSE(answer);
        EXPECT_EQ(answer.原因, c.理由);
        EXPECT_EQ(answer.提示, 存档格式::拒绝提示(c.理由));
        EXPECT_EQ(提示文本(), std::vector<std::string>{answer.提示});
        EXPECT_THAT(存档格式::检查存档文件("坏").错误, ::testing::HasSubstr(c.错误));
        EXPECT_TRUE(Qj->待载入存档.is_null());
        EXPECT_FALSE(hub->读取游戏("坏"));
        EXPECT_EQ(Global->主数据.get("资金", 0).i(), 777);
        EXPECT_FALSE(Global->英雄数组.empty());
    }
    // The four texts the player can meet are each their own.
    EXPECT_EQ(存档格式::拒绝提示(原因::损坏), std::string("存档已损坏或不是本游戏的存档，无法读取。"));
    EXPECT_EQ(存档格式::拒绝提示(原因::过大), std::string("存档文件过大，不是本游戏写出的存档，无法读取。"));
    EXPECT_EQ(存档格式::拒绝提示(原因::无法读取), std::string("无法打开存档文件，无法读取。"));
    EXPECT_EQ(存档格式::拒绝提示(原因::其他版本), std::string("这个存档来自其他版本的游戏，无法读取。"));

    // A refused import is refused the same way, and a missing file too.
    ASSERT_TRUE(eng::Files::write_atomic(目录 + "/坏导出.txt", "不是Base64!!"));
    EXPECT_EQ(请求读档("", 目录 + "/坏导出.txt", true).原因, 原因::损坏);
    EXPECT_EQ(请求读档("不存在").原因, 原因::无法读取);
    EXPECT_TRUE(Qj->待载入存档.is_null());
    EXPECT_FALSE(存档格式::检查存档文件("../GameSave/G").ok);
    EXPECT_FALSE(存档格式::检查存档文件("Data/G").ok);
    EXPECT_TRUE(存档格式::检查存档文件("G").ok);
}

// Whole numbers come back exactly, also past 2^53; a good save from another version
// of the game loads (the saves page marks it).
TEST_F(存档, 大整数原样读回且别的版本的好存档照样读取) {
    玩一会儿();
    Lord->全局开关["大数"] = int64_t{9007199254740993};
    ASSERT_TRUE(存(hub, tree, "N"));
    EXPECT_NE(读(目录 + "/GameSave/N.json").find("\"大数\": 9007199254740993"), std::string::npos);
    ASSERT_TRUE(eng::Files::write_atomic(目录 + "/GameSave/Data/N.json", "{\"显示信息\": {\"版本号\": 0.5}}"));
    重新载入("N");
    EXPECT_EQ(Lord->全局开关.get("大数", 0).i(), int64_t{9007199254740993});
    ASSERT_TRUE(存(hub, tree, "N2"));
    EXPECT_NE(读(目录 + "/GameSave/N2.json").find("\"大数\": 9007199254740993"), std::string::npos);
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

TEST_F(存档, 词干规则) {
    for (const char* bad : {"", "..", "../x", "a/b", "a\\b", ".hidden"}) EXPECT_FALSE(存档词干::合法词干(bad)) << bad;
    EXPECT_TRUE(存档词干::合法词干("2026.3.7 9-5-30"));
    const std::string folder = 目录 + "/GameSave";
    ASSERT_TRUE(eng::Files::write_atomic(folder + "/2026.3.7 9-5-30.json", "{}"));
    EXPECT_EQ(存档词干::独有词干(folder, "2026.3.7 9-5-30"), "2026.3.7 9-5-30_2");
}

// What the player is told agrees with the disk, also when the disk is full: either
// the save and its list entry, or neither. A folder where a file must be written
// stands for a disk that takes no more.
TEST_F(存档, 存档与条目同在或同无) {
    const std::string folder = 目录 + "/GameSave";
    struct Case {
        const char* 名;
        bool 已有;           // an older save of that name is on disk
        const char* 堵住;    // the file that cannot be written ("" for none)
        bool 成功;
    };
    const std::vector<Case> cases = {
        {"first save", false, "", true},
        {"first save, the save cannot be written", false, "/F.json.new.tmp.tmp", false},
        {"first save, the entry cannot be written", false, "/Data/F.json.tmp", false},
        {"overwrite", true, "", true},
        {"overwrite, the save cannot be written", true, "/F.json.new.tmp.tmp", false},
        {"overwrite, the entry cannot be written", true, "/Data/F.json.tmp", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.名);
        std::filesystem::remove_all(folder);
        std::string old_save, old_entry;
        if (c.已有) {
            Global->主数据["资金"] = 1111;
            ASSERT_TRUE(存(hub, tree, "F"));
            old_save = 读(folder + "/F.json");
            old_entry = 读(folder + "/Data/F.json");
        }
        std::filesystem::create_directories(folder + "/Data");
        if (*c.堵住) std::filesystem::create_directories(folder + c.堵住);
        Global->主数据["资金"] = 4321;
        for (const auto& t : hub->排序框->children()) t->queue_free();
        tree.step(0.001);

        EXPECT_EQ(存(hub, tree, "F"), c.成功);
        const bool save_there = std::filesystem::is_regular_file(folder + "/F.json");
        const bool entry_there = std::filesystem::is_regular_file(folder + "/Data/F.json");
        EXPECT_EQ(save_there, entry_there);
        if (c.成功) {
            EXPECT_TRUE(save_there);
            EXPECT_EQ(存档格式::检查存档文件("F").数据.get("主数据", {}).get("资金", 0).i(), 4321);
        } else {
            EXPECT_TRUE(读(folder + "/F.json") == old_save) << "the old save stays as it was";
            EXPECT_TRUE(读(folder + "/Data/F.json") == old_entry);
            auto toasts = 提示文本();
            ASSERT_FALSE(toasts.empty());
            EXPECT_THAT(toasts.back(), ::testing::HasSubstr("存档失败"));
        }
        if (*c.堵住) std::filesystem::remove_all(folder + c.堵住);
        for (const auto& e : std::filesystem::recursive_directory_iterator(folder))
            EXPECT_NE(e.path().extension(), ".tmp") << "left behind: " << e.path();
    }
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
            bool ok = 存档格式::写入存档与条目(folder + "/K.json", new_save, folder + "/Data/K.json", new_entry).empty();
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
        // The entry lands before the save is put in place: a new save always has its entry.
        if (now == new_save) {
            EXPECT_EQ(entry, new_entry);
        }
        // Put the old game back for the next round.
        ASSERT_TRUE(eng::Files::write_atomic(folder + "/K.json", old_save));
        ASSERT_TRUE(eng::Files::write_atomic(folder + "/Data/K.json", old_entry));
        for (const char* left : {"/K.json.tmp", "/K.json.new.tmp", "/K.json.new.tmp.tmp", "/Data/K.json.tmp"})
            std::filesystem::remove(folder + left);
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
