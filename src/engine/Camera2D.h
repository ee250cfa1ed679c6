// Camera2D: what the scene (canvas layer 0) is seen through. The current
// camera puts its position at the centre of the design view (x 180, y 320)
// with its zoom; one camera per tree is current, and make_current switches.
// Limits keep the view inside the world (the map's edges).
#pragma once

#include <string>

#include "engine/CanvasItem.h"
#include "engine/Math.h"

namespace eng {

class SceneTree;

class Camera2D : public CanvasItem {
public:
    explicit Camera2D(std::string name = "Camera2D");

    // Becomes the tree's current camera (the others stop being current).
    void make_current();
    // Stops being the view (a full-screen window over the map); make_current brings it back.
    void clear_current() { current_ = false; }
    bool is_current() const { return current_; }
    // The tree's current camera, or null.
    static Camera2D* current_of(const SceneTree* tree);

    Vec2 zoom{1, 1};   // > 1 magnifies
    Vec2 offset;       // added to the position, in world units
    // World rectangle the view stays within; empty size means no limit.
    Rect2 limit;

    // The world point at the centre of the view, after limits.
    Vec2 view_center() const;
    // Scroll terms: the world point at the view's top-left corner.
    Vec2 scroll() const;
    void set_scroll(Vec2 top_left);
    // World to design-view transform.
    Transform2D canvas_transform() const;
    // Where a world point ends up on screen, and back.
    Vec2 world_to_screen(Vec2 w) const { return canvas_transform().apply(w); }
    Vec2 screen_to_world(Vec2 s) const { return canvas_transform().inverse().apply(s); }

    static constexpr const char* kGroup = "_cameras";

protected:
    void _enter_tree() override;
    void _exit_tree() override;

private:
    bool current_ = false;
};

// A layer of backdrop that follows the camera at a fraction of its movement
// (motion_scale 0 stays fixed on screen, 1 moves with the world).
class Parallax : public CanvasItem {
public:
    explicit Parallax(std::string name = "Parallax") : CanvasItem(std::move(name)) {}
    Vec2 motion_scale{0.5f, 0.5f};
    Transform2D local_transform() const override;
};

}  // namespace eng
