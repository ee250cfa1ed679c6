// TileMap: a grid of cells drawn from sheet frames, in named layers (the world
// map has terrain, overlay and fog). Only the cells that can be seen through
// the current transform and clip are drawn, so a 48 x 48 map costs what is on
// screen. The fog layer is a per-cell amount (0 clear .. 1 hidden) drawn as a
// gently drifting veil, animated while the tree processes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/CanvasItem.h"
#include "engine/Texture.h"

namespace eng {

struct CellPos {
    int x = 0, y = 0;
    bool operator==(const CellPos&) const = default;
};

// An inclusive-exclusive rectangle of cells [x0, x1) x [y0, y1).
struct CellRange {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int count() const { return std::max(0, x1 - x0) * std::max(0, y1 - y0); }
    bool operator==(const CellRange&) const = default;
};

class TileMap : public CanvasItem {
public:
    explicit TileMap(int columns = 48, int rows = 48, Vec2 cell_size = {64, 64}, std::string name = "TileMap");

    int columns() const { return cols_; }
    int rows() const { return rows_; }
    Vec2 cell_size() const { return cell_; }
    bool in_bounds(CellPos c) const { return c.x >= 0 && c.y >= 0 && c.x < cols_ && c.y < rows_; }

    // Tile layers, drawn in the order added; tiles are frames of `sheet` (-1 empty).
    int add_layer(const std::string& name, const std::string& sheet);
    int layer_index(const std::string& name) const;
    int layer_count() const { return int(layers_.size()); }
    void set_cell(int layer, CellPos c, int tile);
    int cell(int layer, CellPos c) const;
    void fill(int layer, int tile);
    void set_layer_visible(int layer, bool v);
    void set_layer_modulate(int layer, Color c);
    // Where a layer's tiles come from; the default asks Assets for the sheet frame.
    std::function<TextureRef(int layer, int tile)> tile_source;

    // Fog over the layers: 0 clear, 1 fully hidden.
    void set_fog(CellPos c, float amount);
    float fog(CellPos c) const;
    void fill_fog(float amount);
    bool fog_enabled = true;
    Color fog_color{0.05f, 0.06f, 0.08f, 1};
    double fog_speed = 0.6;     // drift, radians a second
    float fog_breath = 0.12f;   // how much the veil thins and thickens

    // Cell geometry in the map's local space.
    Vec2 cell_origin(CellPos c) const { return {c.x * cell_.x, c.y * cell_.y}; }
    Vec2 cell_center(CellPos c) const { return cell_origin(c) + cell_ * 0.5f; }
    CellPos cell_at(Vec2 local) const;

    // The cells a renderer can see with its current transform and clip.
    CellRange visible_cells(const Renderer& r) const;
    // How many cells the last draw looked at (for tests and profiling).
    int last_drawn_cells() const { return last_cells_; }

    void draw(Renderer& r) override;

protected:
    void _process(double dt) override { fog_time_ += dt; }

private:
    struct Layer {
        std::string name, sheet;
        std::vector<int> tiles;
        std::vector<TextureRef> cache;  // by tile id
        bool visible = true;
        Color modulate;
    };
    const TextureRef& tile_texture(Layer& l, int li, int tile);
    size_t idx(CellPos c) const { return size_t(c.y) * cols_ + c.x; }
    int cols_, rows_;
    Vec2 cell_;
    std::vector<Layer> layers_;
    std::vector<float> fog_;
    double fog_time_ = 0;
    int last_cells_ = 0;
};

}  // namespace eng
