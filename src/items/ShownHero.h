// The hero the hero window shows: 英雄数组[临时数据.英雄页面], clamped into the party
// (a death can leave the page past the end, and the page is put back in range). The
// bag cells, drop zones and need cells act on this hero.
#pragma once

#include "engine/Var.h"

// The hero object, or null with no hero.
eng::Var 当前英雄();
// Its index in the party, or -1 with no hero.
int 当前英雄编号();
