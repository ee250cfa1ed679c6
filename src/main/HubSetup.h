// The hub's install step: the save members that stand in for trade until it lands
// (市场数据 and 交易库存, kept as a loaded file had them, so a round trip keeps them).
// The game's start-up table runs it once (the tests' fixtures too).
#pragma once

void 安装中枢();
