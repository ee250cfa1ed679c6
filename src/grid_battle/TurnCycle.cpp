// The turn cycle: the end-turn sequence (the own side's reset, reinforcements,
// the own side's end-of-turn rule, the enemy turn, the end test), the reset that
// opens a side's turn, and the enemy turn that runs the computer player unit by
// unit.
#include "engine/Button.h"
#include "grid_battle/GridWindow.h"
#include "grid_battle/UnitToken.h"
#include "heroes/HeroIds.h"
#include "heroes/HeroTables.h"
#include "items/ItemCodes.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using namespace 网格;

namespace {

// Whether a token of another side that can act stands in the 3 × 3 square around t.
bool 被缠住(const NewZDJD& w, const ZD_YX* t) {
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            const ZD_YX* n = w.取位置状态(t->位置 + 格{dx, dy});
            if (n && n != t && n->敌我 != t->敌我 && n->能否释放) return true;
        }
    return false;
}

}  // namespace

eng::Task<> NewZDJD::结束回合序列() {
    回合进行中_ = true;
    if (双方自动) {
        // Soaks and benchmarks: the computer plays the party's turn too.
        const size_t n = 我方.size();
        for (size_t i = 0; i < n && !战斗结束挂起; ++i)
            if (ZD_YX* t = 我方[i]; t && t->能否释放 && !t->单位->是否有状态(状态号::晕眩)) co_await 思考行动(t);
        战斗检测类();
    }
    重置队伍状态(false);
    结束回合按钮->hide();  // the control collapses
    布置部队(false);
    布置部队(true);
    ++回合数;
    刷新回合数();
    结束回合事件();
    另起(播放横幅("敌方回合"));
    co_await 敌方回合();
    另起(播放横幅("第" + std::to_string(回合数) + "回合"));
    战斗检测类();
    if (!战斗结束挂起) 结束回合按钮->show();
    for (ZD_YX* t : 我方) {
        if (!t) continue;
        移动视角_单位(t);
        if (!取当前选中英雄()) t->选中英雄();
        break;
    }
    回合进行中_ = false;
}

void NewZDJD::结束回合事件() {
    for (ZD_YX* t : 我方) {
        if (!t || 技能级(t->视图(), 技能号::安全距离) < 1) continue;
        if (t->单位->取词条装备({词条代码::长枪}).empty()) continue;
        bool alone = true;
        for (int dx = -1; dx <= 1 && alone; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                const ZD_YX* n = 取位置状态(t->位置 + 格{dx, dy});
                if ((dx || dy) && n && n->敌我 != t->敌我) {
                    alone = false;
                    break;
                }
            }
        if (!alone) continue;
        t->使用技能动画(Dict{{"图标", 507}});
        t->单位->新增状态(状态号::枪阵, 2, Dict{{"层数", 1}});
    }
}

void NewZDJD::重置队伍状态(bool side) {
    std::vector<ZD_YX*>& list = 队伍指针(side);
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        ZD_YX* t = list[i];
        if (!t) continue;
        t->回合开始更新();
        if (list[i] != t) continue;
        const Var v = t->视图();
        Var& b = t->单位->战斗数据;
        b["已行动"] = false;
        b["行动力上限"] = v.get("行动力上限", 0);
        for (const char* k : {"伸缩自如", "残忍无情", "双枪侠", "战无止境"}) b[k] = false;
        if (技能级(v, 技能号::血肉之茧) >= 1 && b.get("血肉之茧", 0).ii() < 12) {
            // A fragment goes onto the shifted cell when it is free, else onto the
            // nearest free cell; with none, nothing is made.
            const 格 shifted = t->位置 + 格{整(随机(-1, 1.99)), 整(随机(-1, 1.99))};
            std::optional<格> cell;
            if (shifted.在棋盘内() && !场.是障碍(shifted) && !取位置状态(shifted)) cell = shifted;
            else cell = 寻找位置(t->位置);
            if (cell) {
                if (auto h = ClassHero->创建英雄(英雄编号::血肉碎块)) {
                    b["血肉之茧"] = b.get("血肉之茧", 0).ii() + 1;
                    创建单位(side, h, *cell);
                    t->使用技能动画(Dict{{"图标", 30}});
                }
            }
        }
        if (const int L = 技能级(v, 技能号::急速再生); L > 0) {
            const double lost = 数(v, "生命上限") - b.get("生命", 0).f();
            if (lost > 0) {
                b["生命"] = b.get("生命", 0).f() + 整(lost * 0.05 * L);
                t->刷新();
                t->使用技能动画(Dict{{"图标", 39}});
            }
        }
        const double per_turn = 数(v, "行动力");
        if (const int L = 技能级(v, 技能号::以逸待劳); L >= 1 && 回合数 != 1)
            b["行动力"] = std::min(L * 0.5 * b.get("行动力", 0).f() + per_turn, 2 * 数(v, "行动力上限"));
        else
            b["行动力"] = per_turn;
        if (const double drain = b.get("力贯金石", 0).f(); drain > 0) {
            b["行动力"] = b.get("行动力", 0).f() - drain;
            b.dict().erase("力贯金石");
        }
        const bool rush = 技能级(v, 技能号::横冲直撞) >= 1, fuse = 技能级(v, 技能号::一触即燃) >= 1;
        if ((rush || fuse) && 被缠住(*this, t)) {
            if (rush) {
                t->减少技能冷却(行动号::处决);
                t->减少技能冷却(行动号::旋风斩);
            }
            if (fuse) t->单位被击败();
        }
    }
}

eng::Task<> NewZDJD::敌方回合() {
    重置队伍状态(true);
    const size_t n = 敌方.size();
    for (size_t i = 0; i < n; ++i) {
        ZD_YX* t = 敌方[i];
        if (!t || t->单位->是否有状态(状态号::晕眩)) continue;
        co_await 思考行动(t);
    }
    for (ZD_YX* t : 我方)
        if (t) t->单位->战斗数据.dict().erase("蓄力一击");
    co_await 等待(0.01);
}
