// Button: a BaseButton with a background, a text and an optional icon. The
// background is flat colours per state, or a nine-patch picture.
#pragma once

#include "engine/BaseButton.h"
#include "engine/Renderer.h"
#include "engine/TextLayout.h"
#include "engine/Texture.h"

namespace eng {

class Button : public BaseButton {
public:
    explicit Button(std::string name = "Button", std::string text = {});

    void set_text(std::string t);
    const std::string& text() const { return text_; }
    void set_icon(TextureRef icon);
    void set_font_size(int size);
    int font_size() const { return font_size_; }
    Color text_color{1, 1, 1, 1};
    Color normal{0.22f, 0.22f, 0.25f, 1}, hover{0.3f, 0.3f, 0.34f, 1}, down{0.14f, 0.14f, 0.16f, 1},
        disabled_color{0.2f, 0.2f, 0.2f, 0.6f};
    TextureRef skin;  // nine-patch background instead of the colours
    Margins skin_margins{8, 8, 8, 8};
    bool flat = false;  // no background
    float padding = 8;

    void draw(Renderer& r) override;

protected:
    Vec2 get_minimum_size() const override;

private:
    std::string text_;
    int font_size_ = 16;
    TextureRef icon_;
    TextLayout layout_;
};

}  // namespace eng
