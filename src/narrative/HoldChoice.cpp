/*
 * Builds the nodes of one hold-to-confirm choice under a given parent and returns raw pointers to
 * them; no signal is connected here, so nothing fires until the caller does that.
 */
#include "narrative/HoldChoice.h"

#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/ProgressBar.h"
#include "narrative/HoldTimer.h"
#include "narrative/ItemSlot.h"
#include "narrative/StackBox.h"
#include "narrative/TintedBox.h"

void 长按区::gui_input(eng::InputEvent& ev) {
    // Handlers of button_up run inside the base call and may free this button, so the flag is
    // cleared only if the token shows it still lives.
    std::weak_ptr<void> life = this->life();
    松手中_ = ev.kind == eng::InputEvent::Kind::PointerUp;
    eng::Button::gui_input(ev);
    if (!life.expired()) 松手中_ = false;
}

长按选项部件 搭建长按选项(eng::Node* 父, eng::Color 底色) {
    长按选项部件 p{};
    auto* box = 父->add<色框>("框", 底色, 8);
    auto* col = box->add<eng::VBox>("列");
    col->separation = 3;
    auto* row = col->add<eng::HBox>("行");
    // A long label wraps instead of widening the row past a narrow screen.
    auto* area = row->add<叠放容器>("按钮区");
    area->size_flags_h = eng::Control::ExpandFill;
    p.按钮 = area->add<长按区>("按钮");
    p.按钮->set_custom_minimum_size({0, 40});
    p.文本 = area->add<eng::Label>("文本");
    p.文本->set_autowrap(true);
    p.文本->align = eng::Label::HAlign::Center;
    p.文本->valign = eng::Label::VAlign::Center;
    // The label covers the button in the same area; without this it would take the press.
    p.文本->mouse_filter = eng::Control::MouseFilter::Ignore;
    p.槽 = row->add<物品槽>("物品槽");
    p.槽->hide();
    p.提示 = col->add<eng::Label>("提示");
    p.提示->set_autowrap(true);
    p.提示->set_font_size(12);
    p.提示->hide();
    p.进度条 = col->add<eng::ProgressBar>("进度条");
    p.进度条->set_custom_minimum_size({0, 4});
    // The timer is a child of 父, beside the frame and not inside it.
    p.计时 = 父->add<长按计时器>("计时");
    p.计时->置进度条(p.进度条);
    return p;
}
