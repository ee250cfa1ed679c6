// The card battle's one install step, a line of the start-up's install table:
// it registers the battle window NNZD (cl.战斗窗口, the window table's "NNZD"),
// through which the hub's battle request opens it, drawn by the battle screen,
// and the widgets both battles share through CL: KSJ, Skill_xs, Effects, SSSZ.
#pragma once

void 安装卡牌战斗();
