#include <malloc.h>
#include <signal.h>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include <set>

#include "BuildPaths.h"
#include "engine/Base64.h"
#include "engine/Json.h"
#include "frontend/SaveList.h"
#include "hub_fixture.h"
#include "items/ItemCatalogue.h"
#include "main/Notices.h"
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
        if (!只写.count(key)) {
            EXPECT_TRUE(second.value.get(key, {}) == first.value.get(key, {}))
                << "member " << key << " changed on a load: " << second.value.get(key, {}).str().substr(0, 400);
        }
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

// Everything that finds no room goes to the ground, so a pile can outgrow any bag; the save
// must keep it all.
TEST_F(存档, 比背包还大的地面堆照样存读) {
    Array sticks;
    for (int i = 0; i < 2500; ++i) sticks.push_back(物品("木棍"));
    Global->放到地面(sticks);
    ASSERT_TRUE(存(hub, tree, "P"));
    重新载入("P");
    const Var pile = Global->取地面堆(Global->主数据.get("位置", {}));
    EXPECT_EQ(pile.get("物品", Array{}).size(), 2500u);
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
    // The good save with its record changed by f, written pretty.
    auto 改 = [&](const std::function<void(Var&)>& f) {
        Var v = eng::parse_json(good).value;
        f(v);
        return eng::to_json_text(v, eng::JsonStyle::pretty()).value_or("");
    };
    // Fifteen MiB of empty records: forty times the file to hold, were it read whole.
    std::string empties = "{\"主数据\": [";
    while (empties.size() < (15u << 20)) empties += "{},";
    empties += "{}]}";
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
        {"bag slot far away", 换("{\"位置\":2,", "{\"位置\":99999999,"), 原因::损坏, "背包[0].位置 is out of range"},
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
        {"empty party", 改([](Var& v) { v["英雄"] = Array{}; }), 原因::损坏, "英雄 holds no leader"},
        // Damage the readers would have taken in silence: a default, a dropped member, a cut fraction.
        {"map unit without x", 改([](Var& v) { v["地图单位"] = Array{Dict{{"y", 4}, {"单位编号", 1}}}; }), 原因::损坏,
         "地图单位[0].x is missing"},
        {"misspelt member", 换("\"市场数据\": ", "\"市场数剧\": "), 原因::其他版本, "unknown member 市场数剧"},
        // A damaged key inside a record: the field it stood for would come back at its default.
        {"map unit with a damaged 强度", 改([](Var& v) {
             v["地图单位"] = Array{Dict{{"x", 3}, {"y", 4}, {"单位编号", 1}, {"强渡", 14}, {"单位", Array{1}}, {"消失倒计时", 30}}};
         }),
         原因::损坏, "地图单位[0].强渡 is an unknown key"},
        {"map unit goal with a damaged key", 改([](Var& v) {
             v["地图单位"] = Array{Dict{{"x", 3}, {"y", 4}, {"目标位置", Dict{{"x", 5}, {"y", 6}, {"z", 0}}}, {"移动进度", 1}}};
         }),
         原因::损坏, "地图单位[0].目标位置.z is an unknown key"},
        {"map event with a damaged key", 改([](Var& v) {
             v["地图事件"] = Array{Dict{{"x", 3}, {"y", 4}, {"时间", 20}, {"事件", Var()}, {"类形", "事件"}}};
         }),
         原因::损坏, "地图事件[0].类形 is an unknown key"},
        {"stock with a damaged 持股数量", 改([](Var& v) { v["股票"]["0"]["持股数暈"] = 5; }), 原因::损坏,
         "股票.0.持股数暈 is an unknown key"},
        {"faction that is text", 改([](Var& v) { v["阵营数据"]["1"] = "x"; }), 原因::损坏, "阵营数据.1 is not a record"},
        {"hero level of a million", 改([](Var& v) { v["英雄"][0]["等级"] = 1000000; }), 原因::损坏,
         "英雄[0].等级 is out of range"},
        {"text level of an ability on a trader's goods",
         改([](Var& v) { v["交易库存"]["15"]["道具"][0]["增加能力"] = Array{Dict{{"编号", 1}, {"等级", "一"}}}; }), 原因::损坏,
         "交易库存.15.道具[0].增加能力[0].等级 is not a number"},
        {"money with a fraction", 换("\"资金\": 1234", "\"资金\": 123.75"), 原因::损坏, "主数据.资金 is not a whole number"},
        {"year with a fraction", 改([](Var& v) { v["主数据"]["年"] = 123.75; }), 原因::损坏, "主数据.年 is not a whole number"},
        {"item words that are no list", 改([](Var& v) { v["背包"][0]["数据"]["词条"] = "x"; }), 原因::损坏,
         "背包[0].数据.词条 is not a list"},
        {"item ability without its level", 改([](Var& v) { v["背包"][0]["数据"]["能力"] = Array{Dict{{"编号", 3}}}; }),
         原因::损坏, "背包[0].数据.能力[0].等级 is missing"},
        {"fifteen MiB of empty records", empties, 原因::损坏, "too many values for its size"},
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
        if (auto* toast = dynamic_cast<提示基类*>(hub->排序框->children().back().get())) EXPECT_EQ(toast->时长, 10);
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

// Damage made by rule from the members' forms: at the first place in a save where
// each form applies, every fault the form forbids (a value of the wrong kind, a
// needed field gone, a number out of its range or with a fraction the reader would
// cut, a key that breaks the record's rule, a key a record of named fields only
// does not name).
class 损坏清单 {
public:
    struct 损坏 {
        Var 存档;
        std::string 应说;  // the start of the refusal the log must give
    };
    explicit 损坏清单(Var save) : save_(std::move(save)) {}
    std::vector<损坏> 全部;

    void 走(const Var& v, const 形状& s, const std::string& path, const std::vector<Var>& at) {
        using 类 = 形状::类;
        const double 大 = 存档格式::最大精确整数;
        if (s.种 != 类::任意) {
            const Var wrong = s.种 == 类::数     ? Var("x")
                            : s.种 == 类::列表   ? Var(Dict{})
                            : s.种 == 类::记录   ? Var(Array{})
                                                 : Var(1);
            换(at, wrong, path + " is not ");
        }
        if (v.is_null()) return;
        if (s.种 == 类::数) {
            if (s.下限 > -大) 换(at, s.下限 - 1, path + " is out of range");
            if (s.上限 < 大) 换(at, s.上限 + 1, path + " is out of range");
            const double half = (s.下限 > -1e15 ? s.下限 : 0) + 0.5;
            if (s.整 && half <= s.上限) 换(at, half, path + " is not a whole number");
        } else if (s.种 == 类::列表) {
            if (s.元素 && v.size() > 0) 走(v.get(0, {}), *s.元素, path + "[0]", 接(at, Var(0)));
        } else if (s.种 == 类::记录) {
            for (const auto& f : s.字段们) {
                if (!v.has(f.键)) continue;
                if (f.必需) 改(at, [&f](Var& parent) { parent.dict().erase(f.键.c_str()); }, path + "." + f.键 + " is missing");
                走(v.get(f.键), *f.形, path + "." + f.键, 接(at, Var(f.键)));
            }
            if (s.键规则) 改(at, [](Var& parent) { parent["坏键"] = Var(); }, path + ".坏键 is not ");
            if (s.封闭) 改(at, [](Var& parent) { parent["坏键"] = 1; }, path + ".坏键 is an unknown key");
            if (s.其余)
                for (const auto& [k, e] : v.dict()) {
                    bool named = false;
                    for (const auto& f : s.字段们) named = named || f.键 == k.str();
                    if (named) continue;
                    走(e, *s.其余, path + "." + k.str(), 接(at, k));
                    break;
                }
        }
    }

private:
    static std::vector<Var> 接(std::vector<Var> at, Var k) {
        at.push_back(std::move(k));
        return at;
    }
    // v with f done to the container at at[i..]; every container on the way copied, none other.
    static Var 改在(const Var& v, const std::vector<Var>& at, size_t i, const std::function<void(Var&)>& f) {
        Var c = v.duplicate(false);
        if (i == at.size()) f(c);
        else c[at[i]] = 改在(v.get(at[i], {}), at, i + 1, f);
        return c;
    }
    void 改(const std::vector<Var>& at, const std::function<void(Var&)>& f, std::string says) {
        全部.push_back({改在(save_, at, 0, f), std::move(says)});
    }
    void 换(const std::vector<Var>& at, Var to, std::string says) {
        std::vector<Var> parent(at.begin(), at.end() - 1);
        const Var last = at.back();
        改(parent, [&](Var& p) { p[last] = to; }, std::move(says));
    }
    Var save_;
};

// Every member has a form, and a played game's save damaged by it is refused with
// the path of the damage, so a member registered later is covered by this rule;
// a member the game does not know makes the file one of another version; an
// optional member may be missing.
TEST_F(存档, 每个成员的形状拦下它不许的值) {
    玩一会儿();
    hub->新增延迟事件(Dict{{"事件集", "特殊"}, {"编号", "x"}}, Dict{}, 5);
    Global->地图事件.push_back(Dict{{"x", 3}, {"y", 4}, {"时间", 20}, {"事件", Dict{{"事件集", "探索"}, {"编号", "1"}}}, {"类型", "事件"}});
    auto first = 存档格式::检查存档文本(存档格式::生成存档文本());
    ASSERT_TRUE(first.ok) << first.错误;
    Var save = first.数据;
    if (save.get("地图单位", {}).size() == 0) save["地图单位"] = Array{Dict{{"x", 3}, {"y", 4}, {"单位编号", 1}, {"单位", Array{1}}}};
    ASSERT_TRUE(存档格式::检查存档数据(save).ok);

    损坏清单 list(save);
    for (const std::string& key : 存档格式::成员顺序()) {
        SCOPED_TRACE(key);
        auto form = 存档格式::成员形状(key);
        ASSERT_TRUE(form) << "a member without a form";
        EXPECT_NE(form->种, 形状::类::任意) << "a form that refuses nothing at the top";
        list.走(save.get(key), *form, key, {Var(key)});

        Var renamed = save.duplicate(false);
        renamed.dict().erase(key.c_str());
        auto without = 存档格式::检查存档数据(renamed);
        renamed[key + "旧"] = save.get(key);
        auto misspelt = 存档格式::检查存档数据(renamed);
        EXPECT_FALSE(misspelt.ok);
        if (存档格式::取成员位置(key).可缺) {
            EXPECT_TRUE(without.ok) << without.错误;
            EXPECT_EQ(misspelt.原因, 存档格式::拒绝原因::其他版本);
            EXPECT_EQ(misspelt.错误, "unknown member " + key + "旧");
        } else {
            EXPECT_EQ(without.错误, "member " + key + " is missing");
            EXPECT_EQ(misspelt.错误, "member " + key + " is missing");
        }
    }
    EXPECT_GT(list.全部.size(), 200u) << "the played save reaches into every member";
    for (const auto& d : list.全部) {
        auto r = 存档格式::检查存档数据(d.存档);
        EXPECT_FALSE(r.ok) << d.应说;
        EXPECT_EQ(r.错误.substr(0, d.应说.size()), d.应说) << r.错误;
    }
}

// The played game's save with house chests of briefcases added until it is about
// `bytes` long (the game's own saves reach megabytes through stored items).
std::string 满箱存档(size_t bytes) {
    Var save = eng::parse_json(存档格式::生成存档文本()).value;
    const Var box = 存档格式::存档形式(物品("公文包"));
    for (int chest = 0; eng::to_json_text(save).value_or("").size() < bytes; ++chest) {
        Array list;
        for (size_t i = 0; i < 存档格式::最大背包; ++i) list.push_back(box);
        save["物品储存"]["箱" + std::to_string(chest)] = list;
    }
    return eng::to_json_text(save).value_or("");
}

// What checking a file costs in memory, whatever its shape: files of a few MiB of
// the tiniest values (records, lists, numbers, texts, new keys) and a played save
// with full chests, each checked in a child process whose peak resident memory is
// measured from the moment before the check.
TEST_F(存档, 检查文件的内存不超过文件大小的十倍) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizers' shadow memory and quarantine make resident memory no measure of the check";
#endif
    玩一会儿();
    const size_t size = 2u << 20;
    auto repeated = [size](const std::string& head, const std::function<std::string(size_t)>& one, const std::string& tail) {
        std::string t = head;
        for (size_t i = 0; t.size() < size; ++i) t += (i ? "," : "") + one(i);
        return t + tail;
    };
    const std::vector<std::pair<const char*, std::string>> files = {
        {"empty records", repeated("{\"主数据\": [", [](size_t) { return "{}"; }, "]}")},
        {"empty lists", repeated("{\"主数据\": [", [](size_t) { return "[]"; }, "]}")},
        {"zeros", repeated("{\"主数据\": [", [](size_t) { return "0"; }, "]}")},
        {"empty texts", repeated("{\"主数据\": [", [](size_t) { return "\"\""; }, "]}")},
        {"new keys", repeated("{\"主数据\": {", [](size_t i) { return "\"k" + std::to_string(i) + "\":0"; }, "}}")},
        {"a played save with full chests", 满箱存档(size)},
    };
    for (const auto& [name, text] : files) {
        SCOPED_TRACE(name);
        const std::string path = 目录 + "/GameSave/大.json";
        ASSERT_TRUE(eng::Files::write_atomic(path, text));
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            auto kib = [](const char* field) {
                std::ifstream status("/proc/self/status");
                std::string line;
                while (std::getline(status, line))
                    if (line.rfind(field, 0) == 0) return std::stol(line.substr(std::strlen(field)));
                return -1L;
            };
            // Free memory the process kept is given back first, so reusing it counts too.
            ::malloc_trim(0);
            std::ofstream("/proc/self/clear_refs") << "5";
            const long before = kib("VmRSS:");
            auto r = 存档格式::检查存档文件("大");
            const long grown = kib("VmHWM:") - before;
            const long file_kib = static_cast<long>(std::filesystem::file_size(std::string(目录 + "/GameSave/大.json")) / 1024);
            std::fprintf(stderr, "%s: %s, peak %ld KiB for %ld KiB\n", name, r.ok ? "accepted" : r.错误.c_str(), grown,
                         file_kib);
            ::_exit(before > 0 && grown <= 10 * file_kib ? 0 : 1);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the check took more than ten times the file";
    }
    EXPECT_TRUE(存档格式::检查存档文本(files.back().second).ok) << "the played save is still accepted";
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
    for (const std::string& bad : std::vector<std::string>{"", "..", "../x", "a/b", "a\\b", ".hidden", "a\tb", "a\x7f" "b", "a:b", std::string(121, 'a')})
        EXPECT_FALSE(存档词干::合法词干(bad)) << bad;
    for (const std::string& good : std::vector<std::string>{"2026.3.7 9-5-30", "a b", "a~b", std::string(120, 'a')})
        EXPECT_TRUE(存档词干::合法词干(good)) << good;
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

// A write killed at any of its steps (each 4 KiB chunk, each flush, each rename,
// the folder flushes, and the steps between the entry and the save's rename), then
// the next start: the save and its list entry are the old pair or the new pair, the
// entry describes the save, and nothing half written is left.
TEST_F(存档, 写入途中被杀死后仍是旧档或新档) {
    const std::string folder = 目录 + "/GameSave";
    ASSERT_TRUE(存(hub, tree, "K"));
    const std::string old_save = 读(folder + "/K.json"), old_entry = 读(folder + "/Data/K.json");
    hub->时间流逝(2000);
    Global->主数据["资金"] = 999;
    const std::string new_save = 存档格式::生成存档文本();
    const std::string new_entry = "{\"存档名称\": \"新\", \"存档校验\": " +
                                  eng::to_json_text(存档格式::存档校验(new_save)).value_or("") + "}";
    auto write = [&] { return 存档格式::写入存档与条目(folder + "/K.json", new_save, folder + "/Data/K.json", new_entry).empty(); };
    // Every step of one whole write, by the write it belongs to (a step 0 starts one).
    std::vector<std::pair<int, int>> steps;
    int writes = -1;
    eng::Files::write_probe() = [&](int step) {
        if (step == 0) ++writes;
        steps.emplace_back(writes, step);
    };
    ASSERT_TRUE(write());
    eng::Files::write_probe() = nullptr;
    ASSERT_EQ(writes, 2) << "the staged save, the entry, the save put in place";
    const int chunks = static_cast<int>((new_save.size() + 4095) / 4096);
    for (int kill_at = 0; kill_at < static_cast<int>(steps.size()); ++kill_at) {
        // The save's middle chunks are all alike: its first two and its last stand for them.
        const auto [which, step] = steps[static_cast<size_t>(kill_at)];
        if (which == 0 && step > 2 && step < chunks) continue;
        ASSERT_TRUE(eng::Files::write_atomic(folder + "/K.json", old_save));
        ASSERT_TRUE(eng::Files::write_atomic(folder + "/Data/K.json", old_entry));
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            int seen = 0;
            eng::Files::write_probe() = [&seen, kill_at](int) {
                if (seen++ == kill_at) ::raise(SIGKILL);
            };
            ::_exit(write() ? 0 : 1);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        SCOPED_TRACE("killed at step " + std::to_string(step) + " of write " + std::to_string(which));
        EXPECT_TRUE(WIFSIGNALED(status)) << "the write ran to its end";
        存档格式::整理未完成存档();
        const std::string now = 读(folder + "/K.json"), entry = 读(folder + "/Data/K.json");
        EXPECT_TRUE((now == old_save && entry == old_entry) || (now == new_save && entry == new_entry));
        EXPECT_TRUE(存档格式::检查存档文件("K").ok);
        EXPECT_TRUE(存档格式::条目符合(eng::parse_json(entry).value, now));
        for (const auto& e : std::filesystem::recursive_directory_iterator(folder))
            EXPECT_NE(e.path().extension(), ".tmp") << "left behind: " << e.path();
    }
}

// What the saves page lists: an entry that names a save of another size, or one far
// larger than any entry the game writes, is shown broken.
TEST_F(存档, 与存档不符或过大的条目显示为损坏) {
    for (const char* stem : {"A", "B", "C", "D"}) ASSERT_TRUE(存(hub, tree, stem));
    const std::string folder = 目录 + "/GameSave";
    ASSERT_TRUE(eng::Files::write_atomic(folder + "/B.json", 读(folder + "/B.json") + " "));
    // One byte changed, the size kept: the list says what the load will say.
    std::string same_size = 读(folder + "/D.json");
    const size_t money = same_size.find("\"资金\": ");
    ASSERT_NE(money, std::string::npos);
    const size_t digit = money + std::string_view("\"资金\": ").size();
    same_size[digit] = same_size[digit] == '7' ? '8' : '7';
    ASSERT_TRUE(eng::Files::write_atomic(folder + "/D.json", same_size));
    EXPECT_EQ(请求读档("D").原因, 存档格式::拒绝原因::损坏);
    // Neither a folder named like a save nor a file of the bare extension is a save.
    std::filesystem::create_directories(folder + "/夹.json");
    ASSERT_TRUE(eng::Files::write_atomic(folder + "/.json", 读(folder + "/A.json")));
    std::string big = 读(folder + "/Data/C.json");
    big.insert(big.size() - 1, ",\"填充\": \"" + std::string(存档格式::最大条目字节, 'x') + "\"");
    ASSERT_TRUE(eng::Files::write_atomic(folder + "/Data/C.json", big));
    std::map<std::string, bool> broken;
    for (const 存档条目& e : 存档列表::读取()) broken[e.真实名()] = e.存档错误;
    EXPECT_EQ(broken, (std::map<std::string, bool>{{"A", false}, {"B", true}, {"C", true}, {"D", true}}));
    // The digest is the same in every build, so the entries of earlier ones stay good.
    for (const auto& [text, digest] : std::vector<std::pair<std::string, std::string>>{
             {"", "cbf29ce484222325"}, {"a", "af63dc4c8601ec8c"}, {"b", "af63df4c8601f1a5"}}) {
        const eng::Dict named = 存档格式::存档校验(text);
        EXPECT_EQ(named.get("摘要", "").s(), digest) << text;
        EXPECT_EQ(named.get("大小", -1).i(), static_cast<int64_t>(text.size())) << text;
    }
}

// The list entry says what the saves page shows without reading the save: the
// leader (the first hero, not another), the party's size, where it stands (a city
// only once discovered, a place's scene by name, else 野外) and the days lived.
TEST_F(存档, 条目写明领队队伍地点与天数) {
    Global->英雄数组.push_back(Var(ClassHero->创建英雄(1)));
    const std::string leader = Global->英雄数组.get(0, {}).as<英雄_数据基类>()->数据.get("名称", "").s();
    ASSERT_NE(leader, Global->英雄数组.get(1, {}).as<英雄_数据基类>()->数据.get("名称", "").s());
    const 据点行* city = nullptr;
    int wild_x = -1;
    for (int x = 0; x < 48; ++x) {
        if (!city && Lord->取据点(x, 5)) city = Lord->取据点(x, 5);
        if (wild_x < 0 && !Lord->取据点(x, 5)) wild_x = x;
    }
    for (int y = 0; y < 48 && !city; ++y)
        for (int x = 0; x < 48 && !city; ++x) city = Lord->取据点(x, y);
    ASSERT_TRUE(city);
    ASSERT_GE(wild_x, 0);
    struct Case {
        const char* 名;
        Array 位置;
        bool 解锁;
        std::string 场景;  // what the place page names the scene
        std::string 所处位置;
    };
    const std::vector<Case> cases = {
        {"the wild", Array{wild_x, 5, 0}, true, "", "野外"},
        {"a city not yet discovered", Array{city->x, city->y, 0}, false, "", "野外"},
        {"a discovered city", Array{city->x, city->y, 0}, true, "", city->名称},
        {"inside a place", Array{city->x, city->y, 1}, true, "地下室", "地下室"},
        {"inside a place without a name", Array{city->x, city->y, 2}, true, "", "野外"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.名);
        Global->主数据["位置"] = c.位置;
        Global->主数据["存活时间"] = 17;
        Lord->地图探索数据[c.位置.get(1, 0).i()].arr()[c.位置.get(0, 0).i()]["据点解锁"] = c.解锁;
        MapHooks->场景名称 = [scene = c.场景](const Var& at) {
            EXPECT_EQ(at.get(2, 0).i(), 1) << "a place's scene is named at layer 1";
            return scene;
        };
        ASSERT_TRUE(存(hub, tree, "E"));
        const Var entry = eng::parse_json(读(目录 + "/GameSave/Data/E.json")).value;
        const Var info = entry.get("显示信息", {});
        EXPECT_EQ(info.get("主角名字", "").s(), leader);
        EXPECT_EQ(info.get("队伍大小", 0).i(), 2);
        EXPECT_EQ(info.get("所处位置", "").s(), c.所处位置);
        EXPECT_EQ(info.get("存活时间", 0).i(), 17);
        EXPECT_EQ(info.get("版本号", 0).f(), Lord->版本号);
        EXPECT_EQ(entry.get("存档名称", "").s(), "测试");
    }
    MapHooks->场景名称 = nullptr;
}

// A save that cannot be made says why, for ten seconds, and leaves no file.
TEST_F(存档, 存不成时说明原因且不留文件) {
    const Var month = Global->主数据.get("月", 1);
    struct Case {
        const char* 名;
        std::function<void(bool)> 坏;  // true: damage the state, false: mend it
        std::string 词干, 提示;
    };
    const std::vector<Case> cases = {
        {"too large", [](bool on) {
             if (on) Lord->开关["填充"] = std::string(存档格式::最大文件字节, 'x');
             else Lord->开关.erase("填充");
         }, "L", "存档过大，无法保存。"},
        {"a month out of range", [&month](bool on) { Global->主数据["月"] = on ? Var(40) : month; }, "M",
         "数据错误，无法保存。建议重新启动游戏。"},
        {"a stem that is no plain name", [](bool) {}, "a/b", "存档名称无效，无法保存。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.名);
        for (const auto& t : hub->排序框->children()) t->queue_free();
        tree.step(0.001);
        c.坏(true);
        EXPECT_FALSE(存(hub, tree, c.词干));
        c.坏(false);
        EXPECT_EQ(提示文本(), std::vector<std::string>{c.提示});
        auto* toast = dynamic_cast<提示基类*>(hub->排序框->children().back().get());
        ASSERT_TRUE(toast);
        EXPECT_EQ(toast->时长, 10);
        EXPECT_FALSE(eng::Files::exists(目录 + "/GameSave/" + c.词干 + ".json"));
    }
    EXPECT_TRUE(存(hub, tree, "好")) << "the mended game saves";
}

// Loading opens the page of a saved place (without its entry event), and no page for
// a save made on the map.
TEST_F(存档, 读档只在据点内打开据点页) {
    std::vector<bool> opened;
    MapHooks->载入据点 = [&opened](bool first) { opened.push_back(first); };
    for (int layer : {0, 1}) {
        Global->主数据["位置"] = Array{3, 4, layer};
        ASSERT_TRUE(存(hub, tree, "P" + std::to_string(layer)));
    }
    ASSERT_TRUE(hub->读取游戏("P0"));
    EXPECT_TRUE(opened.empty());
    ASSERT_TRUE(hub->读取游戏("P1"));
    EXPECT_EQ(opened, std::vector<bool>{false});
    MapHooks->载入据点 = nullptr;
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
    存档格式::注册成员("新成员", {[] { return std::string("{\"值\": 7}"); }, nullptr,
                                 [&reads](const Var& v) {
                                     reads.push_back("新成员 " + v.get("值", 0).str() + " after " +
                                                     std::to_string(Lord->延迟事件.size()) + " delayed");
                                 },
                                 存档格式::形::记录({存档格式::形::要("值", 存档格式::形::整数(0, 9))})},
                       {30, true, 230});
    存档格式::注册成员("营地", {[] { return std::string("{}"); }, nullptr,
                                [&reads](const Var&) { reads.push_back("营地"); }});  // a later owner: same place and form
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

namespace {

// A save changed after the game wrote it is refused as damaged and the running game
// stays as it is: a listed save (an autosave slot too) must be the very text its list
// entry names; any save, also an imported one or one under an entry of an older
// build, is refused when a flag's name changed (a name no table knows where a flag
// of the table is missing). A save that only lacks flags (an older build) or holds
// one more (a newer build), and a changed save whose entry names no digest, load.
TEST_F(存档, 改过的存档被拒绝) {
    玩一会儿();
    Lord->全局开关["队友食物消耗"] = 1;
    Lord->全局开关["变异度"] = 300;
    ASSERT_TRUE(存(hub, tree, "改"));
    const std::string good = 读(目录 + "/GameSave/改.json"), entry = 读(目录 + "/GameSave/Data/改.json");
    const std::string no_digest = "{\"存档名称\": \"旧\", \"时间\": [2025, 1, 1, 0, 0, 0]}";
    // The good save with `from` inside 全局开关 replaced by `to`.
    auto 换 = [&](const std::string& from, const std::string& to) {
        std::string t = good;
        const size_t p = t.find(from, t.find("\"全局开关\": "));
        EXPECT_NE(p, std::string::npos) << from;
        if (p != std::string::npos) t.replace(p, from.size(), to);
        return t;
    };
    auto 改开关 = [&](const std::function<void(Dict&)>& f) {
        Var v = eng::parse_json(good).value;
        Dict flags = v.get("全局开关", {}).dict();
        f(flags);
        return eng::to_json_text(v, eng::JsonStyle::pretty()).value_or("");
    };
    const std::string flipped = 换("\"打造兵器\"", "\"桓造兵器\"");  // 打 E6 89 93, 桓 E6 A1 93
    const std::string flipped_says = "全局开关.桓造兵器 is no flag of the game, and 全局开关.打造兵器 is missing";
    const std::string listed_says = "is not the save its list entry describes";
    enum class 途径 { 列出, 无摘要条目, 导入 };
    struct Case {
        const char* 名;
        std::string 文本;
        途径 way;
        std::string 错误;  // "" for a save that loads
        std::function<void(const Var&)> 读入 = nullptr;
    };
    const std::vector<Case> cases = {
        {"one byte of a flag's name flipped, listed", flipped, 途径::列出, listed_says},
        {"the same under an entry that names no digest", flipped, 途径::无摘要条目, flipped_says},
        {"the same imported", flipped, 途径::导入, flipped_says},
        {"队友食物消耗 renamed, imported", 换("\"队友食物消耗\"", "\"队友食物消費\""), 途径::导入,
         "全局开关.队友食物消費 is no flag of the game, and 全局开关.队友食物消耗 is missing"},
        {"变异度 300 → 0 by hand, listed", 换("\"变异度\": 300", "\"变异度\": 0"), 途径::列出, listed_says},
        {"队友食物消耗 1 → 0 by hand, listed", 换("\"队友食物消耗\": 1", "\"队友食物消耗\": 0"), 途径::列出, listed_says},
        {"a space at the end, listed", good + " ", 途径::列出, listed_says},
        {"as written, listed", good, 途径::列出, "",
         [](const Var& s) { EXPECT_EQ(s.get("全局开关", {}).get("变异度", 0).i(), 300); }},
        {"变异度 300 → 0 under an entry that names no digest", 换("\"变异度\": 300", "\"变异度\": 0"), 途径::无摘要条目, "",
         [](const Var& s) { EXPECT_EQ(s.get("全局开关", {}).get("变异度", -1).i(), 0); }},
        {"a flag missing (an older build), imported", 改开关([](Dict& f) { f.erase(Var("打造兵器")); }), 途径::导入, "",
         [](const Var& s) { EXPECT_FALSE(s.get("全局开关", {}).has("打造兵器")); }},
        {"a flag more (a newer build), imported", 改开关([](Dict& f) { f["新的开关"] = 1; }), 途径::导入, "",
         [](const Var& s) { EXPECT_EQ(s.get("全局开关", {}).get("新的开关", 0).i(), 1); }},
    };
    using 原因 = 存档格式::拒绝原因;
    const std::string save = 目录 + "/GameSave/改2.json", listed = 目录 + "/GameSave/Data/改2.json", exported = 目录 + "/导出.txt";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.名);
        ASSERT_TRUE(eng::Files::write_atomic(save, c.文本));
        ASSERT_TRUE(eng::Files::write_atomic(listed, c.way == 途径::列出 ? entry : no_digest));
        ASSERT_TRUE(eng::Files::write_atomic(exported, eng::base64_encode(c.文本)));
        Global->主数据["资金"] = 777;
        for (const auto& t : hub->排序框->children()) t->queue_free();
        tree.step(0.001);

        const bool imported = c.way == 途径::导入;
        auto answer = imported ? 请求读档("", exported, true) : 请求读档("改2");
        const auto checked = imported ? 存档格式::检查存档文件("", exported, true) : 存档格式::检查存档文件("改2");
        if (c.错误.empty()) {
            EXPECT_TRUE(answer) << checked.错误;
            if (c.读入) c.读入(Qj->待载入存档);
            Qj->待载入存档 = Var();
            continue;
        }
        EXPECT_FALSE(answer);
        EXPECT_EQ(answer.原因, 原因::损坏);
        EXPECT_EQ(answer.提示, std::string(存档格式::损坏提示));
        EXPECT_EQ(提示文本(), std::vector<std::string>{存档格式::损坏提示});
        EXPECT_THAT(checked.错误, ::testing::HasSubstr(c.错误));
        EXPECT_TRUE(Qj->待载入存档.is_null());
        EXPECT_EQ(Global->主数据.get("资金", 0).i(), 777);
    }

    // An autosave slot is a listed save like any other.
    Lord->设置数据["自动保存"] = 1;
    Lord->全局开关["自动存档"] = 1;
    hub->_on_分钟计时器_timeout();
    tree.step(0.05);
    std::string slot = 读(目录 + "/GameSave/AutoSave1.json");
    EXPECT_TRUE(存档格式::检查存档文件("AutoSave1").ok);
    const std::string mutation = "\"变异度\": 300";
    const size_t at = slot.find(mutation);
    ASSERT_NE(at, std::string::npos);
    slot.replace(at, mutation.size(), "\"变异度\": 0");
    ASSERT_TRUE(eng::Files::write_atomic(目录 + "/GameSave/AutoSave1.json", slot));
    const auto refused = 存档格式::检查存档文件("AutoSave1");
    EXPECT_EQ(refused.原因, 原因::损坏);
    EXPECT_THAT(refused.错误, ::testing::HasSubstr(listed_says));
    EXPECT_EQ(请求读档("AutoSave1").原因, 原因::损坏);
    EXPECT_TRUE(Qj->待载入存档.is_null());
}

// The edges of the save forms as numbers of their own, not read from the forms: each
// value the check takes beside the neighbour it refuses, and each field a reader
// needs, gone. A form that drifts (an hour of 24, a level past the cap, a position
// made optional) fails here, while the test that damages saves by the forms moves
// with them.
TEST_F(存档, 存档形式的边界) {
    玩一会儿();
    hub->新增延迟事件(Dict{{"事件集", "特殊"}, {"编号", "x"}}, Dict{}, 5);
    Global->地图事件 = Array{Dict{{"x", 3}, {"y", 4}, {"时间", 20}, {"事件", Dict{{"事件集", "探索"}, {"编号", "1"}}}}};
    TaskClass->添加任务(任务代码::储存电力);
    TaskClass->添加任务(任务代码::提供干净的水);
    TaskClass->完成任务(任务代码::提供干净的水);
    CampData->变更阵营关系(阵营编号::鬣狗帮, -30);
    Global->放到地面(Array{物品("木板")});
    auto first = 存档格式::检查存档文本(存档格式::生成存档文本());
    ASSERT_TRUE(first.ok) << first.错误;
    Var base = first.数据;
    ASSERT_GT(base.get("市场数据", {}).size(), 0u);
    ASSERT_GT(base.get("地面物品", {}).size(), 0u);
    base["地图单位"] = Array{Dict{{"x", 3}, {"y", 4}, {"单位编号", 1}, {"单位", Array{1}},
                                 {"目标位置", Dict{{"x", 4}, {"y", 4}}}, {"移动进度", 40}}};
    ASSERT_TRUE(存档格式::检查存档数据(base).ok);
    const std::string market = base.get("市场数据", {}).dict().begin()->first.str();
    const std::string pile = base.get("地面物品", {}).dict().begin()->first.str();
    const std::string faction = std::to_string(阵营编号::鬣狗帮);
    ASSERT_TRUE(base.get("阵营数据", {}).has(faction));

    using 改法 = std::function<void(Var&)>;
    auto 到 = [](Var& s, const std::vector<Var>& path) -> Var& {
        Var* at = &s;
        for (size_t i = 0; i + 1 < path.size(); ++i) at = &(*at)[path[i]];
        return *at;
    };
    auto 设 = [&](std::vector<Var> path, Var to) -> 改法 {
        return [&, path, to](Var& s) { 到(s, path)[path.back()] = to; };
    };
    auto 删 = [&](std::vector<Var> path) -> 改法 {
        return [&, path](Var& s) { 到(s, path).dict().erase(path.back()); };
    };
    // The list at `path` made n long by repeating its first entry (null for an empty list).
    auto 长 = [&](std::vector<Var> path, size_t n) -> 改法 {
        return [&, path, n](Var& s) {
            Array list = 到(s, path)[path.back()].arr();
            const Var one = list.size() > 0 ? list[0] : Var();
            while (list.size() > n) list.erase(list.size() - 1);
            while (list.size() < n) list.push_back(one);
        };
    };
    const Var 主 = "主数据", 英 = "英雄", 背 = "背包", 单 = "地图单位";
    const Var 零 = 0;
    // A list of one item holding one item, n items deep.
    const Var rope = Item->物品编号("绳索");
    std::function<Var(int)> 套 = [&](int n) -> Var {
        Dict it{{"编号", rope}};
        if (n > 1) it["储存内容"] = 套(n - 1);
        return Array{it};
    };
    struct Case {
        const char* 名;
        改法 改;
        std::string 拒绝;  // the refusal, "" for a value the check takes
    };
    const std::vector<Case> cases = {
        {"hour 0", 设({主, "时"}, 0), ""},
        {"hour -1", 设({主, "时"}, -1), "主数据.时 is out of range"},
        {"hour 23", 设({主, "时"}, 23), ""},
        {"hour 24", 设({主, "时"}, 24), "主数据.时 is out of range"},
        {"minute 59", 设({主, "分"}, 59), ""},
        {"minute 60", 设({主, "分"}, 60), "主数据.分 is out of range"},
        {"day 0", 设({主, "日"}, 0), ""},
        {"day -1", 设({主, "日"}, -1), "主数据.日 is out of range"},
        {"day 29", 设({主, "日"}, 29), ""},
        {"day 30", 设({主, "日"}, 30), "主数据.日 is out of range"},
        {"month 1", 设({主, "月"}, 1), ""},
        {"month 0", 设({主, "月"}, 0), "主数据.月 is out of range"},
        {"month 12", 设({主, "月"}, 12), ""},
        {"month 13", 设({主, "月"}, 13), "主数据.月 is out of range"},
        {"year 1", 设({主, "年"}, 1), ""},
        {"year 0", 设({主, "年"}, 0), "主数据.年 is out of range"},
        {"position [0, 0, 0]", 设({主, "位置"}, Array{0, 0, 0}), ""},
        {"position x -1", 设({主, "位置"}, Array{-1, 0, 0}), "主数据.位置[0] is out of range"},
        {"position [47, 47, 2]", 设({主, "位置"}, Array{47, 47, 2}), ""},
        {"position x 48", 设({主, "位置"}, Array{48, 47, 0}), "主数据.位置[0] is off the map"},
        {"position y 48", 设({主, "位置"}, Array{47, 48, 0}), "主数据.位置[1] is off the map"},
        {"position [x, y]", 设({主, "位置"}, Array{3, 4}), ""},
        {"position [x]", 设({主, "位置"}, Array{3}), "主数据.位置 is not [x, y, layer]"},
        {"position of four", 设({主, "位置"}, Array{3, 4, 0, 0}), "主数据.位置 holds more than 3 entries"},
        {"level 1", 设({英, 零, "等级"}, 1), ""},
        {"level 0", 设({英, 零, "等级"}, 0), "英雄[0].等级 is out of range"},
        {"level 500, the cap", 设({英, 零, "等级"}, 500), ""},
        {"level 501", 设({英, 零, "等级"}, 501), "英雄[0].等级 is out of range"},
        {"cooking 0", 设({英, 零, "烹饪"}, 0), ""},
        {"cooking -1", 设({英, 零, "烹饪"}, -1), "英雄[0].烹饪 is out of range"},
        {"cooking 20", 设({英, 零, "烹饪"}, 20), ""},
        {"cooking 21", 设({英, 零, "烹饪"}, 21), "英雄[0].烹饪 is out of range"},
        {"64 heroes", 长({英}, 64), ""},
        {"65 heroes", 长({英}, 65), "英雄 holds more than 64 entries"},
        {"64 plug-ins", 长({英, 零, "生化插件"}, 64), ""},
        {"65 plug-ins", 长({英, 零, "生化插件"}, 65), "英雄[0].生化插件 holds more than 64 entries"},
        {"64 equipment slots", 长({英, 零, "装备"}, 64), ""},
        {"65 equipment slots", 长({英, 零, "装备"}, 65), "英雄[0].装备 holds more than 64 entries"},
        {"bag slot 0", 设({背, 零, "位置"}, 0), ""},
        {"bag slot -1", 设({背, 零, "位置"}, -1), "背包[0].位置 is out of range"},
        {"bag slot 1999", 设({背, 零, "位置"}, 1999), ""},
        {"bag slot 2000", 设({背, 零, "位置"}, 2000), "背包[0].位置 is out of range"},
        {"map unit x 47", 设({单, 零, "x"}, 47), ""},
        {"map unit x 48", 设({单, 零, "x"}, 48), "地图单位[0].x is out of range"},
        {"map unit goal y 47", 设({单, 零, "目标位置", "y"}, 47), ""},
        {"map unit goal y 48", 设({单, 零, "目标位置", "y"}, 48), "地图单位[0].目标位置.y is out of range"},
        {"camp building 0 at level 0", [](Var& s) {
             Var& b = s["营地"]["[25, 26]"]["建筑"][0];
             b["编号"] = 0;
             b["等级"] = 0;
         }, ""},
        {"camp building -1", 设({"营地", "[25, 26]", "建筑", 零, "编号"}, -1), "营地.[25, 26].建筑[0].编号 is out of range"},
        {"camp building level -1", 设({"营地", "[25, 26]", "建筑", 零, "等级"}, -1), "营地.[25, 26].建筑[0].等级 is out of range"},
        {"items nested to the limit", 设({背, 零, "数据", "储存内容"}, 套(存档格式::最大物品深度)), ""},
        {"items nested one deeper", 设({背, 零, "数据", "储存内容"}, 套(存档格式::最大物品深度 + 1)),
         [] {
             std::string path = "背包[0].数据";
             for (int i = 0; i <= 存档格式::最大物品深度; ++i) path += ".储存内容[0]";
             return path + " items nest too deep";
         }()},
        {"stock id 2147483647", 设({"股票", "2147483647"}, base.get("股票", {}).get("0", {})), ""},
        {"stock id 2147483648", 设({"股票", "2147483648"}, base.get("股票", {}).get("0", {})), "股票.2147483648 is not a stock id"},
        // Every number must fit an int64: 2^63 does not, the double below it does.
        {"a flag of 2^63 - 1024", 设({"开关", "大"}, 9223372036854774784.0), ""},
        {"a flag of 2^63", 设({"开关", "大"}, 9223372036854775808.0), "开关.大 is out of range"},
        {"explored 100", 设({"地图探索", 零, 零, "勘探进度"}, 100), ""},
        {"explored 101", 设({"地图探索", 零, 零, "勘探进度"}, 101), "地图探索[0][0].勘探进度 is out of range"},
        // Each field a reader needs, gone.
        {"no year", 删({主, "年"}), "主数据.年 is missing"},
        {"no month", 删({主, "月"}), "主数据.月 is missing"},
        {"no day", 删({主, "日"}), "主数据.日 is missing"},
        {"no hour", 删({主, "时"}), "主数据.时 is missing"},
        {"no minute", 删({主, "分"}), "主数据.分 is missing"},
        {"no position", 删({主, "位置"}), "主数据.位置 is missing"},
        {"no hero template", 删({英, 零, "编号"}), "英雄[0].编号 is missing"},
        {"no hero level", 删({英, 零, "等级"}), "英雄[0].等级 is missing"},
        {"no hero equipment", 删({英, 零, "装备"}), "英雄[0].装备 is missing"},
        {"no hero skills", 删({英, 零, "技能"}), "英雄[0].技能 is missing"},
        {"no bag slot", 删({背, 零, "位置"}), "背包[0].位置 is missing"},
        {"no bag item", 删({背, 零, "数据"}), "背包[0].数据 is missing"},
        {"no item code", 删({背, 零, "数据", "编号"}), "背包[0].数据.编号 is missing"},
        {"no map unit x", 删({单, 零, "x"}), "地图单位[0].x is missing"},
        {"no map unit y", 删({单, 零, "y"}), "地图单位[0].y is missing"},
        {"no goal of a moving unit", 删({单, 零, "目标位置"}), "地图单位[0].目标位置 is missing"},
        {"no progress of a moving unit", 删({单, 零, "移动进度"}), "地图单位[0].移动进度 is missing"},
        {"a unit at rest", [](Var& s) {
             s["地图单位"][0].dict().erase(Var("目标位置"));
             s["地图单位"][0].dict().erase(Var("移动进度"));
         }, ""},
        {"no goal x", 删({单, 零, "目标位置", "x"}), "地图单位[0].目标位置.x is missing"},
        {"no map event x", 删({"地图事件", 零, "x"}), "地图事件[0].x is missing"},
        {"no map event y", 删({"地图事件", 零, "y"}), "地图事件[0].y is missing"},
        {"no map event time", 删({"地图事件", 零, "时间"}), "地图事件[0].时间 is missing"},
        {"no map event address", 删({"地图事件", 零, "事件"}), "地图事件[0].事件 is missing"},
        {"no delayed event address", 删({"延迟事件", 零, "编号"}), "延迟事件[0].编号 is missing"},
        {"no delayed event set", 删({"延迟事件", 零, "编号", "事件集"}), "延迟事件[0].编号.事件集 is missing"},
        {"no delayed event code", 删({"延迟事件", 零, "编号", "编号"}), "延迟事件[0].编号.编号 is missing"},
        {"no delayed event time", 删({"延迟事件", 零, "时间"}), "延迟事件[0].时间 is missing"},
        {"no timed action", 删({"行动", "执行事件"}), "行动.执行事件 is missing"},
        {"no time left", 删({"行动", "剩余时间"}), "行动.剩余时间 is missing"},
        {"no whole time", 删({"行动", "完整时间"}), "行动.完整时间 is missing"},
        {"no cooldown", 删({"行动", "冷却时间"}), "行动.冷却时间 is missing"},
        {"no exploration", 删({"地图探索", 零, 零, "勘探进度"}), "地图探索[0][0].勘探进度 is missing"},
        {"no fog", 删({"地图探索", 零, 零, "迷雾"}), "地图探索[0][0].迷雾 is missing"},
        {"no cell cooldown", 删({"地图探索", 零, 零, "冷却"}), "地图探索[0][0].冷却 is missing"},
        {"no held task", 删({"当前任务", 零, "编号"}), "当前任务[0].编号 is missing"},
        {"no finished task", 删({"历史任务", 零, "编号"}), "历史任务[0].编号 is missing"},
        {"no faction relation", 删({"阵营数据", faction, "关系"}), "阵营数据." + faction + ".关系 is missing"},
        {"no market seed", 删({"市场数据", market, "当前种子"}), "市场数据." + market + ".当前种子 is missing"},
        {"no market target", 删({"市场数据", market, "目标种子"}), "市场数据." + market + ".目标种子 is missing"},
        {"no trader money", 删({"交易库存", "15", "资金"}), "交易库存.15.资金 is missing"},
        {"no trader goods", 删({"交易库存", "15", "道具"}), "交易库存.15.道具 is missing"},
        {"no pile items", 删({"地面物品", pile, "物品"}), "地面物品." + pile + ".物品 is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.名);
        Var s = base.duplicate(true);
        c.改(s);
        const auto r = 存档格式::检查存档数据(s);
        EXPECT_EQ(r.ok, c.拒绝.empty()) << r.错误;
        EXPECT_EQ(r.错误, c.拒绝);
    }
}

}  // namespace
