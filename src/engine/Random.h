// Random: seedable generators with our own mapping to ranges, so a seeded
// sequence is the same on every standard library. Random::game() is the one
// game-wide generator (seed, draw, reseed); RandomGen objects are separate
// generators for tables that draw from their own seed.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace eng {

class RandomGen {
public:
    explicit RandomGen(uint64_t seed = 0x853c49e6748fea9bULL) { seed_with(seed); }
    void seed_with(uint64_t seed);
    uint64_t seed() const { return seed_; }
    // Where the sequence stands: it moves with every draw.
    uint64_t position() const { return state_; }
    uint32_t next_u32();
    // Whole number in [lo, hi], both included; lo when hi < lo.
    int64_t range(int64_t lo, int64_t hi);
    // Real in [lo, hi).
    double range_f(double lo, double hi);
    double unit() { return range_f(0.0, 1.0); }
    bool chance(double p) { return unit() < p; }
    // Fisher-Yates over anything indexable (std::vector, Array).
    template <class C>
    void shuffle(C& v) {
        using std::swap;
        for (size_t i = v.size(); i > 1; --i) swap(v[i - 1], v[static_cast<size_t>(range(0, static_cast<int64_t>(i) - 1))]);
    }
    // An index in [0, n); 0 when n is 0 (check emptiness before using it).
    size_t pick_index(size_t n) { return n == 0 ? 0 : static_cast<size_t>(range(0, static_cast<int64_t>(n) - 1)); }
    // A uniformly drawn element, or null for an empty container (no draw is made then).
    template <class C>
    auto pick(C& c) -> decltype(&c[0]) {
        if (c.size() == 0) return nullptr;
        return &c[pick_index(c.size())];
    }

private:
    uint64_t seed_ = 0;
    uint64_t state_ = 0;
    uint64_t inc_ = 0;
};

class Random {
public:
    // The game-wide generator.
    static RandomGen& game();
    // Reseeds the game generator from entropy (the source can be replaced in tests).
    static void randomize();
    static void set_entropy_source(std::function<uint64_t()> source);
    // A fresh seed from the same source, for generators of their own.
    static uint64_t entropy();
};

// A fixed, non-negative 32-bit hash of a text (FNV-1a, top bit cleared).
uint32_t string_hash(const std::string& s);

}  // namespace eng
