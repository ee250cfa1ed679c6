/*
 * Builds the world map screen and keeps it in step with the rules object 世界地图, which holds the
 * state this code draws. The constructor assembles the node tree and registers the screen as the
 * rules' view; 地图初始化 then fills it with markers, route, fog and tint. Later changes arrive through
 * Main's signals, bound method names and direct calls from the rules, and each refresh reads the
 * cell cache or Global anew. Map pixels, content pixels and screen pixels differ by the margin 边距
 * and the scroll, so most positioning code converts between them first.
 */
#include "world/MapView.h"

#include <cmath>

#include <spdlog/spdlog.h>

#include "engine/Assets.h"
#include "engine/Button.h"
#include "world/Widgets.h"
#include "engine/Label.h"
#include "engine/Panel.h"
#include "engine/ProgressBar.h"
#include "engine/Renderer.h"
#include "engine/SceneTree.h"
#include "engine/Scroll.h"
#include "engine/TextureRect.h"
#include "engine/TileMap.h"
#include "main/Main.h"
#include "state/Global.h"
#include "state/Lord.h"
#include "world/LocationPage.h"
#include "world/MapTiles.h"

using eng::Array;
using eng::Color;
using eng::Dict;
using eng::Var;
using 界面::标签;
using 界面::按钮;
using eng::Vec2;

namespace {
constexpr float kCell = 地图格::瓦片;
constexpr float kMap = 地图格::边长 * kCell;  // 2304
// With a map side of 2304 the content is 2704 square; the wider strip after the map leaves room to
// scroll its last cells clear of whatever lies over the bottom of the screen.
constexpr float kContent = kMap + 400;      // 150 before the map, 250 after

// The middle of a cell in map pixels: cell (2, 1) gives 2.5 cells across and 1.5 cells down.
Vec2 中心(格 c) { return {c.x * kCell + kCell / 2, c.y * kCell + kCell / 2}; }

// The map area: a tap that did not turn into a drag selects the cell under it.
class 地图点击区 : public eng::Control {
public:
    地图点击区() : Control("地图区") { mouse_filter = MouseFilter::Stop; }
    void gui_input(eng::InputEvent& ev) override {
        using K = eng::InputEvent::Kind;
        // A release selects a cell only when the press also began here and was not cancelled in
        // between, so 按下_ has to be set before anything else can happen.
        if (ev.kind == K::PointerDown && ev.button == 1) {
            按下_ = true;
            ev.handled = true;
        } else if (ev.kind == K::PointerUp && ev.button == 1) {
            // The router hands events over in local coordinates: map pixels here.
            if (按下_) 世界地图->选中(static_cast<int>(std::floor(ev.pos.x)), static_cast<int>(std::floor(ev.pos.y)));
            按下_ = false;
            ev.handled = true;
        }
    }
    // Forgetting the press here makes the release that ends a cancelled gesture select nothing.
    void pointer_cancelled() override { 按下_ = false; }

private:
    bool 按下_ = false;
};

}  // namespace

// A veil of cloud over the fogged cells only, drifting at its own speed.
class 雾层 : public eng::CanvasItem {
public:
    雾层(const char* name, Vec2 速度, float 透明) : CanvasItem(name), 速度_(速度), 透明_(透明) {}
    void draw(eng::Renderer& r) override {
        const auto& cache = 世界地图->格子;
        if (Global->主数据.get("解锁地图", false).truthy()) return;
        // The visible part is taken in screen space, cut by the clip, then carried back into map
        // pixels, so that only cells in sight are drawn.
        eng::Rect2 view{{}, r.logical_size()};
        if (auto c = r.clip()) view = view.intersection(*c);
        const eng::Rect2 local = r.transform().inverse().apply(view);
        // The first cell is rounded down and the end rounded up and excluded: a view from 1.5 to
        // 3.2 cells draws cells 1, 2 and 3. The clamp keeps cache lookups on the map, and a view
        // wholly off it gives an empty range.
        const int x0 = std::clamp(static_cast<int>(std::floor(local.pos.x / kCell)), 0, 地图格::边长);
        const int y0 = std::clamp(static_cast<int>(std::floor(local.pos.y / kCell)), 0, 地图格::边长);
        const int x1 = std::clamp(static_cast<int>(std::ceil(local.end().x / kCell)), 0, 地图格::边长);
        const int y1 = std::clamp(static_cast<int>(std::ceil(local.end().y / kCell)), 0, 地图格::边长);
        const eng::TextureRef& cloud = 地图瓦片::云();
        const float tw = static_cast<float>(cloud->width());
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                if (!cache.迷雾(x, y)) continue;
                // The wrap at the picture's width less one cell keeps the whole source square
                // inside the picture; fabs turns the negative remainder of a negative offset into
                // a usable start. The picture must be wider than a cell, and at least as tall as
                // wide, since the width bounds both axes.
                const float sx = std::fmod(x * kCell + 偏移_.x, tw - kCell), sy = std::fmod(y * kCell + 偏移_.y, tw - kCell);
                r.draw_texture(cloud, {{x * kCell, y * kCell}, {kCell, kCell}},
                               eng::Rect2{{std::fabs(sx), std::fabs(sy)}, {kCell, kCell}}, Color{0.82f, 0.84f, 0.9f, 透明_});
            }
    }

protected:
    // Movement is scaled by dt, so the speed is in pixels per second whatever the frame rate. The
    // offset grows without limit here and is wrapped when drawing.
    void _process(double dt) override {
        偏移_.x += 速度_.x * static_cast<float>(dt);
        偏移_.y += 速度_.y * static_cast<float>(dt);
    }

