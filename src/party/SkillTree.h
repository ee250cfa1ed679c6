// The skill tree of the hero window: a cell JNJM_Skill per skill of the chosen page
// (own level, price in experience, whether it can be raised and why not) and the
// upgrade window SJJN, which spends the hero's experience on one more level. Rows
// unlock from the top: a row can be bought from only when the row above holds a
// skill at its top level. Prices and locks read own levels only.
#pragma once

#include <string>
#include <vector>

#include "engine/BaseButton.h"
#include "engine/Var.h"
#include "state/Window.h"

class NYXJD;
namespace eng {
class Button;
class Label;
class TextureRect;
}  // namespace eng

namespace 技能树规则 {
// One cell's state for a hero's derived record, on page 界面, row r (from 0).
struct 格 {
    int 编号 = 0;
    int 等级 = 0;      // own level
    int 特殊等级 = 0;  // effective less own, when positive
    int 升级经验 = 0;
    bool 可升级 = true;
    bool 特殊禁用 = false;
    bool 满级 = false;
    std::vector<std::string> 禁用原因;
};
// The rows of page 界面 for a hero (categories 98 and 99 are the hero's own).
std::vector<std::vector<int>> 行(int 界面, const eng::Var& 数据);
// The cells of every row, with the row locks applied.
std::vector<std::vector<格>> 计算(int 界面, const eng::Var& 数据, double 经验);
// The price multiplier of own levels on page 界面 (doubles, in the rules' order).
double 价格倍率(int 界面, const eng::Var& 原生技能);
}  // namespace 技能树规则

class JNJM_Skill : public eng::BaseButton {
public:
    JNJM_Skill();
    技能树规则::格 数据;
    NYXJD* 宿主 = nullptr;
    void 刷新();
    std::string 等级文字() const;
    std::string 徽标() const;
    // The pips: lit, upgradable marker, enhanced marker.
    struct 点 {
        bool 亮, 可升, 强化;
    };
    std::vector<点> 点阵() const;
    // The pips under the level: gold when lit, a green edge on the next buyable level,
    // a red mark on enhanced levels.
    void draw(eng::Renderer& r) override;

protected:
    void _enter_tree() override;

private:
    eng::TextureRect* 图标_;
    eng::Label *徽标_, *等级_;
    std::vector<点> 点_;
};

class SJJN : public 窗口 {
public:
    SJJN();
    // {编号, 当前等级, 实际等级, 升级经验, 特殊禁用, 禁用原因}.
    void 设置输入(const eng::Var& 输入) override;
    int 编号 = 0, 当前等级 = 0, 实际等级 = 0, 升级经验 = 0;
    bool 特殊禁用 = false;
    eng::Array 禁用原因;
    NYXJD* 宿主 = nullptr;
    void 升级();
    bool 升级可见() const;
    bool 升级可用() const;
    std::string 标题() const;
    std::string 按钮文字() const;
    std::string 原因文字() const;

protected:
    void _enter_tree() override;

private:
    bool 已搭建_ = false;
    eng::Button* 升级_;
    eng::Label *标题_, *当前_, *目标_, *特殊_, *原因_;
    eng::TextureRect* 图标_;
};
