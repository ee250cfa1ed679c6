// Body2D: a simple falling body for the mini-games (things dropping into a
// basket): velocity, gravity, an optional floor it lands on, and a box that
// catch areas test against. No physics library: bodies do not collide with
// each other. Bodies can spin and keep inside side walls. CatchArea (CatchArea.h) reports bodies that enter it.
#pragma once

#include <optional>
#include <string>

#include "engine/CanvasItem.h"
#include "engine/Signal.h"

namespace eng {

class Body2D : public CanvasItem {
public:
    explicit Body2D(std::string name = "Body2D");

    Vec2 velocity;
    Vec2 gravity{0, 980};
    float gravity_scale = 1;
    float linear_damp = 0;        // velocity lost per second, as a fraction
    Vec2 size{16, 16};            // the box, centred on the position
    float angular_velocity = 0;   // spin, radians a second
    std::optional<float> floor_y; // parent-space y the box's bottom rests on
    // Side walls (parent-space x) the box stays between, like a play field's edges.
    std::optional<float> wall_left, wall_right;
    float bounce = 0;             // 0 stops dead on the floor or a wall, 1 bounces back whole
    bool frozen = false;

    // The box in the enclosing layer's space (what catch areas compare).
    Rect2 world_box() const;
    bool on_floor() const { return on_floor_; }

    Signal<> landed;

    static constexpr const char* kGroup = "_bodies";

protected:
    void _enter_tree() override;
    void _process(double dt) override;

private:
    bool on_floor_ = false;
};

}  // namespace eng
