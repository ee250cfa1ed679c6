/*
 * Turns a camera's place, offset, zoom and limit into the mapping between the world and the design
 * view. view_center settles which point is looked at, and the scroll, the canvas transform and the
 * parallax shift build on it, so limits reach them alike. Which camera counts is a flag on each
 * one, looked up through the group.
 */
#include "engine/Camera2D.h"

#include "engine/Renderer.h"
#include "engine/SceneTree.h"

namespace eng {

Camera2D::Camera2D(std::string name) : CanvasItem(std::move(name)) {}

void Camera2D::_enter_tree() {
    CanvasItem::_enter_tree();
    add_to_group(kGroup);
    // The first camera in a tree takes over until another is made current.
    if (!current_of(tree())) current_ = true;
}

void Camera2D::_exit_tree() {
    // Cleared so a camera put back later does not return as a second current one. No successor is
    // chosen here, so current_of may then give null.
    current_ = false;
    CanvasItem::_exit_tree();
}

void Camera2D::make_current() {
    if (SceneTree* t = tree())
        for (Node* n : t->nodes_in_group(kGroup))
            if (auto* c = dynamic_cast<Camera2D*>(n)) c->current_ = false;
    current_ = true;
}

Camera2D* Camera2D::current_of(const SceneTree* tree) {
    if (!tree) return nullptr;
    for (Node* n : tree->nodes_in_group(kGroup))
        if (auto* c = dynamic_cast<Camera2D*>(n); c && c->current_ && c->is_inside_tree()) return c;
    return nullptr;
}

Vec2 Camera2D::view_center() const {
    Vec2 c = world_transform().origin() + offset;
    if (limit.size.x > 0 && limit.size.y > 0) {
        Vec2 half = Renderer::kDesignSize * 0.5f;
        half = {half.x / zoom.x, half.y / zoom.y};
        // At zoom 2 half the view is 90 wide, so a limit from 0 to 1000 holds x within 90 to 910.
        // A limit narrower than the view makes lo exceed hi, which std::clamp does not allow; the
        // view then centres on the limit.
        auto clampf = [](float v, float lo, float hi) { return lo > hi ? (lo + hi) / 2 : std::clamp(v, lo, hi); };
        c.x = clampf(c.x, limit.pos.x + half.x, limit.end().x - half.x);
        c.y = clampf(c.y, limit.pos.y + half.y, limit.end().y - half.y);
    }
    return c;
}

Vec2 Camera2D::scroll() const {
    Vec2 half = Renderer::kDesignSize * 0.5f;
    return view_center() - Vec2{half.x / zoom.x, half.y / zoom.y};
}

void Camera2D::set_scroll(Vec2 top_left) {
    // Position is in the parent's space; the scroll is in world space.
    Vec2 half = Renderer::kDesignSize * 0.5f;
    Vec2 centre = top_left + Vec2{half.x / zoom.x, half.y / zoom.y} - offset;
    // Taking the camera's own transform back out leaves just that of its parents.
    Transform2D parent_world = world_transform() * local_transform().inverse();
    set_position(parent_world.inverse().apply(centre));
}

Transform2D Camera2D::canvas_transform() const {
    return Transform2D::translation(Renderer::kDesignSize * 0.5f) * Transform2D::scaling(zoom) *
           Transform2D::translation(Vec2{} - view_center());
}

Transform2D Parallax::local_transform() const {
    Transform2D base = CanvasItem::local_transform();
    Camera2D* cam = Camera2D::current_of(tree());
    if (!cam) return base;
    // Undo part of the camera's movement.
    Vec2 moved = cam->view_center() - Renderer::kDesignSize * 0.5f;
    // With motion_scale 0.5, zoom 1 and the view 200 right of the design centre, the backdrop
    // shifts 100 right in the world and so slides only 100 left on screen.
    Vec2 shift{moved.x * (1 - motion_scale.x), moved.y * (1 - motion_scale.y)};
    return Transform2D::translation(shift) * base;
}

}  // namespace eng
