// The hero window NYXJD: one party hero at a time on six pages (overview, equipment
// and bag, the skills held, bionic plug-ins, the skill tree, the derived values),
// the pager through the party, help popups, and the operations other code reaches
// through its group 英雄界面 (redraws, the bag's build and redraw, slot hints, the
// level-up roll, the random skill choice). The shown hero's index is written to
// 临时数据["英雄页面"] on every change and redraw, so cells, drop zones and the item
// window act on that hero. The hub opens it (创建英雄界面) with {类型 (hold the
// clock), 播放动画 (close with the animation), 其他数据 {页面}}.
// Opening, the pager, pages and help are HeroWindow.cpp; the equipment grid and the
// bag HeroBag.cpp; the overview, condition, plug-in and data pages HeroPages.cpp; the
// level-up LevelUp.cpp, the skill tree SkillTree.cpp, the skill choice SkillChoice.cpp.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Task.h"
#include "engine/Var.h"
#include "state/Window.h"

namespace eng {
class BaseButton;
class Button;
class ButtonGroup;
class Grid;
class HBox;
class Label;
class ProgressBar;
class Scroll;
class VBox;
}  // namespace eng
class 背包_存储单元类;
class Food_Using;
class SYL;
class XQJD;
class JN;
class SJYMCT;
class 英雄_状态类;
class JP;
class JNJM_Skill;
class ItemPos;

class NYXJD : public 窗口 {
public:
    NYXJD();
    // {类型, 播放动画, 其他数据: {页面}}.
    void 设置输入(const eng::Var& 输入) override;
    bool 类型 = true;
    bool 播放动画 = true;
    eng::Var 其他数据 = eng::Dict{};
    int 页面 = 0;                  // the hero shown, an index of 英雄数组
    static constexpr bool 战斗与否 = false;

    // --- operations of the group 英雄界面 (and the window's own controls)
    void 刷新页面();
    void 新刷新仓库();
    void 新运算仓库();
    void 处理格子(const std::vector<int>& 格子, bool 显示 = true);
    void 高亮格子(const std::vector<int>& 格子);
    void 切换状态页面(int 编号);
    void 显示食物增减效果(const eng::Var& 本地数据);
    void 隐藏食物增减效果();
    void 取当前页面();
    eng::Task<> 英雄升级(bool 是否消耗等级 = true);
    eng::Task<> 升级();
    eng::Task<> 呼出选择技能界面();
    void 更换页面(int 步);
    void 切换页面(int 页);
    void 切换背包页面(bool 按下, int 页);
    void 属性介绍(int 属性);
    void 帮助();
    void 退出界面();
    void 退出();
    // The help entries the help button shows now (titles and bodies).
    eng::Array 帮助条目() const;

    // --- bag (HeroBag.cpp)
    void 更换仓库页面(int 步, const std::string& 视图 = "普通", bool 声音 = true);
    void 整理背包();           // the sort button: by item code
    void 整理背包(int 编号);   // by the order chosen in the popup
    void 置排序方式(int 方式);  // 0 code, 1 value, 2 durability
    int 排序方式() const { return 排序方式_; }
    // One tick of a page button's timer (下一位 +1, 上一位 −1).
    void 翻页计时(int 方向);
    void 进入翻页按钮(int 方向, bool 按住);
    void 离开翻页按钮(int 方向);
    int 仓库页() const { return 仓库页_; }
    int 翻页次数() const { return 翻页次数_; }
    double 翻页进度(int 方向) const;
    std::string 仓库页码() const;
    std::vector<背包_存储单元类*> 装备格() const { return 装备格_; }
    std::vector<背包_存储单元类*> 背包格() const { return 背包格_; }
    bool 禁用显示(int 格) const;
    bool 提示显示(int 格) const;
    int 高亮次数(int 格) const;
    // The item chosen by a tap on its cell (one at a time, the bag's or the worn; the cell
    // that shows it while in sight), and the eat and use zones' taps on it: each acts as a
    // drop of that item would, wherever it lies now, or says why not.
    背包_存储单元类* 选中格() const;
    void 食用选中();
    void 使用选中();

    // --- skill tree (SkillTree.cpp)
    void 更换技能父类();
    void 点击事件();
    void 刷新技能界面(int 界面);
    void 呼出技能升级界面(int 技能编号, int 升级经验, bool 特殊禁用, const eng::Array& 禁用原因 = {});
    int 当前技能页() const { return 当前技能页_; }
    const std::vector<std::vector<JNJM_Skill*>>& 技能树() const { return 技能格_; }
    void 选择技能父类(int 父类);
    void 选择技能种类(int 种类);