private:
    Vec2 速度_;
    float 透明_;
    Vec2 偏移_;
};

// --- markers

Place::Place(std::string n, int frame) : Control("Place"), 名称(std::move(n)), 图像(frame) {
    // The marker and its picture let the pointer through, so a tap on a stronghold still reaches
    // the map area and selects its cell.
    mouse_filter = MouseFilter::Ignore;
    set_size({kCell, kCell});
    auto* pic = add<eng::TextureRect>("图像");
    pic->set_rect({4, 0, 40, 36});
    pic->set_texture(eng::Assets->frame("map_places", 图像));
    pic->mouse_filter = MouseFilter::Ignore;
    // The label runs from -24 to 72, well past the cell on both sides; 显示选中 therefore measures a
    // marker together with its children.
    auto* l = 标签(this, "名称", {-24, 34, 96, 16}, 11, 名称);
    l->align = eng::Label::HAlign::Center;
    l->color = {1, 0.95f, 0.8f, 1};
}

// The marker shares ownership of its unit, so 刷新位置 can read the coordinates for as long as the
// marker lives.
NDW::NDW(std::shared_ptr<地图单位> u) : Control("NDW"), 单位(std::move(u)) {
    mouse_filter = MouseFilter::Ignore;  // tapping a unit does nothing: the tap selects its cell
    set_size({kCell, kCell});
    auto* icon = add<eng::TextureRect>("图标");
    icon->set_rect({8, 6, 32, 32});
    icon->mouse_filter = MouseFilter::Ignore;
    图标_ = icon;
    文字_ = 标签(this, "威胁", {0, 34, kCell, 14}, 10);
    文字_->align = eng::Label::HAlign::Center;
    文字_->color = {1, 0.5f, 0.4f, 1};
    // Arrow slots run row by row from the top left and skip the middle: 0 to 2 above, 3 left, 4
    // right, 5 to 7 below. 单位外观's arrow index must follow this order.
    static const float pos[8][2] = {{0, 0}, {20, 0}, {40, 0}, {0, 20}, {40, 20}, {0, 40}, {20, 40}, {40, 40}};
    for (int k = 0; k < 8; ++k) {
        auto* a = add<eng::ProgressBar>("箭头" + std::to_string(k));
        a->set_rect({pos[k][0], pos[k][1], 8, 8});
        a->max_value = 100;
        a->fill = {1, 0.85f, 0.3f, 1};
        a->mouse_filter = MouseFilter::Ignore;
        a->hide();
        箭头_[k] = a;
    }
}

void NDW::刷新位置(const 单位外观& a) {
    const int x = 单位->x, y = 单位->y;
    // Every hour asks every marker; most show as they did.
    if (已显示_ && a == 外观_ && x == 显示格_.x && y == 显示格_.y) return;
    // Without this flag a first appearance equal to the default values would be taken for one
    // already shown, and the marker would never be placed.
    已显示_ = true;
    显示格_ = {x, y};
    外观_ = a;
    set_position({x * kCell, y * kCell});
    // Hiding all eight first leaves at most one arrow showing; an index outside 0..7 means none.
    for (auto* arrow : 箭头_) arrow->hide();
    auto* icon = static_cast<eng::TextureRect*>(图标_);
    icon->set_visible(a.图标可见);
    if (a.图标可见) icon->set_texture(eng::Assets->frame("unit_icons", a.图标));
    icon->modulate.a = a.透明度;
    文字_->set_visible(a.文字可见);
    文字_->set_text(a.威胁文字);
    if (a.箭头 >= 0 && a.箭头 < 8) {
        箭头_[a.箭头]->show();
        箭头_[a.箭头]->set_value(a.箭头进度);
    }
}

SJ::SJ() : Control("SJ") {
    mouse_filter = MouseFilter::Ignore;
    set_size({kCell, kCell});
    auto* pic = add<eng::TextureRect>("图像");
    pic->set_rect({10, 8, 28, 28});
    pic->set_texture(eng::Assets->frame("map_marks", 1));
    pic->mouse_filter = MouseFilter::Ignore;
}

// Starts one second of glow, which _process runs down.
void SJ::高亮() { 高亮_ = 1.0; }

事件指针::事件指针() : Control("事件指针") {
    mouse_filter = MouseFilter::Ignore;
    set_size({边, 边});
    draw_fn = [this](eng::Renderer& r) {
        // A dart about the centre, its tip along 角度: long and notched at the back, so it
        // reads one way only (a near-equilateral head reads as pointing three ways).
        const Vec2 c{边 / 2, 边 / 2};
        // The rotation takes a point given along and across the dart to box pixels. At angle 0 the
        // tip lands at (23, 12) in the 24-pixel box. 角度 is read at each drawing, so setting it
        // needs no other call.
        const float ca = std::cos(角度), sa = std::sin(角度);
        auto at = [&](float along, float across) { return c + Vec2{ca * along - sa * across, sa * along + ca * across}; };
        const Vec2 tip = at(11, 0), notch = at(-4, 0), left = at(-10, 7), right = at(-10, -7);
        // The notch makes the outline concave, so the body is filled as two triangles that share
        // the edge from tip to notch.
        const Vec2 half1[3] = {tip, left, notch}, half2[3] = {tip, notch, right};
        const eng::Color fill{1, 0.82f, 0.3f, 1};
        r.fill_polygon(half1, fill);
        r.fill_polygon(half2, fill);
        const Vec2 outline[4] = {tip, left, notch, right};
        r.draw_polyline(outline, {0.2f, 0.12f, 0.04f, 1}, 1.5f, true);
    };
}

