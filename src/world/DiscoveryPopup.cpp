/*
 * Shows one discovery in a modal popup. The constructor builds the fixed widgets, 设置输入 stores
 * name, text and picture number, and entering the tree copies them into the widgets, so the input
 * has to be set before the window is added. Entering also holds the main screen and leaving
 * releases it, one call for each.
 */
#include "world/DiscoveryPopup.h"

#include "engine/Assets.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Panel.h"
#include "engine/TextureRect.h"
#include "main/Main.h"
#include "world/LocationPage.h"

using eng::Array;
using eng::Var;

FXJD::FXJD() : 窗口("FXJD") {
    // The window itself stops the mouse; the dimming panel over it is only for looks and ignores
    // it.
    mouse_filter = MouseFilter::Stop;
    auto* dim = add<eng::Panel>("遮罩");
    dim->set_anchors_preset(Preset::FullRect);
    dim->color = {0, 0, 0, 0.45f};
    dim->mouse_filter = MouseFilter::Ignore;
    auto* box = add<eng::Panel>("框");
    box->set_rect({24, 120, 312, 380});
    box->color = {0.13f, 0.11f, 0.08f, 1};
    box->border_color = {0.62f, 0.5f, 0.3f, 1};
    box->border_width = 2;
    标题_ = box->add<eng::Label>("标题");
    标题_->set_rect({12, 10, 288, 28});
    标题_->set_font_size(18);
    标题_->set_bold(true);
    标题_->align = eng::Label::HAlign::Center;
    标题_->color = {1, 0.9f, 0.65f, 1};
    图_ = box->add<eng::TextureRect>("图片");
    图_->set_rect({16, 44, 280, 150});
    正文_ = box->add<eng::Label>("正文");
    正文_->set_rect({16, 202, 280, 120});
    正文_->set_autowrap(true);
    正文_->set_font_size(13);
    auto* ok = box->add<eng::Button>("关闭", "确定");
    ok->set_rect({106, 334, 100, 34});
    ok->pressed.connect([this] { 关闭(); });
    ok->add_to_group(eng::kCloseControlGroup);
}

void FXJD::设置输入(const Var& in) {
    名称 = in.get("名称", "").str();
    介绍 = in.get("介绍", "").str();
    // A request without a picture uses number 1.
    图片 = in.get("图片", 1).ii(1);
}

const std::string& FXJD::标题文字() const { return 标题_->text(); }
const std::string& FXJD::正文() const { return 正文_->text(); }

void FXJD::_enter_tree() {
    窗口::_enter_tree();
    // The brackets and quotes are added only here; 名称 and 介绍 keep the bare text.
    标题_->set_text("『" + 名称 + "』");
    正文_->set_text("“" + 介绍 + "”");
    图_->set_texture(eng::Assets->held(行动页面::图片路径(图片)));
    if (Main) Main->主界面处理(true);
}

void FXJD::关闭() { 窗口::关闭(); }

void FXJD::_exit_tree() {
    // However it goes, the clock may run again once no other popup holds it.
    if (Main) Main->主界面处理(false);
    窗口::_exit_tree();
}
