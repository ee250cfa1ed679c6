// The cell box at the bottom of the map: what the party's cell is and what can be
// done there (enter, scavenge, meet, the ground pile), the cell's cooldown gauge,
// and the strip of the cell's products.
#include <cmath>

#include <spdlog/spdlog.h>

#include "engine/Button.h"
#include "engine/Container.h"
#include "engine/Label.h"
#include "engine/Panel.h"
#include "engine/ProgressBar.h"
#include "engine/Scroll.h"
#include "items/ItemCatalogue.h"
#include "items/ItemPicture.h"
#include "main/Main.h"
#include "state/Global.h"
#include "state/Lord.h"
#include "world/LocationPage.h"
#include "world/MapView.h"

using eng::Array;
using eng::Dict;
using eng::Var;

// --- the rules

格子框状态 世界地图服务::计算格子框() const {
    // Works out the whole state of the box from the world data without touching a widget; 刷新界面
    // hands the result to the view.
    格子框状态 s;
    const 格 p = 队伍格();
    s.会面 = 单位在格(p.x, p.y);
    s.冷却 = 地图格::探索记录(p.x, p.y).get("冷却", 0).f();
    s.地面 = Global->地图资源.has(地面键(p.x, p.y));
    std::string name;
    // Camps are keyed [row, column], so y comes before x here, while 地面键 and 取据点 take x first.
    const Var camp = Global->营地.get(Array{p.y, p.x}, {});
    const 据点行* stronghold = Lord->取据点(p.x, p.y);
    // A camp takes precedence over a stronghold on the same cell. A stronghold counts only once it
    // is unlocked; until then the cell shows as plain terrain, with its products and scavenging.
    if (camp.is_dict()) {
        name = camp.get("名称", "").str();
        s.进入 = true;
        s.搜刮中保持 = true;
    } else if (stronghold && 格子.据点解锁(p.x, p.y)) {
        name = stronghold->名称;
        s.进入 = true;
        s.搜刮中保持 = true;
    } else {
        s.产物 = true;
        name = 地形数据(格子.土地类型(p.x, p.y)).名称;
        const Var left = Global->主数据.get("搜刮进度", {});
        // Null means that no scavenging is running. Otherwise the value is what remains of 30, so
        // 12 left fills the gauge to 18.
        if (left.is_null()) {
            s.搜刮 = true;
        } else {
            s.搜刮中 = true;
            s.搜刮进度条 = 30 - left.f();
        }
    }
    s.标题 = "『" + name + "』";
    return s;
}

void 世界地图服务::刷新界面() {
    // The box tells of the surface only: on a layer other than 0 it keeps what it last showed.
    if (队伍层() != 0) return;
    if (视图) 视图->刷新格子框(计算格子框());
}

namespace {
eng::Task<> 打开地面堆(格 p) {
    const std::string key = 地面键(p.x, p.y);
    Var pile = Global->地图资源.get(key, {});
    if (!pile.is_dict() || !Main) co_return;
    Array items = pile.get("物品", Array{}).arr();
    Dict opts{{"丢弃物资", true}};
    Array none;
    Array left = co_await Main->呼出物资收集界面(none, items, false, opts);
    // The pile as it stands now: something may have been dropped on it meanwhile.
    Var now = Global->地图资源.get(key, {});
    if (now.is_dict()) {
        // An emptied pile loses its entry altogether, because 计算格子框 offers the ground button for
        // any cell whose key exists, even with an empty list.
        if (left.empty()) Global->地图资源.erase(key);
        else now["物品"] = left;
    }
    世界地图->刷新界面();
}
}  // namespace

void 世界地图服务::地面资源() { 运行(打开地面堆(队伍格())); }

void 世界地图服务::刷新产物() {
    if (视图) 视图->刷新产物();
}

void 世界地图服务::刷新迷雾() {
    if (视图) 视图->刷新迷雾();
}

// --- the screen

