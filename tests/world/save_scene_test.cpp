// Saved special scenes: the save check refuses a file whose special scene names no
// place (so loading cannot open a page that is not there); the save list names the
// scene a stronghold or special scene shows.
#include "engine/Json.h"
#include "main/Qj.h"
#include "test_place.h"
#include "world/ScriptRegistry.h"
#include "world_fixture.h"

using namespace worldtest;

namespace {

class 存档场景 : public 世界 {
protected:
    // The running game's save with 主数据 and 营地 changed as given.
    std::string 存档(const Var& 场景, const Var& 内容 = {}, const Var& 营地 = {}) {
        Var d = eng::parse_json(存档格式::生成存档文本(), eng::JsonNumbers::Real, 64).value;
        d["主数据"]["位置"] = Array{12.0, 30.0, 1.0};
        d["主数据"]["特殊场景"] = 场景;
        d["主数据"]["特殊场景内容"] = 内容;
        if (!营地.is_null()) d["营地"] = 营地;
        return eng::to_json_text(d, eng::JsonStyle::pretty()).value_or("");
    }
};

TEST_F(存档场景, 整体检查拒绝不指向地点的特殊场景) {
    Dict 营地{{"[30, 12]", Dict{{"名称", "营"}, {"等级", 0},
                                 {"建筑", Array{Dict{{"编号", 9}, {"等级", 1}, {"储存", Array{}}}}}}}};
    Dict 地牢{{"房间", Dict{{"0", Dict{{"房间编号", "1"}}}}}};
    struct 例 {
        const char* 名;
        Var 场景, 内容, 营地;
        bool ok;
    };
    const std::vector<例> cases = {
        {"no scene", Var(), Var(), Var(), true},
        {"camp page", Array{0.0, 0.0}, Var(), 营地, true},
        {"storehouse", Array{0.0, 1.0}, Var(), 营地, true},
        {"camp page without the camp", Array{0.0, 0.0}, Var(), Dict{}, false},
        {"building that is not there", Array{0.0, 2.0}, Var(), 营地, false},
        {"dungeon gate", Array{99.0, 0.0}, 地牢, Var(), true},
        {"dungeon without its record", Array{99.0, 0.0}, Var(), Var(), false},
        {"spider cave", Array{1.0, 2.0}, Var(), Var(), true},
        {"a scene that is none", Array{2.0, 2.0}, Var(), Var(), false},
        {"not a pair", Var("洞"), Var(), Var(), false},
    };
    for (const 例& c : cases) {
        SCOPED_TRACE(c.名);
        auto r = 存档格式::检查存档文本(存档(c.场景, c.内容, c.营地));
        EXPECT_EQ(r.ok, c.ok) << r.错误;
    }
    // The load request says no and the running game stays.
    const std::string path = 目录 + "/bad.json";
    ASSERT_TRUE(eng::Files::write_atomic(path, 存档(Array{2.0, 2.0})));
    Var before = Global->主数据.duplicate(true);
    EXPECT_FALSE(请求读档("", path));
    EXPECT_TRUE(Qj->待载入存档.is_null());
    EXPECT_EQ(Global->主数据, before);
}

TEST_F(存档场景, 存档列表用场景的名称) {
    地点脚本::替身 grove("GroveTown_1", [] { return std::make_unique<测试地点>("格罗夫镇"); });
    地点脚本::替身 cave("SpiderCave_1", [] { return std::make_unique<测试地点>("蜘蛛洞穴-山洞外"); });
    ASSERT_TRUE(MapHooks->场景名称);
    EXPECT_EQ(MapHooks->场景名称(Array{20, 20, 1}), "格罗夫镇");
    EXPECT_EQ(MapHooks->场景名称(Array{10, 10, 1}), "");
    Global->主数据["特殊场景"] = Array{1, 1};
    EXPECT_EQ(MapHooks->场景名称(Array{20, 20, 1}), "蜘蛛洞穴-山洞外");
}

}  // namespace
