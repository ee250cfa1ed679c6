// Sprite: a canvas item that shows one picture: a texture, a frame of a named
// sheet (portraits, emblems, icons by frame number), or a cell of a texture
// cut into hframes x vframes. Centred on its position by default, like the
// markers and tokens of the map and battle screens; tinted by modulate.
#pragma once

#include <optional>
#include <string>

#include "engine/CanvasItem.h"
#include "engine/Texture.h"

namespace eng {

class Sprite : public CanvasItem {
public:
    explicit Sprite(std::string name = "Sprite") : CanvasItem(std::move(name)) {}

    void set_texture(TextureRef t) { tex_ = std::move(t), sheet_.clear(); }
    // A picture by path, through Assets (a placeholder when the file is missing).
    void set_texture_path(const std::string& path);
    const TextureRef& texture() const { return tex_; }

    // Shows frame `frame` of a named sheet through Assets.
    void set_sheet(const std::string& sheet, int frame);
    const std::string& sheet() const { return sheet_; }

    // Frame within the texture's hframes x vframes grid (or of the sheet).
    int frame() const { return frame_; }
    void set_frame(int f);
    int hframes = 1, vframes = 1;

    bool centered = true;
    Vec2 offset;
    bool flip_h = false, flip_v = false;
    // Draw at this size instead of the picture's own.
    std::optional<Vec2> size;

    // The rectangle drawn, in local coordinates.
    Rect2 rect() const;
    void draw(Renderer& r) override;

private:
    std::optional<Rect2> region() const;
    TextureRef tex_;
    std::string sheet_;
    int frame_ = 0;
};

}  // namespace eng
