// The grid battle window: its inputs, its screen, the set-up on opening, the
// window's buttons, the camera, the board overlays, the round banner and the way
// out, where every deployed party hero leaves the battle.
#include "grid_battle/GridWindow.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/Button.h"
#include "engine/Container.h"
#include "engine/Label.h"
#include "engine/Panel.h"
#include "engine/ProgressBar.h"
#include "engine/SceneTree.h"
#include "engine/Scroll.h"
#include "engine/TextureRect.h"
#include "engine/Tween.h"
#include "grid_battle/ActionButton.h"
#include "grid_battle/BoardView.h"
#include "grid_battle/UnitInfo.h"
#include "grid_battle/UnitToken.h"
#include "heroes/Hero.h"
#include "main/Main.h"
#include "state/BattleWidgets.h"
#include "state/CampData.h"
#include "state/FactionWindow.h"
#include "state/Global.h"
#include "state/HubInterface.h"
#include "state/Lord.h"
#include "state/Registry.h"
#include "state/WindowTable.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using eng::Vec2;
using namespace 网格;

namespace {

// The background is 8 * 48 + 2 * 300 = 984 pixels a side.
constexpr float 顶高 = 34, 底高 = 150, 背景边 = 地图大小 * 格宽 + 2 * 边距;

eng::Button* 按钮(eng::Node* parent, const char* name, const char* text, int size = 13) {
    auto* b = parent->add<eng::Button>(name, text);
    b->set_font_size(size);
    b->padding = 4;
    return b;
}

eng::Label* 标签(eng::Node* parent, const char* name, eng::Rect2 r, int size = 12) {
    auto* l = parent->add<eng::Label>(name);
    l->set_font_size(size);
    l->set_rect(r);
    // Labels let the pointer through to the control beneath them.
    l->mouse_filter = eng::Control::MouseFilter::Ignore;
    return l;
}

// A framed box of w × h kept in the middle of its parent.
eng::Panel* 居中框(eng::Node* parent, float w, float h) {
    auto* c = parent->add<eng::Panel>("框");
    // With all four anchors at 0.5 the offsets count from the parent's middle, so a width of 300
    // runs from -150 to 150 and stays centred when the parent is resized.
    for (auto side : {eng::Control::Left, eng::Control::Top, eng::Control::Right, eng::Control::Bottom}) c->set_anchor(side, 0.5f);
    c->set_offset(eng::Control::Left, -w / 2);
    c->set_offset(eng::Control::Right, w / 2);
    c->set_offset(eng::Control::Top, -h / 2);
    c->set_offset(eng::Control::Bottom, h / 2);
    c->color = {0.14f, 0.13f, 0.12f, 0.98f};
    c->border_color = {0.6f, 0.5f, 0.3f, 1};
    c->border_width = 2;
    return c;
}

}  // namespace

// The whole screen is built here, so the widgets exist before 设置输入 and _ready run and the methods
// below use them without null checks.
NewZDJD::NewZDJD() : 窗口("NewZDJD") {
    add_to_group("战斗节点");
    // Indexed by column first, then row, as 显示距离动画 and 取是否点亮 read it.
    点亮_.assign(地图大小, std::vector<bool>(地图大小, false));
    bind_method("隐显指针", [this](const Array& a) {
        隐显指针(a.get(0, false).truthy());
        return Var();
    });
    搭建画面();
}

NewZDJD::~NewZDJD() = default;

// Has to run before the window enters the tree, because 开场 reads these values and moves units out
// of the waiting lists. A missing key leaves an empty record or list.
void NewZDJD::设置输入(const Var& 输入) {
    数据 = 输入.get("数据", Dict{}).dict();
    我方_未登场 = 输入.get("我方", Array{}).arr();
    敌方_未登场 = 输入.get("敌方", Array{}).arr();
}

Array NewZDJD::物资指针(bool side) const { return side ? 敌方物资 : Lord->背包; }

// ------------------------------------------------------------------ screen

