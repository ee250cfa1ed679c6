#include "world/MapTiles.h"

#include <cmath>
#include <map>
#include <string>

#include "engine/Assets.h"
#include "engine/FogDrift.h"
#include "engine/Service.h"
#include "world/MapView.h"

using eng::Color;
using eng::Image;

namespace {
// The tiles are drawn in a 48-unit cell, and made at twice that in pixels so the
// map stays sharp on a window up to twice the design size (a larger picture is
// only ever shrunk, never blown up into a blur).
constexpr int N = 48;
constexpr int S = 2;
constexpr int P = N * S;  // pixels a side

// A pixel of the 48-unit cell, as the S by S block it covers.
void 点(Image& img, int x, int y, Color c) {
    for (int dy = 0; dy < S; ++dy)
        for (int dx = 0; dx < S; ++dx) img.set_pixel(x * S + dx, y * S + dy, c);
}

uint32_t hash(int x, int y, int s) {
    uint32_t h = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u ^ static_cast<uint32_t>(s) * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    return h ^ (h >> 15);
}

eng::TextureRef 帧或空(const char* 路径, int 帧) {
    if (!eng::Assets->has_file(路径)) return nullptr;
    eng::Assets->define_sheet(路径, eng::SheetDef{路径, N, N, 0});
    return eng::Assets->frame(路径, 帧);
}

// Shapes in cell units, filled at the picture's own pixels.
void 圆(Image& img, float cx, float cy, float r, Color c) {
    for (int y = 0; y < P; ++y)
        for (int x = 0; x < P; ++x) {
            const float dx = (x + 0.5f) / S - cx, dy = (y + 0.5f) / S - cy;
            if (dx * dx + dy * dy <= r * r) img.set_pixel(x, y, c);
        }
}

void 三角(Image& img, float cx, float top, float half, float bottom, Color c, Color tip) {
    for (int y = static_cast<int>(top * S); y < static_cast<int>(bottom * S) && y < P; ++y) {
        const float t = ((y + 0.5f) / S - top) / (bottom - top);
        const float w = half * t;
        for (int x = static_cast<int>((cx - w) * S); x <= static_cast<int>((cx + w) * S); ++x)
            if (x >= 0 && x < P) img.set_pixel(x, y, t < 0.3f ? tip : c);
    }
}

Image 覆盖图(int tile) {
    Image img(P, P, {0, 0, 0, 0});
    switch (tile) {
        case 0:  // scattered trees
            for (auto [x, y] : {std::pair{12.f, 14.f}, {32.f, 20.f}, {20.f, 34.f}}) {
                圆(img, x, y, 6, {0.22f, 0.42f, 0.2f, 0.9f});
                圆(img, x - 1.5f, y - 1.5f, 3, {0.35f, 0.55f, 0.28f, 0.9f});
            }
            break;
        case 1:  // dense canopy
            for (int i = 0; i < 9; ++i)
                圆(img, 8.f + (i % 3) * 15.f + (i / 3 % 2) * 5.f, 9.f + (i / 3) * 14.f, 7, {0.12f, 0.28f, 0.16f, 0.92f});
            break;
        case 2:  // peaks
            三角(img, 18, 8, 13, 40, {0.42f, 0.44f, 0.47f, 0.95f}, {0.92f, 0.93f, 0.95f, 1});
            三角(img, 33, 16, 10, 42, {0.36f, 0.38f, 0.41f, 0.95f}, {0.85f, 0.86f, 0.9f, 1});
            break;
        case 3:  // rocky outcrops
            圆(img, 16, 30, 7, {0.45f, 0.43f, 0.4f, 0.9f});
            圆(img, 31, 22, 5, {0.5f, 0.48f, 0.45f, 0.9f});
            break;
        case 4:  // cacti
            for (int cx : {14, 33})
                for (int y = 14; y < 38; ++y)
                    for (int x = cx - 2; x <= cx + 2; ++x) 点(img, x, y, {0.25f, 0.5f, 0.25f, 0.95f});
            break;
        case 5:  // dunes
            for (int y = 0; y < N; ++y)
                for (int x = 0; x < N; ++x)
                    if (std::fabs(std::sin((x + y * 0.6f) / 7.0f) * 6 - (y % 16 - 8)) < 1.0f)
                        点(img, x, y, {0.86f, 0.76f, 0.55f, 0.8f});
            break;
        case 6:  // reeds
            for (int i = 0; i < 8; ++i) {
                const int x = 5 + i * 5 + static_cast<int>(hash(i, 0, 6) % 3);
                for (int y = 18 + static_cast<int>(hash(i, 1, 6) % 10); y < 44; ++y) 点(img, x, y, {0.2f, 0.35f, 0.18f, 0.9f});
            }
            break;
        case 7:  // dry brush
            for (int i = 0; i < 10; ++i)
                圆(img, 4.f + static_cast<float>(hash(i, 2, 7) % 40), 4.f + static_cast<float>(hash(i, 3, 7) % 40), 2.2f,
                   {0.5f, 0.42f, 0.28f, 0.85f});
            break;
        case 8:  // salt crust
            for (int i = 0; i < 40; ++i)
                点(img, static_cast<int>(hash(i, 4, 8) % N), static_cast<int>(hash(i, 5, 8) % N), {0.97f, 0.97f, 0.95f, 0.9f});
            break;
        case 9:  // waves
            for (int row = 0; row < 3; ++row)
                for (int x = 6; x < 42; ++x) {
                    const int y = 10 + row * 13 + static_cast<int>(std::round(std::sin(x / 3.0) * 2));
                    点(img, x, y, {0.75f, 0.82f, 0.95f, 0.7f});
                }
            break;
        default: break;
    }
    return img;
}

// The terrain code a tile number stands for when it is drawn as a colour.
int 图块地形(int tile) {
    switch (tile) {
        case 1: return 0;
        case 2: return 3;
        case 3: return 6;
        case 4: return 7;
        case 60: return 8;
        case 61: return 9;
        default: return 2;
    }
}

// Fresh with the other services, so no picture outlives the renderer that uploaded it.
struct 瓦片表 {
    std::map<int, eng::TextureRef> c[3];
    eng::TextureRef 云;
};
eng::Service<瓦片表> 瓦片缓存;

std::map<int, eng::TextureRef>& 缓存(int kind) { return 瓦片缓存->c[kind]; }
}  // namespace

