// The live descriptions of the cards whose numbers depend on the acting unit:
// its attributes and skill levels, its action points and armour, the rounds in
// its weapon and the battle distance. Each number comes from the same function
// of CardNumbers.h that the card's effect uses, so the panel says what the card
// does. The card information panel shows them while a card is dragged; every
// other card keeps its table text, and no card record is ever changed.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Var.h"

namespace 卡牌介绍 {

// The colour of the numbers in a description.
inline constexpr const char* 高亮色 = "#61a693";
// A number (or a short run such as "3~5") in the highlight colour.
std::string 高亮(const std::string& 文本);
std::string 高亮(int n);

// What a live text reads, taken once when a drag starts.
struct 依据 {
    eng::Var 视图;       // the unit's derived record in battle mode: 力量, 体质, 敏捷, 技能
    int 行动力 = 0;
    double 护甲 = 0;
    int 距离 = 0;
    int 弹药 = 0;        // rounds in the card's weapon; a weapon without a magazine counts as full
};

// One card kind with a live text: the card, the skill its L is read from (0 for none).
struct 项 {
    int 卡牌 = 0;
    int 技能 = 0;
    std::string (*生成)(const 依据&, int L) = nullptr;
};
const std::vector<项>& 表();

// The live text of a card, or nothing for a kind that keeps its table text.
std::optional<std::string> 生成(int 卡牌编号, const 依据& 依据);

}  // namespace 卡牌介绍
