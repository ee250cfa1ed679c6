// 中枢接口: the one way up from the core to the main screen. The game state, the
// heroes and the items ask the hub through it for what only a running screen has:
// notices, refresh broadcasts, the pause, sounds, the popup layer, event dispatch,
// the clock, and the hub's popups and awaited windows. The hub (主界面) implements
// it and installs itself while it exists; a test may install its own. With none
// installed every call is quiet: a notice goes to the log, a window answers
// "nothing chosen", the rest does nothing, so the rules run before any screen.
// The awaited item windows are opened here, the same way for the hub and a test:
// the window from the window table on 弹窗层(), the clock paused through
// 主界面处理, the answer typed.
// News that the world map and later screens listen to goes by the hub's signals;
// the world map and trade are reached through MapHooks and TradeHooks.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Task.h"
#include "engine/Var.h"
#include "state/ItemSlotRef.h"

namespace eng {
class Node;
}

class 中枢接口 {
public:
    virtual ~中枢接口() = default;

    // --- notices
    virtual void 新增提示(const std::string& x, double a = -1);
    // 英雄: {名称, 头像}; a: the lifetime in seconds, null for the default.
    virtual void 新增英雄提示(const std::string& x, const eng::Var& a, const eng::Var& 英雄);
    virtual void 新增成就提示(int 成就编号);

    // --- refreshes (the groups of the screens that show the data)
    virtual void 刷新其余窗口数据() {}  // top bar and bottom-bar counters
    virtual void 刷新英雄页面() {}
    virtual void 新刷新仓库() {}        // every item view redrawn
    virtual void 运算仓库() {}
    virtual void 英雄数据限制刷新() {}  // heroes' life and stamina to their caps
    virtual void 英雄升级判断() {}
    virtual void 呼叫组(const std::string& 组, const std::string& 方法) { (void)组, (void)方法; }
    virtual void 设置组可见(const std::string& 组, bool 可见) { (void)组, (void)可见; }

    // --- clock, pause and sound
    // 暂停 true stops the clock; false resumes it once no popup remains.
    virtual void 主界面处理(bool 暂停, const eng::Var& 音乐 = {}) { (void)暂停, (void)音乐; }
    virtual void 时间流逝(int 变化时间 = 1) { (void)变化时间; }
    virtual void 播放音效(const std::string& 路径) { (void)路径; }
    // The tutorial hint frame 1..5; 0 hides it.
    virtual void 教程动画(int 帧) { (void)帧; }

    // --- layers; null without a screen
    virtual eng::Node* 弹窗层() { return nullptr; }  // 浮动节点
    virtual eng::Node* 提示列() { return nullptr; }  // 排序框

    // --- dispatch
    virtual void 触发事件(const std::string& 事件集, const std::string& 编号, const eng::Dict& 附加数据 = {});
    virtual void 专用测试() {}  // the probe of the scene shown

    // --- items
    // Into the first empty bag slot without a toast, else onto the waiting list 挂起物品,
    // which the hub empties into the bag at a later hour; then the item views redraw.
    void 新增物品(const eng::Var& 物品);
    // The hub's item use {数组, 位置, 数据: the view}: applies it and takes or wears the item.
    virtual eng::Task<> 使用物品(eng::Dict 数据) {
        (void)数据;
        co_return;
    }
    virtual void 向英雄使用物品(int 英雄id, const eng::Var& 数据) { (void)英雄id, (void)数据; }
    virtual void 解锁可制造项目(int 编号, bool 显示提示 = true) { (void)编号, (void)显示提示; }
    virtual bool 取收集状态() { return false; }  // the supply window's batch toggle

    // --- popups, not awaited
    virtual void 提示信息(const eng::Var& a) { (void)a; }
    virtual void 弹出通用信息(const eng::Array& 内容) { (void)内容; }
    virtual void 弹出信息(const eng::Var& 信息内容, const eng::Var& 其他数据 = eng::Dict{}) { (void)信息内容, (void)其他数据; }

    // --- awaited windows
    // The one step: pause when 暂停, 打开窗口 (state/Window.h) on 弹窗层() (a member of
    // 弹出类提示 when 停钟 or 暂停), resume after. Without a layer: 替代 at once.
    virtual eng::Task<eng::Var> 等待窗口(std::string 名称, eng::Dict 输入, std::string 节点名, bool 暂停, bool 停钟,
                                         eng::Var 替代);
    // The typed answers of the player's choice.
    // The item picker WPXZ (node 物品选择界面, pauses): the ticked slots, or nothing.
    eng::Task<std::optional<std::vector<ItemSlotRef>>> 呼出物品选择窗口(bool 社区 = false, eng::Var 提示文本 = {},
                                                                       eng::Dict 属性 = {});
    // The number picker SZXZ (pauses itself): a whole value held as a real, as its callers read it.
    eng::Task<double> 呼出数值选择窗口(int64_t 下限, int64_t 上限, int64_t 初始值 = 0, eng::Var 提示 = {});
    // The confirm window QRJM (no pause): true unless cancelled.
    eng::Task<bool> 呼出确认界面(std::string 提示);
    // The text input MZSR (resumes the clock as it leaves): the confirmed text, or nothing.
    eng::Task<std::optional<std::string>> 呼出文本输入窗口(std::string 默认文本 = "", std::string 提示文本 = "",
                                                            std::string 占位符 = "", int 最大文本数 = 0);
    // The hero picker YXXZ (node 英雄选择界面, pauses): the hero's index, or nothing.
    eng::Task<std::optional<int>> 呼出英雄选择窗口(eng::Dict 数据);
    // The supply-collection window over 道具: what the player left in it. With no
    // window to show, nothing is taken and the whole list comes back.
    virtual eng::Task<eng::Array> 呼出物资收集界面(eng::Array 物资, eng::Array 道具, bool 探索 = false,
                                                   eng::Dict 数据 = {}) {
        (void)物资, (void)探索, (void)数据;
        co_return 道具;
    }
};

// The installed hub, reached as Hub->新增提示(...) anywhere in the game.
class 中枢入口 {
public:
    中枢入口();
    中枢接口* operator->() const;
    中枢接口& operator*() const { return *operator->(); }
    void 安装(中枢接口* 中枢) { 当前_ = 中枢; }
    // Leaves the installed hub in place unless it is this one.
    void 卸下(中枢接口* 中枢) {
        if (当前_ == 中枢) 当前_ = nullptr;
    }
    bool 有中枢() const { return 当前_ != nullptr; }

private:
    中枢接口* 当前_ = nullptr;
};

// Services::reset_all() takes an installed hub away with the rest of the world.
inline 中枢入口 Hub;