void SJ::_process(double dt) {
    if (高亮_ <= 0) return;
    // Stopping at exactly zero matters: the tint is still written in that last frame and ends at
    // plain white, after which the early return saves the work. With 0.25 s left the red is 1.15,
    // a quarter of the way to 1.6.
    高亮_ = std::max(0.0, 高亮_ - dt);
    modulate = Color{1, 1, 1, 1}.lerp(Color{1.6f, 1.4f, 0.8f, 1}, static_cast<float>(高亮_));
}

// --- the screen

New_Map::New_Map() : Control("New_Map") {
    set_anchors_preset(Preset::FullRect);
    mouse_filter = MouseFilter::Pass;
    add_to_group("地图节点");
    搭建地图();
    搭建控件();
    搭建格子框();
    页面_ = add<行动页面>();
    // These names let other code call the screen without knowing its type. Some go to the rules,
    // which decide what follows; the others touch only this screen.
    bind_method("刷新界面", [](const Array&) { 世界地图->刷新界面(); return Var(); });
    bind_method("刷新可执行项目", [this](const Array&) { 页面_->刷新可执行项目(); return Var(); });
    bind_method("载入据点", [](const Array& a) { 世界地图->载入据点(a.get(0, false).truthy()); return Var(); });
    bind_method("进入据点", [](const Array&) { 世界地图->进入据点(); return Var(); });
    bind_method("载入营地", [this](const Array&) { 载入营地(); return Var(); });
    // The order counts: 刷新地图 draws terrain in every cell, and 刷新迷雾 then takes it away again under
    // the fog.
    bind_method("刷新地图", [this](const Array&) { 刷新地图(); 刷新迷雾(); return Var(); });
    世界地图->视图 = this;
    if (Main) {
        // Without a hub there is nothing to listen to. The handlers below capture this, so their
        // connections are kept in 消息_ and go with the screen.
        消息_.emplace_back(Main->单位变化.connect([] { 世界地图->刷新所有单位(); }));
        消息_.emplace_back(Main->地图刷新.connect([this] {
            刷新迷雾();
            刷新地图事件();
            显示标记();
        }));
        消息_.emplace_back(Main->队伍移动.connect([this] {
            刷新移动进度();
            显示标记();
        }));
    }
}

New_Map::~New_Map() {
    // The view is cleared only while it is still this screen; a newer one may have registered
    // itself already and must keep its place.
    if (世界地图.exists() && 世界地图->视图 == this) 世界地图->视图 = nullptr;
}

void New_Map::_ready() {
    Control::_ready();
    // Under a hub its top bar and bottom bar lie over the map.
    顶栏_ = 底栏_ = nullptr;
    // The bars count only if the hub is an ancestor. Standing elsewhere, the screen keeps both
    // null and 可见区 does not cut the map for them.
    for (eng::Node* n = parent(); n; n = n->parent())
        if (n == Main) {
            顶栏_ = Main->find_as<eng::Control>("顶部");
            底栏_ = Main->find_as<eng::Control>("固定节点");
            break;
        }
}

void New_Map::_exit_tree() {
    // The casino loop tests this flag after each wait, so leaving the tree ends it at its next
    // step.
    拉斯维加斯中_ = false;
    Control::_exit_tree();
}