void NewZDJD::搭建画面() {
    auto* bg = add<eng::Panel>("底色");
    bg->set_anchors_preset(Preset::FullRect);
    bg->color = {0.08f, 0.08f, 0.09f, 1};

    // The board scrolls inside a clipping frame between the bars.
    视图 = add<eng::Scroll>("视图");
    视图->set_anchors_preset(Preset::FullRect);
    视图->set_offset(Top, 顶高);
    视图->set_offset(Bottom, -底高);
    视图->horizontal_enabled = true;
    视图->clip_contents = true;
    auto* ground = 视图->add<eng::Panel>("背景");
    ground->color = {0.16f, 0.14f, 0.11f, 1};
    ground->set_custom_minimum_size({背景边, 背景边});
    ground->set_size({背景边, 背景边});
    ground->mouse_filter = MouseFilter::Pass;
    背景 = ground;
    棋盘 = ground->add<eng::Control>("棋盘");
    // The board sits 300 pixels inside the background, which leaves room to scroll a cell at the
    // edge away from the frame's border.
    棋盘->set_rect({边距, 边距, 地图大小 * 格宽, 地图大小 * 格宽});
    棋盘->mouse_filter = MouseFilter::Ignore;
    // The layers are added from the ground upwards: terrain, reach, ground, units, effects and the
    // aiming line. All of them share the board's origin, so cell positions need no conversion
    // between them.
    地块层 = 棋盘->add<棋盘画面>(场);
    距离层 = 棋盘->add<距离画面>();
    距离层->hide();
    地面 = 棋盘->add<MB>();
    单位层 = 棋盘->add<eng::Control>("单位");
    单位层->set_size({地图大小 * 格宽, 地图大小 * 格宽});
    单位层->mouse_filter = MouseFilter::Ignore;
    效果层 = 棋盘->add<eng::Control>("效果");
    效果层->set_size({地图大小 * 格宽, 地图大小 * 格宽});
    效果层->mouse_filter = MouseFilter::Ignore;
    指针层 = 棋盘->add<指针画面>();
    指针层->hide();

    // Top bar: the round and the window's own buttons.
    顶栏 = add<eng::Panel>("顶栏");
    顶栏->set_anchors_preset(Preset::TopWide);
    顶栏->set_offset(Bottom, 顶高);
    // The member has a more general type than the panel created above, hence the cast; it holds
    // only while 顶栏 is made as an eng::Panel.
    static_cast<eng::Panel*>(顶栏)->color = {0.12f, 0.12f, 0.14f, 0.95f};
    回合标签 = 标签(顶栏, "回合", {6, 7, 72, 20}, 14);
    auto* tools = 顶栏->add<eng::HBox>("按钮");
    tools->set_anchors_preset(Preset::FullRect);
    tools->set_offset(Left, 78);
    tools->set_offset(Right, -4);
    tools->set_offset(Top, 4);
    tools->set_offset(Bottom, -4);
    tools->separation = 3;
    // The first text of each pair is the node's name and must match the one looked up below when
    // the handlers are connected.
    for (auto [name, text] : {std::pair{"居中", "居中"}, {"新战场", "新战场"}, {"部署敌军", "部署敌军"}, {"退出战斗", "退出战斗"}}) {
        auto* b = 按钮(tools, name, text, 12);
        b->size_flags_h = SizeFlag::ExpandFill;
    }
    tools->find_as<eng::Button>("居中")->pressed.connect([this] { 居中(); });
    tools->find_as<eng::Button>("新战场")->pressed.connect([this] { 新战场(); });
    tools->find_as<eng::Button>("部署敌军")->pressed.connect([this] { 布置敌方(); });
    tools->find_as<eng::Button>("退出战斗")->pressed.connect([this] { 退出战斗(); });

    // Bottom bar: the selected unit's panel, the end-turn control, the skill bar.
    底栏 = add<eng::Panel>("底栏");
    底栏->set_anchors_preset(Preset::BottomWide);
    底栏->set_offset(Top, -底高);
    static_cast<eng::Panel*>(底栏)->color = {0.12f, 0.12f, 0.14f, 0.97f};
    行动框 = 底栏->add<eng::Control>("行动框");
    // The bottom bar is 150 pixels high: the unit's panel takes the upper 62, and the skill bar is
    // anchored to the lower edge.
    行动框->set_rect({0, 0, 276, 62});
    行动框->mouse_filter = MouseFilter::Pass;
    头像 = 行动框->add<eng::TextureRect>("头像");
    头像->set_rect({4, 4, 54, 54});
    头像->mouse_filter = MouseFilter::Ignore;
    行动力条 = 行动框->add<eng::ProgressBar>("行动力");
    行动力条->set_rect({64, 5, 120, 12});
    行动力条->fill = {0.35f, 0.7f, 1.0f, 1};
    行动力标签 = 标签(行动框, "行动力文字", {188, 2, 84, 16}, 11);
    生命条 = 行动框->add<eng::ProgressBar>("生命");
    生命条->set_rect({64, 21, 120, 12});
    生命条->fill = {0.85f, 0.25f, 0.2f, 1};
    生命标签 = 标签(行动框, "生命文字", {188, 18, 84, 16}, 11);
    状态栏 = 行动框->add<eng::HBox>("状态");
    状态栏->set_rect({64, 36, 210, 24});
    状态栏->separation = 2;
    状态栏->mouse_filter = MouseFilter::Pass;
    结束回合按钮 = 按钮(底栏, "结束回合", "结束回合", 14);
    结束回合按钮->set_rect({280, 8, 76, 48});
    结束回合按钮->pressed.connect([this] { 结束回合(); });
    技能栏 = 底栏->add<eng::Scroll>("技能栏");
    技能栏->set_anchors_preset(Preset::BottomWide);
    // Sized from the button's own height, so a change of ZDJN::高 moves the upper edge of the bar
    // along with it.
    技能栏->set_offset(Top, -(ZDJN::高 + 2));
    技能栏->set_offset(Bottom, -1);
    技能栏->horizontal_enabled = true;
    技能栏->vertical_enabled = false;
    技能栏->clip_contents = true;
    技能框 = 技能栏->add<eng::HBox>("技能");
    技能框->separation = 3;
    技能框->mouse_filter = MouseFilter::Pass;

    // The round banner, shown over the board when a round or side changes.
    回合横幅 = add<eng::Panel>("横幅");
    回合横幅->set_anchors_preset(Preset::TopWide);
    // Runs from 104 to 154 pixels below the window's top, just under the top bar and over the
    // board.
    回合横幅->set_offset(Top, 顶高 + 70);
    回合横幅->set_offset(Bottom, 顶高 + 120);
    回合横幅->mouse_filter = MouseFilter::Ignore;
    static_cast<eng::Panel*>(回合横幅)->color = {0, 0, 0, 0.6f};
    横幅标签 = 标签(回合横幅, "文字", {0, 12, 360, 26}, 20);
    横幅标签->set_anchors_preset(Preset::FullRect);
    横幅标签->align = eng::Label::HAlign::Center;
    回合横幅->hide();

    // The preparation overlay: who the enemy is and about how many.
    auto* prep = add<eng::Panel>("准备界面");
    prep->set_anchors_preset(Preset::FullRect);
    prep->color = {0.02f, 0.02f, 0.03f, 0.88f};
    // Its visibility is the only record that the battle is still in preparation: 准备中 reads it, and
    // 结束回合 refuses while it shows.
    准备界面 = prep;
    auto* box = 居中框(prep, 300, 260);
    标签(box, "标题", {0, 10, 300, 22}, 16)->align = eng::Label::HAlign::Center;
    box->find_as<eng::Label>("标题")->set_text("遭遇敌人");
    阵营图标 = box->add<ZYTB>();
    阵营图标->set_rect({118, 40, 64, 64});
    阵营标签 = 标签(box, "阵营", {0, 110, 300, 22}, 15);
    阵营标签->align = eng::Label::HAlign::Center;
    数量标签 = 标签(box, "数量", {0, 136, 300, 22}, 14);
    数量标签->align = eng::Label::HAlign::Center;
    auto* start = 按钮(box, "战斗按钮", "开始战斗", 15);
    start->set_rect({20, 176, 124, 40});
    start->pressed.connect([this] { 战斗按钮(); });
    auto* ready = 按钮(box, "战前准备", "战前准备", 15);
    ready->set_rect({156, 176, 124, 40});
    ready->pressed.connect([this] { 战前准备(); });
    auto* leave = 按钮(box, "退出战斗", "退出战斗", 12);
    leave->set_rect({100, 224, 100, 28});
    leave->pressed.connect([this] { 退出战斗(); });

    // The settlement screen: the result, the loot and the way out.
    auto* end = add<eng::Panel>("结算界面");
    end->set_anchors_preset(Preset::FullRect);
    end->color = {0.02f, 0.02f, 0.03f, 0.82f};
    结算界面 = end;
    auto* ebox = 居中框(end, 280, 180);
    结果标签 = 标签(ebox, "结果", {0, 24, 280, 36}, 26);
    结果标签->align = eng::Label::HAlign::Center;
    战利品按钮 = 按钮(ebox, "战利品", "战利品", 15);
    战利品按钮->set_rect({20, 110, 112, 42});
    // The handler is a plain function and cannot await, so 另起 starts the loot task for it.
    战利品按钮->pressed.connect([this] { 另起(开启战利品界面()); });
    auto* quit = 按钮(ebox, "退出战斗", "退出战斗", 15);
    quit->set_rect({148, 110, 112, 42});
    quit->pressed.connect([this] { 退出战斗(); });
    end->hide();
    // Writes the first round number, and needs the label made above.
    刷新回合数();
}

