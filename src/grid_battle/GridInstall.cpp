/*
 * Registers two makers, so each request for either window builds a new one.
 */
#include "grid_battle/GridInstall.h"

#include "grid_battle/GridWindow.h"
#include "grid_battle/UnitInfo.h"
#include "state/Registry.h"
#include "state/WindowTable.h"

void 安装网格战斗() {
    CL->战斗_新战场类.注册([] { return std::make_unique<NewZDJD>(); });
    窗口表::注册("JSXX", [] { return std::make_unique<JSXX>(); });
}
