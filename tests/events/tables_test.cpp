// The event sets' table: the packaged file is the tool's output, its fixed lists make
// the items they name, and a broken file is refused with its file and JSON path.
#include <cstdlib>

#include <gtest/gtest.h>

#include "BuildPaths.h"
#include "content/events/EventTables.h"
#include "fixtures/GameWorld.h"
#include "items/ItemCatalogue.h"
#include "items/ItemCodes.h"
#include "items/ItemObject.h"

namespace {

TEST(事件表格, 打包的表就是工具写出的) {
    // The tool's exit status is the verdict, so python3 must be on the path. Its normal output is
    // dropped, while its error output still reaches the test log.
    const std::string cmd = "python3 " + std::string(GAME_SOURCE_DIR) + "/tools/event_tables.py --check > /dev/null";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
}

TEST(事件表格, 固定清单与拒绝) {
    测试::开始游戏世界();
    const eng::Array lab = 事件表::取().物品("特殊", "搜索实验室2");
    ASSERT_EQ(lab.size(), 6u);
    EXPECT_EQ(lab.get(0, {}).as<背包_道具基类>()->数据.get("编号", -1).ii(), 物品代码::科学家身份卡);
    // The two reads give equal contents, so this compares object identity: a shared item would let
    // one event's change leak into the next.
    EXPECT_NE(lab.get(0, {}), 事件表::取().物品("特殊", "搜索实验室2").get(0, {})) << "fresh items every time";
    struct 例 {
        const char* 名;
        const char* 文本;
        const char* 应含;
    };
    const 例 cases[] = {
        {"unknown item", R"({"特殊": {"甲": {"已有道具": [{"内容": "没有的东西", "质量": 5}]}}})",
         "tables/events.json: 特殊.甲.已有道具[0].内容: unknown item 没有的东西"},
        {"unknown key", R"({"特殊": {"甲": {"已有道具": [{"内容": "绷带", "质量": 5, "数量": 2}]}}})",
         "tables/events.json: 特殊.甲.已有道具[0].数量: unknown key"},
        {"a loot list's total", R"({"特殊": {"乙": {"总权重": 9, "行": [{"内容": "绷带", "概率": 10}]}}})",
         "tables/events.json: 特殊.乙.总权重: the weights sum to 10, not 9"},
        {"not JSON", "{", "tables/events.json"},
    };
    for (const 例& c : cases) {
        SCOPED_TRACE(c.名);
        // The broken text stands in for events.json in memory. Loading happens on construction and
        // does not throw; the faults are collected in 加载错误.
        事件表 t(eng::TableSet{}.with("events.json", c.文本));
        bool found = false;
        // A substring is enough, so further errors may be listed beside the expected one, and the
        // row that is not JSON needs to name just the file.
        for (const std::string& e : t.加载错误()) found = found || e.find(c.应含) != std::string::npos;
        EXPECT_TRUE(found) << ::testing::PrintToString(t.加载错误());
    }
}

}  // namespace
