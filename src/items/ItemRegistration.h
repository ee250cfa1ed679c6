// Makes the item screens reachable by name: the pickers and small windows in the
// hub's window table (WPXZ, SZXZ, QRJM, MZSR; each takes "设置输入" and answers
// "取结果"), and the cells, rows, icons and the item object class in CL. The hub
// calls it once at start-up.
#pragma once

void 注册物品界面();
