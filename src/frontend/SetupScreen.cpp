/*
 * Runs the new-game setup in two panels, the leader and the rules, and ends by filling
 * Achieve->难度设定 and changing to the loading screen. The rolled state lives in 角色_; button and cell
 * handlers change it and 刷新 redraws the numbers and the skill cells from it. The rule choices are
 * kept nowhere but in the pressed buttons, whose names are their indexes, and 选中 reads them back
 * both for the help texts and for the final record. _ready must roll before it refreshes, as the
 * cells show the current roll.
 */
#include "frontend/SetupScreen.h"

#include <spdlog/spdlog.h>

#include "engine/Assets.h"
#include "engine/Os.h"
#include "engine/Panel.h"
#include "engine/Renderer.h"
#include "engine/SceneTree.h"
#include "frontend/FrontUi.h"
#include "frontend/StoreBridge.h"
#include "state/Window.h"
#include "state/WindowTable.h"
#include "skills/BattleSkillTables.h"
#include "state/Global.h"
#include "state/Lord.h"
#include "state/NewGame.h"

using eng::Array;
using eng::Color;
using eng::Dict;
using eng::Var;

namespace {
const Color kGold = Color::hex("#e8c48a");
const Color kLocked{1, 0.75f, 0.35f, 1};

const char* const 难度名[3] = {"简单", "普通", "教程"};
const char* const 变异名[6] = {"不增长", "每日1点", "每日2点", "随队伍等级", "最大变异", "无尽变异"};
const char* const 食物名[4] = {"100%", "75%", "50%", "25%"};

// A row of exclusive options named 0..n-1, the first `pressed` one down.
template <size_t N>
void 选项组(eng::Control* 父, const char* 名称, const char* const (&文字)[N], eng::Button* (&按钮)[N],
            std::shared_ptr<eng::ButtonGroup>& 组, int 预选, int 每行, float y) {
    组 = eng::ButtonGroup::make();
    auto* box = 父->add<eng::Control>(名称);
    // Rounds up: six options at three a row give (6 + 3 - 1) / 3 = 2 rows, so the box is 60 high.
    const int rows = static_cast<int>((N + 每行 - 1) / 每行);
    box->set_custom_minimum_size({330, 30.f * rows});
    box->set_rect({0, y, 330, 30.f * rows});
    const float w = 330.f / static_cast<float>(每行);
    for (size_t i = 0; i < N; ++i) {
        // The index is the button's name because 选中 parses it back with atoi; another name would
        // break the choice. Option 4 at three a row lands in column 1, row 1, at x 110, y 30.
        auto* b = 前端界面::按钮(box, std::to_string(i), 文字[i],
                                 {w * static_cast<float>(i % 每行), 30.f * static_cast<float>(i / 每行), w - 4, 26},
                                 nullptr, 13);
        b->set_button_group(组);
        前端界面::选项样式(b);
        if (static_cast<int>(i) == 预选) b->set_pressed_no_signal(true);
        按钮[i] = b;
    }
}

eng::Label* 说明框(eng::Control* 父, const char* 名称, float h) {
    auto* l = 父->add<eng::Label>(名称);
    l->set_font_size(12);
    l->set_autowrap(true);
    l->color = Color(1, 1, 1, 0.85f);
    l->set_custom_minimum_size({330, h});
    return l;
}
}  // namespace

// --- the cell

SSJMJN::SSJMJN(ZDY* 界面, bool 类型, int 编号, const std::string& 标题, const std::string& 内容)
    : VBox("SSJMJN"), 类型(类型), 编号(编号), 界面_(界面) {
    // The cell takes the pointer itself and its labels ignore it, so a press on the text still
    // counts as one on the cell.
    mouse_filter = MouseFilter::Stop;
    separation = 2;
    标题_ = add<eng::Label>("标题", 标题);
    标题_->set_font_size(14);
    标题_->color = 类型 ? kGold : Color::hex("#9fd0ff");
    标题_->mouse_filter = MouseFilter::Ignore;
    内容_ = add<eng::Label>("内容", 内容);
    内容_->set_font_size(12);
    内容_->set_autowrap(true);
    内容_->mouse_filter = MouseFilter::Ignore;
}

void SSJMJN::点击() {
    if (!类型) return;  // the origin cell does nothing
    // 刷新 hides this very cell and queues it for deletion while building its successor, so nothing
    // here uses the cell after that call.
    界面_->锁定技能(编号);
    界面_->刷新();
}