void NewZDJD::_ready() {
    窗口::_ready();
    // A node may be made ready more than once; without the flag a second time would build a new
    // map and deploy again.
    if (已开场_) return;
    已开场_ = true;
    另起(开场());
}

eng::Task<> NewZDJD::开场() {
    // A battle of its own: a fresh seed for the game's generator.
    eng::Random::randomize();
    // Without a faction number, or with one the camp data does not know, the name and emblem keep
    // their earlier values.
    if (数据.has("阵营")) {
        if (const 阵营行* f = CampData->取阵营(数据.get("阵营", 0).ii())) {
            阵营名称 = f->名称;
            阵营标志 = f->标志;
        }
    }
    // A deliberately vague count: three enemies times 0.5 to 1.5 gives 1.5 to 4.5, shown as "1?"
    // to "4?". The floor of 1 holds even for an empty list.
    const double e = std::max(1.0, static_cast<double>(敌方_未登场.size()) * 随机(0.5, 1.5));
    敌人数量文本 = std::to_string(整(e)) + "?";
    阵营标签->set_text(阵营名称);
    阵营图标->更换图像(阵营标志);
    数量标签->set_text("敌人数量: " + 敌人数量文本);
    敌方物资 = 数据.get("敌方物资", Array{}).arr();
    // The order matters: the graph comes before the map, and the map before the units, because
    // 布置部队 places them on the cells of 场.最终选择.
    场.创建a星地图();
    场.生成地图();
    刷新地图();
    // The player's side picks its cells first. Whoever finds no free cell stays in the waiting
    // list of that side.
    布置部队(false);
    布置部队(true);
    co_await 等待(0.01);
    // Slots of 我方 can be null, so the first standing unit is not necessarily at index 0.
    auto first = std::find_if(我方.begin(), 我方.end(), [](ZD_YX* t) { return t != nullptr; });
    if (first != 我方.end()) {
        移动视角((*first)->位置);
        (*first)->选中英雄();
    } else {
        居中();  // nobody of the party is on the board: the board's middle
    }
    刷新体力界面();
    准备界面->show();
}

