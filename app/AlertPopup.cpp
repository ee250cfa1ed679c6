// Alerts the desktop cannot show. Some desktops have no system message box (SDL
// answers "no message system"); the alert would then reach only the log, and the
// player would never learn that an export worked or why a save was refused. The
// game shows such an alert itself, above every screen, until it is confirmed. Notices
// that must never hold the game up (the crash of an earlier run: a desktop message
// box stops the frames and the quit requests until it is closed, and may outlive a
// game that is killed) go there directly.
#include <memory>
#include <string>

#include <spdlog/spdlog.h>

#include "App.h"
#include "engine/Button.h"
#include "engine/CanvasLayer.h"
#include "engine/Control.h"
#include "engine/Label.h"
#include "engine/Os.h"
#include "state/WindowFrame.h"

namespace app {

namespace {
constexpr int kAlertLayer = 1 << 19;  // above every screen's popups, below the drag preview

void 显示提示(eng::SceneTree& tree, const std::string& text, const std::string& title) {
    auto* layer = tree.root()->add<eng::CanvasLayer>(kAlertLayer, "系统提示");
    auto* window = layer->add<eng::Control>("提示窗口");
    auto* column = 窗口框架::居中(window, 300);
    auto* head = 窗口框架::文字(column, "标题", 16);
    head->set_text(title);
    head->align = eng::Label::HAlign::Center;
    auto* body = 窗口框架::文字(column, "内容", 14);
    body->set_autowrap(true);
    body->set_custom_minimum_size({276, 0});
    body->set_text(text);
    auto* row = 窗口框架::按钮行(column);
    auto* ok = row->add<eng::Button>("确定", "确定");
    ok->size_flags_h = eng::Control::ExpandFill;
    ok->set_custom_minimum_size({0, 40});
    ok->add_to_group(eng::kCloseControlGroup);
    ok->pressed.connect([layer] { layer->queue_free(); });
}
}  // namespace

void 接管系统提示(App& a) {
    eng::Os::alert_unshown().connect([&a](std::string text, std::string title) { 显示提示(a.tree, text, title); });
}

void 游戏内提示(App& a, const std::string& text, const std::string& title) {
    spdlog::warn("alert [{}] shown in the game: {}", title, text);
    eng::Os::alerted().emit(text, title);
    显示提示(a.tree, text, title);
}

}  // namespace app
