// FogDrift: a veil of cloud that drifts slowly over an area (the world map
// has two, at different speeds, above its fog shadow tiles). It repeats one
// seamless cloud picture, made here from a seed unless art is given, and
// draws only the repeats that can be seen. The low-detail mode simply hides it.
#pragma once

#include <string>

#include "engine/CanvasItem.h"
#include "engine/Texture.h"

namespace eng {

class FogDrift : public CanvasItem {
public:
    explicit FogDrift(Rect2 area = {0, 0, 360, 640}, std::string name = "FogDrift");

    Rect2 area;                 // local rectangle the veil covers
    Vec2 velocity{6, 2};        // drift, design pixels a second
    Color color{0.8f, 0.82f, 0.9f, 0.35f};
    float tile_size = 256;      // size one repeat of the picture is drawn at

    // The cloud picture; defaults to a generated one.
    void set_texture(TextureRef t) { tex_ = std::move(t); }
    const TextureRef& texture() const { return tex_; }
    Vec2 drift() const { return drift_; }
    // How many repeats the last draw put down.
    int last_tiles() const { return last_tiles_; }

    // A seamless cloud picture: white, with the cloud in its alpha.
    static Image make_cloud(int size, uint32_t seed);

    void draw(Renderer& r) override;

protected:
    void _process(double dt) override;

private:
    TextureRef tex_;
    Vec2 drift_;
    int last_tiles_ = 0;
};

}  // namespace eng