bool NewZDJD::准备中() const { return 准备界面->is_visible(); }

// ------------------------------------------------------------------ buttons

void NewZDJD::战斗按钮() { 准备界面->hide(); }

void NewZDJD::战前准备() {
    if (Main) Main->打开探索英雄界面();
}

// Hands the loot to the hub's window and keeps what comes back, so opening it again offers only
// the remainder. A hidden or disabled button also stops calls that do not come from a click.
eng::Task<> NewZDJD::开启战利品界面() {
    if (!战利品按钮->is_visible() || 战利品按钮->disabled()) co_return;
    Array left = co_await Hub->呼出物资收集界面(Array{}, 战利品, false);
    战利品 = left;
}

// The heroes are released before the window closes; a second call finds the window closed and does
// nothing.
void NewZDJD::退出战斗() {
    if (已关闭()) return;
    英雄离场(false);
    关闭();
}

void NewZDJD::_exit_tree() {
    // A window that goes another way (the main screen torn down) still lets its heroes go.
    英雄离场(false);
    窗口::_exit_tree();
}

// Releases the party's heroes exactly once, whichever of 退出战斗 and _exit_tree comes first. The flag
// is set before the work, so a nested call returns at once.
void NewZDJD::英雄离场(bool 结算) {
    if (已离场_) return;
    已离场_ = true;
    (void)结算;
    // Both the defeated and the still standing have entered battle calculation through deployment,
    // so both have to leave it.
    std::vector<英雄指针> deployed;
    for (const 被击败记录& r : 我方_被击败)
        if (r.单位) deployed.push_back(r.单位);
    for (ZD_YX* t : 我方)
        if (t && t->单位) deployed.push_back(t->单位);
    for (const 英雄指针& h : deployed) {
        h->离开战斗计算();
        // The index is stored in 战斗数据 and must be read before that record is emptied below. A hero
        // without one, or with one outside the array, is not written back.
        const int at = h->战斗数据.get("编号", -1).ii(-1);
        if (at >= 0 && static_cast<size_t>(at) < Global->英雄数组.size()) Global->英雄数组[static_cast<size_t>(at)] = Var(h);
        h->战斗数据 = Dict{};
    }
    // Those who never came onto the board did not enter battle calculation, so only their battle
    // record is emptied.
    for (const Var& v : 我方_未登场)
        if (auto h = v.as<英雄_数据基类>()) h->战斗数据 = Dict{};
}

