// A full-screen window hides the main screen under it: with the faction or the
// task window open, changing the top bar's date and money changes no pixel; under
// the panels of the hero, crafting and supply windows neither. A
// toast stays readable over a bright screen.
#include "engine/CanvasDraw.h"
#include "engine/Label.h"
#include "engine/Panel.h"
#include "engine/SdlRenderer.h"
#include "hub_fixture.h"
#include "main/Notices.h"
#include "state/WindowTable.h"

using namespace hubtest;

namespace {
// One step of the tree, drawn off-screen.
eng::Image 拍(eng::SceneTree& tree, eng::SdlRenderer& r) {
    tree.step(0.01);
    r.begin_frame();
    eng::CanvasDraw::draw(tree.root(), r);
    r.end_frame();
    return r.read_pixels();
}
}  // namespace

TEST_F(中枢, 全屏窗口的底色不透出主界面) {
    auto r = eng::SdlRenderer::offscreen();
    ASSERT_TRUE(r);
    auto shot = [&] { return 拍(tree, *r).rgba; };
    auto* 资金 = dynamic_cast<eng::Label*>(hub->find_child_recursive("资金标题"));
    auto* 时间 = dynamic_cast<eng::Label*>(hub->find_child_recursive("时间标题"));
    ASSERT_TRUE(资金 && 时间);
    struct Case {
        const char* 窗口;
        void (*打开)(主界面&);
    };
    const Case cases[] = {{"ZYJD", [](主界面& h) { h.呼出阵营界面(); }}, {"任务清单", [](主界面& h) { h.呼出任务界面(); }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.窗口);
        c.打开(*hub);
        资金->set_text("资金: 1");
        时间->set_text("1月 1日 0:00");
        auto before = shot();
        资金->set_text("资金: 888888888");
        时间->set_text("12月 30日 23:59 冬");
        EXPECT_TRUE(before == shot()) << "the top bar shows through the window";
        hub->浮动节点->find_child_recursive(c.窗口)->queue_free();
        tree.step(0.01);
    }
}

// The windows a new player met first let the top bar's date and money show through
// their panels: under a window's panel, changing that text changes no pixel.
TEST_F(中枢, 窗口的底板不透出顶栏的字) {
    auto r = eng::SdlRenderer::offscreen();
    ASSERT_TRUE(r);
    auto shot = [&] { return 拍(tree, *r); };
    auto* 资金 = dynamic_cast<eng::Label*>(hub->find_child_recursive("资金标题"));
    auto* 时间 = dynamic_cast<eng::Label*>(hub->find_child_recursive("时间标题"));
    ASSERT_TRUE(资金 && 时间);
    struct Case {
        const char* 窗口;
        const char* 底板;  // the panel under the window's content
    };
    for (const Case& c : {Case{"NYXJD", "窗体"}, Case{"NZZJM", "窗体"}, Case{"WZSJ", "底"}}) {
        SCOPED_TRACE(c.窗口);
        auto made = 窗口表::创建(c.窗口);
        ASSERT_TRUE(made);
        eng::Node* w = hub->加入窗口(std::move(made));
        tree.step(0.05);
        auto* panel = w->find_as<eng::Control>(c.底板);
        ASSERT_TRUE(panel);
        const eng::Rect2 under = panel->global_rect().intersection(时间->global_rect().merge(资金->global_rect()));
        ASSERT_GT(under.size.x * under.size.y, 0) << "the panel does not lie over the top bar";
        资金->set_text("1");
        时间->set_text("1月 1日 0时0分");
        const eng::Image before = shot();
        资金->set_text("888888888");
        时间->set_text("12月 30日 23时59分 早冬");
        const eng::Image after = shot();
        int changed = 0;
        for (int y = static_cast<int>(under.pos.y); y < static_cast<int>(under.end().y); ++y)
            for (int x = static_cast<int>(under.pos.x); x < static_cast<int>(under.end().x); ++x)
                changed += !(before.pixel(x, y) == after.pixel(x, y));
        EXPECT_EQ(changed, 0) << "the top bar shows through the window's panel";
        w->queue_free();
        tree.step(0.01);
    }
}

// The toast's light text over a light page (a stronghold's title, a trader's goods)
// could not be read: the toast lays a dark band under its line.
TEST_F(中枢, 提示在浅色画面上有深色底) {
    auto r = eng::SdlRenderer::offscreen();
    ASSERT_TRUE(r);
    auto* 白底 = hub->提示节点->add<eng::Panel>("白底");
    白底->set_anchors_preset(eng::Control::Preset::FullRect);
    白底->color = {1, 1, 1, 1};
    hub->提示节点->move_child(白底, 0);
    hub->新增提示("无法在其他据点附近建立营地。");
    tree.step(0.01);
    r->begin_frame();
    eng::CanvasDraw::draw(tree.root(), *r);
    r->end_frame();
    const eng::Image shot = r->read_pixels();
    auto* t = dynamic_cast<TSWB*>(hub->排序框->children().back().get());
    ASSERT_TRUE(t);
    const eng::Rect2 band = t->global_rect();
    ASSERT_GT(band.size.y, 0);
    double sum = 0;
    int n = 0;
    for (int y = static_cast<int>(band.pos.y); y < static_cast<int>(band.pos.y + band.size.y); ++y)
        for (int x = static_cast<int>(band.pos.x); x < static_cast<int>(band.pos.x + band.size.x); ++x) {
            const eng::Color c = shot.pixel(x, y);
            sum += (c.r + c.g + c.b) / 3;
            ++n;
        }
    EXPECT_LT(sum / n, 0.5) << "the toast's line sits on the white page with nothing under it";
}
