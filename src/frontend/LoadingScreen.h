// The loading screen LDZZ: every game, new, loaded or imported, starts here. It
// lets the earlier game go (fresh Lord and Global, empty task lists, the
// settings read again, the chosen difficulty carried over), then builds the
// main screen one named stage a frame behind a progress bar that follows that
// real work, with a tip or a random catalogue item on a card, and hands over to
// the main screen, which starts the game (or the save waiting in Qj). A stage
// that fails says so and goes back to the title: loading never hangs.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/AnimationPlayer.h"
#include "engine/Control.h"
#include "engine/Label.h"
#include "engine/Panel.h"
#include "engine/ProgressBar.h"
#include "engine/Task.h"

class 主界面;
class ItemPos;

// The main screen's loader: named steps, one per poll, and the screen they build.
class 主界面载入器 {
public:
    struct 阶段 {
        std::string 名称;
        std::function<void()> 执行;
    };
    主界面载入器();
    ~主界面载入器();
    int 阶段数() const { return static_cast<int>(阶段_.size()); }
    int 当前阶段() const { return 当前_; }
    const std::string& 阶段名称(int i) const { return 阶段_[static_cast<size_t>(i)].名称; }
    // Appends a step after the others (a later feature's layer, or a test's).
    void 加入阶段(std::string 名称, std::function<void()> 执行);
    // Runs the next step; false when it threw (its name is then in 失败阶段()).
    bool 推进();
    bool 完成() const { return 当前_ >= 阶段数(); }
    const std::string& 失败阶段() const { return 失败_; }
    // The built screen, once every step ran.
    std::unique_ptr<主界面> 取出();
    主界面* 主界面对象() const { return 界面_.get(); }

private:
    std::vector<阶段> 阶段_;
    std::unique_ptr<主界面> 界面_;
    int 当前_ = 0;
    std::string 失败_;
};

class LDZZ : public eng::Control {
public:
    static const std::vector<std::string>& 贴士();
    // The card drawn while loading: a tip (index into 贴士) or a catalogue row (never row 0).
    struct 卡片 {
        bool 是贴士;
        int 序号;
    };
    static 卡片 抽卡();
    LDZZ();
    ~LDZZ() override;

    eng::ProgressBar* 进度条() const { return 进度条_; }
    eng::Control* 贴士框() const { return 贴士框_; }
    eng::Control* 物品框() const { return 物品框_; }
    eng::Label* 贴士文本() const { return 贴士文本_; }
    eng::Label* 物品名称() const { return 物品名称_; }
    eng::Label* 物品介绍() const { return 物品介绍_; }
    ItemPos* 物品图像() const { return 物品图像_; }
    // Null until the earlier game is let go and the building starts.
    主界面载入器* 载入器() const { return 载入器_.get(); }

    // Tests and benchmarks: the stage table, made fresh.
    static std::unique_ptr<主界面载入器> 新载入器() { return std::make_unique<主界面载入器>(); }

protected:
    void _ready() override;
    void _process(double dt) override;

private:
    eng::Task<> 进入();
    void 抽取卡片();
    void 载入失败();
    std::unique_ptr<主界面载入器> 载入器_;
    eng::ProgressBar* 进度条_ = nullptr;
    eng::Control* 贴士框_ = nullptr;
    eng::Control* 物品框_ = nullptr;
    eng::Label* 贴士文本_ = nullptr;
    eng::Label* 物品名称_ = nullptr;
    eng::Label* 物品介绍_ = nullptr;
    ItemPos* 物品图像_ = nullptr;
    eng::AnimationPlayer* 动画_ = nullptr;
    bool 结束中_ = false;
};