void New_Map::搭建地图() {
    滚动_ = add<eng::Scroll>("滚动");
    滚动_->set_anchors_preset(Preset::FullRect);
    滚动_->horizontal_enabled = true;
    滚动_->vertical_enabled = true;
    内容_ = 滚动_->add<eng::Control>("内容");
    内容_->set_custom_minimum_size({kContent, kContent});
    内容_->mouse_filter = MouseFilter::Pass;
    背景_ = 内容_->add<eng::Panel>("背景");
    // The background spans 50 to 2654 in content pixels, while the map spans 150 to 2454: a border
    // of 100 before it and 200 after.
    背景_->set_rect({边距 - 100, 边距 - 100, kMap + 300, kMap + 300});
    背景_->color = {0.16f, 0.14f, 0.11f, 1};
    背景_->mouse_filter = MouseFilter::Ignore;

    // Everything added to this area is placed in map pixels; the margin enters only when
    // converting to content or screen coordinates.
    地图区_ = 内容_->add_child(std::make_unique<地图点击区>());
    地图区_->set_rect({边距, 边距, kMap, kMap});

    地图_ = 地图区_->add<eng::TileMap>(地图格::边长, 地图格::边长, Vec2{kCell, kCell}, "地图");
    // The order of adding fixes the layer numbers that set_cell, tile_source and 优化 rely on: 0
    // terrain, 1 overlay, 2 shadow.
    地图_->add_layer("地形", "map_terrain");
    地图_->add_layer("覆盖", "map_overlay");
    地图_->add_layer("阴影", "map_shadow");
    地图_->fog_enabled = false;  // the shadow tiles and the two veils are the fog
    地图_->tile_source = [](int layer, int tile) {
        if (layer == 0) return 地图瓦片::地形(tile);
        if (layer == 1) return 地图瓦片::覆盖(tile);
        return 地图瓦片::阴影();
    };
    雾_[0] = 地图区_->add_child(std::make_unique<雾层>("雾层1", Vec2{7, 2}, 0.10f));
    雾_[1] = 地图区_->add_child(std::make_unique<雾层>("雾层2", Vec2{-4, 3}, 0.07f));

    标记层_ = 地图区_->add<eng::Control>("标记层");
    标记层_->set_rect({0, 0, kMap, kMap});
    标记层_->mouse_filter = MouseFilter::Ignore;

    路线_ = 地图区_->add<eng::Control>("路线");
    路线_->set_rect({0, 0, kMap, kMap});
    路线_->mouse_filter = MouseFilter::Ignore;
    路线_->draw_fn = [this](eng::Renderer& r) {
        // A line needs two points. 线段_ is read at drawing time, so 显示线段 and 清除线段 only change the
        // list.
        if (线段_.size() < 2) return;
        std::vector<Vec2> pts;
        for (const 格& c : 线段_) pts.push_back(中心(c));
        r.draw_polyline(pts, {1, 0.85f, 0.35f, 0.85f}, 3);
    };

    队伍_ = 地图区_->add<eng::Control>("队伍");
    // 刷新移动进度 subtracts half this size, 14, to centre the marker; the two must change together.
    队伍_->set_size({28, 28});
    队伍_->mouse_filter = MouseFilter::Ignore;
    队伍_->draw_fn = [](eng::Renderer& r) {
        r.fill_rect({{4, 4}, {20, 20}}, {0.95f, 0.3f, 0.2f, 1});
        r.draw_rect({{2, 2}, {24, 24}}, {1, 1, 1, 1}, 2);
    };

    选中框_ = 地图区_->add<eng::Control>("选中框");
    选中框_->set_size({kCell, kCell});
    选中框_->mouse_filter = MouseFilter::Ignore;
    选中框_->draw_fn = [](eng::Renderer& r) { r.draw_rect({{1, 1}, {kCell - 2, kCell - 2}}, {1, 1, 0.6f, 1}, 2); };
    选中框_->hide();
    // As a child of the map area the button scrolls with its cell, and its position is in map
    // pixels.
    移动按钮_ = 按钮(地图区_, "移动按钮", "移动至此", {0, 0, 76, 28});
    移动按钮_->pressed.connect([] { 世界地图->移动至此(); });
    移动按钮_->hide();

    // The edge markers depend on the scroll, so they are worked out again on every move of the
    // view.
    滚动_->scrolled.connect([this](Vec2) { 显示标记(); });
}

void New_Map::搭建控件() {
    昼夜_ = add<eng::Panel>("昼夜");
    昼夜_->set_anchors_preset(Preset::FullRect);
    昼夜_->color = {0, 0, 0, 0};
    // The tint covers the whole screen and must let the pointer through, or the map beneath could
    // not be tapped or dragged.
    昼夜_->mouse_filter = MouseFilter::Ignore;

    覆盖层_ = add<eng::Control>("覆盖层");
    覆盖层_->set_anchors_preset(Preset::FullRect);
    覆盖层_->mouse_filter = MouseFilter::Ignore;
    auto* back = 按钮(覆盖层_, "返回", "回到队伍", {270, 64, 84, 28});
    回到队伍_ = back;
    back->pressed.connect([] { if (世界地图->视图) 世界地图->视图->移动视角(世界地图->队伍格()); });
    auto* edge = 按钮(覆盖层_, "队伍边缘", "队", {0, 0, 32, 32});
    edge->pressed.connect([] { if (世界地图->视图) 世界地图->视图->移动视角(世界地图->队伍格()); });
    edge->hide();
    队伍边缘_ = edge;
    // Developer controls, off the player's screen unless shown from the console. The
    // position button only writes to the log: shown to a player it was a "?" that did nothing.
    auto* dev = 覆盖层_->add<eng::Control>("开发者");
    dev->set_rect({6, 64, 120, 136});
    dev->hide();
    按钮(dev, "位置", "?", {0, 0, 28, 28})->pressed.connect([] {
        spdlog::info("party at {}", Global->主数据.get("位置", {}).str());
    });
    按钮(dev, "赌场循环", "赌场循环", {0, 36, 110, 26})->pressed.connect([this] { 拉斯维加斯循环(); });
    按钮(dev, "解除迷雾", "解除迷雾", {0, 66, 110, 26})->pressed.connect([this] {
        世界地图->解除迷雾(世界地图->当前选中位置.x, 世界地图->当前选中位置.y);
        刷新迷雾();
    });
    按钮(dev, "设定移动目标", "设定移动目标", {0, 96, 110, 26})->pressed.connect([] { 世界地图->设定移动目标(); });
}

eng::Control* New_Map::移动按钮() const { return 移动按钮_; }

// --- tiles

int New_Map::地形图块(int t) {
    // Codes 0 and 1 share tile 1. Codes 2, 4 and 5, and any code not listed, fall to tile 0.
    switch (t) {
        case 0: case 1: return 1;
        case 3: return 2;
        case 6: return 3;
        case 7: return 4;
        case 8: return 60;
        case 9: return 61;
        default: return 0;
    }
}

Color New_Map::地形颜色(int t) {
    static const int rgb[10][3] = {{152, 203, 126}, {77, 115, 88},  {172, 190, 96}, {135, 145, 135}, {162, 145, 98},
                                   {106, 118, 127}, {186, 166, 123}, {42, 76, 79},   {102, 151, 203}, {81, 80, 125}};
    // A code out of range takes the nearest end of the table: -1 gives the colour of 0, and 12
    // that of 9.
    const auto& c = rgb[std::clamp(t, 0, 9)];
    return {c[0] / 255.f, c[1] / 255.f, c[2] / 255.f, 1};
}

