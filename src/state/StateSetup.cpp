/*
 * Registers factories, which build their object only when called, and then has five classes
 * register their save members.
 */
#include "state/StateSetup.h"

#include "state/AchievementWidget.h"
#include "state/CampData.h"
#include "state/FactionWindow.h"
#include "state/Global.h"
#include "state/Lord.h"
#include "state/NewGame.h"
#include "state/Registry.h"
#include "state/TaskClass.h"
#include "state/TaskWindow.h"
#include "state/WindowTable.h"

void 安装游戏状态() {
    窗口表::注册("ZYJD", [] { return std::make_unique<ZYJD>(); });
    窗口表::注册("RWXT", [] { return std::make_unique<RWXT>(); });
    const 类注册表& cl = *CL;
    // These two go into the class registry 类注册表, while the windows above are registered by name in
    // 窗口表.
    cl.阵营_基础窗口类.注册([] { return std::make_unique<ZYCK>(); });
    cl.成就类.注册([] { return std::make_unique<CJTX>(); });
    GlobalData::注册存档成员();
    UnitService::注册存档成员();
    LordData::注册存档成员();
    TaskService::注册存档成员();
    CampDataService::注册存档成员();
}
