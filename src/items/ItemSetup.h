// The items' install step: the pickers and small windows in the window table (WPXZ,
// SZXZ, QRJM, MZSR, YXXZ), the item information window WPXX and the status popup
// BFXX, the cells, rows and icons CL names, and the item object class in CL. The game's start-up table runs it once (the tests' fixtures too).
#pragma once

void 安装物品界面();