void New_Map::搭建格子框() {
    // The product strip ends at 466 and the box starts at 470, so the strip opens just above the
    // box without covering it.
    产物条_ = add<eng::Control>("产物条");
    产物条_->set_rect({10, 402, 340, 64});
    产物条_->mouse_filter = MouseFilter::Ignore;
    auto* strip_bg = 产物条_->add<eng::Panel>("底");
    strip_bg->set_anchors_preset(Preset::FullRect);
    strip_bg->color = {0.1f, 0.09f, 0.07f, 1};
    strip_bg->mouse_filter = MouseFilter::Ignore;
    产物滚动_ = 产物条_->add<eng::Scroll>("滚动");
    产物滚动_->set_rect({16, 2, 308, 60});
    产物滚动_->horizontal_enabled = true;
    产物滚动_->vertical_enabled = false;
    产物行_ = 产物滚动_->add<eng::HBox>("产物");
    产物条_->hide();

    auto* box = add<eng::Panel>("格子框");
    box->set_rect({10, 470, 340, 114});
    box->color = {0.12f, 0.1f, 0.08f, 1};
    box->border_color = {0.5f, 0.42f, 0.3f, 1};
    box->border_width = 1;
    box->mouse_filter = MouseFilter::Stop;
    格子框_ = box;
    框标题_ = box->add<eng::Label>("标题");
    框标题_->set_rect({10, 6, 220, 24});
    框标题_->set_font_size(16);
    框标题_->mouse_filter = MouseFilter::Ignore;
    auto* cd_label = box->add<eng::Label>("冷却文字", "搜刮冷却");
    cd_label->set_rect({232, 8, 60, 16});
    cd_label->set_font_size(10);
    cd_label->mouse_filter = MouseFilter::Ignore;
    冷却_ = box->add<eng::ProgressBar>("冷却");
    冷却_->set_rect({232, 24, 98, 6});
    冷却_->max_value = 150;
    冷却_->mouse_filter = MouseFilter::Ignore;

    // Each button is filed in 框按钮_ under its key, which is how 刷新格子框 and 框按钮 find it later.
    auto make = [&](const char* key, const char* text, eng::Rect2 r, auto fn) {
        auto* b = box->add<eng::Button>(key, text);
        b->set_rect(r);
        b->set_font_size(13);
        b->padding = 3;
        b->pressed.connect(fn);
        框按钮_[key] = b;
        return b;
    };
    // Enter and scavenge share one place, since a cell's state turns on one or the other, never
    // both. The wider busy button starts there too and replaces the scavenge button while
    // scavenging runs.
    make("按钮2", "进入", {10, 40, 76, 32}, [] { 世界地图->进入据点(); });
    make("按钮1", "搜刮", {10, 40, 76, 32}, [] { 世界地图->开始搜刮(); });
    auto* busy = make("按钮3", "搜刮中", {10, 40, 150, 32}, [] { 世界地图->终止搜刮(); });
    搜刮条_ = busy->add<eng::ProgressBar>("进度");
    搜刮条_->set_rect({6, 24, 138, 5});
    搜刮条_->max_value = 30;
    搜刮条_->mouse_filter = MouseFilter::Ignore;
    make("按钮4", "会面", {172, 40, 76, 32}, [] { 世界地图->会面(); });
    make("地块资源", "地面物品", {254, 40, 76, 32}, [] { 世界地图->地面资源(); });
    // The player opens and closes the strip by hand. An opened strip may cover the party, so the
    // view is checked straight after.
    make("产出可见", "产物", {254, 78, 76, 28}, [this] {
        产物条_->set_visible(!产物条_->is_visible());
        露出队伍();
    });
    // Nothing is offered until the first 刷新格子框 decides what the cell allows.
    for (auto& [k, b] : 框按钮_) b->hide();
}

eng::Button* New_Map::框按钮(const char* 名称) const {
    // Looking up with find gives null for an unknown name and adds no entry to the table.
    auto it = 框按钮_.find(名称);
    return it == 框按钮_.end() ? nullptr : it->second;
}

const std::string& New_Map::框标题() const { return 框标题_->text(); }

bool New_Map::产物条可见() const { return 产物条_->is_visible(); }

