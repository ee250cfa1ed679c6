// HeadlessRenderer: draws nothing and remembers every call, in design
// coordinates after the transform and modulate stacks, so tests can check
// what a screen drew (texts, rectangles, textures, clipping) without a window.
// With record off it only counts calls, for benchmarks.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Renderer.h"

namespace eng {

struct DrawCommand {
    enum class Kind { FillRect, Outline, Line, Polygon, Texture, Text };
    Kind kind = Kind::FillRect;
    Rect2 bounds;                 // design-space box of what was drawn
    Color color;                  // after modulate (the tint for textures)
    Transform2D xf;               // the transform in force
    std::optional<Rect2> clip;    // the clip in force
    TextureRef texture;
    std::optional<Rect2> src;
    std::string text;             // UTF-8, for text runs
    int font_size = 0;
    float line_width = 0;         // outlines and lines
    bool target = false;          // drawn into a render target, not the screen

    // Not wholly clipped away.
    bool visible() const;
};

class HeadlessRenderer : public Renderer {
public:
    explicit HeadlessRenderer(Vec2 size = kDesignSize) : size_(size) {}
    bool record = true;

    Vec2 logical_size() const override;
    void begin_frame(Color clear = {0, 0, 0, 1}) override;

    void fill_rect(Rect2 r, Color c) override;
    void draw_rect(Rect2 r, Color c, float width = 1) override;
    void draw_line(Vec2 a, Vec2 b, Color c, float width = 1) override;
    void fill_polygon(std::span<const Vec2> pts, Color c) override;
    void draw_texture(const TextureRef& tex, Rect2 dest, std::optional<Rect2> src = std::nullopt,
                      Color tint = {}) override;
    void draw_text(const TextRun& run, Vec2 pos, Color c) override;
    TextureRef create_target(int w, int h) override;

    const std::vector<DrawCommand>& commands() const { return cmds_; }
    int count(DrawCommand::Kind k) const;
    // Every text drawn this frame, in order.
    std::vector<std::string> texts() const;
    // The first text command containing `part`, or null.
    const DrawCommand* find_text(const std::string& part) const;

protected:
    void target_changed(const TextureRef& target) override { target_ = target; }

private:
    DrawCommand& add(DrawCommand::Kind k, Rect2 local, Color c);
    Vec2 size_;
    TextureRef target_;
    std::vector<DrawCommand> cmds_;
};

}  // namespace eng
