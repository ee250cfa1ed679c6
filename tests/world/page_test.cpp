// The location page as the party uses it: entering from the map, the entry event,
// the scene's text and picture, the actions minus those cooling down, an action's
// minutes spent in one clock call, leaving, and places with no page; the event
// picture decoded while a page shows it and let go once none does.
#include "engine/Assets.h"
#include "engine/Button.h"
#include "engine/CanvasDraw.h"
#include "engine/SdlRenderer.h"
#include "engine/TextureRect.h"
#include "fixtures/EventPictures.h"
#include "world/LocationPage.h"
#include "world/MapView.h"
#include "world/ScriptRegistry.h"
#include "world_fixture.h"

using namespace worldtest;

namespace {

// A stand-in place: its entries and handlers come from the test.
struct 测试地点 : 地图事项脚本 {
    static inline int 进入次数 = 0;
    static inline std::vector<std::string> 执行记录;
    static inline bool 进入结果 = true;
    static inline std::optional<int> 图像 = 12;
    static inline std::string 文本 = "小镇的街道上空无一人。";
    场景描述 场景数据() const override { return {"格罗夫镇", 文本, 图像}; }
    std::vector<可行动项> 取可执行项目() override {
        return {{"和镇长交谈", std::string("他在门口晒太阳"), 0, "格罗夫镇_交谈", {}, false, {}},
                {"打扫广场", {}, 120, "格罗夫镇_打扫", 24, false, {}},
                {"离开据点", {}, 10, "离开据点", {}, false, {}},
                {"没人处理的键", {}, 0, "格罗夫镇_空", {}, false, {}}};
    }
    eng::Task<> 执行项目(std::string k, Dict) override {
        执行记录.push_back(k);
        if (k == "离开据点") {
            Main->移动位置(Array{20, 20, 0});
            Main->停止城市主题曲();
        } else if (k == "格罗夫镇_打扫") {
            Main->刷新可执行项目();
        } else if (k != "格罗夫镇_交谈") {
            空项目(k);
        }
        co_return;
    }
    bool 有进入事件() const override { return true; }
    bool 进入事件() override {
        ++进入次数;
        return 进入结果;
    }
};

class 页面 : public 世界 {
protected:
    std::unique_ptr<地点脚本::替身> grove;
    void SetUp() override {
        世界::SetUp();
        测试地点::进入次数 = 0;
        测试地点::执行记录.clear();
        测试地点::进入结果 = true;
        测试地点::图像 = 12;
        测试地点::文本 = "小镇的街道上空无一人。";
        grove = std::make_unique<地点脚本::替身>("GroveTown_1", [] { return std::make_unique<测试地点>(); });
        站在(20, 20);
        世界地图->发现据点(20, 20, false);
        世界地图->刷新界面();
    }
    void TearDown() override {
        grove.reset();
        世界::TearDown();
    }
    行动页面* page() { return 世界地图->视图->页面(); }
    std::vector<std::string> 按钮键() {
        std::vector<std::string> out;
        for (tsxd* b : page()->行动数组()) out.push_back(b->数据().事件);
        return out;
    }
};

TEST_F(页面, 从地图进入_显示描述和按钮) {
    ASSERT_TRUE(世界地图->视图->框按钮("按钮2")->is_visible());
    EXPECT_EQ(世界地图->视图->框标题(), "『格罗夫镇』");
    世界地图->视图->框按钮("按钮2")->press();
    EXPECT_EQ(世界地图->队伍层(), 1);
    EXPECT_EQ(测试地点::进入次数, 0);  // the script is attached after 0.1 s
    步(3);
    EXPECT_EQ(测试地点::进入次数, 1);
    EXPECT_TRUE(page()->可见());
    EXPECT_TRUE(MapHooks->页面可见());
    EXPECT_EQ(page()->名称文字(), "格罗夫镇");
    EXPECT_EQ(page()->描述文字(), "“小镇的街道上空无一人。”");
    EXPECT_TRUE(page()->图片可见());
    EXPECT_EQ(page()->图片编号(), 12);
    EXPECT_EQ(按钮键(), (std::vector<std::string>{"格罗夫镇_交谈", "格罗夫镇_打扫", "离开据点", "格罗夫镇_空"}));
    EXPECT_FALSE(hub->时钟运行());
}

TEST_F(页面, 行动的分钟在一次时钟调用中度过_冷却中的键不显示) {
    世界地图->进入据点();
    步(3);
    const int64_t hour = Global->主数据.get("时", 0).i(), minute = Global->主数据.get("分", 0).i();
    page()->按钮("格罗夫镇_打扫")->press();
    步();
    EXPECT_EQ(测试地点::执行记录, (std::vector<std::string>{"格罗夫镇_打扫"}));
    EXPECT_EQ((Global->主数据.get("时", 0).i() - hour + 24) % 24, 2);
    EXPECT_EQ(Global->主数据.get("分", 0).i(), minute);
    EXPECT_EQ(Lord->探索冷却.get("格罗夫镇_打扫", 0).i(), 22);  // 24, less the two hours just passed
    EXPECT_EQ(page()->按钮("格罗夫镇_打扫"), nullptr);
    // An unknown key changes nothing but still spends its minutes.
    page()->按钮("格罗夫镇_空")->press();
    步();
    EXPECT_EQ(测试地点::执行记录.back(), "格罗夫镇_空");
}

TEST_F(页面, 页面上只有最后按下的行动亮着) {
    世界地图->进入据点();
    步(3);
    tsxd* talk = page()->按钮("格罗夫镇_交谈");
    tsxd* empty = page()->按钮("格罗夫镇_空");
    ASSERT_TRUE(talk && empty);
    talk->press();
    步();
    EXPECT_TRUE(talk->已选中());
    empty->press();
    步();
    EXPECT_TRUE(empty->已选中());
    EXPECT_FALSE(talk->已选中()) << "two actions of the page lit at once";
    empty->press();
    步();
    EXPECT_TRUE(empty->已选中()) << "a second press runs it again and keeps the mark";
    EXPECT_EQ(测试地点::执行记录.size(), 3u);
}

TEST_F(页面, 离开据点回到地图并让时钟走) {
    世界地图->进入据点();
    步(3);
    page()->按钮("离开据点")->press();
    步(3);
    EXPECT_EQ(世界地图->队伍层(), 0);
    EXPECT_FALSE(page()->可见());
    EXPECT_TRUE(page()->行动数组().empty());
    EXPECT_TRUE(hub->时钟运行());
    // Moving between pages of one place runs no entry event.
    hub->移动位置(Array{20, 20, 1});
    步(3);
    EXPECT_EQ(测试地点::进入次数, 1);
}

TEST_F(页面, 进入事件为假时不显示这里) {
    测试地点::进入结果 = false;
    世界地图->进入据点();
    步(3);
    EXPECT_EQ(测试地点::进入次数, 1);
    EXPECT_FALSE(page()->可见());
    EXPECT_EQ(page()->行动数组().size(), 4u);  // rebuilt from the attached script all the same
}

TEST_F(页面, 没有图片隐藏画框_长文本滚动) {
    测试地点::图像.reset();
    测试地点::文本 = std::string(400, 'a');
    世界地图->进入据点();
    步(3);
    EXPECT_FALSE(page()->图片可见());
    EXPECT_FLOAT_EQ(page()->描述框高度(), 80);
    EXPECT_TRUE(page()->描述可滚动());
    测试地点::图像 = 3;
    测试地点::文本 = "短";
    hub->移动位置(Array{20, 20, 1});
    步(3);
    EXPECT_TRUE(page()->图片可见());
    EXPECT_LT(page()->描述框高度(), 80);
    EXPECT_FALSE(page()->描述可滚动());
}

TEST_F(页面, 事件图片显示时才解码_没有页面显示时不留) {
    测试::事件图片 图片({12, 3});
    auto r = eng::SdlRenderer::offscreen();
    ASSERT_TRUE(r);
    auto* 画框 = page()->find_as<eng::TextureRect>("图片");
    ASSERT_TRUE(画框);
    // Draws a frame; the colour in the middle of the picture's frame.
    auto 画 = [&] {
        r->begin_frame();
        eng::CanvasDraw::draw(tree.root(), *r);
        r->end_frame();
        const eng::Rect2 box = 画框->global_rect();
        const eng::Vec2 mid = box.pos + box.size * 0.5f;
        return r->read_pixels().pixel(int(mid.x), int(mid.y));
    };
    世界地图->进入据点();
    步(20);  // loaded and faded in
    EXPECT_TRUE(测试::事件图片::近似(画(), 测试::事件图片::颜色(12)));
    EXPECT_EQ(eng::Assets->held_in_use(), 1);
    std::weak_ptr<eng::Texture> 第一张 = 画框->texture();

    // Page after page of the place: only the picture shown is held.
    struct 页 {
        std::optional<int> 图像;
        int 留着;
    };
    for (页 p : {页{3, 1}, 页{std::nullopt, 0}, 页{12, 1}, 页{12, 1}}) {
        SCOPED_TRACE(p.图像 ? *p.图像 : -1);
        测试地点::图像 = p.图像;
        hub->移动位置(Array{20, 20, 1});
        步(20);
        const eng::Color shown = 画();
        if (p.图像) {
            EXPECT_TRUE(测试::事件图片::近似(shown, 测试::事件图片::颜色(*p.图像)));
        }
        EXPECT_EQ(eng::Assets->held_in_use(), p.留着);
    }
    EXPECT_TRUE(第一张.expired());

    // Leaving the place lets the last one go, its upload with it.
    const int64_t 显示着 = r->texture_bytes();
    page()->按钮("离开据点")->press();
    步(3);
    画();
    EXPECT_FALSE(page()->可见());
    EXPECT_EQ(eng::Assets->held_in_use(), 0);
    EXPECT_EQ(r->texture_bytes(), 显示着 - 640 * 300 * 4);
}

TEST_F(页面, 没有页面的地方) {
    // A stronghold without a page (San Jose): the player is told, the party stays.
    站在(5, 35);
    世界地图->进入据点();
    const auto toasts = 提示文本();
    EXPECT_NE(std::find(toasts.begin(), toasts.end(), "这个据点的内容还没开发完成。"), toasts.end());
    EXPECT_EQ(世界地图->队伍层(), 0);
    站在(37, 23);
    // A special scene that names no place is cleared and the party stands on its cell.
    Global->主数据["特殊场景"] = Array{2, 2};
    Global->主数据["特殊场景内容"] = Dict{{"x", 1}};
    hub->移动位置(Array{37, 23, 1});
    步(3);
    EXPECT_TRUE(Global->主数据.get("特殊场景", {}).is_null());
    EXPECT_TRUE(Global->主数据.get("特殊场景内容", {}).is_null());
    EXPECT_EQ(Global->主数据.get("位置", {}), Var(Array{37, 23, 0}));
    EXPECT_FALSE(page()->可见());
    // A place the table names but nothing makes (the party was put there) shows a
    // page that says so and leads out, special scene and all.
    地点脚本::替身 unmade("VoidWorld_1", nullptr);
    Global->主数据["特殊场景"] = Array{2, 1};
    hub->移动位置(Array{37, 23, 1});
    步(3);
    ASSERT_TRUE(page()->可见());
    EXPECT_EQ(page()->描述文字(), "“这个据点的内容还没开发完成。”");
    ASSERT_NE(page()->按钮("离开据点"), nullptr);
    page()->按钮("离开据点")->press();
    步(3);
    EXPECT_TRUE(Global->主数据.get("特殊场景", {}).is_null());
    EXPECT_EQ(Global->主数据.get("位置", {}), Var(Array{37, 23, 0}));
}

}  // namespace