void SSJMJN::gui_input(eng::InputEvent& ev) {
    using K = eng::InputEvent::Kind;
    // A click needs both halves: the press arms 按住_, and the release counts only inside the cell.
    // Pressing here and letting go elsewhere disarms without locking anything.
    if (ev.kind == K::PointerDown && ev.button == 1) {
        按住_ = true;
        ev.handled = true;
    } else if (ev.kind == K::PointerUp && ev.button == 1 && 按住_) {
        按住_ = false;
        ev.handled = true;
        if (has_point(ev.pos)) 点击();
    }
}

void SSJMJN::draw(eng::Renderer& r) {
    r.fill_rect({{}, size()}, Color(1, 1, 1, 0.06f));
    r.draw_line({0, size().y - 1}, {size().x, size().y - 1}, Color(1, 1, 1, 0.15f));
}

// --- the screen

const std::array<int, 4>& ZDY::头像列表() {
    static const std::array<int, 4> t = {1, 3, 129, 76};
    return t;
}

const std::array<const char*, 3>& ZDY::难度文本() {
    // Indexed by option, so the order must match 难度名; the same holds for the two tables below and
    // their name lists.
    static const std::array<const char*, 3> t = {
        "搜刮得到150%的物资。\n需求数值下降的速度更慢。\n大地图基础移动速度增加50%。\n杀死敌人获得50%额外经验，敌人掉落装备的概率增加50%。",
        "不会有任何特殊加成和减益。",
        "这个教程会教你如何游玩这个游戏。",
    };
    return t;
}

const std::array<const char*, 6>& ZDY::变异度文本() {
    static const std::array<const char*, 6> t = {
        "当前:变异度不会增长。",
        "当前:变异度会按照每日1点的速度速度增长，上限是300%。",
        "当前:变异度会按照每日2点的速度的速度增长，上限是300%。",
        "当前:变异度会基于你整个队伍的等级，你越强，怪物则越强，上限是300%。",
        "当前:上来就会拥有最大的300%变异度（这会大幅度提高游戏难度）",
        "当前:上来就会拥有200%变异度，并且变异度的上限提高为最高900%，此外这个模式的等级上限将从100变成500。（你是认真的吗？这...）",
    };
    return t;
}

const std::array<const char*, 4>& ZDY::食物消耗文本() {
    static const std::array<const char*, 4> t = {
        "当前:其他队友需要正常分量的食物和水。",
        "当前:其他队友需要75%分量的食物和水。",
        "当前:其他队友需要50%分量的食物和水。",
        "当前:其他队友需要25%分量的食物和水。",
    };
    return t;
}

ZDY::ZDY() : Control("ZDY") {
    set_anchors_preset(Preset::FullRect);
    add_to_group(广告组);
    // Makes the handler callable by name on this member of 广告组, the group 观看广告 hands to the ad
    // bridge.
    bind_method("激励广告处理", [this](const Array& a) {
        激励广告处理(a.get(0, "").str());
        return Var();
    });
    add<前端界面::返回键>();  // Esc closes the attribute help over the setup
    auto* back = add<eng::Panel>("背景");
    back->set_anchors_preset(Preset::FullRect);
    back->color = Color::hex("#1b1611");

    auto tabs = eng::ButtonGroup::make();
    角色页签_ = 前端界面::按钮(this, "角色页签", "角色", {10, 8, 100, 30}, [this] { 前端界面::点击音效(tree()); });
    规则页签_ = 前端界面::按钮(this, "规则页签", "规则", {114, 8, 100, 30}, [this] { 前端界面::点击音效(tree()); });
    角色页签_->set_button_group(tabs);
    规则页签_->set_button_group(tabs);
    前端界面::选项样式(角色页签_);
    前端界面::选项样式(规则页签_);
    角色页签_->set_pressed_no_signal(true);
    搭建角色面板();
    搭建规则面板();
    // Connected last: the handlers use both panels, and the preset press above must not run them.
    // From here on a tab change shows one panel and hides the other, each through its own signal.
    角色页签_->toggled.connect([this](bool on) { 角色面板_->set_visible(on); });
    规则页签_->toggled.connect([this](bool on) { 规则面板_->set_visible(on); });
}

