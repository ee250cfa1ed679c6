/*
 * Builds the map editor's screen and edits an in-memory copy of the packaged map. The constructor
 * creates the cell grid, the product strip and the command buttons, then loads the map and colours
 * the cells. Cells and product buttons hold a pointer back to the editor: toggling a cell shows
 * its resources, and choosing a product marks the cells that yield it. Recalculation and the water
 * pass change 地图 in place with the editor's own generator, and nothing reaches the disk until 保存.
 */
#include "world/MapEditor.h"

#include <set>

#include <spdlog/spdlog.h>

#include "engine/Button.h"
#include "engine/Container.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Label.h"
#include "engine/Panel.h"
#include "engine/Renderer.h"
#include "engine/Scroll.h"
#include "items/ItemCatalogue.h"
#include "items/ItemPicture.h"
#include "world/MapProducts.h"
#include "world/MapView.h"
#include "world/WorldTables.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {
constexpr float kCell = 7;
}

BJQDK::BJQDK(BJQ* e, int r, int c) : BaseButton("BJQDK"), 行(r), 列(c), 编辑器_(e) {
    toggle_mode = true;
    set_size({kCell, kCell});
}

void BJQDK::on_toggled(bool on) {
    // The mark follows the toggle, but the cell's numbers are shown on switching off as well as
    // on.
    高亮 = on;
    编辑器_->显示信息(行, 列);
}

void BJQDK::draw(eng::Renderer& r) {
    r.fill_rect({{}, size()}, 颜色);
    // A 4-unit block centred in the 7-unit cell, leaving 1.5 units of terrain colour around it.
    if (高亮) r.fill_rect({{1.5f, 1.5f}, {kCell - 3, kCell - 3}}, {1, 0.95f, 0.2f, 1});
}

BJQAN::BJQAN(BJQ* e, int code) : BaseButton("BJQAN"), 物品编号(code), 编辑器_(e) {
    toggle_mode = true;
    set_custom_minimum_size({30, 30});
    auto* pic = add<ItemPos>("图片");
    pic->set_custom_minimum_size({28, 28});  // inside its 30-pixel button
    pic->set_rect({1, 1, 28, 28});
    pic->mouse_filter = MouseFilter::Ignore;
    pic->置图像(Item->定义(code).get("图片", 0), Item->物品名称(code));
}

void BJQAN::on_toggled(bool on) {
    // Switching off leaves the marks as they are; the next product chosen replaces them.
    if (on) 编辑器_->高亮产物(物品编号);
}

void BJQAN::draw(eng::Renderer& r) {
    r.fill_rect({{}, size()}, {0.15f, 0.15f, 0.17f, 1});
    if (is_pressed()) r.draw_rect({{}, size()}, {1, 0.85f, 0.3f, 1}, 2);
}

BJQ::BJQ() : 窗口("地图编辑器") {
    mouse_filter = MouseFilter::Stop;
    auto* bg = add<eng::Panel>("底");
    bg->set_anchors_preset(Preset::FullRect);
    bg->color = {0.06f, 0.06f, 0.07f, 1};
    bg->mouse_filter = MouseFilter::Ignore;
    auto* grid = add<eng::Control>("格子");
    grid->set_rect({12, 40, 48 * kCell, 48 * kCell});
    // Cells are added row by row, and 格 relies on that order to find them by index.
    for (int r = 0; r < 48; ++r)
        for (int c = 0; c < 48; ++c) {
            auto* cell = grid->add_child(std::make_unique<BJQDK>(this, r, c));
            cell->set_position({c * kCell, r * kCell});
            格_.push_back(cell);
        }
    const float y = 40 + 48 * kCell + 6;
    static const char* names[3] = {"植物数量", "矿物数量", "动物数量"};
    for (int i = 0; i < 3; ++i) {
        数量_[i] = add<eng::Label>(names[i]);
        数量_[i]->set_rect({12.f + i * 112.f, y, 110, 18});
        数量_[i]->set_font_size(12);
    }
    图标_ = add<eng::HBox>("图标");
    图标_->set_rect({12, y + 22, 336, 30});
    auto* strip = add<eng::Scroll>("产物");
    strip->set_rect({12, y + 58, 336, 34});
    strip->horizontal_enabled = true;
    strip->vertical_enabled = false;
    auto* row = strip->add<eng::HBox>("按钮");
    // An item can stand in several product categories; seen gives it one button, and rows without
    // a valid code are skipped.
    std::set<int> seen;
    for (const auto& [k, rows] : 世界表::取().产物类别)
        for (const Var& r : rows.arr()) {
            const int code = r.get("内容", -1).ii(-1);
            if (code < 0 || !seen.insert(code).second) continue;
            产物_.push_back(row->add_child(std::make_unique<BJQAN>(this, code)));
        }
    auto button = [this](const char* name, const char* text, float x, auto fn) {
        auto* b = add<eng::Button>(name, text);
        b->set_rect({x, 40 + 48 * kCell + 100, 80, 32});
        b->set_font_size(12);
        b->pressed.connect(fn);
        return b;
    };
    button("重算", "重算产物", 12, [this] { 重新计算(); });
    button("水", "水源", 100, [this] { 水资源(); });
    button("保存", "保存", 188, [this] { 保存(); });
    button("关闭", "关闭", 276, [this] { 关闭(); })->add_to_group(eng::kCloseControlGroup);
    // Comes last because it colours the cells, which must exist by then.
    读取地图();
}

