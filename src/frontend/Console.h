// The developer console KZT, the script of the main screen's panel 控制台: a
// history of what was typed and answered, the input line 输入框 with recall of
// earlier lines (Up and Down), a close button, and the developer test panel
// below. A line is split at every single space; its first word picks a command
// from the table, whose arguments are checked against the tables they name
// before anything changes. The loading screen attaches it as it builds the main
// screen; it is in every build. Nothing of it is saved.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Control.h"
#include "engine/HistoryBox.h"
#include "engine/Task.h"

class 主界面;
namespace eng {
class LineEdit;
class Button;
}

class KZT : public eng::Control {
public:
    // Puts a console on the hub's panel and input line.
    static KZT* 装上(主界面& hub);
    explicit KZT(主界面& hub);

    // Runs one typed line; a trade command suspends until its window closes.
    eng::Task<> 控制台指令(std::string 输入内容);
    // Puts the text into the input line with the focus and the caret at its end.
    void 控制台新增文本(const std::string& 文本);
    void 添加控制台指令(const std::string& 文本, const eng::Var& 第二值 = {});
    // Up (-1) or Down (+1) on the input line.
    void 回溯(int 方向);
    void 关闭();

    // Words of a line: split at every single space, empty words kept.
    static std::vector<std::string> 拆分(const std::string& 行);
    // A word as a whole number: digits up to the first ".", a "-" before the first
    // digit negates, other characters skipped, none gives 0; saturated to 64 bits.
    static int64_t 读数(const std::string& 词);
    static const std::string& 帮助文本();

    const std::vector<std::string>& 键入内容() const { return 控制台_键入内容; }
    std::optional<size_t> 搜索位置() const { return 控制台_搜索位置; }
    eng::HistoryBox* 历史框() const { return 历史框_; }
    eng::LineEdit* 输入框() const { return 输入框_; }
    eng::Control* 测试面板() const { return 测试面板_; }

protected:
    void _input(eng::InputEvent& ev) override;

private:
    // The answer for a line; empty words count as missing. Returns the text for the history.
    eng::Task<std::string> 执行(std::vector<std::string> 词, std::string 行);

    主界面& hub_;
    std::vector<std::string> 控制台_键入内容;
    std::optional<size_t> 控制台_搜索位置;
    eng::HistoryBox* 历史框_ = nullptr;
    eng::LineEdit* 输入框_ = nullptr;
    eng::Control* 测试面板_ = nullptr;
};