    // --- what the pages show (HeroPages.cpp), for screens and tests
    int 当前页() const { return 当前页_; }
    int 当前子页() const { return 当前子页_; }
    bool 忙碌面板可见() const;
    bool 升级按钮可见() const;
    std::string 文字(const std::string& 路径) const;  // a label's text under the window
    std::vector<XQJD*> 需求格() const { return 需求类数组_; }
    std::vector<英雄_状态类*> 状态图标() const { return 状态类数组_; }
    std::vector<JN*> 知识行() const { return 知识类数组_; }
    std::vector<SJYMCT*> 数据行() const { return 数据类数组_; }
    std::vector<JP*> 插件格() const { return 插件类数组_; }
    std::vector<std::string> 技能文本() const;  // page 3: one line per skill held
    // The need bars of sub-page 3: text, value, rising and falling previews.
    struct 需求条 {
        std::string 文字;
        double 值 = 0, 上限 = 0;
        bool 升可见 = false, 降可见 = false;
        double 升值 = 0, 降值 = 0;
    };
    需求条 需求条状态(const std::string& 需求) const;
    bool 预览图可见() const;

protected:
    void _enter_tree() override;
    void _exit_tree() override;
    void _process(double dt) override;

private:
    friend struct 英雄界面搭建;
    void 搭建概览(eng::VBox* 页);
    void 搭建装备(eng::VBox* 页);
    void 搭建插件(eng::VBox* 页);
    void 搭建技能(eng::VBox* 页);
    void 搭建技能树(eng::VBox* 页);
    void 搭建数据(eng::VBox* 页);
    void 刷新概览(const eng::Var& 数据);
    void 刷新需求(const eng::Var& 数据);
    void 刷新知识(const eng::Var& 数据);
    void 刷新装备格(const eng::Var& 数据);
    void 刷新插件(const eng::Var& 数据);
    void 刷新状态(const eng::Var& 数据);
    void 刷新损伤(const eng::Var& 数据);
    void 刷新数据页(const eng::Var& 数据);
    void 刷新技能页(const eng::Var& 数据);
    void 绑定组操作();
    eng::Var 当前英雄对象() const;

    bool 已搭建_ = false;
    bool 已退出_ = false;
    int 当前页_ = 1;
    int 当前子页_ = 1;
    eng::Control* 英雄操作_ = nullptr;
    eng::Control* 英雄忙碌_ = nullptr;
    eng::Control* 界面_[7] = {};
    eng::Control* 子页_[4] = {};
    std::shared_ptr<eng::ButtonGroup> 页签组_, 子页签组_;
    std::vector<eng::BaseButton*> 页签_, 子页签_;
    eng::Button* 升级按钮_ = nullptr;
    eng::Label* 页码_ = nullptr;

    // equipment and bag
    std::vector<背包_存储单元类*> 装备格_, 背包格_;
    std::vector<bool> 禁用_ = std::vector<bool>(12, false);
    std::shared_ptr<eng::ButtonGroup> 选中组_;
    eng::Var 选中物_;  // the chosen item itself: its mark follows it through moves and pages
    void 接上选中(背包_存储单元类* 格);
    void 标记选中(背包_存储单元类* 格, const eng::Var& 物);
    std::optional<eng::Var> 选中载荷();
    Food_Using* 食用区_ = nullptr;
    SYL* 使用区_ = nullptr;
    std::vector<int> 高亮_ = std::vector<int>(12, 0);
    int 仓库页_ = 0;
    int 翻页次数_ = 0;
    int 排序方式_ = 0;
    struct 翻页钮 {
        eng::Button* 按钮 = nullptr;
        eng::ProgressBar* 条 = nullptr;
        bool 计时 = false;
        double 进度 = 0;
        double 累计 = 0;
        bool 指针在内 = false;
    } 翻页钮_[2];  // 0: 上一位, 1: 下一位
    eng::Label* 仓库页码_ = nullptr;
    eng::Control* 排序条件_ = nullptr;

    // pages
    std::vector<XQJD*> 需求类数组_;
    std::vector<英雄_状态类*> 状态类数组_;
    std::vector<JN*> 知识类数组_;
    std::vector<SJYMCT*> 数据类数组_;
    std::vector<std::pair<std::string, bool>> 数据键_;  // each data row's key and its percent mark
    std::vector<JP*> 插件类数组_;  // the cells shown, the first of 插件池_
    std::vector<JP*> 插件池_;
    eng::Control* 状态框_ = nullptr;
    eng::Control* 插件框_ = nullptr;
    eng::VBox* 数据框_ = nullptr;
    eng::VBox* 技能文本框_ = nullptr;
    eng::Control* 预览图_ = nullptr;

    // skill tree
    std::vector<eng::BaseButton*> 技能父类按钮组_;
    std::vector<std::pair<int, eng::BaseButton*>> 技能子类按钮组_;
    std::shared_ptr<eng::ButtonGroup> 父类组_, 子类组_;
    std::vector<eng::HBox*> 行框_;
    std::vector<std::vector<JNJM_Skill*>> 技能格_;
    int 当前技能页_ = 0;
    eng::Label* 技能标题_ = nullptr;
    eng::Label* 技能介绍_ = nullptr;
    eng::Scroll* 技能树滚动_ = nullptr;
};
