// The checks of the item tables (items.json, item_words.json, item_abilities.json,
// item_types.json, item_recipes.json) as the table reader reads them: every key of
// a definition and of its nested records (储存, 装填, the recipes, requirements, set
// effects, ...) must be one the rules read, and every code or name a row gives
// (items, words, abilities, types, attributes, plug-in types) must name a row.
// Errors name the file and the JSON path.
#pragma once

#include "engine/TableReader.h"
#include "engine/Var.h"

// The tables as parsed (keys still text); null for a table that failed to parse.
struct 物品表原文 {
    eng::Var 物品, 物品代码, 词条, 能力数据, 类型, 插件类型, 配方数据, 制造清单;
};

void 检查物品表(const 物品表原文& 表, eng::TableErrors& 错误);