void ZDY::搭建角色面板() {
    auto* p = add<eng::Control>("角色面板");
    角色面板_ = p;
    p->set_anchors_preset(Preset::FullRect);
    p->set_offset(Top, 44);
    p->mouse_filter = MouseFilter::Ignore;

    头像_ = p->add<eng::TextureRect>("头像");
    头像_->set_rect({14, 4, 80, 80});
    头像_->stretch = eng::TextureRect::Stretch::KeepAspectCentered;
    前端界面::按钮(p, "上一头像", "<", {14, 90, 38, 26}, [this] { 头像翻页(-1); });
    前端界面::按钮(p, "下一头像", ">", {56, 90, 38, 26}, [this] { 头像翻页(1); });

    前端界面::标签(p, "名字标题", "名字", {106, 8, 40, 22}, 14);
    名称_ = p->add<eng::LineEdit>("名称");
    名称_->set_rect({150, 4, 196, 30});
    名称_->font_size = 15;
    名称_->set_text("卢卡斯");
    性别组_ = eng::ButtonGroup::make();
    const char* 性别名[2] = {"男", "女"};
    for (int i = 0; i < 2; ++i) {
        性别_[i] = 前端界面::按钮(p, i == 0 ? "性别0" : "性别1", 性别名[i], {150.f + 64.f * i, 40, 60, 26},
                                  [this] { 前端界面::点击音效(tree()); });
        性别_[i]->set_button_group(性别组_);
        前端界面::选项样式(性别_[i]);
    }
    性别_[0]->set_pressed_no_signal(true);

    for (int i = 0; i < 5; ++i) {
        const float y = 74 + 26.f * static_cast<float>(i);
        const std::string n = 开局角色::属性顺序()[static_cast<size_t>(i)];
        属性标题_[i] = 前端界面::标签(p, "属性标题" + std::to_string(i), n, {106, y + 2, 90, 22}, 14);
        属性数值_[i] = 前端界面::标签(p, "属性数值" + std::to_string(i), "", {200, y + 2, 30, 22}, 14);
        锁定_[i] = 前端界面::按钮(p, "锁定" + std::to_string(i), "", {236, y, 110, 24}, [this, i] { 锁住属性(i); }, 12);
    }
    总和_ = 前端界面::标签(p, "总和", "", {106, 206, 240, 22}, 14);
    总和_->color = kGold;
    前端界面::按钮(p, "重摇", "重新随机", {106, 232, 116, 28}, [this] { 重摇角色(); });
    前端界面::按钮(p, "属性说明", "属性说明", {230, 232, 116, 28}, [this] { 弹出通用信息(属性说明()); });

    滚动_ = p->add<eng::Scroll>("技能滚动");
    滚动_->set_anchors_preset(Preset::FullRect);
    滚动_->set_offset(Left, 10);
    滚动_->set_offset(Top, 268);
    滚动_->set_offset(Right, -10);
    滚动_->set_offset(Bottom, -54);
    列表_ = 滚动_->add<eng::VBox>("技能列表");
    列表_->separation = 4;

    auto* next = 前端界面::按钮(p, "确定按钮", "下一步", {0, 0, 110, 36}, [this] {
        前端界面::点击音效(tree());
        确定按钮();
    });
    next->set_anchors_preset(Preset::BottomRight, true);
    next->set_offset(Left, -120);
    next->set_offset(Top, -46);
    next->set_offset(Right, -10);
    next->set_offset(Bottom, -10);
}