// Goes to the first standing unit of the player's side. With none left it centres the board: its
// middle lies at 300 + 192 = 492, and a frame 360 wide therefore scrolls to 312.
void NewZDJD::居中() {
    for (ZD_YX* t : 我方)
        if (t) {
            移动视角_单位(t);
            return;
        }
    // No own token stands: the middle of the board.
    视图->set_scroll({边距 + 地图大小 * 格宽 / 2 - 视图->size().x / 2, 边距 + 地图大小 * 格宽 / 2 - 视图->size().y / 2});
}

// Replaces the terrain and keeps the units. The new map must exist before 重新布置部队, which spreads
// the tokens over its deployment cells.
void NewZDJD::新战场() {
    if (战斗结束挂起) return;
    场.创建a星地图();
    场.生成地图();
    重新布置部队();
    刷新地图();
}

void NewZDJD::结束回合() {
    if (回合进行中_ || 战斗结束挂起 || 准备中()) return;
    // Set before the sequence starts, so a second click during it is turned away by the test
    // above.
    回合进行中_ = true;
    另起(结束回合序列());
}

// ------------------------------------------------------------------ queries

ZD_YX* NewZDJD::取位置状态(格 c) const {
    // Searches all three sides and returns the last match, so if units share a cell a neutral one
    // takes precedence. An empty cell, or one off the board, gives null.
    ZD_YX* found = nullptr;
    for (const auto* side : {&敌方, &我方, &中立})
        for (ZD_YX* t : *side)
            if (t && t->位置 == c) found = t;
    return found;
}

// Gives the position in 我方, the same index that skill records carry as 使用者编号.
std::optional<int> NewZDJD::取当前选中英雄() const {
    for (size_t i = 0; i < 我方.size(); ++i)
        if (我方[i] && 我方[i]->取是否选中()) return static_cast<int>(i);
    return std::nullopt;
}