void BJQ::读取地图() {
    auto text = eng::Files::read_text(eng::Files::data_path("gfx/map.json"));
    // With no file the map is an empty array, and the lookups below fall back to terrain 2 for the
    // whole grid.
    地图 = text ? eng::parse_json(*text, eng::JsonNumbers::Real).value : Var(Array{});
    for (BJQDK* c : 格_) c->颜色 = New_Map::地形颜色(地图.get(c->行, {}).get(c->列, {}).get("土地类型", 2).ii());
}

BJQDK* BJQ::格(int 行, int 列) const {
    if (行 < 0 || 列 < 0 || 行 >= 48 || 列 >= 48) return nullptr;
    // Row 2, column 5 is index 2 * 48 + 5 = 101.
    return 格_[static_cast<size_t>(行 * 48 + 列)];
}

void BJQ::显示信息(int 行, int 列) {
    const Var res = 地图.get(行, {}).get(列, {}).get("资源", Dict{});
    static const char* names[3] = {"植物数量", "矿物数量", "动物数量"};
    for (int i = 0; i < 3; ++i) 数量_[i]->set_text(std::string(names[i]) + ":" + res.get(names[i], 0).str());
    // The old icons are only queued for deletion and can still be children while the new ones are
    // added, so 图标数 leaves queued ones out.
    for (auto& c : 图标_->children()) c->queue_free();
    for (const auto& [code, amount] : res.get("产物", Dict{}).dict()) {
        auto* pic = 图标_->add<ItemPos>("图标");
        pic->set_custom_minimum_size({28, 28});
        // Products are keyed by item code written as text, so the key is turned back into a number
        // for the catalogue.
        const int c = std::atoi(code.str().c_str());
        pic->置图像(Item->定义(c).get("图片", 0), Item->物品名称(c));
    }
}

size_t BJQ::图标数() const {
    size_t n = 0;
    for (auto& c : 图标_->children()) n += !c->is_queued_for_deletion();
    return n;
}

const std::string& BJQ::数量文字(int i) const { return 数量_[std::clamp(i, 0, 2)]->text(); }

// Sets the mark of every cell, on or off, so marks toggled by hand are lost. The code is made into
// text to match the keys of 产物.
void BJQ::高亮产物(int 物品编号) {
    const std::string key = std::to_string(物品编号);
    for (BJQDK* c : 格_)
        c->高亮 = 地图.get(c->行, {}).get(c->列, {}).get("资源", {}).get("产物", Dict{}).has(key);
}

// Counts cells marked by hand as well as those marked by a product.
int BJQ::高亮格数() const {
    int n = 0;
    for (BJQDK* c : 格_) n += c->高亮;
    return n;
}

// Replaces the products of each cell, including what the water pass added, so the water pass
// belongs after it. Marks, numbers and icons on screen stay as they were until the next press.
void BJQ::重新计算() {
    for (const Var& row : 地图.arr())
        for (const Var& cell : row.arr()) 计算当地资源(cell, 随机);
}

// Adds to the amounts already there, so every further press raises them again.
void BJQ::水资源() { 水资源处理(地图, 随机); }

bool BJQ::保存() {
    const std::string path = eng::Files::user_path("GameSave/map.json");
    eng::Files::make_dirs(eng::Files::user_path("GameSave"));
    const auto text = eng::to_json_text(地图, eng::JsonStyle::pretty());
    // A map that cannot be turned into text counts as a failed save, and nothing is written.
    const bool ok = text && eng::Files::write_atomic(path, *text);
    spdlog::info("map editor: {} {}", ok ? "saved" : "could not save", path);
    return ok;
}
