// Renderer: the drawing interface every canvas item and control draws
// through, in design coordinates (a 360 x 640 portrait view). It keeps three
// stacks (transform, clip rectangle, modulate colour) and the concrete
// renderers map design space to pixels. SdlRenderer draws to the window or
// off-screen; HeadlessRenderer records the calls for tests.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/Texture.h"
#include "engine/Transform2D.h"

namespace eng {

struct TextRun;

// Border widths of a nine-patch picture, in its own pixels.
struct Margins {
    float left = 0, top = 0, right = 0, bottom = 0;
};

class Renderer {
public:
    static constexpr Vec2 kDesignSize{360, 640};

    virtual ~Renderer() = default;

    // The design-space size being drawn (the target's size while one is set).
    virtual Vec2 logical_size() const { return kDesignSize; }
    // Device pixels per design pixel; text is rasterised at this scale.
    virtual float pixel_scale() const { return 1.0f; }

    virtual void begin_frame(Color clear = {0, 0, 0, 1});
    virtual void end_frame() {}
    // Draw calls issued since begin_frame.
    int draw_calls() const { return draw_calls_; }

    // Transform stack: each push is composed with the current transform.
    void push_transform(const Transform2D& t);
    void push_transform(Vec2 translate, Vec2 scale = {1, 1}, float rotation = 0, Vec2 pivot = {}) {
        push_transform(Transform2D::make(translate, scale, rotation, pivot));
    }
    void pop_transform();
    const Transform2D& transform() const { return xf_.back(); }

    // Clip stack: a local rectangle under the current transform (its
    // axis-aligned box), intersected with the clip already in force.
    void push_clip(Rect2 local);
    void pop_clip();
    std::optional<Rect2> clip() const { return clip_.empty() ? std::nullopt : std::optional(clip_.back()); }

    // Modulate stack: every colour drawn is multiplied by the product.
    void push_modulate(Color c);
    void pop_modulate();
    Color modulate() const { return mod_.back(); }

    // Shapes, in local coordinates.
    virtual void fill_rect(Rect2 r, Color c) = 0;
    virtual void draw_rect(Rect2 r, Color c, float width = 1);
    virtual void draw_line(Vec2 a, Vec2 b, Color c, float width = 1) = 0;
    virtual void draw_polyline(std::span<const Vec2> pts, Color c, float width = 1, bool closed = false);
    // A filled convex polygon.
    virtual void fill_polygon(std::span<const Vec2> pts, Color c) = 0;

    // A whole texture or its `src` rectangle (texture pixels) into `dest`, tinted.
    virtual void draw_texture(const TextureRef& tex, Rect2 dest, std::optional<Rect2> src = std::nullopt,
                              Color tint = {}) = 0;
    void draw_texture_at(const TextureRef& tex, Vec2 pos, Color tint = {});
    // Corners kept, edges and centre stretched.
    void draw_nine_patch(const TextureRef& tex, Rect2 dest, Margins m, Color tint = {}, bool draw_center = true);

    // A laid-out run of text; `pos` is the top-left of the run's line box.
    virtual void draw_text(const TextRun& run, Vec2 pos, Color c) = 0;
    // One line of text in the game font (measured and laid out here).
    void draw_string(std::string_view utf8, Vec2 pos, int size, Color c, bool bold = false);

    // An RGBA image as a texture (uploaded on first draw).
    TextureRef create_texture(Image img, std::string name = {}) { return Texture::from_image(std::move(img), std::move(name)); }
    // Render to texture: a target of w x h design pixels; drawing goes there
    // between push_target and pop_target, with fresh transform and clip stacks.
    virtual TextureRef create_target(int w, int h) = 0;
    void push_target(const TextureRef& target);
    void pop_target();

protected:
    // The target in force (null: the screen). Implementations switch here.
    virtual void target_changed(const TextureRef& target) = 0;
    // Colour after the modulate stack.
    Color final_color(Color c) const { return c * mod_.back(); }
    void count_call() { ++draw_calls_; }

private:
    struct Saved {
        TextureRef target;
        std::vector<Transform2D> xf;
        std::vector<Rect2> clip;
    };
    std::vector<Transform2D> xf_ = std::vector<Transform2D>(1);
    std::vector<Rect2> clip_;
    std::vector<Color> mod_ = std::vector<Color>(1);
    std::vector<Saved> targets_;
    int draw_calls_ = 0;
};

}  // namespace eng
