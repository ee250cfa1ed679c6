#include "battle/BattleInstall.h"

#include "battle/BattleWindow.h"
#include "state/Registry.h"

void 安装卡牌战斗() {
    类注册表::安装([](类注册表& cl) { cl.战斗窗口.注册([] { return std::make_unique<NNZD>(); }); });
}
