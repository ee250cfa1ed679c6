/*
 * Steps, spawns and draws the particles held in parts_. Each _process step moves and ages the live
 * ones and removes the expired before it spawns, so a newborn stays at its birth place until the
 * next step. emitted_ counts the spawns of the current run and pending_ carries the unspent
 * fraction between steps.
 */
#include "engine/Particles.h"

#include <algorithm>
#include <cmath>

#include "engine/Renderer.h"

namespace eng {

void Particles::set_emitting(bool on) {
    // Only a turn from off to on starts a new count; live particles stay, unlike in restart.
    if (on && !emitting_) emitted_ = 0, pending_ = 0;
    emitting_ = on;
}

void Particles::restart() {
    parts_.clear();
    rng_.seed_with(seed_);
    emitted_ = 0;
    pending_ = 0;
    emitting_ = true;
}

void Particles::spawn() {
    P p;
    float base = std::atan2(direction.y, direction.x);
    float a = base + float(rng_.range_f(-spread, spread));
    float sp = float(rng_.range_f(speed_min, std::max(speed_min, speed_max) + 1e-6f));
    p.vel = Vec2{std::cos(a), std::sin(a)} * sp;
    // The floor keeps life above zero, since draw divides by it.
    p.life = std::max(0.01, lifetime * rng_.range_f(0.8, 1.0));
    // World positions are stored here when local_coords is off; draw turns them back with the
    // inverse transform.
    if (!local_coords) p.pos = world_transform().origin();
    parts_.push_back(p);
    ++emitted_;
}

void Particles::_process(double dt) {
    for (P& p : parts_) {
        p.age += dt;
        p.vel += gravity * float(dt);
        p.pos += p.vel * float(dt);
    }
    std::erase_if(parts_, [](const P& p) { return p.age >= p.life; });
    if (emitting_ && amount > 0 && lifetime > 0) {
        if (explosiveness >= 1 || (one_shot && explosiveness > 0.99f)) {
            while (emitted_ < amount) spawn();
        } else {
            // With amount 16, lifetime 1 and dt 1/60 this adds about 0.27, so a particle appears
            // roughly every fourth step.
            pending_ += dt * amount / lifetime;
            while (pending_ >= 1 && !(one_shot && emitted_ >= amount)) {
                pending_ -= 1;
                spawn();
            }
        }
        if (one_shot && emitted_ >= amount) emitting_ = false;
    }
    if (one_shot && !emitting_ && parts_.empty() && emitted_ > 0) {
        // Zeroing the count makes the test above fail on later steps.
        emitted_ = 0;  // once
        finished.emit();
    }
}

void Particles::draw(Renderer& r) {
    CanvasItem::draw(r);
    Transform2D undo = local_coords ? Transform2D{} : world_transform().inverse();
    for (const P& p : parts_) {
        float t = float(std::clamp(p.age / p.life, 0.0, 1.0));
        Color c = color_start.lerp(color_end, t);
        float s = size_start + (size_end - size_start) * t;
        Vec2 at = undo.apply(p.pos);
        Rect2 box{at - Vec2{s, s} * 0.5f, {s, s}};
        if (texture) r.draw_texture(texture, box, std::nullopt, c);
        else r.fill_rect(box, c);
    }
}

}  // namespace eng
