/*
 * Produces repeatable random numbers from a seed and maps them to ranges. Every draw goes through
 * next_u32, so the number and order of calls decide what follows. The shared game generator keeps
 * its default seed until randomize or seed_with is called.
 */
#include "engine/Random.h"

#include <chrono>
#include <random>

namespace eng {

// PCG32 (XSH RR).
void RandomGen::seed_with(uint64_t seed) {
    seed_ = seed;
    // Clearing the state makes the sequence depend on the seed alone, not on earlier draws.
    state_ = 0;
    inc_ = (seed << 1u) | 1u;
    next_u32();
    state_ += seed ^ 0x9e3779b97f4a7c15ULL;
    next_u32();
}

uint32_t RandomGen::next_u32() {
    uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + inc_;
    uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    uint32_t rot = static_cast<uint32_t>(old >> 59u);
    // With rot 0 the mask turns a shift by 32, which is undefined, into a shift by 0.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int64_t RandomGen::range(int64_t lo, int64_t hi) {
    if (hi <= lo) return lo;
    uint64_t span = static_cast<uint64_t>(hi - lo) + 1;
    if (span == 0) return lo + static_cast<int64_t>((uint64_t(next_u32()) << 32) | next_u32());
    // Rejection sampling keeps the draw uniform.
    uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
    uint64_t r;
    do {
        // A rejected pair still advances the generator.
        r = (uint64_t(next_u32()) << 32) | next_u32();
    } while (r >= limit);
    // For range(1, 6) span is 6, so remainders 0 to 5 become 1 to 6.
    return lo + static_cast<int64_t>(r % span);
}

double RandomGen::range_f(double lo, double hi) {
    uint64_t r = ((uint64_t(next_u32()) << 32) | next_u32()) >> 11;  // 53 bits
    return lo + (hi - lo) * (static_cast<double>(r) / 9007199254740992.0);
}

namespace {
std::function<uint64_t()>& entropy_source() {
    static std::function<uint64_t()> source = [] {
        std::random_device rd;
        uint64_t t = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        return (uint64_t(rd()) << 32) ^ rd() ^ t;
    };
    return source;
}
}  // namespace

RandomGen& Random::game() {
    static RandomGen gen;
    return gen;
}

void Random::randomize() { game().seed_with(entropy_source()()); }

uint64_t Random::entropy() { return entropy_source()(); }

void Random::set_entropy_source(std::function<uint64_t()> source) { entropy_source() = std::move(source); }

uint32_t string_hash(const std::string& s) {
    uint32_t h = 2166136261u;
    // Unsigned bytes give the same hash whether plain char is signed or not.
    for (unsigned char c : s) {
        h ^= c;
        h *= 16777619u;
    }
    return h & 0x7fffffffu;
}

}  // namespace eng