void New_Map::设置格(int x, int y, bool 显示地形) {
    const auto& cache = 世界地图->格子;
    if (显示地形) {
        地图_->set_cell(0, {x, y}, 地形图块(cache.土地类型(x, y)));
        地图_->set_cell(1, {x, y}, cache.覆盖图块(x, y));
    } else {
        // -1 empties a cell of the layer, so under fog the terrain is absent rather than merely
        // covered.
        地图_->set_cell(0, {x, y}, -1);
        地图_->set_cell(1, {x, y}, -1);
    }
}

void New_Map::刷新地图() {
    if (!世界地图->格子.已同步()) 世界地图->格子.同步();
    for (int y = 0; y < 地图格::边长; ++y)
        for (int x = 0; x < 地图格::边长; ++x) 设置格(x, y, true);
    刷新移动进度();
}

void New_Map::刷新迷雾() {
    auto& cache = 世界地图->格子;
    if (!cache.已同步()) cache.同步();
    const bool all = Global->主数据.get("解锁地图", false).truthy();
    for (int y = 0; y < 地图格::边长; ++y)
        for (int x = 0; x < 地图格::边长; ++x) {
            const bool fog = cache.迷雾(x, y) && !all;
            设置格(x, y, !fog);
            地图_->set_cell(2, {x, y}, fog ? 0 : -1);
        }
    for (auto& [key, place] : 地点标记_) {
        const 据点行* s = Lord->取据点(key.first, key.second);
        // Opening the whole map stands in for the stronghold's own unlocking but not for 可视: an
        // invisible stronghold stays hidden, as does one whose row is gone.
        const bool shown = s && s->可视 && (cache.据点解锁(key.first, key.second) || all);
        place->set_visible(shown);
    }
}

// --- set-up

void New_Map::载入地图() {
    // Removal is deferred, but the table is emptied at once, so nothing here reaches an old marker
    // afterwards. The key is the cell, which counts on at most one stronghold per cell.
    for (auto& [k, p] : 地点标记_) p->queue_free();
    地点标记_.clear();
    for (const 据点行& s : Lord->据点数据()) {
        auto* p = 标记层_->add_child(std::make_unique<Place>(s.名称, s.图像));
        p->set_position({s.x * kCell, s.y * kCell});
        地点标记_[{s.x, s.y}] = p;
    }
}

void New_Map::载入营地() {
    for (Place* p : 营地标记_) p->queue_free();
    营地标记_.clear();
    for (const auto& [key, camp] : Global->营地) {
        // Camp keys hold the row first: a key of [5, 9] stands for x = 9, y = 5. Swapping the two
        // would mirror the camps across the diagonal.
        const int y = key.get(0, 0).ii(), x = key.get(1, 0).ii();
        auto* p = 标记层_->add_child(std::make_unique<Place>(camp.get("名称", "营地").str(), 3));
        p->set_position({x * kCell, y * kCell});
        营地标记_.push_back(p);
    }
}

void New_Map::地图初始化() {
    // The cache comes first, as the fog, terrain and travel costs used below are read from it.
    世界地图->格子.同步();
    搜刮条_->max_value = 30;
    载入地图();
    载入营地();
    // Dead units get no marker, and the count check keeps a unit added earlier from getting a
    // second one.
    for (const auto& u : 世界地图->地图单位数组)
        if (u->存活() && !单位标记_.count(u.get())) 新增单位标记(u);
    start(初始化后续());
    移动视角(世界地图->队伍格());
    const auto path = 世界地图->移动路径();
    if (path.empty()) {
        if (世界地图->队伍层() == 0) 格子框动画(true);
    } else {
        // The path holds only cells still to be entered, so the party's own cell is put in front
        // for the line to start under its marker.
        std::vector<格> line{世界地图->队伍格()};
        line.insert(line.end(), path.begin(), path.end());
        显示线段(line);
        世界地图->显示进入窗口 = false;
        格子框动画(false);
    }
    刷新移动进度();
    世界地图->刷新界面();
    刷新地图事件();
    刷新迷雾();
    刷新产物();
    // Any layer but 0 means the party is inside a place, so its page is opened again.
    if (世界地图->队伍层() != 0) 世界地图->载入据点(false);
    昼夜循环();
}

// The full tile drawing waits a tenth of a second, after 地图初始化 has already drawn the fogged map
// once.
eng::Task<> New_Map::初始化后续() {
    co_await tree()->wait(0.1);
    刷新地图();
    刷新迷雾();  // the full drawing above ignored the fog
}

// --- camera and lines

void New_Map::移动视角(格 c) {
    // Puts the cell's middle at (180, 320) on the screen: its content position is the map position
    // plus 边距, and the scroll is that less the wanted point.
    滚动_->set_scroll({c.x * kCell + 边距 - 180 + kCell / 2, c.y * kCell + 边距 - 320 + kCell / 2});
    显示标记();
}

void New_Map::显示线段(const std::vector<格>& 点) {
    线段_ = 点;
}

void New_Map::清除线段() { 线段_.clear(); }

