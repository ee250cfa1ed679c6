// Filled windows stay inside narrow and short screens: long names, long hints,
// a timed bar and many buttons must not push anything past the screen's sides or
// past the column their box gives them.
#include <gtest/gtest.h>

#include "engine/Control.h"
#include "engine/Gui.h"
#include "fixtures/LayoutCheck.h"
#include "narrative/EventWindow.h"
#include "state/Window.h"
#include "narrative_fixture.h"

using namespace narrtest;

namespace {

// Adds one non-fatal failure per problem, so a single run lists everything that is out of place in
// the window.
void 在屏内(eng::Node* n, eng::Vec2 screen) {
    for (const std::string& p : 测试::布局问题(n, screen)) ADD_FAILURE() << p;
}

TEST_F(叙事, 填满内容的窗口在三种屏幕上不越界) {
    const std::string long_name = "来自旧金山深水巷尽头那家通宵营业的汽车旅馆的老板";
    // The long runs of one letter hold no space to wrap at, which makes them the hardest case for
    // a narrow column. The timed choice adds its bar, a disabled option with a hint and an item
    // slot.
    Array batch{
        Dict{{"类型", "对话"}, {"内容", std::string(300, 'a')}, {"前进", true}},
        Dict{{"类型", "对话"},
             {"进场", "右"},
             {"内容", "说了很长很长的一段话，" + std::string(60, 'x')},
             {"头像", Dict{{"图像", 22}}},
             {"名称", Dict{{"文本", long_name}}},
             {"情绪", Array{"开心", "生气", "惊讶", "疑问", "悲伤", "汗"}},
             {"前进", true}},
        Dict{{"类型", "选项"},
             {"限时", 10},
             {"事件", Dict{{"对话集", "查克"}, {"编号", "超时"}}},
             {"内容", Array{选项(long_name + "，请出价", "甲", Dict{{"提示", long_name}, {"禁用", true}, {"禁用显示", long_name}}),
                            选项("离开", "乙", Dict{{"附加数据", Dict{{"选择要求", Dict{{"要求数量", 2}}}}}})}}}};
    // Eight options, each with a long text, a long hint and a slot that shows its count.
    Array buttons;
    for (int i = 0; i < 8; ++i)
        buttons.push_back(Dict{{"文本", long_name},
                               {"提示", long_name},
                               {"事件", Dict{{"事件集", "探索"}, {"编号", "null"}}},
                               {"附加数据", Dict{{"选择要求", Dict{{"要求数量", 3}}}}}});
    for (const auto& s : 测试::检查屏幕()) {
        const eng::Vec2 screen = s.大小;
        SCOPED_TRACE(s.名);
        // The size is set before either window opens, so both are laid out for this screen from
        // the start.
        eng::Gui::of(&tree)->set_viewport_size(screen);
        NDH* w = 开始(batch);
        auto event = 窗口表::创建("EVENT");
        ASSERT_NE(dynamic_cast<::窗口*>(event.get()), nullptr);
        static_cast<::窗口*>(event.get())->设置输入(
            Dict{{"事件文本", Dict{{"标题", long_name}, {"内容", std::string(400, 'b')}}}, {"按钮选项", buttons}});
        eng::Node* ev = hub->加入窗口(std::move(event));
        tree.step(0.05);
        tree.step(0.3);
        在屏内(w, screen);
        ASSERT_EQ(static_cast<EVENT*>(ev)->按钮().size(), 8u);
        在屏内(ev, screen);
        // Both windows are taken down before the next screen size: the event is freed, and the
        // dialogue is emptied, locked and moved on, with a second to finish.
        ev->queue_free();
        w->对话流.clear();
        w->锁定选项();
        w->对话前进();
        tree.step(1);
    }
}

}  // namespace
