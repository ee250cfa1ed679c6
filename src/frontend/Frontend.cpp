/*
 * Ties window names to factories that each make a new screen object for the caller to own, and
 * returns to the title by replacing the scene.
 */
#include "frontend/Frontend.h"

#include "engine/SceneTree.h"
#include "frontend/LoadingScreen.h"
#include "frontend/SettingsPage.h"
#include "frontend/SetupScreen.h"
#include "frontend/TitleScreen.h"
#include "state/WindowTable.h"

namespace 前端 {

void 安装() {
    窗口表::注册("State", [] { return std::make_unique<State>(); });
    窗口表::注册("ZDY", [] { return std::make_unique<ZDY>(); });
    窗口表::注册("LDZZ", [] { return std::make_unique<LDZZ>(); });
    窗口表::注册("SZ_BC", [] { return std::make_unique<SZ_BC>(); });
}

const std::vector<std::string>& 整屏画面() {
    // SZ_BC is registered above but stays out, as it does not stand as a whole scene.
    static const std::vector<std::string> names = {"State", "ZDY", "LDZZ"};
    return names;
}

void 回到标题(eng::SceneTree& tree) { tree.change_scene(std::make_unique<State>()); }

}  // namespace 前端