void New_Map::刷新移动进度() {
    const 格 p = 世界地图->队伍格();
    Vec2 at = 中心(p);
    const auto path = 世界地图->移动路径();
    if (!path.empty()) {
        const 格 n = path.front();
        // Entering a cell takes 200 times its travel cost, which must not be zero. At cost 1.5 the
        // need is 300, so a progress of 75 puts the marker a quarter of the way from one middle to
        // the next. The clamp holds it at the next cell when progress runs over.
        const double need = 200 * 地形数据(世界地图->格子.土地类型(n.x, n.y)).移动花费;
        const float t = static_cast<float>(std::clamp(Global->主数据.get("进度", 0).f() / need, 0.0, 1.0));
        at = at + (中心(n) - at) * t;
    }
    队伍_->set_position(at - Vec2{14, 14});
}

void New_Map::显示标记() {
    const Vec2 s = 滚动_->scroll();
    // A cell's middle on this screen.
    auto on_screen = [&](格 c) { return 中心(c) + Vec2{边距, 边距} - s; };
    // Full strength up to 240 pixels, then falling with distance: 480 gives 0.5, and from 1200 on
    // it stays at 0.2.
    auto opacity = [](float len) { return std::clamp(5.f / (len / 48.f), 0.2f, 1.f); };
    const eng::Rect2 seen = 可见区();
    const Vec2 middle = seen.pos + seen.size * 0.5f;
    // The party out of sight (its cell's middle off the part of the screen the map is seen
    // in): its marker at its place held inside that part, clear of the back button.
    const Vec2 party = on_screen(世界地图->队伍格());
    if (!seen.contains(party)) {
        const Vec2 side = 队伍边缘_->size();
        // The inner max keeps the upper limit from dropping below the lower one when the visible
        // part is smaller than the marker; std::clamp is undefined for crossed limits.
        Vec2 at{std::clamp(party.x - side.x / 2, seen.pos.x, std::max(seen.pos.x, seen.end().x - side.x)),
                std::clamp(party.y - side.y / 2, seen.pos.y, std::max(seen.pos.y, seen.end().y - side.y))};
        if (回到队伍_->is_visible() && 回到队伍_->rect().intersects({at, side})) at.y = 回到队伍_->rect().end().y + 2;
        队伍边缘_->set_position(at);
        队伍边缘_->modulate.a = opacity((party - middle).length());
        队伍边缘_->show();
    } else {
        队伍边缘_->hide();
    }
    // A map event out of sight gets a pointer where the way from the middle of the part
    // of the screen the map is seen in to the event leaves it, turned towards the event;
    // the back button keeps its place over the corner and the move button stays clear.
    for (事件指针* m : 边缘事件_) m->hide();
    const float half = 事件指针::边 / 2 + 2;
    const Vec2 reach{std::max(0.f, seen.size.x / 2 - half), std::max(0.f, seen.size.y / 2 - half)};
    // Growing the back button by half a pointer plus its gap lets a test of the pointer's middle
    // stand for a test of its whole box.
    const eng::Rect2 back{回到队伍_->position() - Vec2{half, half}, 回到队伍_->size() + Vec2{2 * half, 2 * half}};
    // The move button stays clear: a pointer over it waits until it goes.
    const eng::Rect2 button = 移动按钮_->is_visible()
                                  ? eng::Rect2{移动按钮_->global_rect().pos - global_rect().pos, 移动按钮_->size()}
                                  : eng::Rect2{};
    // Pointers are reused: all were hidden above, the first n are placed again, and new ones are
    // added only when more events lie out of sight than ever before.
    size_t n = 0;
    for (const Var& e : Global->地图事件) {
        const Vec2 at = on_screen({e.get("x", 0).ii(), e.get("y", 0).ii()});
        if (seen.contains(at)) continue;
        if (n >= 边缘事件_.size()) 边缘事件_.push_back(覆盖层_->add<事件指针>());
        事件指针* m = 边缘事件_[n++];
        const Vec2 d = at - middle;
        // Shortens the way until it fits on both axes. With a reach of (166, 200) and an event at
        // (332, 100) from the middle, t is 0.5 and the pointer sits at (166, 50), still on the
        // line to the event.
        float t = 1;
        if (std::fabs(d.x) > reach.x) t = std::min(t, reach.x / std::fabs(d.x));
        if (std::fabs(d.y) > reach.y) t = std::min(t, reach.y / std::fabs(d.y));
        Vec2 p = middle + d * t;
        // Under the back button, on along the same way until clear of it.
        if (回到队伍_->is_visible() && back.contains(p) && d.y != 0) {
            // A way leading up stops at the button's lower edge, one leading down at its upper
            // edge. A level way never crosses either edge, hence the test for d.y, which also
            // guards the division.
            const float y = d.y < 0 ? back.end().y : back.pos.y;
            p = middle + d * ((y - middle.y) / d.y);
        }
        // Matches the dart's convention with y running down: an event straight below gives a
        // quarter turn clockwise.
        m->角度 = std::atan2(d.y, d.x);
        m->set_position(p - Vec2{事件指针::边 / 2, 事件指针::边 / 2});
        m->modulate.a = opacity(d.length());
        m->set_visible(!button.intersects({m->position(), m->size()}));
    }
}

eng::Rect2 New_Map::可见区() const {
    const eng::Rect2 me = global_rect();
    // Works in global coordinates, since the bars hang elsewhere in the tree, and returns to this
    // screen's own at the end. For a screen from 0 to 640, a top bar ending at 56 and a cell box
    // starting at 480 leave y = 56 and a height of 424.
    float top = me.pos.y, bottom = me.end().y;
    if (顶栏_ && 顶栏_->is_visible_in_tree()) top = std::max(top, 顶栏_->global_rect().end().y);
    for (const eng::Control* c : {底栏_, 格子框_, 产物条_})
        if (c && c->is_visible_in_tree()) bottom = std::min(bottom, c->global_rect().pos.y);
    return {0, top - me.pos.y, me.size.x, std::max(0.f, bottom - top)};
}

