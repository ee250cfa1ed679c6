/*
 * Keeps tile numbers per layer and fog amounts per cell in row-by-row arrays over one grid, and
 * draws the part in view. Drawing first narrows the grid to a visible range, then paints the
 * layers in order, finding each tile's texture through the layer's cache, and lays the fog on top.
 * Indexing itself checks nothing, so cells are either tested against the grid or taken from the
 * clamped range.
 */
#include "engine/TileMap.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "engine/Assets.h"
#include "engine/Renderer.h"

namespace eng {

TileMap::TileMap(int columns, int rows, Vec2 cell_size, std::string name)
    : CanvasItem(std::move(name)), cols_(std::max(1, columns)), rows_(std::max(1, rows)), cell_(cell_size) {
    fog_.assign(size_t(cols_) * rows_, 0.f);
}

int TileMap::add_layer(const std::string& name, const std::string& sheet) {
    Layer l;
    l.name = name;
    l.sheet = sheet;
    l.tiles.assign(size_t(cols_) * rows_, -1);
    layers_.push_back(std::move(l));
    return int(layers_.size()) - 1;
}

int TileMap::layer_index(const std::string& name) const {
    for (size_t i = 0; i < layers_.size(); ++i)
        if (layers_[i].name == name) return int(i);
    return -1;
}

void TileMap::set_cell(int layer, CellPos c, int tile) {
    // The column needs its own check: with 48 columns, (48, 0) would land on index 48, which is
    // cell (0, 1).
    if (layer < 0 || layer >= int(layers_.size()) || !in_bounds(c)) {
        spdlog::warn("tilemap {}: no cell ({}, {}) on layer {}", name(), c.x, c.y, layer);
        return;
    }
    layers_[size_t(layer)].tiles[idx(c)] = tile;
}

int TileMap::cell(int layer, CellPos c) const {
    if (layer < 0 || layer >= int(layers_.size()) || !in_bounds(c)) return -1;
    return layers_[size_t(layer)].tiles[idx(c)];
}

void TileMap::fill(int layer, int tile) {
    if (layer >= 0 && layer < int(layers_.size())) std::fill(layers_[size_t(layer)].tiles.begin(), layers_[size_t(layer)].tiles.end(), tile);
}

void TileMap::set_layer_visible(int layer, bool v) {
    if (layer >= 0 && layer < int(layers_.size())) layers_[size_t(layer)].visible = v;
}

void TileMap::set_layer_modulate(int layer, Color c) {
    if (layer >= 0 && layer < int(layers_.size())) layers_[size_t(layer)].modulate = c;
}

void TileMap::set_fog(CellPos c, float amount) {
    if (in_bounds(c)) fog_[idx(c)] = std::clamp(amount, 0.f, 1.f);
}

// Outside the map counts as fully hidden.
float TileMap::fog(CellPos c) const { return in_bounds(c) ? fog_[idx(c)] : 1.f; }

void TileMap::fill_fog(float amount) { std::fill(fog_.begin(), fog_.end(), std::clamp(amount, 0.f, 1.f)); }

CellPos TileMap::cell_at(Vec2 local) const {
    // Floor, not truncation: with cells 64 wide, x = -10 gives column -1 rather than 0. The result
    // may lie outside the map.
    return {int(std::floor(local.x / cell_.x)), int(std::floor(local.y / cell_.y))};
}

CellRange TileMap::visible_cells(const Renderer& r) const {
    // The screen (or clip) rectangle brought back into map space.
    Rect2 view{{}, r.logical_size()};
    if (auto c = r.clip()) view = view.intersection(*c);
    if (view.size.x <= 0 || view.size.y <= 0) return {};
    Rect2 local = r.transform().inverse().apply(view);
    CellRange out;
    // Floor at the start and ceil at the end take in partly seen cells: x from 100 to 300 with
    // 64-wide cells gives columns 1 to 4. Clamping keeps the range valid for indexing.
    out.x0 = std::clamp(int(std::floor(local.pos.x / cell_.x)), 0, cols_);
    out.y0 = std::clamp(int(std::floor(local.pos.y / cell_.y)), 0, rows_);
    out.x1 = std::clamp(int(std::ceil(local.end().x / cell_.x)), 0, cols_);
    out.y1 = std::clamp(int(std::ceil(local.end().y / cell_.y)), 0, rows_);
    return out;
}

const TextureRef& TileMap::tile_texture(Layer& l, int li, int tile) {
    // The caller has already skipped negative tiles. The returned reference points into the cache,
    // so it holds only until the next resize.
    if (size_t(tile) >= l.cache.size()) l.cache.resize(size_t(tile) + 1);
    TextureRef& t = l.cache[size_t(tile)];
    // A null result is asked for again on the next draw; a found texture stays, even if
    // tile_source changes later.
    if (!t) t = tile_source ? tile_source(li, tile) : Assets->frame(l.sheet, tile);
    return t;
}

void TileMap::draw(Renderer& r) {
    CanvasItem::draw(r);
    CellRange vis = visible_cells(r);
    last_cells_ = vis.count();
    if (last_cells_ == 0) return;
    for (size_t li = 0; li < layers_.size(); ++li) {
        Layer& l = layers_[li];
        if (!l.visible) continue;
        r.push_modulate(l.modulate);
        for (int y = vis.y0; y < vis.y1; ++y)
            for (int x = vis.x0; x < vis.x1; ++x) {
                int tile = l.tiles[idx({x, y})];
                if (tile < 0) continue;
                if (const TextureRef& t = tile_texture(l, int(li), tile))
                    r.draw_texture(t, {cell_origin({x, y}), cell_});
            }
        r.pop_modulate();
    }
    if (!fog_enabled) return;
    // Each fogged cell breathes on its own phase so the veil seems to drift.
    for (int y = vis.y0; y < vis.y1; ++y)
        for (int x = vis.x0; x < vis.x1; ++x) {
            float f = fog_[idx({x, y})];
            if (f <= 0) continue;
            // The cell's position gives a fixed offset from 0 to 6.27, nearly a whole sine turn,
            // so neighbours differ but each stays steady between frames.
            float phase = float(fog_time_ * fog_speed) + float((x * 73856093u ^ y * 19349663u) % 628) / 100.f;
            // Thick fog breathes less, so hidden cells stay hidden.
            float a = f * (1 - fog_breath * (1 - 0.5f * f) * 0.5f * (1 + std::sin(phase)));
            // With fog_breath at 0.12, full fog varies between 0.94 and 1, and half fog between
            // 0.455 and 0.5.
            Color c = fog_color;
            c.a *= a;
            r.fill_rect({cell_origin({x, y}), cell_}, c);
        }
}

}  // namespace eng
