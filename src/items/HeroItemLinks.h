// Binds the hero object's item seams (HeroLinks) to the real item object and
// catalogue: views, records, words, abilities, durability, save form, creation
// and the code lookups. The start-up calls it once; the binding reaches the
// catalogue through the Item service, so it stays valid when services are reset.
#pragma once

void 绑定英雄物品连接();
