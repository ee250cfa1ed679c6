// NDH, the dialogue window: it plays a queue of dialogue entries one step at a
// time onto one scrolling page (speech, narration, options, timed options,
// set calls, data and task cards, item shows, music and ambience, pauses, page
// clearing, the casino and stock widgets, free chat). The hub makes it through
// 内容集::对话窗口工厂 when content queues a batch with 新增对话 and keeps it as
// 新对话系统; content never makes it itself. One conversation record 内置数据 is
// shared, never copied, with every set call and option view of the window.
// A step that takes an entry flagged 阶段性结束 emits 阶段到达 before showing
// it: that is how the hub resumes each caller at its own batch's end.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/Http.h"
#include "engine/Task.h"
#include "engine/Var.h"
#include "main/ContentSets.h"
#include "narrative/DialogueView.h"

namespace 自由交谈 {
struct 设置;
}

namespace eng {
class AudioPlayer;
class BaseButton;
class Button;
class Label;
class Scroll;
class Tween;
class VBox;
}

class NDH : public 对话窗口接口 {
public:
    NDH();
    ~NDH() override;

    // Page height below which the page stays at its top; above it the newest entry shows.
    static constexpr float 滚动阈值 = 513;
    static constexpr double 清空等待 = 1.3;
    static constexpr const char* 点击音效 = "bgm/anniu2.wav";

    eng::Dict 内置数据;   // the conversation record
    eng::Dict 角色信息;   // the pending free-chat request

    // One step: take the next entry and handle it; 音效 allows the step click.
    void 对话前进() override { 对话前进(true); }
    void 对话前进(bool 音效);
    void 刷新顶部数据();
    void 清空对话();
    void 解锁按钮();
    // Freezes every option, timed bar and free-chat field; the elapsed fraction of
    // the last timed bar met, or nothing when there is none.
    std::optional<double> 锁定选项();
    void 锁定功能();
    // Slides a player's volume linearly to 音量 dB over 时间 seconds.
    void 音效淡出淡入(eng::AudioPlayer* 节点, double 音量 = 0, double 时间 = 1);
    // Asks the chat service for the character's reply (free chat, FreeChat.cpp):
    // 数据 {事件集, 编号, 头像, 名称, 设定, 内置数据}; kept as 角色信息.
    void 思索对话(eng::Dict 数据);
    bool 请求中() const;

    // The views made so far, in order (cleared with the page).
    std::vector<eng::Node*> 对话_对话框类数组() const;
    // Adds a view to the page and to the list.
    eng::Node* 加入视图(std::unique_ptr<eng::Node> 视图);

    eng::Button* 步进按钮() const { return 步进_; }
    eng::AudioPlayer* 背景音乐() const { return 背景音乐_; }
    eng::AudioPlayer* 氛围音() const { return 氛围音_; }
    eng::AudioPlayer* 音效() const { return 音效_; }
    eng::Scroll* 页面() const { return 页面_; }
    eng::VBox* 列表() const { return 列表_; }
    eng::Label* 顶部(const std::string& 字段) const;
    bool 关闭中() const { return 关闭中_; }
    int 点击次数() const { return 点击数_; }

    // The short press animation "淡入"; 完成动作 follows it.
    void 播放淡入();
    eng::Signal<> 完成动作;

    // The entry types, for the content check.
    static std::vector<std::string> 条目类型();

protected:
    void _enter_tree() override;
    void _exit_tree() override;

private:
    struct 类型行 {
        const char* 名称;
        bool 默认前进;
        bool 自行前进;  // the handler goes on by itself (after its wait, or before it)
        bool 从不前进;  // an option list waits for a choice whatever the entry says
        void (NDH::*处理)(const eng::Var&, bool);
    };
    static std::span<const 类型行> 类型表();
    static const 类型行* 查类型(const std::string& 类型);

    // One handler per entry type (DialogueEntries.cpp).
    void 处理对话(const eng::Var& e, bool 前进);
    void 处理事件(const eng::Var& e, bool 前进);
    void 处理选项(const eng::Var& e, bool 前进);
    void 处理数据变化(const eng::Var& e, bool 前进);
    void 处理任务信息(const eng::Var& e, bool 前进);
    void 处理展示物品(const eng::Var& e, bool 前进);
    void 处理自由对话(const eng::Var& e, bool 前进);
    void 处理播放音乐(const eng::Var& e, bool 前进);
    void 处理停止音乐(const eng::Var& e, bool 前进);
    void 处理播放氛围音效(const eng::Var& e, bool 前进);
    void 处理停止氛围音效(const eng::Var& e, bool 前进);
    void 处理播放音效(const eng::Var& e, bool 前进);
    void 处理延时(const eng::Var& e, bool 前进);
    void 处理清空对话(const eng::Var& e, bool 前进);
    void 处理老虎机(const eng::Var& e, bool 前进);
    void 处理装备轮盘赌(const eng::Var& e, bool 前进);
    void 处理股票市场(const eng::Var& e, bool 前进);
    void 处理锁定功能(const eng::Var& e, bool 前进);
    void 加入小游戏(const std::string& 窗口名, const std::string& 名称, const eng::Var& 内容);

    eng::Task<> 延时(double 秒, bool 前进);
    eng::Task<> 清空后(bool 前进);
    eng::Task<> 延迟音效(double 秒, std::string 路径);
    eng::Task<> 滚动();
    eng::Task<> 询问(eng::HttpPost 请求);
    void 结束请求();
    void 开始淡出();
    void 取消淡出();
    void 播放点击();
    void 页面变化();

    std::vector<std::pair<eng::Node*, std::weak_ptr<void>>> 视图_;
    eng::Button* 步进_;
    eng::Scroll* 页面_;
    eng::VBox* 列表_;
    eng::AudioPlayer* 背景音乐_;
    eng::AudioPlayer* 氛围音_;
    eng::AudioPlayer* 音效_;
    std::shared_ptr<eng::Tween> 淡出_;
    eng::Node* 请求_ = nullptr;  // the pending free-chat request
    std::weak_ptr<void> 请求寿命_;
    // The chat file as this window first read it (none: not set).
    bool 聊天设置已读_ = false;
    std::shared_ptr<const 自由交谈::设置> 聊天设置_;
    bool 关闭中_ = false;
    int 点击数_ = 0;
};
