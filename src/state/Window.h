// 窗口: the base of every window the hub opens and awaits. The opener makes it from
// the window table, hands it one input record before it enters the tree
// (设置输入), puts it under the popup layer and reads its answer while it leaves
// (取结果); the window closes itself once the player confirms or leaves (关闭), and
// writes its answer only then. 打开窗口 is the one step every opener goes through.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Control.h"
#include "engine/Task.h"
#include "engine/Var.h"

// The group whose members keep the clock stopped and the autosave waiting.
inline constexpr const char* 弹出类提示 = "弹出类提示";

class 窗口 : public eng::Control {
public:
    explicit 窗口(std::string name);  // fills the screen
    // The input record, before the window enters the tree.
    virtual void 设置输入(const eng::Var& 输入) { (void)输入; }
    // The answer; still readable while the window leaves the tree.
    virtual eng::Var 取结果() const { return {}; }
    // Where the hub's toasts go while this is the topmost window, in screen coordinates
    // (the trade window keeps them off the trader's goods); none: their usual place.
    virtual std::optional<eng::Rect2> 提示区域() const { return {}; }
    // Leaves the tree at the end of the frame; the opener then reads the answer.
    void 关闭();
    bool 已关闭() const { return is_queued_for_deletion() || !is_inside_tree(); }
};

// Makes window 名称 from the window table, hands it 输入, names it 节点名 (unless
// empty), puts it under 层 (a member of 弹出类提示 when 停钟), awaits its leaving and
// gives its 取结果. A name nothing makes yet, or a maker that gives no 窗口, logs
// and gives 替代 at once. The wait is tied to 层: once 层 is being freed (the game
// ends, a load replaces it) it never resumes, nor does any task awaiting it.
eng::Task<eng::Var> 打开窗口(eng::Node* 层, std::string 名称, eng::Var 输入, std::string 节点名, bool 停钟,
                             eng::Var 替代);
// The same without awaiting: the window, or null (logged) when none is made.
窗口* 放上窗口(eng::Node* 层, const std::string& 名称, const eng::Var& 输入, const std::string& 节点名, bool 停钟);