// ------------------------------------------------------------------ board view

void NewZDJD::刷新地图() {
    // The drawn layers read the battlefield each frame; nothing is cached.
    (void)地块层;
}

void NewZDJD::显示距离动画(const std::vector<格>& 格子们) {
    // Adds to what is already lit; a caller who wants only the new cells calls 隐藏距离动画 first. The
    // grid 点亮_ answers 取是否点亮 and the layer's list is what gets drawn, so both must change
    // together.
    auto* layer = static_cast<距离画面*>(距离层);
    指针层->有线 = false;
    for (格 c : 格子们) {
        if (!c.在棋盘内() || 场.at(c).障碍) continue;
        // An element of vector<bool> is a proxy for the stored bit, not a copy, so it has to be
        // tested before the bit is set below.
        auto lit = 点亮_[static_cast<size_t>(c.x)][static_cast<size_t>(c.y)];
        if (lit) continue;
        点亮_[static_cast<size_t>(c.x)][static_cast<size_t>(c.y)] = true;
        layer->点亮.push_back(c);
    }
    layer->show();
    // The pop-in "弹出": the lit cells grow to their size in 0.15 s.
    layer->弹出 = 0.3f;
    // Without a tween the cells take their full size at once instead of staying at 0.3.
    auto tw = eng::Tween::create(layer);
    if (!tw) {
        layer->弹出 = 1.0f;
        return;
    }
    // The Back easing runs a little past 1 before it settles, so the squares briefly exceed their
    // final size.
    tw->tween_property<float>([layer](float v) { layer->弹出 = v; }, [layer] { return layer->弹出; }, 1.0f, 0.15)
        .set_trans(eng::Trans::Back)
        .set_ease(eng::Ease::Out);
}

// Clears the grid and the drawn list together. 寻路 calls this as well, so a path search puts out
// the lit reach.
void NewZDJD::隐藏距离动画() {
    for (auto& col : 点亮_) std::fill(col.begin(), col.end(), false);
    auto* layer = static_cast<距离画面*>(距离层);
    layer->点亮.clear();
    layer->hide();
}

bool NewZDJD::取是否点亮(格 c) const {
    // The board test comes first and guards the two indexes.
    return c.在棋盘内() && 点亮_[static_cast<size_t>(c.x)][static_cast<size_t>(c.y)];
}

// Ignores a card whose user is missing, out of range or no longer standing. Otherwise it replaces
// the lit reach and fixes the line's start at the middle of the user's cell: (2,3) gives
// (120,168).
void NewZDJD::开始瞄准(const Var& 卡牌) {
    const int user = 卡牌.get("使用者编号", -1).ii(-1);
    if (user < 0 || static_cast<size_t>(user) >= 我方.size() || !我方[static_cast<size_t>(user)]) return;
    const ZD_YX* t = 我方[static_cast<size_t>(user)];
    隐藏距离动画();
    指针坐标 = {t->位置.x * 格宽 + 格宽 / 2, t->位置.y * 格宽 + 格宽 / 2};
    显示距离动画(行动格子(t, 卡牌));
}

void NewZDJD::结束瞄准() {
    隐藏距离动画();
    隐显指针(false);
}

// Sets the line's ends but does not show the layer; that takes 隐显指针(true), and 指针可见 asks for both.
void NewZDJD::显示指针(格 c) {
    指针层->起点 = 指针坐标;
    指针层->终点 = {c.x * 格宽 + 格宽 / 2, c.y * 格宽 + 格宽 / 2};
    指针层->有线 = true;
}

void NewZDJD::隐显指针(bool 显示) {
    指针层->set_visible(显示);
    // Dropping the line too means that showing the layer again does not bring back an old aim.
    if (!显示) 指针层->有线 = false;
}

bool NewZDJD::指针可见() const { return 指针层->is_visible() && 指针层->有线; }

// Cell (0,0) lies at 300 on both axes of the background, so a scroll of (126,0) shows it 174
// pixels from the left and 300 from the top of the frame. Other cells land on the same spot while
// there is room to scroll.
void NewZDJD::移动视角(格 c) { 视图->set_scroll({c.x * 格宽 + 126, c.y * 格宽}); }

