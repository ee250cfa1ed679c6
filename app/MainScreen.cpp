// The developer start (--new-game) that skips the title: a new game on the main
// screen with normal difficulty, the first origin and a default leader, as the
// benchmarks run the real game, with the developer console that the loading screen
// attaches on the ordinary way in. Also the clock line the game logs at its end.
#include <memory>

#include <spdlog/spdlog.h>

#include "App.h"
#include "frontend/Console.h"
#include "main/Main.h"
#include "state/Global.h"
#include "state/NewGame.h"

namespace app {

void open_for_look(App& a, 主界面* hub);  // OpenForLook.cpp

bool start_main_screen(App& a) {
    if (Achieve->难度设定.empty()) {
        Achieve->难度设定 = eng::Dict{{"难度", 1},   {"职业", 0},          {"名称", "林恩"},
                                      {"头像", 0},   {"性别", 0},          {"技能", eng::Dict{}},
                                      {"属性", eng::Dict{}}, {"变异模式", 0}, {"队友食物消耗", 1}};
    }
    新局准备();
    auto* hub = static_cast<主界面*>(a.tree.change_scene(std::make_unique<主界面>()));
    if (!KZT::装上(*hub)) spdlog::error("--new-game: the main screen has no console panel");
    if (a.options.speed > 0) hub->选择速度(a.options.speed);
    open_for_look(a, hub);
    return true;
}

void log_clock() {
    const eng::Var& d = Global->主数据;
    spdlog::info("clock at year {} month {} day {} {:02}:{:02}", d.get("年", 1).i(), d.get("月", 1).i(),
                 d.get("日", 0).i(), d.get("时", 0).i(), d.get("分", 0).i());
}

}  // namespace app
