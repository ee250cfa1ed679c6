/*
 * Moves falling bodies one step a frame and works out which of them overlap a catch area. Bodies
 * join a shared group on entering the tree, and an area finds them through it. Movement happens in
 * _process, while the overlap test is deferred and compares its new list with the last one to emit
 * exits and entries.
 */
#include "engine/Body2D.h"

#include <algorithm>
#include <cmath>

#include "engine/CatchArea.h"
#include "engine/SceneTree.h"

namespace eng {

Body2D::Body2D(std::string name) : CanvasItem(std::move(name)) {}

void Body2D::_enter_tree() {
    CanvasItem::_enter_tree();
    add_to_group(kGroup);
}

Rect2 Body2D::world_box() const {
    Transform2D t = world_transform();
    return t.apply(Rect2(Vec2{} - size * 0.5f, size));
}

void Body2D::_process(double dt) {
    if (frozen || dt <= 0) return;
    float fdt = float(dt);
    velocity += gravity * (gravity_scale * fdt);
    // The lower bound of 0 keeps a strong damp or a long frame from reversing the velocity: damp
    // 0.5 over 0.1 s leaves 95%, damp 20 leaves nothing.
    if (linear_damp > 0) velocity = velocity * std::max(0.f, 1 - linear_damp * fdt);
    Vec2 p = position() + velocity * fdt;
    set_rotation(rotation() + angular_velocity * fdt);
    float half_w = size.x * 0.5f;
    if (wall_left && p.x - half_w < *wall_left) {
        p.x = *wall_left + half_w;
        if (velocity.x < 0) velocity.x = -velocity.x * bounce;
    }
    if (wall_right && p.x + half_w > *wall_right) {
        p.x = *wall_right - half_w;
        if (velocity.x > 0) velocity.x = -velocity.x * bounce;
    }
    bool was = on_floor_;
    on_floor_ = false;
    if (floor_y && p.y + size.y * 0.5f >= *floor_y) {
        p.y = *floor_y - size.y * 0.5f;
        if (velocity.y > 0) velocity.y = -velocity.y * bounce;
        // A rebound slower than 1 unit a second counts as rest. Only then is on_floor_ set, so
        // after a real bounce landed fires again at the next contact.
        if (std::abs(velocity.y) < 1) velocity.y = 0;
        on_floor_ = velocity.y == 0;
        set_position(p);
        if (!was) landed.emit();
        return;
    }
    set_position(p);
}

Rect2 CatchArea::world_area() const { return world_transform().apply(area); }

bool CatchArea::overlaps(const Body2D& b) const { return world_area().intersects(b.world_box()); }

std::vector<Body2D*> CatchArea::inside() const {
    std::vector<Body2D*> out;
    for (const Held& h : inside_)
        if (!h.life.expired()) out.push_back(h.body);
    return out;
}

void CatchArea::_process(double) {
    // Look after every body has moved this frame, whatever the tree order.
    if (SceneTree* t = tree())
        t->call_deferred([this, life = std::weak_ptr<void>(life())] {
            // The area may be freed before the deferred call runs, so its life is tested before
            // any member is touched.
            if (!life.expired()) check();
        });
}

void CatchArea::check() {
    SceneTree* t = tree();
    if (!t || !monitoring) return;
    std::vector<Held> now;
    for (Node* n : t->nodes_in_group(Body2D::kGroup))
        if (auto* b = dynamic_cast<Body2D*>(n); b && b->visible_in_tree() && overlaps(*b)) now.push_back({b, b->life()});
    std::vector<Held> before = std::move(inside_);
    // Stored before any signal goes out, so a handler that calls inside() gets the new list; the
    // loops below run over local lists.
    inside_ = now;
    auto has = [](const std::vector<Held>& v, Body2D* b) {
        return std::any_of(v.begin(), v.end(), [b](const Held& h) { return h.body == b && !h.life.expired(); });
    };
    // Leaving first, so a handler that frees a body on entry sees a clean list.
    for (const Held& h : before)
        if (!h.life.expired() && !has(now, h.body)) body_exited.emit(h.body);
    for (const Held& h : now)
        if (!h.life.expired() && !has(before, h.body)) body_entered.emit(h.body);
}

void CatchArea::_exit_tree() {
    inside_.clear();
    CanvasItem::_exit_tree();
}

}  // namespace eng
