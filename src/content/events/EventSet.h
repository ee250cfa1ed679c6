// The base of the game's event sets: one table from event code to handler behind
// 触发事件 (a code registered twice is a load error the install step refuses), a
// default branch that only logs the set's prefix and the code, and the common tail:
// a handler that set a title gets one event window (CL.事件系统类) on the popup
// layer with its text and buttons. A handler may instead act, start a battle or a
// check (运行, tied to the main screen) or chain to another code through the hub.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Task.h"
#include "engine/Var.h"
#include "main/ContentSets.h"

class 事件集 : public 事件集基类 {
public:
    // One call of a code: what its window shows, and the payload it was given
    // (shared with the caller, as the window hands it on).
    struct 场景 {
        std::optional<std::string> 标题;  // none: no window
        std::string 内容;
        std::optional<int> 图像;
        eng::Array 按钮;
        eng::Dict 附加数据;
        // A button that fires {集, 编号} with 数据 when confirmed.
        void 加按钮(std::string 文本, const std::string& 集, const std::string& 编号, std::optional<eng::Dict> 数据 = {},
                    std::optional<std::string> 提示 = {});
    };
    using 处理 = std::function<void(场景&)>;

    // 错误前缀: the log line of a code no branch answers starts with it.
    explicit 事件集(std::string 错误前缀) : 前缀_(std::move(错误前缀)) {}

    void 触发事件(const std::string& 代码, const eng::Dict& 附加数据) override;

    const std::vector<std::string>& 载入错误() const { return 错误_; }
    bool 有代码(const std::string& 代码) const { return 表_.count(代码) > 0; }
    std::vector<std::string> 全部代码() const;

    // Empties each picked slot (选择物品) that still holds the item it was picked
    // with, then drops 选择物品 from the payload.
    static void 取走选择物品(eng::Dict& 附加数据);
    // Runs a branch that waits (a battle, a check) tied to the main screen.
    static void 运行(eng::Task<> 任务);

protected:
    void 登记(const std::string& 代码, 处理 f);

private:
    std::string 前缀_;
    std::map<std::string, 处理> 表_;
    std::vector<std::string> 错误_;
};
