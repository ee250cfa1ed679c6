// Start-up step that opens the main screen on a new game. Until the title screen
// and the new-game setup exist, it fills the new-game choices itself: normal
// difficulty, the first origin and a default leader.
#include <memory>

#include <spdlog/spdlog.h>

#include "App.h"
#include "main/Main.h"
#include "state/Global.h"
#include "state/NewGame.h"

namespace app {

bool start_main_screen(App& a) {
    if (Achieve->难度设定.empty()) {
        Achieve->难度设定 = eng::Dict{{"难度", 1},   {"职业", 0},          {"名称", "林恩"},
                                      {"头像", 0},   {"性别", 0},          {"技能", eng::Dict{}},
                                      {"属性", eng::Dict{}}, {"变异模式", 0}, {"队友食物消耗", 1}};
    }
    新局准备();
    auto* hub = static_cast<主界面*>(a.tree.change_scene(std::make_unique<主界面>()));
    if (a.options.speed > 0) hub->选择速度(a.options.speed);
    return true;
}

void log_clock() {
    const eng::Var& d = Global->主数据;
    spdlog::info("clock at year {} month {} day {} {:02}:{:02}", d.get("年", 1).i(), d.get("月", 1).i(),
                 d.get("日", 0).i(), d.get("时", 0).i(), d.get("分", 0).i());
}

}  // namespace app
