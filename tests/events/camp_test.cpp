// Founding the camp (社区): the cell's refusals, the window of each landscape, a camp
// founded through the bottom bar and entered, the name's default, the checks made
// again after the pick, and the two older codes with their record shape.
#include <set>

#include <gtest/gtest.h>

#include "events_fixture.h"
#include "items/ItemCodes.h"
#include "world/MapView.h"
#include "world/OldCampWindow.h"

using namespace eventtest;

namespace {

class 建营地 : public 事件测试 {
protected:
    // The party at (12, 30) on land of 土地类型 t, with a flag in the bag.
    void 准备(int t = 2) {
        站在(12, 30);
        设地形(12, 30, t);
        Global->营地.clear();
        for (Var& s : Lord->背包) s = Var();
        旗帜位 = 放入(物品(物品代码::旗帜));
    }
    bool 提示过(const std::string& t) {
        for (const std::string& s : 提示文本())
            if (s == t) return true;
        return false;
    }
    测试::答法 取答法(const std::string& 名) {
        for (const auto& r : 测试::标准答法())
            if (r.名 == 名) return r;
        return {};
    }
    static 逐步播放器::入口 营地按钮() {
        return {"the bottom bar's camp button", [](逐步播放器&) { Main->功能列表(6); }};
    }
    int 旗帜位 = -1;
    const Var 键 = Array{30, 12};
};

TEST_F(建营地, 不能建的地方只有提示) {
    struct 例 {
        const char* 名;
        int 地形;
        int 层;
        bool 已有;
        const char* 提示;
    };
    const 例 cases[] = {
        {"a stronghold's page", 2, 1, false, "只能在野外建立营地。"},
        {"a camp already", 2, 0, true, "此处已有一个营地。"},
        {"a lake", 8, 0, false, "无法在水上建立营地。"},
        {"the sea", 9, 0, false, "无法在水上建立营地。"},
    };
    for (const 例& c : cases) {
        SCOPED_TRACE(c.名);
        准备(c.地形);
        站在(12, 30, c.层);
        if (c.已有) Global->营地[键] = Dict{{"名称", "旧营地"}};
        开("社区", "建立营地_确认");
        EXPECT_TRUE(事件窗口().empty());
        EXPECT_TRUE(提示过(c.提示));
    }
}

TEST_F(建营地, 每种地形的窗口) {
    for (int t = 0; t <= 7; ++t) {
        SCOPED_TRACE(t);
        准备(t);
        开("社区", "建立营地_确认");
        ASSERT_TRUE(顶窗());
        EXPECT_EQ(标题(), "建立营地:准备");
        EXPECT_EQ(顶窗()->事件文本.get("图像", 0).ii(), 216 + t);
        EXPECT_FALSE(顶窗()->事件文本.get("内容", "").str().empty());
        EXPECT_EQ(选项(), (std::vector<std::string>{"插下旗帜", "离开"}));
        const Var plant = 选项记录(0);
        EXPECT_EQ(plant.get("提示", "").str(), "这将在此处建立一个新的营地");
        EXPECT_EQ(plant.get("附加数据", {}).get("选择要求", {}),
                  Var(Dict{{"选择物品提示", "选择使用的工具:"}, {"要求", Dict{{"要求_编号_真", Array{物品代码::旗帜}}}}}));
        关闭事件窗口();
    }
}

// Through the bottom bar on a plain at x 12, y 30: the flag is spent, the camp is
// named, written under [30, 12], entered, its marker drawn, the button hidden.
TEST_F(建营地, 从底栏建起并进入营地) {
    struct 例 {
        const char* 答法;
        const char* 名称;
        int 地形;
        const char* 地名;
    };
    for (const 例& c : {例{"选中物品", "测试营地", 2, "平原"}, 例{"名称为空", "流浪者营地", 7, "沼泽"}}) {
        SCOPED_TRACE(c.答法);
        准备(c.地形);
        auto* button = hub->find_as<eng::Control>("固定节点/底部功能/功能10");
        if (button) button->show();
        auto row = 取答法(c.答法);
        row.答["WPXZ"] = 测试::回答::选中物品();
        row.填物品 = true;
        const auto r = player.播放(营地按钮(), row);
        EXPECT_TRUE(r.好()) << r.说明();
        EXPECT_TRUE(Lord->背包[static_cast<size_t>(旗帜位)].is_null()) << "the flag is spent";
        ASSERT_TRUE(Global->营地.has(键));
        EXPECT_EQ(Global->营地.get(键, {}),
                  Var(Dict{{"名称", c.名称}, {"等级", 0}, {"建筑", Array{}}, {"日志", Array{}}, {"驻扎英雄", Array{}}}));
        EXPECT_TRUE(提示过(std::string("在【") + c.地名 + "】上建立了一个营地。"));
        EXPECT_EQ(Global->主数据.get("特殊场景", {}), Var(Array{0, 0}));
        EXPECT_TRUE(世界地图->页面可见()) << "the camp page is open";
        EXPECT_EQ(世界地图->视图->营地标记数(), 1u);
        if (button) {
            EXPECT_FALSE(button->is_visible());
        }
        const Var asked = 答复.最后输入("MZSR");
        EXPECT_EQ(asked.get("提示文本", "").str(), "请输入营地的名称:");
        EXPECT_EQ(asked.get("占位符", "").str(), "流浪者营地");
        EXPECT_EQ(asked.get("最大文本数", -1).i(), 0);
        世界地图->移动位置(Array{12, 30, 0});
        Global->主数据["特殊场景"] = Var();
        步(2);
    }
}

TEST_F(建营地, 选了旗帜之后再查一遍) {
    准备();
    // Fired without a pick (the console): nothing happens.
    开("社区", "建立营地_处理2");
    EXPECT_TRUE(Global->营地.empty());
    EXPECT_EQ(答复.次数("MZSR"), 0);
    // A camp came to the cell meanwhile: it stays as it is.
    Global->营地[键] = Dict{{"名称", "原来的营地"}};
    开("社区", "建立营地_处理2", Dict{{"选择物品", Array{引用(旗帜位)}}});
    EXPECT_EQ(Global->营地.get(键, {}).get("名称", "").str(), "原来的营地");
    EXPECT_FALSE(Lord->背包[static_cast<size_t>(旗帜位)].is_null()) << "the flag is kept";
    EXPECT_TRUE(提示过("此处已有一个营地。"));
}

TEST_F(建营地, 旧的两个代码写旧式记录并打开旧营地窗口) {
    std::set<int64_t> kinds;
    for (int i = 0; i < 30; ++i) {
        准备();
        答复.设("MZSR", 测试::回答::名称("老营地"));
        开("社区", "建立营地_处理", Dict{{"选择物品", Array{引用(旗帜位)}}});
        const Var camp = Global->营地.get(键, {});
        ASSERT_TRUE(是旧营地(camp));
        EXPECT_EQ(camp.get("数据", {}), Var(Dict{{"工作进度", 0}, {"名称", "老营地"}, {"驻扎英雄", Array{}}}));
        EXPECT_EQ(camp.get("日志", {}), Var(Array{}));
        ASSERT_EQ(camp.get("建筑", {}).size(), 1u);
        const Var b = camp.get("建筑", {}).get(0, {});
        EXPECT_EQ(b.get("等级", 0).ii(), 1);
        EXPECT_EQ(b.get("工作", {}), Var(Dict{}));
        kinds.insert(b.get("编号", -1).i());
        EXPECT_TRUE(Lord->背包[static_cast<size_t>(旗帜位)].is_null());
    }
    EXPECT_EQ(kinds, (std::set<int64_t>{0, 1, 2}));
    EXPECT_GE(答复.次数("YDJM"), 1) << "the older camp window opens";
}

}  // namespace
