// The level-up roll and the level-up window SJJM. A pending level-up turns into
// attribute gains: the roll draws them (more draws every 20 real levels, the skills
// 潜力股, 过度生长 and 精力旺盛 add to them) and offers one free skill; the window
// shows the gains, lets the player take one bonus (a skill, or one more draw) and
// writes the gains into the hero only on confirm. The hero window runs the roll
// (NYXJD::英雄升级) and the level-up action with its after-steps (NYXJD::升级).
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Random.h"
#include "engine/Var.h"
#include "state/Window.h"

class 英雄_数据基类;
class JNTSJS;
namespace eng {
class Button;
class VBox;
}  // namespace eng

namespace 升级规则 {
// What one roll gives: the gains in the order each key first gained, the same with
// one more draw, and the free skill on offer [id, the level it would reach].
struct 结果 {
    eng::Array 升级数据;
    eng::Array 额外升级数据;
    eng::Var 额外升级技能;
    int 轮数 = 0;
};
// The roll for hero 英雄 (index 编号 of the party). 是否消耗等级 uses one pending level-up.
结果 掷骰(英雄_数据基类& 英雄, int 编号, bool 是否消耗等级, eng::RandomGen& 随机);
// Real level: the level less the pending level-ups.
int 实际等级(const eng::Var& 数据);
}  // namespace 升级规则

class SJJM : public 窗口 {
public:
    SJJM();
    // {升级数据, 额外升级数据, 额外升级技能}.
    void 设置输入(const eng::Var& 输入) override;
    eng::Array 升级数据;
    eng::Array 额外升级数据;
    eng::Var 额外升级技能;
    bool 取了额外抽取() const { return 额外抽取_; }
    bool 取了技能() const { return 技能奖励_; }
    // The bonus button: the skill with a chance of 30 % when one is offered, else the extra draw.
    void 奖励();
    void 结束界面();   // confirm
    void 增长属性(int 编号 = 0);
    void 关闭界面();  // close without applying
    std::vector<std::string> 行文字() const;
    JNTSJS* 技能芯片() const;

protected:
    void _enter_tree() override;

private:
    void 显示行(const eng::Array& 数据);
    bool 已搭建_ = false;
    bool 额外抽取_ = false;
    bool 技能奖励_ = false;
    bool 已应用_ = false;
    eng::VBox* 行_;
    eng::VBox* 技能区_;
    eng::Button* 奖励_;
};
