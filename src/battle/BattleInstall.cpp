/*
 * Registers factories with CL, so a battle window or drag preview is built on demand.
 */
#include "battle/BattleInstall.h"

#include "battle/BattleScreen.h"
#include "battle/CardDrag.h"
#include "battle/EffectWidgets.h"
#include "state/Registry.h"

void 安装卡牌战斗() {
    CL->战斗窗口.注册([] { return std::make_unique<战斗界面>(); });
    注册战斗部件();
    CL->KSJ.注册([] { return std::make_unique<卡牌拖拽预览>(); });
}