namespace 地图瓦片 {
eng::TextureRef 地形(int 图块) {
    auto& c = 缓存(0)[图块];
    if (c) return c;
    if ((c = 帧或空("gfx/map/terrain.png", 图块))) return c;
    const Color base = New_Map::地形颜色(图块地形(图块));
    Image img(P, P, base);
    // A faint grain so large plains do not look like a flat sheet.
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            const float g = (static_cast<float>(hash(x, y, 图块) % 100) / 100.f - 0.5f) * 0.06f;
            点(img, x, y, {std::clamp(base.r + g, 0.f, 1.f), std::clamp(base.g + g, 0.f, 1.f),
                           std::clamp(base.b + g, 0.f, 1.f), 1});
        }
    return c = eng::Texture::from_image(std::move(img), "map_terrain_" + std::to_string(图块));
}

eng::TextureRef 覆盖(int 图块) {
    auto& c = 缓存(1)[图块];
    if (c) return c;
    if ((c = 帧或空("gfx/map/overlay.png", 图块))) return c;
    return c = eng::Texture::from_image(覆盖图(图块), "map_overlay_" + std::to_string(图块));
}

eng::TextureRef 阴影() {
    auto& c = 缓存(2)[0];
    if (c) return c;
    if ((c = 帧或空("gfx/map/shadow.png", 0))) return c;
    Image img(P, P, {0.11f, 0.12f, 0.16f, 1});
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x)
            if (hash(x, y, 99) % 23 == 0) 点(img, x, y, {0.16f, 0.17f, 0.22f, 1});
    return c = eng::Texture::from_image(std::move(img), "map_shadow");
}

eng::TextureRef 云() {
    eng::TextureRef& t = 瓦片缓存->云;
    if (!t) t = eng::Texture::from_image(eng::FogDrift::make_cloud(256, 20260), "map_cloud");
    return t;
}
}  // namespace 地图瓦片
