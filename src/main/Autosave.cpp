// The autosave: the count the minute timer keeps, a save held back while a window
// is open, and the three slots taken in turn.
#include "main/Main.h"
#include "state/Lord.h"

using eng::Var;

void 主界面::_on_分钟计时器_timeout() {
    Var& t = Lord->临时数据["自动保存时间"];
    t = t.i(0) + 100;
    自动保存检查();
}

void 主界面::自动保存检查() {
    自动保存待办_ = false;
    Var& t = Lord->临时数据["自动保存时间"];
    const int64_t every = Lord->设置数据.get("自动保存", 0).i();
    if (every == 0) return;
    if (t.i(0) / 60 < every) return;
    // A player who spends the minutes in windows would meet one at every count: the
    // save held back is made when the last of them has closed (the resume after it).
    if (有弹出窗口() || 自动保存中_) {
        自动保存待办_ = true;
        return;
    }
    t = 0;
    int slot = static_cast<int>(Lord->全局开关.get("自动存档", 1).i(1));
    if (slot < 1 || slot > 3) slot = 1;
    start(自动保存(slot));
}

eng::Task<> 主界面::自动保存(int 槽位) {
    自动保存中_ = true;
    Var 名称 = "自动保存" + std::to_string(槽位);
    Var 词干 = "AutoSave" + std::to_string(槽位);
    bool ok = co_await 保存游戏("", 名称, 词干);
    自动保存中_ = false;
    if (!ok) co_return;  // the save told the player why; the slot stays for the next try
    Lord->全局开关["自动存档"] = 槽位 % 3 + 1;
    新增提示("游戏已自动保存。");
}
