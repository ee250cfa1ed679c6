// The grid battle's one install step, a line of the start-up's install table: it
// registers the battle window NewZDJD as CL's 战斗_新战场类 (the window table's
// entry of that name), through which the hub's 新生成战斗 opens it, and its unit
// information window JSXX, which the battle window opens over itself. The shared
// battle widgets it uses (KSJ, Skill_xs, Effects, SSSZ) are the card battle's.
#pragma once

void 安装网格战斗();
