/*
 * Plays a short scripted scene on a real battle window for each known name. 网格战斗演示 checks the name
 * and starts one coroutine, which requests the battle, waits for the window to appear, and then
 * works it through its public methods and made-up pointer events. The waits matter, since the
 * window and its skill buttons are looked up after them.
 */
#include "grid_battle/GridDemo.h"

#include "engine/Gui.h"
#include "engine/SceneTree.h"
#include "grid_battle/ActionButton.h"
#include "grid_battle/GridWindow.h"
#include "grid_battle/UnitToken.h"
#include "heroes/HeroTables.h"
#include "items/ItemCatalogue.h"
#include "items/ItemCodes.h"
#include "main/Main.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {

void 指针(eng::SceneTree* tree, eng::InputEvent::Kind kind, eng::Vec2 at) {
    eng::InputEvent ev;
    ev.kind = kind;
    ev.pos = at;
    ev.pressed = kind == eng::InputEvent::Kind::PointerDown;
    tree->input(ev);
}

// The console's options of its first grid battle (made outside the coroutine: g++ 12
// refuses a braced record of text literals inside one).
Dict 选项(const Array& 物资) { return Dict{{"社区", false}, {"敌方物资", 物资}}; }

// The arguments are taken by value, so they live in the coroutine's frame after the caller has
// gone on.
eng::Task<> 请求(Array 敌人, Dict 设定) {
    Array party{0};
    co_await Main->新生成战斗(std::move(party), std::move(敌人), std::move(设定));
}

eng::Task<> 演示(std::string 名称) {
    // The console's first grid battle, as its button asks for it.
    Array foes;
    for (int i = 0; i < 3; ++i) foes.push_back(Var(ClassHero->创建英雄(英雄编号::荒野掠夺者士兵)));
    Array ammo{Var(Item->创建物品(物品代码::小型子弹, 100))};
    Main->运行(请求(foes, 选项(ammo)));
    eng::SceneTree* tree = Main->tree();
    co_await tree->wait(0.3);
    auto* w = Main->浮动节点->find_as<NewZDJD>("NewZDJD");
    if (!w || 名称 == "网格战斗") co_return;
    w->战斗按钮();
    if (名称 == "网格战斗-结算") {
        // Runs over a copy, so that a defeat may change 敌方 without breaking the loop.
        for (ZD_YX* t : std::vector<ZD_YX*>(w->敌方))
            if (t) t->单位被击败();
        w->敌方_未登场 = Array{};
        w->战斗检测类();
        co_return;
    }
    ZD_YX* me = w->我方.empty() ? nullptr : w->我方[0];
    if (!me) co_return;
    me->选中英雄();
    w->移动视角(me->位置);
    co_await tree->wait(0.4);
    ZDJN* move = nullptr;
    for (ZDJN* b : w->技能节点数组)
        if (b->数据.get("编号", 0).ii() == 网格::行动号::移动) move = b;
    if (!move) co_return;
    // A free cell next to the unit, else its own.
    网格::格 aim = me->位置;
    // The inner break leaves only one column; the outer condition ends the search once a cell is
    // found. From (3,3) the first cell tried is (2,2).
    for (int dx = -1; dx <= 1 && aim == me->位置; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            const 网格::格 c = me->位置 + 网格::格{dx, dy};
            if ((dx || dy) && c.在棋盘内() && !w->场.是障碍(c) && !w->取位置状态(c)) {
                aim = c;
                break;
            }
        }
    const eng::Vec2 from = move->to_global(move->size() * 0.5f);
    // Half a cell of 48 is 24, so the pointer ends in the cell's middle.
    const eng::Vec2 to = w->棋盘->to_global({aim.x * 网格::格宽 + 24, aim.y * 网格::格宽 + 24});
    指针(tree, eng::InputEvent::Kind::PointerDown, from);
    // One move per frame, the sixth exactly on the goal. No release follows, so the drag stays
    // held.
    for (int i = 1; i <= 6; ++i) {
        co_await tree->next_frame();
        指针(tree, eng::InputEvent::Kind::PointerMove, from + (to - from) * (static_cast<float>(i) / 6));
    }
}

}  // namespace

// True means the name is known, even when there is no Main to run it.
bool 网格战斗演示(const std::string& 名称) {
    if (名称 != "网格战斗" && 名称 != "网格战斗-拖拽" && 名称 != "网格战斗-结算") return false;
    if (!Main) return true;
    Main->运行(演示(名称));
    return true;
}
