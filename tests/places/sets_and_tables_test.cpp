// The event-set base (one handler per code, a doubled code refused, the window only
// for a titled branch, a pick taken from its slots) and the places' loot table (its
// refusals name file, JSON path and totals; the packaged file is the tool's output).
#include <cstdlib>

#include "BuildPaths.h"
#include "content/events/EventSet.h"
#include "content/places/PlaceTables.h"
#include "items/ItemCatalogue.h"
#include "items/ItemCodes.h"
#include "narrative/EventWindow.h"
#include "narrative/SpeechViews.h"
#include "places_fixture.h"

using namespace placetest;

namespace {

// A small set for the base class to work on: one handler that fills in a scene, one that only
// counts, and a second handler under a code already taken. The doubled code does not stop
// construction; it is reported through 载入错误.
struct 测试集 : 事件集 {
    int 动作 = 0;
    测试集() : 事件集("测试", "错误事件_测试:") {
        登记("有窗口", [](场景& s) {
            s.标题 = "路口";
            s.内容 = "[^队伍:0:名称^]停下了脚步。";
            s.图像 = 12;
            s.加按钮("走", "探索", "null", Dict{{"距离", 3}}, std::string("往前走"));
        });
        登记("只做事", [this](场景&) { ++动作; });
        // This handler does nothing, so had it replaced the first one, 动作 would stay at 0 in the
        // test below.
        登记("只做事", [](场景&) {});
    }
};

class 事件集基础 : public 地点测试 {
protected:
    // Collects the event windows under the floating node. A window queued for deletion remains a
    // child until it is freed, so it is passed over. The pointers are borrowed from the node and
    // must not be kept once their windows are closed.
    std::vector<EVENT*> 窗口() {
        std::vector<EVENT*> out;
        for (auto& c : hub->浮动节点->children())
            if (auto* w = dynamic_cast<EVENT*>(c.get()); w && !w->is_queued_for_deletion()) out.push_back(w);
        return out;
    }
};

TEST_F(事件集基础, 代码表_公共收尾_重复的代码) {
    测试集 set;
    ASSERT_EQ(set.载入错误().size(), 1u);
    EXPECT_NE(set.载入错误()[0].find("只做事"), std::string::npos);
    // The codes come back sorted and not in the order they were registered, and the doubled one is
    // listed once.
    EXPECT_EQ(set.全部代码(), (std::vector<std::string>{"只做事", "有窗口"}));

    set.触发事件("只做事", {});
    EXPECT_EQ(set.动作, 1);  // the first registration stands
    set.触发事件("没有的代码", {});
    // A frame passes before the look, so that a window which opens late would be caught too.
    步();
    EXPECT_TRUE(窗口().empty());

    // The handler opens no window itself. It only fills in the scene, and the base opens the
    // window after it because a title was set.
    set.触发事件("有窗口", {});
    步();
    auto open = 窗口();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0]->事件文本.get("标题", "").str(), "路口");
    EXPECT_EQ(open[0]->事件文本.get("图像", 0).i(), 12);
    ASSERT_EQ(open[0]->按钮选项.size(), 1u);
    // The last argument of 加按钮 arrives as the hint, and the Dict before it as the extra data.
    EXPECT_EQ(open[0]->按钮选项[0].get("提示", "").str(), "往前走");
    EXPECT_EQ(open[0]->按钮选项[0].get("附加数据", {}).get("距离", 0).i(), 3);
    EXPECT_FALSE(hub->时钟运行());
    // The game's own set answers 副本.
    ASSERT_NE(内容集::事件集("Instance"), nullptr);
    EXPECT_TRUE(dynamic_cast<事件集*>(内容集::事件集("Instance").get())->载入错误().empty());
}

TEST_F(事件集基础, 取走选择物品只拿还在原处的) {
    Array bag{Var(Item->创建物品(物品代码::绷带, 50)), Var(Item->创建物品(物品代码::钢管, 50)), Var()};
    const Var first = bag[0], second = bag[1];
    // Three picks that all name the bandage: slot 0 still holds it, slot 1 holds the pipe, and
    // slot 7 lies past the end of a bag of three. Only the first may be taken.
    Dict data{{"选择物品", Array{Dict{{"类型", "背包"}, {"编号", 0}, {"物品", first}, {"数组", bag}},
                                 Dict{{"类型", "背包"}, {"编号", 1}, {"物品", first}, {"数组", bag}},
                                 Dict{{"类型", "背包"}, {"编号", 7}, {"物品", first}, {"数组", bag}}}},
              {"别的", 1}};
    事件集::取走选择物品(data);
    // The picks share the bag's storage, so the removal shows in the local array as well.
    EXPECT_TRUE(bag[0].is_null());
    EXPECT_EQ(bag[1], second);  // the slot holds another item by now
    EXPECT_FALSE(data.has("选择物品"));
    EXPECT_TRUE(data.has("别的"));
}