// --- time of day and the plain look for slow machines

void New_Map::昼夜循环() {
    const Var& d = Global->主数据;
    const double t = (d.get("时", 0).f() * 60 + d.get("分", 0).f()) / 60.0;
    // Our tint over the 24 hours: night blue, dawn and dusk amber, clear by day.
    struct K {
        double h;
        Color c;
    };
    static const K keys[] = {{0, {0.05f, 0.08f, 0.22f, 0.42f}}, {5, {0.05f, 0.08f, 0.22f, 0.4f}},
                             {6.5, {0.85f, 0.55f, 0.3f, 0.16f}}, {8, {0, 0, 0, 0}},
                             {17, {0, 0, 0, 0}},               {18.5, {0.8f, 0.45f, 0.25f, 0.18f}},
                             {20, {0.05f, 0.08f, 0.22f, 0.38f}}, {24, {0.05f, 0.08f, 0.22f, 0.42f}}};
    // The keys cover 0 to 24 without a gap, and the last equals the first, so midnight brings no
    // jump. At 7:15, t is 7.25, halfway between 6.5 and 8, and the amber's alpha has fallen from
    // 0.16 to 0.08. An hour outside the range leaves the tint as it was.
    for (size_t i = 0; i + 1 < std::size(keys); ++i)
        if (t >= keys[i].h && t <= keys[i + 1].h) {
            const double w = (t - keys[i].h) / (keys[i + 1].h - keys[i].h);
            昼夜_->color = keys[i].c.lerp(keys[i + 1].c, static_cast<float>(w));
            return;
        }
}

void New_Map::优化() {
    for (auto* f : 雾_)
        if (f) {
            f->queue_free();
        }
    // The nodes go later, so the pointers are dropped now; a second call then finds nothing to
    // free.
    雾_[0] = 雾_[1] = nullptr;
    背景_->color = {0.18631f, 0.204361f, 0.289063f, 1};
    地图_->set_layer_modulate(2, {0.403922f, 0.435294f, 0.560784f, 1});
    已优化_ = true;
}

// --- selection

移动按钮落点 移动按钮位置(格 c, Vec2 b, const std::vector<eng::Rect2>& 占用, const eng::Rect2& 可见,
                        const std::vector<eng::Rect2>& 挡住, float 边, float 地图) {
    const float x = static_cast<float>(c.x) * 边, y = static_cast<float>(c.y) * 边;
    // Each place keeps a gap of 2 pixels. For cell (0, 0) of side 48 and a 76 by 28 button, the
    // places under and over start at x = -14, off the map, so the one to the right, (50, 10), is
    // the first allowed.
    const Vec2 places[4] = {{x + (边 - b.x) / 2, y + 边 + 2},
                            {x + (边 - b.x) / 2, y - b.y - 2},
                            {x + 边 + 2, y + (边 - b.y) / 2},
                            {x - b.x - 2, y + (边 - b.y) / 2}};
    auto on_map = [&](const eng::Rect2& r) { return r.pos.x >= 0 && r.pos.y >= 0 && r.end().x <= 地图 && r.end().y <= 地图; };
    auto seen = [&](const eng::Rect2& r) {
        if (r.pos.x < 可见.pos.x || r.pos.y < 可见.pos.y || r.end().x > 可见.end().x || r.end().y > 可见.end().y) return false;
        for (const eng::Rect2& o : 挡住)
            if (r.intersects(o)) return false;
        return true;
    };
    const Vec2 *first_seen = nullptr, *first_free = nullptr, *first_on_map = nullptr;
    for (const Vec2& p : places) {
        const eng::Rect2 r{p, b};
        if (!on_map(r)) continue;
        if (!first_on_map) first_on_map = &p;
        bool free = true;
        for (const eng::Rect2& o : 占用) free = free && !r.intersects(o);
        if (free && !first_free) first_free = &p;
        if (!seen(r)) continue;
        // Seen and free is the best outcome and ends the search. The remembered places rank below
        // it: one in sight over a marker still beats a free one that would need scrolling.
        if (free) return {p, {}};
        if (!first_seen) first_seen = &p;
    }
    if (first_seen) return {*first_seen, {}};
    const Vec2 p = first_free ? *first_free : first_on_map ? *first_on_map : places[0];
    // The least move of the view that brings the button whole into it.
    auto shift = [](float lo, float hi, float vlo, float vhi) {
        // The result is added to the scroll: a button from 400 to 476 in a view ending at 450
        // gives 26. If the button is larger than the view and sticks out on both sides, its near
        // edge wins.
        if (lo < vlo) return lo - vlo;
        if (hi > vhi) return hi - vhi;
        return 0.f;
    };
    return {p, {shift(p.x, p.x + b.x, 可见.pos.x, 可见.end().x), shift(p.y, p.y + b.y, 可见.pos.y, 可见.end().y)}};
}

