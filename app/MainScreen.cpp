// Start-up step that opens the main screen on a new game. Until the title screen
// and the new-game setup exist, it fills the new-game choices itself: normal
// difficulty, the first origin and a default leader.
#include <memory>

#include <spdlog/spdlog.h>

#include "App.h"
#include "main/Main.h"
#include "state/NewGame.h"

namespace app {

bool start_main_screen(App& a) {
    if (Achieve->难度设定.empty()) {
        Achieve->难度设定 = eng::Dict{{"难度", 1},   {"职业", 0},          {"名称", "林恩"},
                                      {"头像", 0},   {"性别", 0},          {"技能", eng::Dict{}},
                                      {"属性", eng::Dict{}}, {"变异模式", 0}, {"队友食物消耗", 1}};
    }
    新局准备();
    a.tree.change_scene(std::make_unique<主界面>());
    return true;
}

}  // namespace app