// A place's picture and an event window's picture of the same number are one file of the
// packaged set, so the pictures the places name ship once.
TEST(地点图片, 页面与事件窗口用同一个文件) {
    EXPECT_EQ(行动页面::图片路径(68), 事件图片路径(Var(68)));
}

TEST(地点表格, 拒绝并指明文件路径和总数) {
    测试::开始游戏世界();
    const std::string good = R"({"总权重": 30, "行": [{"内容": "绷带", "概率": 10, "质量": [0, 30]}, {"内容": "钢管", "概率": 20, "质量": [0, 30]}]})";
    // Builds a whole table file around one lane list, with valid lists everywhere else, so that a
    // refusal can be traced to the part under test. The extra text is put straight after the last
    // room and therefore has to begin with a comma.
    auto with = [&](const std::string& lane, const std::string& extra = "") {
        std::string rooms = R"({)";
        bool firstkey = true;
        // The room kinds that must have loot. Kind 5 is not among them, and a case below adds it
        // to be refused.
        for (const char* k : {"2", "3", "4", "6", "7", "9", "11", "12", "13", "15", "16"}) {
            rooms += std::string(firstkey ? "" : ",") + "\"" + k + "\": " + good;
            firstkey = false;
        }
        rooms += extra + "}";
        return R"({"深水巷_捡垃圾": )" + lane + R"(, "废品终点站_捡垃圾": )" + good + R"(, "实验室房间": )" + rooms + "}";
    };
    {
        地点表 t(eng::TableSet{}.with("places.json", with(good)));
        EXPECT_TRUE(t.已载入()) << ::testing::PrintToString(t.加载错误());
        EXPECT_EQ(t.深水巷.size(), 2u);
    }
    struct 例 {
        const char* 名;
        std::string 文本;
        const char* 应含;
    };
    const std::vector<例> cases = {
        {"unknown item", with(R"({"总权重": 10, "行": [{"内容": "没有的东西", "概率": 10, "质量": [0, 30]}]})"),
         "tables/places.json: 深水巷_捡垃圾.行[0].内容: unknown item 没有的东西"},
        {"total", with(R"({"总权重": 830, "行": [{"内容": "绷带", "概率": 10, "质量": [0, 30]}]})"),
         "tables/places.json: 深水巷_捡垃圾.总权重: the weights sum to 10, not 830"},
        {"quality", with(R"({"总权重": 10, "行": [{"内容": "绷带", "概率": 10, "质量": [30]}]})"), "深水巷_捡垃圾.行[0].质量"},
        {"a room kind without loot", with(good, R"(, "5": )" + good), "tables/places.json: 实验室房间.5: unknown key"},
        {"unknown key", with(R"({"总权重": 10, "行": [{"内容": "绷带", "概率": 10, "质量": [0, 30], "数量": 2}]})"),
         "tables/places.json: 深水巷_捡垃圾.行[0].数量: unknown key"},
        {"not JSON", "{", "tables/places.json"},
        {"a list missing", R"({"深水巷_捡垃圾": )" + good + "}", "tables/places.json: 废品终点站_捡垃圾"},
    };
    for (const 例& c : cases) {
        SCOPED_TRACE(c.名);
        地点表 t(eng::TableSet{}.with("places.json", c.文本));
        EXPECT_FALSE(t.已载入());
        bool found = false;
        // A part of the message is enough and other errors may stand beside it, so a case can
        // leave out wording it does not care about.
        for (const std::string& e : t.加载错误()) found = found || e.find(c.应含) != std::string::npos;
        EXPECT_TRUE(found) << ::testing::PrintToString(t.加载错误());
    }
}

TEST(地点表格, 打包的表就是工具写出的) {
    const std::string cmd = "python3 " + std::string(GAME_SOURCE_DIR) + "/tools/location_tables.py --check > /dev/null";
    // The tool compares in its check mode and answers through its exit status. A machine without
    // python3 gives a non-zero status and fails here too.
    EXPECT_EQ(std::system(cmd.c_str()), 0);
}

}  // namespace
