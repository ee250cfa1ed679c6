// The portrait widget NPC: one frame of the character portrait sheet, or the
// question mark for a face nobody knows. Dialogue boxes, the check windows, the
// hero screens and the trade window show faces through 更换头像. The question
// mark is only ever switched on: once shown it stays, also under a later face.
#pragma once

#include "engine/Control.h"
#include "engine/Var.h"

namespace eng {
class TextureRect;
}

class NPC : public eng::Control {
public:
    explicit NPC(std::string name = "NPC");

    static constexpr const char* 头像表 = "头像";
    static constexpr int 隐藏头像 = -999;

    // −999 hides the face, null hides it and shows the question mark, any other
    // number shows that frame. 差分 has no effect.
    void 更换头像(const eng::Var& 头像 = 0, const eng::Var& 差分 = 0);
    // Whether the face takes the look of the widget's parent; nothing calls it.
    void 材质(bool 使用) { 材质_ = 使用; }

    int 当前帧() const { return 帧_; }
    bool 头像可见() const;
    bool 问号可见() const;

private:
    eng::TextureRect* 头像_;
    eng::TextureRect* 问号_;
    int 帧_ = 0;
    bool 材质_ = false;
};