void New_Map::显示选中() {
    const 格 c = 世界地图->当前选中位置;
    选中框_->set_position({c.x * kCell, c.y * kCell});
    选中框_->show();
    // A marker, its name and the party marker stay in sight: the button goes beside them.
    std::vector<eng::Rect2> taken;
    auto add = [&taken](const eng::Control* m) {
        // The box takes in visible children because names and arrows may reach outside the
        // marker's own rectangle.
        eng::Rect2 r{m->position(), m->size()};
        for (const auto& ch : m->children())
            if (auto* k = eng::node_cast<eng::Control>(ch.get()); k && k->visible())
                r = r.merge({m->position() + k->position(), k->size()});
        taken.push_back(r);
    };
    // Markers waiting to be deleted are still children here, for example just after 载入营地, and must
    // not push the button aside.
    for (const auto& ch : 标记层_->children())
        if (auto* m = eng::node_cast<eng::Control>(ch.get()); m && m->visible() && !m->is_queued_for_deletion()) add(m);
    if (队伍_->visible()) add(队伍_);
    // The button is seen whole: under the top bar, over the bottom bar, the cell box and
    // the product strip, off the buttons over the map; else the view moves to show it.
    const eng::Transform2D to_map = 地图区_->global_transform().inverse();
    const Vec2 me = global_rect().pos;
    const eng::Rect2 seen = to_map.apply(eng::Rect2{可见区().pos + me, 可见区().size});
    std::vector<eng::Rect2> blocked;
    for (const eng::Control* o : {回到队伍_, 队伍边缘_})
        if (o->is_visible_in_tree()) blocked.push_back(to_map.apply(o->global_rect()));
    const 移动按钮落点 at = 移动按钮位置(c, 移动按钮_->size(), taken, seen, blocked, kCell, kMap);
    if (at.视角 != Vec2{}) 滚动_->set_scroll(滚动_->scroll() + at.视角);
    移动按钮_->set_position(at.位置);
    移动按钮_->show();
    显示标记();  // no pointer over the button
}

void New_Map::隐藏移动按钮() {
    移动按钮_->hide();
    // Pointers held back because they lay over the button can show again.
    显示标记();
}

// --- units and map events

void New_Map::新增单位标记(std::shared_ptr<地图单位> u) {
    // One marker per unit; a null unit is ignored. The table is keyed by address, which stays
    // valid because the marker itself holds a share of the unit.
    if (!u || 单位标记_.count(u.get())) return;
    auto* m = 标记层_->add_child(std::make_unique<NDW>(u));
    单位标记_[u.get()] = m;
    m->刷新位置(世界地图->计算外观(*u));
}

void New_Map::刷新单位标记(const 地图单位& u) {
    // A unit without a marker is passed over, so the rules may report any unit.
    auto it = 单位标记_.find(&u);
    if (it != 单位标记_.end()) it->second->刷新位置(世界地图->计算外观(u));
}

void New_Map::移除单位标记(const 地图单位& u) {
    auto it = 单位标记_.find(&u);
    if (it == 单位标记_.end()) return;
    it->second->queue_free();
    单位标记_.erase(it);
}

NDW* New_Map::单位标记(const 地图单位& u) const {
    auto it = 单位标记_.find(&u);
    return it == 单位标记_.end() ? nullptr : it->second;
}

void New_Map::刷新地图事件() {
    for (SJ* m : 事件标记_) m->hide();
    const Array& events = Global->地图事件;
    // Markers are kept for reuse: the list grows to the number of events and never shrinks, and
    // those beyond the current count stay hidden.
    while (事件标记_.size() < events.size()) {
        SJ* m = 标记层_->add<SJ>();
        m->hide();
        事件标记_.push_back(m);
    }
    for (size_t i = 0; i < events.size(); ++i) {
        SJ* m = 事件标记_[i];
        m->set_position({events[i].get("x", 0).ii() * kCell, events[i].get("y", 0).ii() * kCell});
        if (!m->is_visible()) {
            m->show();
            m->高亮();
        }
    }
    显示标记();
}

Place* New_Map::据点标记(int x, int y) const {
    auto it = 地点标记_.find({x, y});
    return it == 地点标记_.end() ? nullptr : it->second;
}

// --- developer controls

void New_Map::拉斯维加斯循环() {
    // The same button starts and stops the loop. Stopping only lowers the flag; the task notices
    // after its current wait.
    if (拉斯维加斯中_) {
        拉斯维加斯中_ = false;
        return;
    }
    拉斯维加斯中_ = true;
    start(拉斯维加斯任务());
}

eng::Task<> New_Map::拉斯维加斯任务() {
    // The flag alone is not enough: stopping and starting again within one 0.6 s wait would find
    // it raised and leave two loops running. The older task sees that its number has passed and
    // ends.
    const int gen = ++拉斯维加斯代_;
    while (拉斯维加斯中_ && gen == 拉斯维加斯代_) {
        Global->主数据["位置"] = Array{38, 41, 1};
        世界地图->载入据点(false);
        co_await tree()->wait(0.6);
        // Checked again because the loop may have been stopped, or the screen taken out of the
        // tree, during the wait.
        if (!拉斯维加斯中_ || gen != 拉斯维加斯代_) break;
        页面_->执行项目("拉斯维加斯_前往璀璨星光赌场", 0, {});
        co_await tree()->wait(0.6);
    }
}

void New_Map::随机进入拉斯维加斯() {
    // The layer is 1 or 2, never 0, so the party always ends up inside the place rather than on
    // the open map.
    const int layer = eng::Random::game().range(1, 2) == 1 ? 1 : 2;
    Global->主数据["位置"] = Array{38, 41, layer};
    世界地图->载入据点(false);
}
