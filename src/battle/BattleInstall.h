// The card battle's one install step, a line of the start-up's install table:
// it registers the battle window NNZD (cl.战斗窗口, the window table's "NNZD"),
// through which the hub's battle request opens it.
#pragma once

void 安装卡牌战斗();
