// The numbers of the card families as functions of skill level, attributes,
// action points and distance. The card effects call them, and the battle
// screen's live card texts call the same ones, so what a card says is what it
// does. L is the level of the skill that bears the card's name unless a
// function says otherwise.
#pragma once

#include <algorithm>
#include <cmath>

namespace 卡牌数值 {

inline double 整(double x) { return std::trunc(x); }
inline double 根(double x) { return std::sqrt(std::max(0.0, x)); }

// --- blades
inline int 蜂袭_次数(int L) { return L >= 3 ? 4 : 3; }
inline int 蜂袭_加深(int L) { return L >= 3 ? -50 : -70 + 10 * L; }  // weapon damage −60 % at level 1
inline int 恩赐解脱_每层加深(int L) { return 10 + 5 * L; }
inline double 恩赐解脱_移除概率(int L) { return L >= 3 ? 50 : 100; }
inline int 破甲斩_加深(int L) { return 10 * L; }
inline int 破甲斩_穿透(int L) { return 10 * L; }
inline int 缴械斩_穿透(int 破甲斩等级) { return 10 * 破甲斩等级; }
inline double 缴械斩_概率(int L, double 敏捷) { return 20 + 10 * L + 敏捷; }
inline int 缴械斩_命中修正(int L) { return -30 + 15 * L; }
inline int 刺穿_穿透(int L) { return 6 * L; }
inline int 刺穿_加深(int L) { return 15 * L; }
// The execution's bonus in percent for the action points held, not rounded; 花掉 gets the points it spends.
inline double 处决_加深(int L, int 行动力, int* 花掉 = nullptr) {
    double x = 100;
    int n = std::max(0, 行动力 - 2);
    for (int i = 0; i < n; ++i) x = (x + 5 * L) * 1.1;
    if (花掉) *花掉 = n;
    return x - 100;
}
inline int 旋风斩_次数(double 敏捷) { return std::min(9, 1 + static_cast<int>(整((0.01 * 敏捷 + 5 * 根(敏捷)) / 10))); }
inline int 旋风斩_加深下限(int L) { return -20 + 10 * L; }
inline int 旋风斩_加深上限(int L) { return 80 + 10 * L; }  // exclusive
inline int 钩锁飞斧_加深(int L) { return L >= 3 ? 10 : -20 * (2 - L); }
inline int 钩锁飞斧_耐久损失(int L) { return L >= 3 ? 1 : 6; }
inline int 钩锁飞斧_额外范围(int L) { return 2 + L; }
inline int 血之屠戮_每层加深(int L) { return 10 * L; }

// --- blunt weapons and shields
inline int 盾击_加深(int L) { return (L - 1) * 10; }
inline double 盾击_晕眩概率(int L, double 力量) { return 5 + 10 * L + (0.1 * 力量 + 2 * 根(力量)); }
inline int 坚决之心_层数(int L) { return 3 * L; }
inline double 立于大地之上_概率(double 体质) { return 30 + 体质; }
inline int 当头一棒_加深(int L) { return 15 * L; }
inline int 秋风扫落叶_加深(int L) { return -50 + 20 * L; }
inline double 秋风扫落叶_概率(int L, double 力量) { return 20 + 10 * L + 力量; }
inline int 重锤_钝击(int L) { return 2 + L; }
inline int 重锤_命中修正(int L) { return L >= 3 ? -20 : -35; }
inline int 重锤_加深(int L) { return 135 + 10 * L; }
inline int 巨人的威吓_晕眩(int L) { return 5 + 5 * L; }      // r below this stuns
inline int 巨人的威吓_破甲(int L) { return 25 + 20 * L; }    // else r below this breaks armour
inline int 蓄力一击_层数(int L) { return 1 + L; }
inline int 蓄力一击_每层武器加深() { return 25; }
inline int 蓄力一击_每层暴击() { return 5; }

// --- ranged
inline int 瞄准射击_加深(int 距离) { return 3 * 距离; }
inline int 瞄准射击_命中修正() { return 20; }
inline int 倾泻子弹_次数(double 敏捷, int 弹药) { return std::min(弹药, 2 + static_cast<int>(整(敏捷 / 6))); }
inline double 量子子弹_保留概率(int L) { return 4 * L; }
inline double 双枪侠_概率(int L) { return 10 + 20 * L; }

// --- unarmed and creatures
inline int 庞然巨兽_v(double 力量) { return static_cast<int>(整(0.01 * 力量 + 根(力量))); }
inline int 轻拳_力量加成(double 力量) { return static_cast<int>(整(0.3 * 力量 + 1.8 * 根(力量))); }
inline int 重拳_力量加成(double 力量) { return 2 * static_cast<int>(整(0.3 * 力量 + 2 * 根(力量))); }
inline int 撞击_力量加成(double 力量) { return static_cast<int>(整(0.1 * 力量 + 1.8 * 根(力量))); }
inline int 硬碰硬_钝击(double 护甲) { return static_cast<int>(2 * 护甲); }
inline double 快拳手_概率(int L) { return 25.0 * L; }
inline int 超重拳_钝击(double 力量) { return 10 + static_cast<int>(整(0.1 * 力量 + 0.5 * 根(力量))); }
inline int 超超超重拳_钝击(double 力量) { return 10 + static_cast<int>(整(0.1 * 力量 + 根(力量))); }
inline int 震山之跃_d(int 距离) { return std::min(距离, 3); }

// --- tactics
inline int 防御_护甲(double 体质) { return static_cast<int>(整(0.01 * 体质 + 根(体质))); }
inline int 防御阵型_步长(double 体质) { return static_cast<int>(整(std::max(0.01 * 体质 + 0.3 * 根(体质), 1.0))); }
// The escape card's draw weight: none where escape is forbidden, likelier against a
// stronger field (level sums of the units standing on each side), at most 300.
inline double 逃跑_抽取权重(double 权重, int 己方等级和, int 对方等级和, bool 允许) {
    if (!允许) return 0;
    return std::clamp(权重 * (1.0 + 对方等级和) / (1.0 + 己方等级和) / 2, 0.0, 300.0);
}
inline double 逃跑_成功率(double 敏捷, int 距离, int 去无踪) { return 10 + 距离 * 敏捷 + 15 * 去无踪; }

}  // namespace 卡牌数值
