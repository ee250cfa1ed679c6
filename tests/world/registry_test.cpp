// The script registry: names must be places and registered once; a stand-in
// replaces a place for one test and goes with it.
#include <gtest/gtest.h>

#include <set>

#include "test_place.h"
#include "world/ScriptRegistry.h"

namespace {

地点脚本::工厂 造(const char* n) {
    return [n] { return std::make_unique<测试地点>(n); };
}

TEST(地点脚本注册, 重复或陌生的名字是载入错误) {
    const auto& all = 地点脚本::全部名称();
    EXPECT_EQ(std::set<std::string>(all.begin(), all.end()).size(), 60u);
    地点脚本::表 t;
    EXPECT_TRUE(t.注册("GroveTown_1", 造("first")));
    EXPECT_FALSE(t.注册("GroveTown_1", 造("second")));
    EXPECT_FALSE(t.注册("NoSuchPlace_1", 造("x")));
    ASSERT_EQ(t.载入错误().size(), 2u);
    EXPECT_NE(t.载入错误()[0].find("twice"), std::string::npos);
    EXPECT_EQ(t.创建("GroveTown_1")->场景数据().名称, "first");
    EXPECT_EQ(t.创建("NoSuchPlace_1"), nullptr);
    EXPECT_EQ(t.创建("LasVegas_1"), nullptr);  // a place nothing builds yet
    EXPECT_EQ(t.已注册名称(), std::vector<std::string>{"GroveTown_1"});
    // The game's own table registered cleanly.
    EXPECT_TRUE(地点脚本::载入错误().empty());
}

TEST(地点脚本注册, 替身只在自己活着时顶替) {
    const bool real = 地点脚本::已注册("GroveTown_1");
    {
        地点脚本::替身 stand_in("GroveTown_1", 造("替身"));
        ASSERT_TRUE(地点脚本::已注册("GroveTown_1"));
        EXPECT_EQ(地点脚本::创建("GroveTown_1")->场景数据().名称, "替身");
    }
    EXPECT_EQ(地点脚本::已注册("GroveTown_1"), real);
}

}  // namespace
