// The card battle's one install step: it registers the battle window NNZD in
// the registry (cl.战斗窗口), through which the hub's battle request opens it.
#pragma once

void 安装卡牌战斗();
