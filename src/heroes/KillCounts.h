// The kill counters of both battles: a unit of a counted template that falls, on
// whichever side, raises its counter in 全局开关 (and a quest's counter while the
// quest stands at its stage) and unlocks the counter's achievements at 5, 50 and
// 500. One table, read by the card battle's and the grid battle's defeat handling.
#pragma once

// Counts the fall of a unit of template 模板编号; other templates count nothing.
void 记录击杀(int 模板编号);
