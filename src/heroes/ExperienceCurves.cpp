#include "heroes/ExperienceCurves.h"

#include <cmath>

eng::Dict 计算英雄经验要求() {
    // Computed in doubles and cut to whole numbers at every step, so each entry
    // feeds the next exactly as the player-facing tables were balanced.
    eng::Array 技能;
    double k = 500;
    for (int i = 0; i < 21; ++i) {
        技能.push_back(static_cast<int64_t>(k));
        k = std::trunc((k + 500) * 1.1);
    }
    eng::Array 等级;
    double l = 300;
    for (int i = 0; i < 501; ++i) {
        等级.push_back(static_cast<int64_t>(l));
        l = std::trunc((l + 250) * 1.005);
    }
    return eng::Dict{{"技能", 技能}, {"等级", 等级}};
}
