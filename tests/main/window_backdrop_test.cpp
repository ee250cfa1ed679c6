// A full-screen window hides the main screen under it: with the faction or the
// task window open, changing the top bar's date and money changes no pixel.
#include "engine/CanvasDraw.h"
#include "engine/Label.h"
#include "engine/SdlRenderer.h"
#include "hub_fixture.h"

using namespace hubtest;

TEST_F(中枢, 全屏窗口的底色不透出主界面) {
    auto r = eng::SdlRenderer::offscreen();
    ASSERT_TRUE(r);
    auto shot = [&] {
        tree.step(0.01);
        r->begin_frame();
        eng::CanvasDraw::draw(tree.root(), *r);
        r->end_frame();
        return r->read_pixels().rgba;
    };
    auto* 资金 = dynamic_cast<eng::Label*>(hub->find_child_recursive("资金标题"));
    auto* 时间 = dynamic_cast<eng::Label*>(hub->find_child_recursive("时间标题"));
    ASSERT_TRUE(资金 && 时间);
    struct Case {
        const char* 窗口;
        void (主界面::*打开)();
    };
    for (const Case& c : {Case{"ZYJD", &主界面::呼出阵营界面}, Case{"任务清单", &主界面::呼出任务界面}}) {
        SCOPED_TRACE(c.窗口);
        (hub->*c.打开)();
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
