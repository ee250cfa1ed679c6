// The heroes' install step: the hero object class in CL. The game's start-up table
// runs it once (the tests' fixtures too).
#pragma once

void 安装英雄();