void ZDY::搭建规则面板() {
    auto* p = add<eng::Control>("规则面板");
    规则面板_ = p;
    p->set_anchors_preset(Preset::FullRect);
    p->set_offset(Top, 44);
    p->mouse_filter = MouseFilter::Ignore;
    p->hide();
    auto* scroll = p->add<eng::Scroll>("规则滚动");
    scroll->set_anchors_preset(Preset::FullRect);
    scroll->set_offset(Left, 15);
    scroll->set_offset(Right, -15);
    scroll->set_offset(Bottom, -54);
    auto* col = scroll->add<eng::VBox>("规则列");
    col->separation = 6;

    auto 组标题 = [&](const char* name, const char* text) {
        auto* l = col->add<eng::Label>(name, text);
        l->set_font_size(15);
        l->color = kGold;
    };
    组标题("难度标题", "难度");
    选项组(col, "难度", 难度名, 难度_, 难度组_, 1, 3, 0);
    难度说明_ = 说明框(col, "难度说明", 64);
    组标题("变异标题", "变异模式");
    选项组(col, "变异模式", 变异名, 变异_, 变异组_, 1, 3, 0);
    变异说明_ = 说明框(col, "变异说明", 50);
    变异说明_->set_text(变异度文本()[1]);  // the layout's text, matching the option down at start
    组标题("食物标题", "队友食物消耗");
    选项组(col, "食物消耗", 食物名, 食物_, 食物组_, 0, 4, 0);
    食物说明_ = 说明框(col, "食物说明", 32);
    食物说明_->set_text(食物消耗文本()[0]);

    auto 连上 = [this](auto& 按钮, const std::shared_ptr<eng::ButtonGroup>& g, eng::Label* 框, int n,
                       const char* const* 文本) {
        for (eng::Button* b : 按钮) {
            b->pressed.connect([this] { 前端界面::点击音效(tree()); });
            // A change in a group toggles two buttons, so only the one going down writes the text.
            // 文本 points into the static tables, which outlive the handlers.
            b->toggled.connect([this, g, 框, n, 文本](bool on) {
                if (on) 显示说明(g, 框, n, 文本);
            });
        }
    };
    连上(难度_, 难度组_, 难度说明_, 3, 难度文本().data());
    连上(变异_, 变异组_, 变异说明_, 6, 变异度文本().data());
    连上(食物_, 食物组_, 食物说明_, 4, 食物消耗文本().data());

    auto* start = 前端界面::按钮(p, "开始游戏", "开始游戏", {0, 0, 110, 36}, [this] { 开始游戏(); });
    start->set_anchors_preset(Preset::BottomRight, true);
    start->set_offset(Left, -120);
    start->set_offset(Top, -46);
    start->set_offset(Right, -10);
    start->set_offset(Bottom, -10);
}

void ZDY::_ready() {
    头像_->set_texture(eng::Assets->frame("头像", 头像列表()[0]));
    重摇();
    刷新();
    前端界面::点击音效(tree());
    // The difficulty text has no preset in 搭建规则面板, unlike the other two, so it is filled from the
    // pressed option.
    显示说明(难度组_, 难度说明_, 3, 难度文本().data());
    角色面板_->show();
    规则面板_->hide();
}

int ZDY::选中(const std::shared_ptr<eng::ButtonGroup>& g) {
    // Gives the first pressed button's index, taken from its name, or -1 when none is down;
    // callers test for that.
    for (eng::BaseButton* b : g->buttons())
        if (b->is_pressed()) return std::atoi(b->name().c_str());
    return -1;
}

void ZDY::显示说明(const std::shared_ptr<eng::ButtonGroup>& g, eng::Label* 框, int 文本数, const char* const* 文本) {
    int k = 选中(g);
    // The bound check keeps -1 and any index past the table from reading outside it; the old text
    // then stays.
    if (k >= 0 && k < 文本数) 框->set_text(文本[k]);
}

void ZDY::重摇() { 角色_.重摇(); }

void ZDY::刷新() {
    for (int i = 0; i < 5; ++i) {
        const std::string v = std::to_string(角色_.属性值(i));
        属性数值_[i]->set_text(v);
        锁定_[i]->set_text((角色_.锁住属性序号 == i ? "已锁定 " : "锁定 ") + v);
    }
    总和_->set_text("属性总和: " + std::to_string(角色_.总和()));

    for (const auto& c : 列表_->children()) {
        // Deletion is queued, not done here, so the old cells can still be children while the new
        // ones are added. Renaming and hiding them keeps them from being found or seen in the
        // meantime.
        c->set_name("旧单元格");
        if (auto* cc = dynamic_cast<eng::Control*>(c.get())) cc->hide();
        c->queue_free();
    }
    const 开局起源* o = 角色_.起源;
    if (o) 列表_->add<SSJMJN>(this, false, o->编号, std::string("起源:") + o->名称, o->介绍);
    for (const auto& [id, level] : 角色_.技能) {
        const int sid = id.ii(), lv = level.ii();
        // A skill level without a table row still gets its cell, with an empty name and
        // description, so it can be seen and locked.
        const skills::技能等级行* row = ClassBattleSkill->等级行(sid, lv);
        std::string title = "『" + (row ? row->名称 : std::string()) + "』 Lv." + std::to_string(lv);
        if (角色_.锁住技能 && 角色_.锁住技能->first == sid) title += "(锁定)";
        auto* cell = 列表_->add<SSJMJN>(this, true, sid, title, row ? row->介绍 : std::string());
        if (角色_.锁住技能 && 角色_.锁住技能->first == sid) cell->标题()->color = kLocked;
    }
    滚动_->set_scroll_v(0);
}

