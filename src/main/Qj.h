// Qj: the hand-over from the saves page (or the console) to the next main screen:
// the checked save to load (or exported save to import). It outlives screen changes
// and the re-creation of Lord and Global; the main screen's start-up consumes it.
#pragma once

#include <string>

#include "engine/Service.h"
#include "engine/Var.h"
#include "state/SaveFormat.h"

class QjService {
public:
    // A save already read and checked whole, waiting for the next main screen to
    // put it into the fresh world. Null when the next screen starts a new game.
    eng::Var 待载入存档;
};

inline eng::Service<QjService> Qj;

// What 请求读档 answers: true when the save waits in Qj; else why not, with the text
// the player is shown (too large, cannot be read, damaged or not a save of this
// game, from another version).
struct 读档请求结果 {
    bool 成功 = false;
    存档格式::拒绝原因 原因 = 存档格式::拒绝原因::无;
    std::string 提示;
    explicit operator bool() const { return 成功; }
};

// The one way into loading a save or importing an exported one (词干 of a save in
// GameSave/, or 替代路径 with 加密 for an exported file). The file is read and
// checked whole while the running game is untouched: success means the save now
// waits in Qj and the caller switches to the loading screen; a refusal means the
// player got a notice with its reason and nothing changed, so the caller stays where
// it is. Without a main screen (the title screen's saves page) there is no toast
// column: the caller shows the answer's 提示 itself.
inline constexpr const char* 读档失败提示 = 存档格式::损坏提示;
读档请求结果 请求读档(const std::string& 词干, const std::string& 替代路径 = "", bool 加密 = false);
