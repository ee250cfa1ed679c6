// The speech box DH and the narration box DHT of the dialogue window. A speech
// box shows a face and a name (by party member, by post with a fallback, or as
// given) beside the line; the player's side has the face on the left. A
// narration box shows an indented text and an optional event picture. Both
// give their text without markup (取文本), which the free chat sends on.
#pragma once

#include <string>
#include <vector>

#include "engine/Var.h"
#include "narrative/DialogueView.h"

namespace eng {
class Label;
class RichText;
class TextureRect;
class HBox;
}
class NPC;

// A tab before the first line and after every line break, so every paragraph
// is indented (narration and event texts).
std::string 缩进段落(const std::string& 文本);
// The packaged event picture of that number.
std::string 事件图片路径(const eng::Var& 图像);

class DH : public 对话视图 {
public:
    DH(NDH* 窗口, eng::Var 数据, int 位置);

    eng::Var 数据;      // the whole "对话" entry
    eng::Var 其他数据;  // {情绪: [names]}

    // The emotion icons a speech box has.
    static const std::vector<std::string>& 情绪图标();

    视图类别 类别() const override { return 视图类别::对话框; }
    int 位置() const override { return 位置_; }
    std::string 取文本() const override;

    NPC* 头像() const { return 头像_; }
    const std::string& 名称() const;
    std::vector<std::string> 显示的情绪() const;

protected:
    void _enter_tree() override;

private:
    void 布置();
    int 位置_;
    bool 已布置_ = false;
    NPC* 头像_;
    eng::Label* 名称_;
    eng::RichText* 文本_;
    eng::HBox* 情绪_;
    eng::Label* 箭头_;
};

class DHT : public 对话视图 {
public:
    DHT(NDH* 窗口, eng::Var 数据);
    eng::Var 数据;

    std::string 取文本() const override;
    bool 文本可见() const;
    bool 有图片() const;

protected:
    void _enter_tree() override;

private:
    bool 已布置_ = false;
    eng::RichText* 文本_;
    eng::TextureRect* 图片_;
};

// The entrance animation "初始动画" of the narration box and the cards: a
// short grow about the centre.
void 播放初始动画(eng::Control* c);
