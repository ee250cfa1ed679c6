/*
 * Registers a factory for each hero window, two under string names in 窗口表 and two in class slots
 * reached through CL, which must therefore be set first.
 */
#include "party/PartyInstall.h"

#include "party/HeroWindow.h"
#include "party/LevelUp.h"
#include "party/SkillChoice.h"
#include "party/SkillTree.h"
#include "state/Registry.h"
#include "state/WindowTable.h"

namespace {

template <class W>
std::unique_ptr<eng::Node> 造() {
    return std::make_unique<W>();
}

}  // namespace

void 安装队伍界面() {
    窗口表::注册("JNXZ", [] { return 造<JNXZ>(); });
    窗口表::注册("SJJN", [] { return 造<SJJN>(); });
    const 类注册表& cl = *CL;
    cl.英雄_窗口基类.注册([] { return 造<NYXJD>(); });
    cl.英雄_等级提升窗体类.注册([] { return 造<SJJM>(); });
}
