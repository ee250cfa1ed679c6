// The one place where trade meets the core: 安装交易 fills the hub's trade hooks
// (reset, restock, drift), registers the trade window and every casino and game
// widget by name, and registers the two save members trade owns. The game's
// start-up runs it once; test fixtures run it after they reset the services.
#pragma once

void 安装交易();

// The save members "市场数据" and "交易库存" (part of 安装交易).
void 注册交易存档成员();
