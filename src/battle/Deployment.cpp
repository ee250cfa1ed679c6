// Deployment: waiting units into free slots (the enemy side first, at random
// free slots), reinforcements stunned for two rounds, and the swap phase
// before the first turn.
#include <algorithm>

#include "battle/BattleSounds.h"
#include "battle/BattleWindow.h"
#include "battle/UnitCard.h"
#include "state/Statuses.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using namespace 战斗;

namespace {
// The rows of the two sides are mirrored: row 0 is drawn at y 80 for the enemy and at y 0 for the
// player. Slot (2,1) lands at (208,0) for the enemy and at (208,80) for the player.
eng::Vec2 屏幕位置(阵营 side, 槽位 s) {
    float x = static_cast<float>(s.x * 104);
    float y = side == 敌方 ? static_cast<float>(80 - s.y * 80) : static_cast<float>(s.y * 80);
    return {x, y};
}
}  // namespace

// The field of a side is three columns by two rows, so at most six slots are returned.
std::vector<槽位> NNZD::计算可用位置(阵营 side) const {
    std::vector<槽位> free;
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 2; ++y)
            if (!单位在(side, {x, y})) free.push_back({x, y});
    return free;
}

// A position off the field matches no entry and gives null, so callers may probe neighbours
// without checking bounds. Units that cannot act are returned as well.
NEWZDYX* NNZD::单位在(阵营 side, 槽位 s) const {
    for (const 场上条目& e : 场上单位[侧(side)])
        if (e.位置 == s) return e.单位;
    return nullptr;
}

// Stricter than 单位在: the slot must be valid and the unit in it able to act.
NEWZDYX* NNZD::相对单位(const NEWZDYX* u, int dx, int dy) const {
    if (!u) return nullptr;
    槽位 s{u->位置.x + dx, u->位置.y + dy};
    if (!s.有效()) return nullptr;
    NEWZDYX* o = 单位在(u->阵营, s);
    return o && o->能否释放 ? o : nullptr;
}

// Builds a new list of pointers, so callers can loop over it while units leave 场上单位.
std::vector<NEWZDYX*> NNZD::场上(阵营 side) const {
    std::vector<NEWZDYX*> out;
    for (const 场上条目& e : 场上单位[侧(side)]) out.push_back(e.单位);
    return out;
}

// Only the field entry goes, which frees the slot for 计算可用位置. The card stays in its layer and in
// 全部单位_.
void NNZD::移出场地(NEWZDYX* u) {
    auto& rec = 场上单位[侧(u->阵营)];
    rec.erase(std::remove_if(rec.begin(), rec.end(), [u](const 场上条目& e) { return e.单位 == u; }), rec.end());
}


NEWZDYX* NNZD::放置单位(std::shared_ptr<英雄_数据基类> hero, 阵营 side, 槽位 s, int 编号) {
    std::unique_ptr<NEWZDYX> made = 创建单位卡();
    made->战斗 = this;
    made->位置 = s;
    made->阵营 = side;
    made->编号 = 编号;
    made->英雄 = hero;
    made->set_name(std::string(side ? "敌方" : "我方") + std::to_string(编号));
    hero->进入战斗计算();
    if (side == 我方 && hero->数据.get("非队伍", false).truthy()) made->非队伍 = true;
    made->set_position(屏幕位置(side, s));
    // The layer takes ownership of the card; the field record and 全部单位_ hold plain pointers to it.
    NEWZDYX* card = 单位层_[侧(side)]->add_child(std::move(made));
    场上单位[侧(side)].push_back({s, card});
    全部单位_.push_back(card);
    return card;
}

eng::Task<> NNZD::部署英雄() {
    int player_deployed = 0;
    for (阵营 side : {敌方, 我方}) {
        Array& list = 英雄指针[侧(side)];
        for (size_t i = 0; i < list.size(); ++i) {
            auto hero = list[i].as<英雄_数据基类>();
            if (!hero) continue;
            // Recomputed for every hero, since the one placed before has taken a slot.
            std::vector<槽位> free = 计算可用位置(side);
            if (free.empty()) continue;  // it waits for a slot to fall free
            // The upper bound is exclusive: four free slots give an index from 0 to 3.
            槽位 s = free[static_cast<size_t>(随机整数(0, static_cast<double>(free.size())))];
            NEWZDYX* card = 放置单位(hero, side, s, static_cast<int>(i));
            if (!已开始()) {
                card->可部署 = side == 我方;
                card->隐显部署按键(card->可部署);
                if (side == 我方) ++player_deployed;
            }
            if (已开始()) {
                hero->新增状态(状态编号::晕眩, 2);
                card->刷新();
            }
            card->入场动画();
            // The entry is emptied, not erased, so the loop index stays right and heroes still
            // waiting keep the index that becomes their 编号.
            list[i] = Var();
            播放音效(战斗音效::部署);
            co_await 等待_倍速(0.14);
        }
    }
    if (已开始()) {
        co_await 等待(0.01);
        co_return;
    }
    // The swap phase: a lone hero has nothing to swap with.
    if (player_deployed != 1) {
        // The wait loop tests 已部署完毕_ again after each wake-up, so a signal raised for another
        // reason does not end the phase.
        部署等待_ = true;
        显示阶段("部署");
        while (!已部署完毕_) co_await 唤醒信号_;
        部署等待_ = false;
    }
    播放音效(战斗音效::按钮);
    显示阶段("部署完毕");
    // Clearing 可部署 also closes the swap itself, because 部署切换 skips units without it.
    for (NEWZDYX* u : 场上(我方)) {
        u->可部署 = false;
        u->隐显部署按键(false);
    }
    co_await 等待(0.01);
}

void NNZD::部署切换() {
    auto& rec = 场上单位[侧(我方)];
    int first = -1;
    for (size_t i = 0; i < rec.size(); ++i) {
        NEWZDYX* u = rec[i].单位;
        if (!u->可部署 || !u->取部署状态()) continue;
        // The first selected unit is only remembered; the swap happens once a second one is found.
        if (first < 0) {
            first = static_cast<int>(i);
            continue;
        }
        // The earlier slot's entry goes to the end with the other unit in it.
        NEWZDYX* a = rec[static_cast<size_t>(first)].单位;
        槽位 sa = a->位置, sb = u->位置;
        a->位置 = sb;
        u->位置 = sa;
        a->set_position(屏幕位置(我方, sb));
        u->set_position(屏幕位置(我方, sa));
        a->复位部署按键(false);
        u->复位部署按键(false);
        // Each entry's position must match its unit's 位置, because 单位在 searches the entries.
        // Swapping A and C in [A@s0, B@s1, C@s2] puts A into the s2 entry, drops the first and
        // appends C@s0, giving [B@s1, A@s2, C@s0].
        rec[i].单位 = a;
        rec.erase(rec.begin() + first);
        rec.push_back({sa, u});
        记录("部署交换", a, Dict{{"另一方", u->名称()}});
        // Leaves at once, as the erase has shifted the indexes the loop relies on.
        return;
    }
}
