/*
 * Paints the board in three stacked controls of one size, 384 pixels a side, so that a cell's
 * corner is its column and row times 48 in each of them. The terrain layer reads the battlefield
 * anew on each draw, while the reach and aiming layers draw public fields that their owner sets
 * beforehand. All three ignore the mouse. Where a sheet yields no real tile, the terrain layer
 * falls back to flat colours.
 */
#include "grid_battle/BoardView.h"

#include "engine/Assets.h"
#include "engine/Renderer.h"

namespace 网格 {

namespace {

constexpr float W = 格宽;

// The stand-in colours while no tile art is packaged.
eng::Color 地形色(int 编号) {
    switch (编号) {
        case 地块代号::草地: return eng::Color::rgb8(86, 122, 62);
        case 地块代号::土地: return eng::Color::rgb8(122, 96, 66);
        case 地块代号::湖水: return eng::Color::rgb8(58, 92, 128);
        default: return eng::Color::rgb8(188, 160, 110);
    }
}

// The cast to size_t keeps the index in 0..3 for any number: 5 gives colour 1, and -1 gives colour
// 3.
eng::Color 区域色(int n) {
    static const eng::Color kinds[] = {{1.0f, 0.9f, 0.4f, 0.16f}, {0.5f, 0.8f, 1.0f, 0.16f}, {1.0f, 0.5f, 0.7f, 0.16f},
                                       {0.6f, 1.0f, 0.6f, 0.16f}};
    return kinds[static_cast<size_t>(n) % 4];
}

// A tile of a sheet, or null while the sheet is a placeholder.
eng::TextureRef 图块(const char* sheet, int n) {
    eng::TextureRef t = eng::Assets->frame(sheet, n);
    return eng::AssetLibrary::is_placeholder(t) ? nullptr : t;
}

}  // namespace

// Only a reference to the battlefield is kept, so 场 has to outlive this control.
棋盘画面::棋盘画面(const 战场& 场) : eng::Control("地块"), 场_(场) {
    mouse_filter = MouseFilter::Ignore;
    set_size({W * 地图大小, W * 地图大小});
}

void 棋盘画面::draw(eng::Renderer& r) {
    for (int x = 0; x < 地图大小; ++x)
        for (int y = 0; y < 地图大小; ++y) {
            const 格子& c = 场_.at({x, y});
            const eng::Rect2 cell{x * W, y * W, W, W};
            if (auto t = 图块("网格地形", c.图块)) r.draw_texture(t, cell);
            else r.fill_rect(cell, 地形色(c.编号));
            r.draw_rect(cell, {0, 0, 0, 0.12f});
            if (!c.内容) continue;
            if (auto t = 图块("网格内容", *c.内容)) {
                r.draw_texture(t, cell);
            } else if (c.障碍) {
                // Obstacle numbers 40 to 44 give shades from 0.22 to 0.38, so neighbouring kinds
                // stay distinguishable.
                const float shade = 0.22f + 0.04f * static_cast<float>(*c.内容 - 40);
                r.fill_rect({x * W + 5, y * W + 5, W - 10, W - 10}, {shade, shade, shade + 0.03f, 1});
                r.draw_rect({x * W + 5, y * W + 5, W - 10, W - 10}, {0.1f, 0.1f, 0.1f, 1}, 2);
            } else {
                // A decoration: a small tuft or stone, placed by its tile number.
                const float ox = 8.0f + static_cast<float>((*c.内容 * 7) % 26), oy = 10.0f + static_cast<float>((*c.内容 * 11) % 24);
                // Number 10 gives ox 26 and oy 24. The remainders keep both offsets at 33 or less,
                // so the 6-pixel square stays inside its cell.
                r.fill_rect({x * W + ox, y * W + oy, 6, 6}, {0.2f, 0.3f, 0.15f, 0.7f});
            }
        }
    // The marks get a second pass so that they lie over the finished terrain and contents.
    if (!显示区域) return;
    for (int x = 0; x < 地图大小; ++x)
        for (int y = 0; y < 地图大小; ++y) {
            const auto& mark = 场_.漫水数组[static_cast<size_t>(x)][static_cast<size_t>(y)];
            if (!mark) continue;
            const eng::Rect2 cell{x * W, y * W, W, W};
            if (auto t = 图块("网格区域", *mark)) r.draw_texture(t, cell);
            else r.fill_rect(cell, 区域色(*mark));
        }
}

距离画面::距离画面() : eng::Control("距离") {
    mouse_filter = MouseFilter::Ignore;
    set_size({W * 地图大小, W * 地图大小});
}

void 距离画面::draw(eng::Renderer& r) {
    // At 弹出 1 the inset is 2 pixels; at 0.3 it is 18.8, which leaves a square of 10.4 in the
    // middle of the cell.
    const float inset = (1.0f - 弹出) * W * 0.5f + 2;
    for (格 c : 点亮) {
        const eng::Rect2 cell{c.x * W + inset, c.y * W + inset, W - 2 * inset, W - 2 * inset};
        r.fill_rect(cell, {0.35f, 0.85f, 1.0f, 0.28f});
        r.draw_rect(cell, {0.55f, 0.95f, 1.0f, 0.9f}, 2);
    }
}

指针画面::指针画面() : eng::Control("指针") {
    mouse_filter = MouseFilter::Ignore;
    set_size({W * 地图大小, W * 地图大小});
}

void 指针画面::draw(eng::Renderer& r) {
    if (!有线) return;
    r.draw_line(起点, 终点, {1.0f, 0.85f, 0.3f, 0.9f}, 3);
    // A 42-pixel frame centred on the end point, which leaves 3 pixels on each side when that
    // point is a cell's centre.
    const eng::Rect2 marker{终点.x - W / 2 + 3, 终点.y - W / 2 + 3, W - 6, W - 6};
    r.draw_rect(marker, {1.0f, 0.3f, 0.2f, 1}, 3);
    r.fill_rect({终点.x - 4, 终点.y - 4, 8, 8}, {1.0f, 0.3f, 0.2f, 1});
}

}  // namespace 网格
