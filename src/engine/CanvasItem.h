// CanvasItem: a node that draws. It has a position, pivot, scale, rotation,
// z-index, modulate (passed to children) and self-modulate (itself only), and
// can be hidden, which hides its subtree. Sprites, tile maps and every GUI
// Control derive from it; the draw pass (CanvasDraw) calls draw() on each
// visible item with the renderer already set to the item's transform.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/Transform2D.h"

namespace eng {

class Renderer;

class CanvasItem : public Node {
public:
    static constexpr Kind kKind = kCanvasItem;
    explicit CanvasItem(std::string name = "CanvasItem");
    ~CanvasItem() override;

    Vec2 position() const { return position_; }
    virtual void set_position(Vec2 p) { position_ = p; }
    Vec2 pivot() const { return pivot_; }
    void set_pivot(Vec2 p) { pivot_ = p; }
    Vec2 scale() const { return scale_; }
    void set_scale(Vec2 s) { scale_ = s; }
    float rotation() const { return rotation_; }  // radians, clockwise on screen
    void set_rotation(float r) { rotation_ = r; }

    // Drawn after lower z, then in tree order; by default relative to the parent's z.
    int z_index() const { return z_index_; }
    void set_z_index(int z) { z_index_ = z; }
    bool z_as_relative = true;

    Color modulate;       // multiplies this item and its children
    Color self_modulate;  // multiplies this item only

    bool visible() const { return visible_; }
    virtual void set_visible(bool v) { visible_ = v; }
    // Hidden when this or any canvas item above it is hidden.
    bool visible_in_tree() const;

    // The transform from local space to the parent's space.
    virtual Transform2D local_transform() const { return Transform2D::make(position_, scale_, rotation_, pivot_); }
    // Local to the space of the enclosing layer (parents only, no camera).
    Transform2D world_transform() const;
    // Local to design (screen) space, through parents, layers and the camera.
    Transform2D global_transform() const;
    Vec2 to_global(Vec2 local) const { return global_transform().apply(local); }
    Vec2 to_local(Vec2 global) const { return global_transform().inverse().apply(global); }

    // Draws the item itself, in local coordinates. The default runs draw_fn.
    virtual void draw(Renderer& r);
    // For items whose drawing is a closure (tests, one-off decorations).
    std::function<void(Renderer&)> draw_fn;
    // When set, children are clipped to this local rectangle.
    virtual std::optional<Rect2> child_clip_rect() const { return std::nullopt; }

private:
    Vec2 position_, pivot_, scale_{1, 1};
    float rotation_ = 0;
    int z_index_ = 0;
    bool visible_ = true;
};

}  // namespace eng
