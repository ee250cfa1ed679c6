// Ids of the skill, card and status tables that the hero rules name, as whole
// numbers: 技能号 and 卡牌号 come with the skill tables, 状态号 is the status
// table's enumeration plus the one row it leaves unnamed.
#pragma once

#include "skills/SkillIds.h"
#include "state/Statuses.h"

namespace 状态号 {
using namespace 状态编号;
inline constexpr int 架盾 = 25;
}  // namespace 状态号