void New_Map::刷新格子框(const 格子框状态& s) {
    // The keys here must match those used in 搭建格子框, because each result is called through without
    // a null check.
    框按钮_["按钮2"]->set_visible(s.进入);
    框按钮_["按钮1"]->set_visible(s.搜刮);
    // On a camp or an unlocked stronghold the busy button stays as it was, shown or hidden.
    if (!s.搜刮中保持) 框按钮_["按钮3"]->set_visible(s.搜刮中);
    框按钮_["按钮4"]->set_visible(s.会面);
    框按钮_["地块资源"]->set_visible(s.地面);
    框按钮_["产出可见"]->set_visible(s.产物);
    // This only ever hides the strip; showing it is left to 刷新产物 and the product button.
    if (!s.产物) 产物条_->hide();
    搜刮条_->set_value(s.搜刮进度条);
    冷却_->set_value(s.冷却);
    框标题_->set_text(s.标题);
}

void New_Map::格子框动画(bool 显示) {
    格子框_->set_visible(显示);
    // The strip goes with the box but does not come back with it.
    if (!显示) 产物条_->hide();
    露出队伍();
}

void New_Map::露出队伍() {
    // The box and the strip tell of the party's cell: the party is not left under them.
    // They bound the part of the map in sight, so the edge pointers move with them.
    if (队伍_->visible()) {
        const eng::Rect2 party = 队伍_->global_rect();
        for (eng::Control* c : {格子框_, 产物条_})
            if (c->is_visible() && c->global_rect().intersects(party)) {
                // One overlap is enough: the view moves to the party's cell and the other control
                // is not checked.
                移动视角(世界地图->队伍格());
                return;
            }
    }
    显示标记();
}

namespace {
const char* 数量说明(double n) {
    // The bounds are strict: 81 reads 多 but 80 reads 较多, 10 reads 少, and 0 gives no text.
    if (n > 80) return "多";
    if (n > 40) return "较多";
    if (n > 20) return "适中";
    if (n > 10) return "较少";
    if (n > 0) return "少";
    return "";
}
}  // namespace

void New_Map::刷新产物() {
    // Cells are pooled: all are hidden, then the first n are refilled and shown, and a new one is
    // made only when the pool runs short. Going from five products to three leaves two cells
    // hidden for later.
    for (JP* c : 产物格_) c->hide();
    const 格 p = 世界地图->队伍格();
    const Dict products = 地图格::地图记录(p.x, p.y).get("资源", {}).get("产物", Dict{}).dict();
    size_t n = 0;
    for (const auto& [code, amount] : products) {
        const int c = std::atoi(code.str().c_str());
        auto item = Item->创建物品(c, 100, Dict{{"新鲜度比例", 1}});
        // A code that yields no item takes no cell, so n counts only what is shown.
        if (!item) continue;
        if (n >= 产物格_.size()) {
            JP* cell = 产物行_->add<JP>();
            cell->set_custom_minimum_size({44, 44 + JP::kCaption});
            产物格_.push_back(cell);
        }
        JP* cell = 产物格_[n++];
        cell->道具类 = Var(item);
        cell->其他数据 = Dict{{"文本", 数量说明(amount.f())}};
        cell->刷新();
        cell->show();
    }
    // Wide content scrolls; a short strip holds still.
    const float width = static_cast<float>(n) * 48.f;
    // At 48 a cell, six cells need 288 and hold still; seven need 336, more than the 308 in view,
    // and scroll.
    产物行_->set_custom_minimum_size({width > 308 ? 308.f : 48.f, 44 + JP::kCaption});
    产物滚动_->horizontal_enabled = width > 308;
    // The strip opens by itself only on the surface, with the entry window allowed, at least one
    // product, and a cell that is neither camp nor unlocked stronghold.
    产物条_->set_visible(n > 0 && 世界地图->队伍层() == 0 && 世界地图->显示进入窗口 && 世界地图->计算格子框().产物);
    露出队伍();
}

// --- the location page, forwarded

void New_Map::载入据点(bool 初次进入) { 页面_->载入据点(初次进入); }
void New_Map::清空行动按钮() { 页面_->清空按钮(); }
void New_Map::隐藏行动页面() { 页面_->隐藏(); }
bool New_Map::页面可见() const { return 页面_->可见(); }
