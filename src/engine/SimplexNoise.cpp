/*
 * Shuffles 256 byte values by seed, hashes the three corners of the triangle around a point
 * through that table to pick gradients, and adds their fading ramps into one octave. The fractal
 * sum samples that octave at frequencies scaled by lacunarity and divides by the total amplitude.
 * Sampling only reads the table; seeding is what fills it.
 */
#include "engine/SimplexNoise.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/Random.h"

namespace eng {

namespace {
constexpr double kGrad[8][2] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}};
constexpr double F2 = 0.36602540378443864676;  // (sqrt(3) - 1) / 2
constexpr double G2 = 0.21132486540518711775;  // (3 - sqrt(3)) / 6
}  // namespace

void SimplexNoise::set_seed(int64_t seed) {
    seed_ = seed;
    std::array<uint8_t, 256> p;
    std::iota(p.begin(), p.end(), 0);
    RandomGen gen(static_cast<uint64_t>(seed));
    // Swaps from the end down; the field a seed gives depends on the order and ranges of these
    // draws.
    for (size_t i = p.size(); i > 1; --i) std::swap(p[i - 1], p[static_cast<size_t>(gen.range(0, int64_t(i) - 1))]);
    // Stored twice so that lookups need no wrapping: the largest index in raw() is 255 + 1 + 255 =
    // 511.
    for (size_t i = 0; i < 512; ++i) perm_[i] = p[i & 255];
}

double SimplexNoise::raw(double xin, double yin) const {
    double s = (xin + yin) * F2;
    double i = std::floor(xin + s), j = std::floor(yin + s);
    double t = (i + j) * G2;
    double x0 = xin - (i - t), y0 = yin - (j - t);
    // The middle corner tells which half of the skewed cell holds the point: (1, 0) when x0 is
    // larger, otherwise (0, 1), ties included.
    int i1 = x0 > y0 ? 1 : 0, j1 = x0 > y0 ? 0 : 1;
    double x1 = x0 - i1 + G2, y1 = y0 - j1 + G2;
    double x2 = x0 - 1.0 + 2.0 * G2, y2 = y0 - 1.0 + 2.0 * G2;
    // Masking also wraps negative cells, so -1 becomes 255, and the pattern repeats every 256
    // cells.
    int ii = static_cast<int>(static_cast<int64_t>(i) & 255), jj = static_cast<int>(static_cast<int64_t>(j) & 255);
    auto corner = [&](double x, double y, int gi) {
        double tt = 0.5 - x * x - y * y;
        // Needed before the squaring, which would turn a negative falloff positive and let distant
        // corners count.
        if (tt < 0) return 0.0;
        tt *= tt;
        return tt * tt * (kGrad[gi][0] * x + kGrad[gi][1] * y);
    };
    double n = corner(x0, y0, perm_[ii + perm_[jj]] & 7) + corner(x1, y1, perm_[ii + i1 + perm_[jj + j1]] & 7) +
               corner(x2, y2, perm_[ii + 1 + perm_[jj + 1]] & 7);
    // 70 brings the extremes of this gradient set near ±1; the clamp makes the bound a promise.
    return std::clamp(70.0 * n, -1.0, 1.0);
}

double SimplexNoise::noise(double x, double y) const {
    double sum = 0, amp = 1, norm = 0, f = frequency;
    // Zero or negative octaves still sample one.
    int n = std::max(1, octaves);
    for (int o = 0; o < n; ++o) {
        // Shift each octave so their lattices do not line up at the origin.
        sum += amp * raw(x * f + o * 31.7, y * f + o * 17.3);
        norm += amp;
        amp *= gain;
        f *= lacunarity;
    }
    // A negative gain can cancel the amplitudes: -1 over two octaves sums to 0, and the result is
    // then 0.
    return norm > 0 ? std::clamp(sum / norm, -1.0, 1.0) : 0.0;
}

}  // namespace eng
