// SimplexNoise: seeded 2D simplex noise with fractal octaves, for terrain
// fields such as the grid battle's moisture map. Every value lies in -1..1 and
// one seed always gives the same field.
#pragma once

#include <array>
#include <cstdint>

namespace eng {

class SimplexNoise {
public:
    explicit SimplexNoise(int64_t seed = 0) { set_seed(seed); }
    void set_seed(int64_t seed);
    int64_t seed() const { return seed_; }

    // Fractal settings; the defaults are what the board generator leaves alone.
    double frequency = 0.05;
    int octaves = 3;
    double lacunarity = 2.0;
    double gain = 0.5;

    // The fractal field at (x, y), in -1..1.
    double noise(double x, double y) const;
    // One octave of raw simplex noise, in -1..1.
    double raw(double x, double y) const;

private:
    int64_t seed_ = 0;
    std::array<uint8_t, 512> perm_{};
};

}  // namespace eng
