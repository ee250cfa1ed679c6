// The save member 营地 as the world map owns it: the hub's form (cell key as the
// text of [row, column], box items in their save form) plus the older camp record's
// store 仓库, checked like every item list and rebuilt as items on load.
#pragma once

void 注册营地存档();

// A camp key [row, column] from the text the save writes ("[25, 26]"); empty when it is none.
#include "engine/Var.h"
eng::Var 营地键读回(const eng::Var& 文本);
