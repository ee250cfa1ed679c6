// The title screen State, root node 主节点: the first screen of the run and the
// one a finished game returns to. It makes sure the settings file exists and
// loads it, shows the version, starts the store's ad network on Android, and
// offers three entries: a new game (the setup screen), the settings and saves
// page (as the title's own child), and quitting. An entry is carried out only
// by a second press; the first selects it. The settings page learns from the
// name 主节点 that it was opened here.
#pragma once

#include <memory>
#include <string>

#include "engine/AnimationPlayer.h"
#include "engine/Button.h"
#include "engine/ButtonGroup.h"
#include "engine/Control.h"
#include "engine/Label.h"
#include "engine/Panel.h"
#include "engine/Task.h"
#include "engine/Tween.h"

class 分层背景;

class State : public eng::Control {
public:
    static constexpr const char* 节点名 = "主节点";
    static constexpr int 条目数 = 3;
    static constexpr float 条目间距 = 34;  // one entry's height with its gap

    State();
    ~State() override;

    // Every menu entry's handler: the entry's toggle state and its index.
    void 游戏按钮(bool 按下, int 条目);
    // The title's own settings read: the file's 设置数据, clamped, replaces the record.
    void 读取设置();
    // The title's yes/no dialog (the confirm window under the title).
    eng::Task<bool> 呼出确认界面(std::string 提示);
    // The store's sign-in and age-check answer.
    void 未成年验证(bool 类型, const eng::Var& 数据);
    void 专用测试();

    // --- what tests and the settings page look at
    int 上个按钮() const { return 上个按钮_; }  // -1 until the first press
    eng::Button* 条目(int i) const { return 条目_[i]; }
    eng::Label* 游标(int i) const { return 游标_[i]; }
    eng::Panel* 缓动色块() const { return 色块_; }
    eng::Control* 菜单() const { return 菜单_; }
    eng::Label* 版本() const { return 版本_; }
    eng::Panel* 更新说明() const { return 说明_; }
    // Where the highlight ends for an entry.
    eng::Vec2 色块目标(int 条目) const;

protected:
    void _ready() override;
    void _process(double dt) override;

private:
    void 搭建();
    void 搭建更新说明();
    void 启动步骤();

    int 上个按钮_ = -1;
    eng::Button* 条目_[条目数] = {};
    eng::Label* 游标_[条目数] = {};
    eng::Control* 菜单_ = nullptr;
    eng::Panel* 色块_ = nullptr;
    eng::AnimationPlayer* 色块动画_ = nullptr;
    std::shared_ptr<eng::Tween> 滑动_;
    eng::Label* 版本_ = nullptr;
    eng::Panel* 说明_ = nullptr;
    分层背景* 背景_ = nullptr;
};