void ZDY::重摇角色() {
    前端界面::点击音效(tree());
    重摇();
    刷新();
}

void ZDY::锁住属性(int 序号) {
    角色_.锁住属性(序号);
    // One toggle can also move the lock off another attribute, so all five rows are repainted.
    for (int i = 0; i < 5; ++i) {
        std::string t = 开局角色::属性顺序()[static_cast<size_t>(i)];
        if (角色_.锁住属性序号 == i) t += "(锁定)";
        属性标题_[i]->set_text(t);
        属性标题_[i]->color = 角色_.锁住属性序号 == i ? kLocked : Color(1, 1, 1, 1);
        锁定_[i]->modulate = 角色_.锁住属性序号 == i ? kLocked : Color(1, 1, 1, 1);
    }
}

void ZDY::锁定技能(int 编号) { 角色_.锁定技能(编号); }

void ZDY::头像翻页(int 步) {
    前端界面::点击音效(tree());
    const int n = static_cast<int>(头像列表().size());
    // C++ keeps the sign in %, so n is added before the second %: page 0 back by one gives (-1 +
    // 4) % 4 = 3, and page 3 forward gives 0.
    头像页_ = ((头像页_ + 步) % n + n) % n;
    头像_->set_texture(eng::Assets->frame("头像", 当前头像()));
}

void ZDY::确定按钮() {
    角色面板_->hide();
    规则面板_->show();
    // Pressed with its signal, unlike the preset at start, so the tab buttons follow the panels
    // just switched.
    规则页签_->set_pressed(true);
}

eng::Array ZDY::属性说明() {
    Array rows;
    // The help's own order, not that of 属性顺序, with one extra row at the end. A missing row is
    // logged and skipped, so the rest still show.
    for (const char* k : {"力量", "敏捷", "体质", "智慧", "幸运", "游戏建议"}) {
        Var row = Lord->取详解(k);
        if (row.is_null()) {
            spdlog::error("setup: no help row {}", k);
            continue;
        }
        row["图标"] = 0;
        rows.push_back(row);
    }
    return rows;
}

void ZDY::弹出通用信息(const Array& 内容) {
    // Over the setup itself: there is no main screen to pause yet.
    放上窗口(this, "TYWBTS", Dict{{"信息", 内容}}, "", false);
}

void ZDY::开始游戏() {
    const std::string 名称 = 名称_->text();
    // Checked before anything is written: a refused name leaves the record untouched, puts the
    // default name back and stays on this screen.
    if (Global->检测敏感(名称)) {
        eng::Os::alert("请使用其他词汇。", "名称违规");
        名称_->set_text("卢卡斯");
        return;
    }
    Dict& d = Achieve->难度设定;
    if (角色_.起源) d["职业"] = 角色_.起源->编号;
    // A deep copy, so the record does not share the skill table with 角色_.
    d["技能"] = 角色_.技能.duplicate(true);
    Dict 属性;
    // Rebuilt in the fixed order with all five names; one that was never rolled is stored as 0.
    for (const char* k : 开局角色::属性顺序()) 属性[k] = 角色_.属性.get(k, 0);
    d["属性"] = 属性;
    d["名称"] = 名称;
    d["头像"] = 当前头像();
    d["性别"] = 性别_[1]->is_pressed() ? 1 : 0;
    // With no option down 选中 gives -1 and the record keeps the value it had.
    if (int k = 选中(难度组_); k >= 0) d["难度"] = k;
    if (int k = 选中(变异组_); k >= 0) d["变异模式"] = k;
    if (int k = 选中(食物组_); k >= 0) d["队友食物消耗"] = k;
    auto loading = 窗口表::创建("LDZZ");
    // Without a loading screen the setup stays up; the record is already filled, and another press
    // writes it again.
    if (!loading) {
        spdlog::error("setup: the loading screen is not registered");
        return;
    }
    tree()->change_scene(std::move(loading));
}

void ZDY::观看广告() {
    // The group is set before the request, so it is in place when the replies come.
    TapTapBridge->组信号 = 广告组;
    TapTapBridge->initRewardVideoAd(商店构建设置::取().激励广告位, "激励测试", "", eng::Os::device_id());
}

void ZDY::激励广告处理(const std::string& 内容) {
    // The setup grants nothing: a loaded video is shown, every other code ignored.
    if (内容 == "200") TapTapBridge->showRewardVideoAd();
}
