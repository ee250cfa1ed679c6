// The hero screens' install step: the hero window NYXJD and the level-up window SJJM
// (CL's members), the skill choice JNXZ and the skill upgrade window SJJN in the window
// table. The game's start-up table runs it once, after the items' step (the tests'
// fixtures too); the hub and the item cells reach these windows only by name.
#pragma once

void 安装队伍界面();
