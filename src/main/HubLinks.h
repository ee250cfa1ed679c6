// Binds the seams the hero object and the state rules reach their neighbours
// through (HeroLinks, Objects' hero half) to the real services, for a running
// game. Hooks a test or another start-up step already bound are left alone.
#pragma once

void 绑定游戏连接();