// Uses the token's drawn position instead of its cell, so the view fits a token that is still on
// its way.
void NewZDJD::移动视角_单位(const ZD_YX* 单位) {
    if (!单位) return;
    视图->set_scroll({单位->position().x + 126, 单位->position().y});
}

Vec2 NewZDJD::视角() const { return 视图->scroll(); }

void NewZDJD::展示信息(英雄指针 英雄) {
    if (!英雄) return;
    std::unique_ptr<eng::Node> made = 窗口表::创建("JSXX");
    // The table returns a general node, so the type is checked before use. On failure the unique
    // pointer frees the node.
    auto* info = dynamic_cast<JSXX*>(made.get());
    if (!info) {
        spdlog::error("展示信息: the window table makes no unit information window (JSXX)");
        return;
    }
    // The hero is filled in before add_child, so the window has its data when it enters the tree.
    info->角色数据 = std::move(英雄);
    add_child(std::move(made));
}

void NewZDJD::创建动画(int 编号, 格 c) {
    std::unique_ptr<Effects> fx = CL->Effects();
    if (!fx) return;
    // Data and position are set before the effect joins the layer, which then owns it. The
    // position is the cell's middle.
    fx->播放数据 = Dict{{"动画", std::to_string(编号)}};
    fx->set_position({c.x * 格宽 + 格宽 / 2, c.y * 格宽 + 格宽 / 2});
    效果层->add_child(std::move(fx));
}

void NewZDJD::刷新回合数() { 回合标签->set_text("第" + std::to_string(回合数) + "回合"); }

eng::Task<> NewZDJD::播放横幅(std::string 文本) {
    横幅标签->set_text(文本);
    回合横幅->show();
    回合横幅->modulate.a = 1;
    co_await 等待(0.6);
    回合横幅->hide();
}

void NewZDJD::震动屏幕(double 幅度) {
    // The window and amplitude are parameters and not captures: the closure is gone once 震动屏幕
    // returns, while parameters live on in the coroutine's frame.
    auto shake = [](NewZDJD* w, double A) -> eng::Task<> {
        const Vec2 home = w->棋盘->position();
        for (int i = 0; i <= 5; ++i) {
            // The swing fades to nothing over six steps: an amplitude of 10 gives 7.5, 6, 4.5, 3,
            // 1.5 and 0 pixels, 0.05 seconds each.
            const double r = 1.5 * (5 - i) * A / 10;
            eng::RandomGen& g = 画面随机();
            w->棋盘->set_position(home + Vec2{static_cast<float>(g.range_f(-r, r)), static_cast<float>(g.range_f(-r, r))});
            co_await w->等待(0.05);
        }
        // Returns to the fixed margin and not to home, because a shake that began during another
        // one took a displaced position as its home.
        w->棋盘->set_position({边距, 边距});
    };
    另起(shake(this, 幅度));
}

// ------------------------------------------------------------------ small services

eng::Signal<>::Awaiter NewZDJD::等待(double 秒) { return tree()->wait(秒); }

// For tasks that nobody awaits, so that plain functions such as button handlers can start them.
void NewZDJD::另起(eng::Task<> t) { eng::spawn(tie(std::move(t))); }

void NewZDJD::播放音效(const std::string& 路径) { Hub->播放音效(路径); }

void NewZDJD::提示(const std::string& 文本) {
    提示记录.push_back(文本);
    Hub->新增提示(文本);
}

// The line that arrives at 20000 entries drops the oldest 10000, which leaves 10001. Dropping many
// at once keeps the costly erase at the front rare, but positions in the log do not stay valid.
void NewZDJD::记录(std::string 行) {
    // A long soak keeps only the recent part; the count of lines stays exact.
    if (战斗日志.size() >= 20000) 战斗日志.erase(战斗日志.begin(), 战斗日志.begin() + 10000);
    战斗日志.push_back(std::move(行));
}
