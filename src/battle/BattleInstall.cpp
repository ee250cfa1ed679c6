#include "battle/BattleInstall.h"

#include "battle/BattleWindow.h"
#include "state/Registry.h"

void 安装卡牌战斗() {
    CL->战斗窗口.注册([] { return std::make_unique<NNZD>(); });
}
