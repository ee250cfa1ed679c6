// The new-game setup ZDY: the character pane (portrait, name, sex, the five
// rolled attributes with their locks, the origin and skill cells, re-roll and
// the attribute help) and the rules pane (difficulty, mutation mode and the
// companions' food share). Starting checks the name against the word list,
// writes the choices field by field into Achieve->难度设定 and hands over to
// the loading screen. Reached from the title's first entry.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/Button.h"
#include "engine/ButtonGroup.h"
#include "engine/Container.h"
#include "engine/Label.h"
#include "engine/LineEdit.h"
#include "engine/Scroll.h"
#include "engine/TextureRect.h"
#include "frontend/SetupRoll.h"

class ZDY;

// One cell of the origin and skill list: the origin (类型 false) or a rolled
// skill (类型 true), whose tap toggles that skill's lock.
class SSJMJN : public eng::VBox {
public:
    SSJMJN(ZDY* 界面, bool 类型, int 编号, const std::string& 标题, const std::string& 内容);
    bool 类型;
    int 编号;
    eng::Label* 标题() const { return 标题_; }
    eng::Label* 内容() const { return 内容_; }
    // The tap, as the player makes it.
    void 点击();
    void gui_input(eng::InputEvent& ev) override;
    void pointer_cancelled() override { 按住_ = false; }
    void draw(eng::Renderer& r) override;

private:
    ZDY* 界面_;
    eng::Label* 标题_;
    eng::Label* 内容_;
    bool 按住_ = false;
};

class ZDY : public eng::Control {
public:
    static constexpr const char* 广告组 = "自定义窗口";
    static const std::array<int, 4>& 头像列表();
    static const std::array<const char*, 3>& 难度文本();
    static const std::array<const char*, 6>& 变异度文本();
    static const std::array<const char*, 4>& 食物消耗文本();

    ZDY();

    void 重摇();
    void 刷新();
    void 重摇角色();
    void 锁住属性(int 序号);
    void 锁定技能(int 编号);
    void 头像翻页(int 步);
    void 确定按钮();
    void 开始游戏();
    void 弹出通用信息(const eng::Array& 内容);
    // The six attribute help rows the help button shows.
    static eng::Array 属性说明();
    void 观看广告();
    void 激励广告处理(const std::string& 内容);

    // --- what tests look at
    开局角色& 角色() { return 角色_; }
    eng::LineEdit* 名称框() const { return 名称_; }
    eng::Label* 属性标题(int i) const { return 属性标题_[i]; }
    eng::Label* 属性数值(int i) const { return 属性数值_[i]; }
    eng::Button* 锁定标记(int i) const { return 锁定_[i]; }
    eng::Label* 总和() const { return 总和_; }
    eng::VBox* 技能列表() const { return 列表_; }
    int 当前头像() const { return 头像列表()[static_cast<size_t>(头像页_)]; }
    eng::Control* 角色面板() const { return 角色面板_; }
    eng::Control* 规则面板() const { return 规则面板_; }
    eng::Button* 性别(int i) const { return 性别_[i]; }
    eng::Button* 难度选项(int i) const { return 难度_[i]; }
    eng::Button* 变异选项(int i) const { return 变异_[i]; }
    eng::Button* 食物选项(int i) const { return 食物_[i]; }
    eng::Label* 难度说明() const { return 难度说明_; }
    eng::Label* 变异说明() const { return 变异说明_; }
    eng::Label* 食物说明() const { return 食物说明_; }

protected:
    void _ready() override;

private:
    void 搭建角色面板();
    void 搭建规则面板();
    // The option group's first pressed member, by its number; -1 with none pressed.
    static int 选中(const std::shared_ptr<eng::ButtonGroup>& g);
    void 显示说明(const std::shared_ptr<eng::ButtonGroup>& g, eng::Label* 框, int 文本数, const char* const* 文本);

    开局角色 角色_;
    int 头像页_ = 0;
    eng::Control* 角色面板_ = nullptr;
    eng::Control* 规则面板_ = nullptr;
    eng::Button* 角色页签_ = nullptr;
    eng::Button* 规则页签_ = nullptr;
    eng::TextureRect* 头像_ = nullptr;
    eng::LineEdit* 名称_ = nullptr;
    eng::Button* 性别_[2] = {};
    eng::Label* 属性标题_[5] = {};
    eng::Label* 属性数值_[5] = {};
    eng::Button* 锁定_[5] = {};
    eng::Label* 总和_ = nullptr;
    eng::Scroll* 滚动_ = nullptr;
    eng::VBox* 列表_ = nullptr;
    eng::Button* 难度_[3] = {};
    eng::Button* 变异_[6] = {};
    eng::Button* 食物_[4] = {};
    std::shared_ptr<eng::ButtonGroup> 难度组_, 变异组_, 食物组_, 性别组_;
    eng::Label* 难度说明_ = nullptr;
    eng::Label* 变异说明_ = nullptr;
    eng::Label* 食物说明_ = nullptr;
};
