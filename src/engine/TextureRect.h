// TextureRect: shows a picture in its rectangle, stretched, kept at its
// aspect (fit or cover) or tiled; item icons, portraits and backgrounds.
#pragma once

#include "engine/Control.h"
#include "engine/Texture.h"

namespace eng {

class TextureRect : public Control {
public:
    enum class Stretch { Scale, Keep, KeepCentered, KeepAspect, KeepAspectCentered, KeepAspectCovered, Tile };
    explicit TextureRect(std::string name = "TextureRect");

    void set_texture(TextureRef t);
    const TextureRef& texture() const { return tex_; }
    Stretch stretch = Stretch::KeepAspectCentered;
    // The picture's own size counts as the minimum size (off: any size).
    bool expand_to_texture = false;
    bool flip_h = false;
    // A source rectangle inside the texture (a sheet frame).
    std::optional<Rect2> region;

    void draw(Renderer& r) override;

protected:
    Vec2 get_minimum_size() const override;

private:
    TextureRef tex_;
};

}  // namespace eng
