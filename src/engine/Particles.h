// Particles: a simple emitter for sparks, dust and smoke puffs. Each particle
// flies from the emitter in a direction with spread, falls with gravity, and
// fades and shrinks from its start to its end colour and size over its life.
// Draws squares, or a texture when set. Seeded, so a test sees the same puffs.
#pragma once

#include <string>
#include <vector>

#include "engine/CanvasItem.h"
#include "engine/Random.h"
#include "engine/Signal.h"
#include "engine/Texture.h"

namespace eng {

class Particles : public CanvasItem {
public:
    explicit Particles(std::string name = "Particles") : CanvasItem(std::move(name)) {}

    int amount = 16;           // particles alive at once at a steady rate
    double lifetime = 1.0;     // seconds
    bool one_shot = false;     // emit `amount` once, then emit finished when all are gone
    float explosiveness = 0;   // 0 steady stream .. 1 all at once
    Vec2 direction{0, -1};
    float spread = 0.5f;       // radians either side
    float speed_min = 40, speed_max = 80;
    Vec2 gravity{0, 98};
    Color color_start{1, 1, 1, 1}, color_end{1, 1, 1, 0};
    float size_start = 4, size_end = 1;
    TextureRef texture;
    bool local_coords = true;  // particles move with the emitter

    void set_emitting(bool on);
    bool emitting() const { return emitting_; }
    // Clears the particles and starts again from the seed.
    void restart();
    void set_seed(uint64_t s) { rng_.seed_with(s), seed_ = s; }
    int alive() const { return int(parts_.size()); }

    Signal<> finished;
    void draw(Renderer& r) override;

protected:
    void _process(double dt) override;

private:
    struct P {
        Vec2 pos, vel;
        double age = 0, life = 1;
    };
    void spawn();
    std::vector<P> parts_;
    RandomGen rng_{7};
    uint64_t seed_ = 7;
    bool emitting_ = true;
    double pending_ = 0;
    int emitted_ = 0;
};

}  // namespace eng
