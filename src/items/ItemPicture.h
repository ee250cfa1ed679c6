// The item picture ItemPos: one item's picture from the two item sheets (frames
// below 1200 on the upper sheet, from 1200 on the lower one), used by every item
// screen and as the drag preview of the inventory cell. With no art the picture is
// a placeholder tile showing the first character of the item's name ("?" for an
// unidentified one). A drag preview, when it leaves the tree, tells every screen
// that the drag is over so the hints it lit go out.
#pragma once

#include <string>

#include "engine/TextureRect.h"

namespace eng {
class Label;
class Button;
class SceneTree;
}
#include "engine/Var.h"

// A skill's icon from the skill sheet; with no art, a tile with the first character
// of the skill's name.
eng::TextureRef 技能图标(int 技能编号);
// A status's icon from the status sheet; with no art, a tile with the first character
// of the status's name, tinted by the name.
eng::TextureRef 状态图标(int 图像, const std::string& 名称);

// The sheets of the icons the item screens show beside the items' own pictures: an item
// word's icon (its row's 图标) and a crafting category's (its row's 图像), each frame
// numbered as the table numbers it.
namespace 物品图集 {
inline constexpr const char* 词条 = "词条图标";
inline constexpr const char* 类别 = "物品类别";
}  // namespace 物品图集

class ItemPos : public eng::TextureRect {
public:
    explicit ItemPos(std::string name = "ItemPos");

    static constexpr int 下表起点 = 1200;
    static constexpr const char* 上表 = "items_upper";
    static constexpr const char* 下表 = "items_lower";

    // Picture number int(x) (a number or a text holding one); 名称 labels the placeholder.
    void 置图像(const eng::Var& x, const std::string& 名称 = {});
    // Frame 帧 of another sheet (物品图集) in the item picture's place; with no art, the
    // frame's placeholder, which shows its caption.
    void 置图集帧(const std::string& 图集, int 帧);
    // The picture of an item view, or the "?" placeholder while it is unidentified.
    void 置物品(const eng::Var& 视图);
    void 虚化(double x);
    void 置居中(bool x);
    void 特殊(bool) {}

    int 当前帧() const { return 帧_; }
    bool 下表显示() const { return 下表_; }
    const std::string& 占位文字() const { return 占位_; }

    eng::Var 内置内容;          // drag payload while this picture is a drag preview
    bool 拖拽预览 = false;
    // Where a picture stands for a slot (a requirement row, a content cell), an empty
    // one draws the slot's outline.
    bool 空框 = false;
    void draw(eng::Renderer& r) override;

protected:
    void _exit_tree() override;

private:
    int 帧_ = 0;
    bool 下表_ = false;
    std::string 占位_;
};

// The end-of-drag broadcast (also sent by a preview that leaves the tree).
void 广播拖拽结束(eng::SceneTree* tree);

// The item slot widget JP: a picture, a stack badge and a caption; a long press
// opens the item information window in display mode.
class JP : public eng::Control {
public:
    explicit JP(std::string name = "JP");
    static constexpr float kCaption = 13;  // the caption's line under the picture
    eng::Var 道具类;    // item object or null
    eng::Var 其他数据;  // {文本}
    eng::Var 数据;
    bool 禁用 = false;
    void 刷新();
    ItemPos* 图片() const { return 图片_; }
    const std::string& 叠加文字() const;
    const std::string& 标题() const;
    bool 可长按() const;
    // Plays the flash layer's named animation ("重复闪烁": a repeating flash).
    void 播放动画(const std::string& 名称);
    // Stops the flash and leaves the layer fully transparent.
    void 结束闪烁();
    bool 闪烁中() const { return 闪烁_; }
    float 闪烁透明度() const;

protected:
    void _process(double dt) override;

private:
    ItemPos* 图片_;
    eng::Label* 叠加_;
    eng::Label* 标题_;
    eng::Button* 按钮_;
    eng::Control* 闪光_;
    bool 闪烁_ = false;
    double 闪烁时间_ = 0;
};
