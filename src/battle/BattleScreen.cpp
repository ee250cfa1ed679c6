// The battle screen: its layout, the display hooks drawn, the controls wired to
// the rules' entry points, and the window's own tick.
#include "battle/BattleScreen.h"

#include <algorithm>
#include <map>

#include <spdlog/spdlog.h>

#include "battle/AimLine.h"
#include "battle/BattleBackground.h"
#include "battle/CardDrag.h"
#include "battle/CardFace.h"
#include "battle/CardTexts.h"
#include "battle/EffectWidgets.h"
#include "battle/UnitCardView.h"
#include "engine/Audio.h"
#include "engine/Button.h"
#include "engine/Container.h"
#include "engine/Gui.h"
#include "engine/Label.h"
#include "engine/Panel.h"
#include "engine/RichText.h"
#include "engine/SceneTree.h"
#include "engine/TextureRect.h"
#include "engine/Timer.h"
#include "engine/Tween.h"
#include "items/ItemObject.h"
#include "items/ItemPicture.h"
#include "skills/BattleSkillTables.h"
#include "state/FactionWindow.h"

using eng::Array;
using eng::Color;
using eng::Dict;
using eng::Var;
using eng::Vec2;
using namespace 战斗;

namespace {

// Labels let the mouse through, so text lying over a field or button doesn't swallow clicks and
// drops. The rectangle is relative to the parent.
eng::Label* 标签(eng::Control* parent, const char* name, const std::string& text, int size, eng::Rect2 r) {
    auto* l = parent->add<eng::Label>(name, text);
    l->set_font_size(size);
    l->set_rect(r);
    l->mouse_filter = eng::Control::MouseFilter::Ignore;
    return l;
}

// The mouse filter is left at its default here, so callers that use a panel as mere decoration set
// Ignore themselves.
eng::Panel* 面板(eng::Control* parent, const char* name, eng::Rect2 r, Color c) {
    auto* p = parent->add<eng::Panel>(name);
    p->color = c;
    p->set_rect(r);
    return p;
}

eng::Button* 按钮(eng::Control* parent, const char* name, const char* text, eng::Rect2 r) {
    auto* b = parent->add<eng::Button>(name, text);
    b->set_font_size(15);
    b->set_rect(r);
    return b;
}

// The field of a side: its ground zone under the unit cards' layer.
constexpr eng::Rect2 kEnemyField{24, 40, 312, 160};
// Must keep the size of kEnemyField, because 建场地 sizes the ground of both sides from the enemy's
// rectangle.
constexpr eng::Rect2 kPlayerField{24, 228, 312, 160};
// The control bar ends at 392 + 40 = 432, so the work area starts just under it.
constexpr float kWorkTop = 436;

}  // namespace

// Builds the whole tree once and hides the parts that a phase shows later. The build order is also
// the stacking order among siblings of equal z: the input cover must come after field and work
// area, and the opening and result panels after the cover.
战斗界面::战斗界面() {
    // The background fills the window behind everything.
    背景 = add<战斗背景>(&地图滚动速度);
    背景->set_anchors_preset(Preset::FullRect);
    // The base class has already added its own children by now, so the background has to be moved
    // in front of them in the list to be painted first.
    move_child(背景, 0);
    画面 = add<eng::Control>("画面");
    画面->mouse_filter = MouseFilter::Ignore;
    // Everything under 画面 is laid out in design units; 适配尺寸 later scales this one node to the real
    // window.
    画面->set_size({设计宽, 设计高});
    建顶栏();
    建场地();
    建控制栏();
    建工作区();
    建信息栏();
    建标记();
    建战前界面();
    建结算界面();
    计时器_ = add<eng::Timer>("窗口计时", 窗口间隔);
    计时器_->timeout.connect([this] { 窗口计时(); });
    计时器_->autostart = true;
    音乐_ = add<eng::AudioPlayer>("战斗音乐");
    音乐_->bus = "BGM";
    音乐_->loop = true;
    // Makes the method callable by name with an argument list. A missing argument counts as false,
    // which hides the pointer.
    bind_method("隐显指针", [this](const Array& a) {
        隐显指针(a.get(0, false).truthy());
        return Var();
    });
}

战斗界面::~战斗界面() = default;

void 战斗界面::建顶栏() {
    地点标签 = 标签(画面, "地点", "", 14, {8, 8, 110, 20});
    回合标签 = 标签(画面, "回合", "", 16, {120, 6, 120, 24});
    回合标签->align = eng::Label::HAlign::Center;
    回合标签->set_bold(true);
}

// The unit layers made by the rules are moved, not copied: remove_child hands over ownership and
// add_child takes it. From then on a unit's place depends on its field, which is why 单位位置 converts
// through global coordinates.
void 战斗界面::建场地() {
    for (int s = 0; s < 2; ++s) {
        bool enemy = s == 1;
        auto* field = 画面->add<eng::Control>(enemy ? "敌方场地" : "我方场地");
        field->mouse_filter = MouseFilter::Ignore;
        field->set_rect(enemy ? kEnemyField : kPlayerField);
        地块[s] = field->add<ZDJSQ>(enemy);
        地块[s]->set_rect({0, 0, kEnemyField.size.x, kEnemyField.size.y});
        // The rules' unit layer of this side moves into the field.
        if (auto found = remove_child(find(enemy ? "敌方单位" : "我方单位"))) field->add_child(std::move(found));
        (enemy ? 敌方场地 : 我方场地) = field;
    }
    距离标签 = 标签(画面, "距离", "", 15, {120, 204, 120, 20});
    距离标签->align = eng::Label::HAlign::Center;
    距离标签->color = {1.0f, 0.9f, 0.6f};
}

void 战斗界面::建控制栏() {
    控制栏 = 画面->add<eng::Control>("控制栏");
    控制栏->mouse_filter = MouseFilter::Ignore;
    控制栏->set_rect({0, 392, 设计宽, 40});
    面板(控制栏, "底", {4, 0, 设计宽 - 8, 40}, {0.08f, 0.08f, 0.1f, 0.82f})->mouse_filter = MouseFilter::Ignore;
    行动力标签 = 标签(控制栏, "行动力", "行动力 0", 14, {12, 10, 80, 20});
    // Each action point is two panels on the same spot: a faint socket that stays and a bright pip
    // that starts transparent and is faded by 刷新英雄参数. Pip 3, for example, sits at x = 96 + 3 * 16
    // = 144.
    for (size_t i = 0; i < 行动点.size(); ++i) {
        float x = 96 + static_cast<float>(i) * 16;
        面板(控制栏, ("槽" + std::to_string(i)).c_str(), {x, 14, 12, 12}, {1, 1, 1, 0.12f})->mouse_filter =
            MouseFilter::Ignore;
        行动点[i] = 面板(控制栏, ("点" + std::to_string(i)).c_str(), {x, 14, 12, 12}, {1.0f, 0.8f, 0.3f, 1});
        行动点[i]->mouse_filter = MouseFilter::Ignore;
        行动点[i]->modulate.a = 0;
    }
    结束回合 = 按钮(控制栏, "结束回合按钮", "结束回合", {262, 4, 92, 32});
    结束回合->pressed.connect([this] { 结束回合按钮(); });
    控制栏->hide();
}

void 战斗界面::建工作区() {
    工作区 = 画面->add<eng::Control>("工作区");
    工作区->mouse_filter = MouseFilter::Ignore;
    工作区->set_rect({0, kWorkTop, 设计宽, 设计高 - kWorkTop});
    // The hand area is detached from the window and hung under 工作区, and the member is set again
    // from what add_child returns. Hand and info bar then share the same rectangle.
    if (auto found = remove_child(find("手牌区"))) 手牌区 = static_cast<eng::Control*>(工作区->add_child(std::move(found)));
    if (auto found = remove_child(find("敌方手牌区"))) 工作区->add_child(std::move(found));
    手牌区->mouse_filter = MouseFilter::Ignore;
    手牌区->set_rect({0, 0, 设计宽, 设计高 - kWorkTop});
}

void 战斗界面::建信息栏() {
    信息栏 = 工作区->add<eng::Control>("信息栏");
    信息栏->mouse_filter = MouseFilter::Ignore;
    信息栏->set_rect({0, 0, 设计宽, 设计高 - kWorkTop});
    直接使用区 = 信息栏->add<CD>();
    直接使用区->set_rect({4, 0, 设计宽 - 8, 设计高 - kWorkTop - 4});
    面板(直接使用区, "底", {0, 0, 设计宽 - 8, 设计高 - kWorkTop - 4}, {0.07f, 0.07f, 0.09f, 0.9f})->mouse_filter =
        MouseFilter::Ignore;
    装备框 = 信息栏->add<eng::Control>("装备框");
    装备框->mouse_filter = MouseFilter::Ignore;
    装备框->set_rect({12, 8, 110, 40});
    装备图 = 装备框->add<ItemPos>("装备图");
    装备图->set_custom_minimum_size({36, 36});
    装备图->set_rect({0, 2, 36, 36});
    装备名 = 标签(装备框, "装备名", "", 12, {40, 10, 70, 20});
    技能名 = 标签(信息栏, "技能名", "", 17, {120, 10, 120, 24});
    技能名->align = eng::Label::HAlign::Center;
    技能名->set_bold(true);
    距离框 = 信息栏->add<eng::Control>("距离框");
    距离框->mouse_filter = MouseFilter::Ignore;
    距离框->set_rect({262, 8, 86, 20});
    标签(距离框, "标题", "范围", 12, {0, 0, 34, 20});
    距离值 = 标签(距离框, "值", "", 14, {36, 0, 50, 20});
    距离值->color = {1.0f, 0.9f, 0.6f};
    目标框 = 信息栏->add<eng::Control>("目标框");
    目标框->mouse_filter = MouseFilter::Ignore;
    目标框->set_rect({262, 30, 86, 60});
    标签(目标框, "标题", "目标", 12, {0, 0, 86, 16});
    目标列表 = 目标框->add<eng::VBox>("列表");
    目标列表->mouse_filter = MouseFilter::Ignore;
    目标列表->set_rect({0, 16, 86, 44});
    直接使用标记 = 信息栏->add<eng::Panel>("直接使用标记");
    static_cast<eng::Panel*>(直接使用标记)->color = {0.38f, 0.65f, 0.58f, 0.35f};
    直接使用标记->mouse_filter = MouseFilter::Ignore;
    直接使用标记->set_rect({12, 52, 110, 22});
    标签(直接使用标记, "文字", "松开即可使用", 12, {6, 2, 100, 18});
    直接使用标记->hide();
    介绍 = 信息栏->add<eng::RichText>("介绍");
    介绍->mouse_filter = MouseFilter::Ignore;
    介绍->font_size = 14;
    介绍->fit_content = false;
    介绍->set_rect({16, 96, 设计宽 - 32, 100});
    信息栏->hide();
}

void 战斗界面::建标记() {
    // Depths set here fit those used elsewhere: effects at 30, aiming lines at 40, the moving
    // marker at 41, the icon at 42, and floating skill names from 100 downward.
    敌方瞄准线 = 画面->add<线段>("线段2");
    敌方瞄准线->颜色 = {1.0f, 0.4f, 0.35f, 0.9f};
    敌方瞄准线->set_z_index(40);
    缓动目标 = 画面->add<eng::Control>("缓动目标");
    缓动目标->mouse_filter = MouseFilter::Ignore;
    缓动目标->set_size({10, 10});
    缓动目标->draw_fn = [](eng::Renderer& r) { r.fill_rect({0, 0, 10, 10}, {1.0f, 0.4f, 0.35f, 0.9f}); };
    缓动目标->set_z_index(41);
    缓动目标->hide();
    技能图标 = 画面->add<技能飘字>();
    技能图标->set_name("技能图标");
    技能图标->图标表 = "卡牌图标";
    技能图标->set_z_index(42);
    技能图标->hide();
    瞄准线 = 画面->add<线段>("线段");
    瞄准线->set_z_index(40);

    // Catches input meant for field, control bar and hand while the player may not act. Buttons
    // that must work in those phases, such as the one ending deployment, are added after it and so
    // lie above it.
    输入遮罩 = 画面->add<eng::Control>("输入遮罩");
    输入遮罩->mouse_filter = MouseFilter::Stop;
    输入遮罩->set_size({设计宽, 设计高});
    输入遮罩->hide();
    非我方回合 = 标签(画面, "非我方回合", "敌方回合", 16, {80, kWorkTop + 80, 200, 24});
    非我方回合->align = eng::Label::HAlign::Center;
    非我方回合->color = {1.0f, 0.6f, 0.5f};
    非我方回合->hide();
    自动单位标记 = 标签(画面, "自动单位标记", "友军自动行动中……", 16, {80, kWorkTop + 110, 200, 24});
    自动单位标记->align = eng::Label::HAlign::Center;
    自动单位标记->color = {0.55f, 0.75f, 1.0f};
    自动单位标记->hide();
    部署完毕按钮 = 按钮(画面, "部署完毕", "部署完毕", {120, 394, 120, 34});
    部署完毕按钮->pressed.connect([this] { 部署完毕(); });
    部署完毕按钮->hide();
    // Above the input cover: fast playback stays at hand in every phase.
    倍速按钮 = 按钮(画面, "倍速播放", "快进", {300, 4, 52, 26});
    倍速按钮->toggle_mode = true;
    倍速按钮->toggled.connect([this](bool on) { 设置倍速播放(on); });
}

void 战斗界面::建战前界面() {
    战前界面 = 面板(画面, "战前界面", {0, 0, 设计宽, 设计高}, {0.05f, 0.05f, 0.06f, 1});
    标签(战前界面, "标题", "遭遇敌人", 22, {100, 96, 160, 32})->align = eng::Label::HAlign::Center;
    阵营图标 = 战前界面->add<ZYTB>();
    阵营图标->set_rect({148, 150, 64, 64});
    阵营名 = 标签(战前界面, "阵营名", "", 18, {80, 222, 200, 26});
    阵营名->align = eng::Label::HAlign::Center;
    战前地点 = 标签(战前界面, "地点", "", 15, {80, 262, 200, 22});
    战前地点->align = eng::Label::HAlign::Center;
    敌人数量 = 标签(战前界面, "敌人数量", "", 15, {80, 290, 200, 22});
    敌人数量->align = eng::Label::HAlign::Center;
    战前准备按钮 = 按钮(战前界面, "战前准备", "战前准备", {110, 420, 140, 40});
    战前准备按钮->pressed.connect([this] { 战前准备(); });
    开始按钮 = 按钮(战前界面, "开始战斗", "开始战斗", {110, 472, 140, 40});
    开始按钮->pressed.connect([this] { 开始战斗(); });
    战前界面->hide();
}

void 战斗界面::建结算界面() {
    auto* end = 面板(画面, "结算界面", {20, 90, 设计宽 - 40, 460}, {0.06f, 0.06f, 0.08f, 1});
    end->border_color = {0.4f, 0.4f, 0.45f, 1};
    end->border_width = 1;
    结算界面 = end;
    结算标题 = 标签(结算界面, "标题", "", 22, {0, 16, 设计宽 - 40, 30});
    结算标题->align = eng::Label::HAlign::Center;
    结算列表 = 结算界面->add<eng::VBox>("理由");
    结算列表->mouse_filter = MouseFilter::Ignore;
    结算列表->set_rect({20, 64, 280, 240});
    总经验标签 = 标签(结算界面, "总经验", "", 17, {20, 320, 280, 26});
    总经验标签->align = eng::Label::HAlign::Center;
    总经验标签->color = {0.38f, 0.65f, 0.58f};
    总经验标签->hide();
    战利品按钮_ = 按钮(结算界面, "战利品", "战利品", {30, 392, 120, 40});
    // A button handler can't wait for a task, so 另起 starts it on its own.
    战利品按钮_->pressed.connect([this] { 另起(战利品按钮()); });
    战利品按钮_->hide();
    结束按钮 = 按钮(结算界面, "结束战斗", "结束战斗", {170, 392, 120, 40});
    结束按钮->pressed.connect([this] { 结束战斗(); });
    结束按钮->hide();
    结算界面->hide();
}

void 战斗界面::_ready() {
    // The layout is fitted first, so whatever the base class shows during its own start already
    // has the right scale.
    适配尺寸();
    NNZD::_ready();
}

// Takes the smaller of the two scales, so the whole design fits, and centres the rest. A window
// twice the design's width and three times its height gets k = 2, with half a design height left
// free above and below.
void 战斗界面::适配尺寸() {
    Vec2 s = size();
    // Runs each frame, so an unchanged size returns early. A size of zero is skipped too, as it
    // would scale the screen to nothing.
    if (s == 上次尺寸_ || s.x <= 0 || s.y <= 0) return;
    上次尺寸_ = s;
    float k = std::min(s.x / 设计宽, s.y / 设计高);
    画面->set_scale({k, k});
    画面->set_position({(s.x - 设计宽 * k) / 2, (s.y - 设计高 * k) / 2});
}

void 战斗界面::_process(double dt) {
    NNZD::_process(dt);
    适配尺寸();
    同步忙碌();
    if (播放倍速 != 上次倍速_) {
        上次倍速_ = 播放倍速;
        // Playback speed can also change without the button. The button is set without a signal,
        // so following the value doesn't call 设置倍速播放 again.
        倍速按钮->set_pressed_no_signal(播放倍速 < 1);
    }
    if (战斗音乐 != 已播音乐_) 播放战斗音乐();
    // The marker says whose turn it is only while the other side acts.
    bool theirs = !玩家可操作_ && !已结束() && 行动英雄 && 行动英雄->阵营 == 敌方;
    if (theirs != 非我方回合->is_visible()) 非我方回合->set_visible(theirs);
    // During a drag the line follows the pointer, converted into design units. It is set again
    // only when it is missing or its end has moved.
    if (指针显示_ && tree()) {
        if (auto* gui = eng::Gui::find(tree()); gui && gui->is_dragging()) {
            Vec2 to = 画面->make_local(gui->pointer_position());
            if (!瞄准线->有线() || !(瞄准线->终点 == to)) 瞄准线->设置(瞄准起点, to);
        }
    }
}

void 战斗界面::窗口计时() {
    ++窗口刻;
    // The speed falls by 3 percent a tick until it rests at 0.5; from 8 that takes about 90 ticks.
    // 地图移动 holds it at full speed through 地图加速.
    if (!地图加速 && 地图滚动速度 > 0.5) 地图滚动速度 = std::clamp(地图滚动速度 * 0.97, 0.5, 100.0);
    背景->取帧();
}

void 战斗界面::同步忙碌() {
    bool busy = 出牌进行中() || 已结束();
    bool can_end = !busy && 玩家可操作_;
    // Called each frame, so it leaves when neither the busy state nor the button would change.
    // Both must be compared, because the player's turn can end while no card is being played.
    if (busy == 忙碌_ && 结束回合->disabled() == !can_end) return;
    忙碌_ = busy;
    手牌区->modulate = busy ? Color{0.55f, 0.55f, 0.55f, 1} : Color{};
    结束回合->set_disabled(!can_end);
}

void 战斗界面::播放战斗音乐() {
    // Noted before playing, so the comparison in _process doesn't start the same music again on
    // the next frame.
    已播音乐_ = 战斗音乐;
    音乐_->set_stream("bgm/battle/battle_" + std::to_string(战斗音乐));
    音乐_->play();
}

// ------------------------------------------------------------------ phases

// What each phase the rules announce shows and hides; a phase the screen has no
// part in (the rules announce more) changes nothing.
const std::map<std::string, void (*)(战斗界面&)>& 战斗界面::阶段表() {
    // The keys must match the text passed to 显示阶段 exactly, since a name not found here is silently
    // ignored. The lambdas capture nothing, which lets them be stored as plain function pointers.
    static const std::map<std::string, void (*)(战斗界面&)> t = {
        {"战前",
         [](战斗界面& w) {
             w.阵营图标->更换图像(w.阵营标志);
             w.阵营名->set_text(w.阵营名称);
             w.战前地点->set_text("地点 " + w.地点名称);
             w.敌人数量->set_text("敌人数量 " + w.敌人数量文本);
             w.地点标签->set_text(w.地点名称);
             w.背景->置场景(w.背景编号);
             w.战前界面->show();
         }},
        {"隐藏战前", [](战斗界面& w) { w.战前界面->hide(); }},
        {"部署", [](战斗界面& w) { w.部署完毕按钮->show(); }},
        {"部署完毕", [](战斗界面& w) { w.部署完毕按钮->hide(); }},
        {"控制栏", [](战斗界面& w) { w.控制栏->show(); }},
        {"回合结束", [](战斗界面& w) { w.置玩家操作(false); }},
        {"玩家操作", [](战斗界面& w) { w.置玩家操作(true); }},
        {"自动单位", [](战斗界面& w) { w.自动单位标记->show(); }},
        {"自动单位结束", [](战斗界面& w) { w.自动单位标记->hide(); }},
        {"结束",
         [](战斗界面& w) {
             // This raises the input cover, so it must come before the loop that hides the cover
             // with the rest. The drag is cancelled before the pointer and info bar are put away.
             w.置玩家操作(false);
             if (auto* gui = w.tree() ? eng::Gui::find(w.tree()) : nullptr) gui->cancel_drag();
             w.隐显指针(false);
             for (eng::Control* c : std::initializer_list<eng::Control*>{w.工作区, w.控制栏, w.非我方回合, w.自动单位标记, w.输入遮罩})
                 c->hide();
         }},
        {"结算",
         [](战斗界面& w) {
             const Var& r = w.战斗结果;
             // Victory is tested first, so a result marked both won and fled reads as a victory;
             // with neither mark it is a defeat.
             w.结算标题->set_text(r.get("胜负", false).truthy()       ? "战斗胜利"
                                  : r.get("我方逃跑", false).truthy() ? "撤离战斗"
                                                                      : "战斗失败");
             w.结算界面->show();
         }},
    };
    return t;
}

// Keeps the flag and the input cover in step. Setting one without the other would leave cards
// draggable under the cover or blocked without a reason.
void 战斗界面::置玩家操作(bool 可操作) {
    玩家可操作_ = 可操作;
    输入遮罩->set_visible(!可操作);
}

void 战斗界面::显示阶段(const std::string& 阶段) {
    NNZD::显示阶段(阶段);
    auto it = 阶段表().find(阶段);
    if (it != 阶段表().end()) it->second(*this);
}

void 战斗界面::显示结算行(const Dict& 行) {
    NNZD::显示结算行(行);
    auto* row = 结算列表->add<ZDJSMB>();
    row->填写(行);
    // Rows are counted against the list of reasons, so each reason must arrive here once. The
    // total and the two closing buttons appear after the last one.
    if (++已示结算行 == static_cast<int>(结算理由.size())) {
        // The total follows the last row as the rows follow each other.
        std::weak_ptr<void> alive = life();
        // The window may be gone when the timer fires. The weak handle expires with it, and the
        // callback then does nothing.
        tree()->create_timer(0.05)->timeout.connect([this, alive] {
            if (!alive.expired()) 显示总经验();
        });
    }
}

void 战斗界面::显示总经验() {
    总经验标签->set_text("每人获得经验 " + std::to_string(总经验));
    总经验标签->show();
    战利品按钮_->show();
    结束按钮->show();
}

// ------------------------------------------------------------------ labels

void 战斗界面::刷新其他数据() {
    NNZD::刷新其他数据();
    回合标签->set_text(回合文本);
    距离标签->set_text(距离文本);
}

void 战斗界面::刷新英雄参数() {
    NNZD::刷新英雄参数();
    int ap = 行动英雄 && 行动英雄->英雄 ? 行动英雄->英雄->战斗数据.get("行动力", 0).ii() : 0;
    行动力标签->set_text("行动力 " + std::to_string(ap));
    for (size_t i = 0; i < 行动点.size(); ++i) {
        bool lit = static_cast<int>(i) < ap;
        // Pips already in the right state are skipped, so a running fade isn't restarted. With 3
        // action points, pips 0 to 2 are lit; points beyond the last pip show in the number alone.
        if (lit == 行动点亮_[i]) continue;
        行动点亮_[i] = lit;
        eng::Panel* pip = 行动点[i];
        auto tw = eng::Tween::create(pip);
        // When no tween can be made, the pip jumps straight to its final state.
        if (tw)
            tw->tween_property<float>([pip](float a) { pip->modulate.a = a; }, [pip] { return pip->modulate.a; },
                                      lit ? 1.f : 0.f, 0.2);
        else
            pip->modulate.a = lit ? 1.f : 0.f;
    }
    // The lock veils follow the action points.
    for (Card* c : 卡牌数组)
        if (c->is_visible()) c->刷新();
}

// ------------------------------------------------------------------ hand

std::unique_ptr<NEWZDYX> 战斗界面::创建单位卡() { return std::make_unique<单位卡画面>(); }

std::unique_ptr<Card> 战斗界面::创建卡牌视图() {
    auto c = std::make_unique<卡牌画面>();
    c->战斗 = this;
    return c;
}

void 战斗界面::排列手牌(int 列数) {
    // At least one column, because the count is used below as a divisor and for the remainder.
    手牌列数_ = std::max(1, 列数);
    const float cell_w = 70, cell_h = 100;
    float k = std::min(1.f, (设计宽 - 8) / (cell_w * static_cast<float>(手牌列数_)));
    float total = cell_w * k * static_cast<float>(手牌列数_);
    float x0 = (设计宽 - total) / 2;
    for (Card* c : 卡牌数组) {
        auto* face = dynamic_cast<卡牌画面*>(c);
        if (!face || !c->is_visible()) continue;
        // Slots fill row by row: with 5 columns, card 7 lands in column 2 of row 1. Hidden cards
        // are passed over but don't close the gap, as the place comes from the card's own number.
        int col = c->编号 % 手牌列数_, row = c->编号 / 手牌列数_;
        face->置比例(k);
        Vec2 cell{x0 + static_cast<float>(col) * cell_w * k + 2 * k, 2 + static_cast<float>(row) * cell_h * k};
        // The card scales about its centre; place its scaled face in the cell.
        face->set_position(cell - face->pivot() * (1 - k));
    }
}

bool 战斗界面::背景可用(const std::string& 编号) const { return 有背景场景(编号); }

// ------------------------------------------------------------------ drag

bool 战斗界面::可拖拽(const Card* c) const {
    // Also refuses while another card is being played, so two plays can't overlap.
    if (!c || 已结束() || 出牌进行中() || !玩家可操作_) return false;
    NEWZDYX* u = 行动英雄;
    if (!u || u->阵营 != 我方 || u->非队伍 || !u->能否释放 || !u->英雄) return false;
    if (!可见可用(c) || std::find(卡牌数组.begin(), 卡牌数组.end(), c) == 卡牌数组.end()) return false;
    // Having exactly the cost in action points is enough.
    return u->英雄->战斗数据.get("行动力", 0).i() >= c->费用() && !c->已锁定();
}

// Relies on 可拖拽 having agreed, as the acting unit and its hero are used without a check.
void 战斗界面::开始拖拽(Card* c) {
    NEWZDYX* u = 行动英雄;
    for (阵营 side : {我方, 敌方})
        for (NEWZDYX* t : 场上(side)) {
            // Tests the card against each unit on the field to show why some can't be chosen. This
            // is display; the drop itself is decided by 玩家出牌.
            使用检测 check = 检测使用(u, 出牌目标::对(t), c->数据, 1);
            if (!check.可用) t->显示不可选理由(check.理由);
        }
    // A deep copy, because the text written for this moment's values goes into the record and must
    // not end up in the card's own data.
    Var record = c->数据.duplicate(true);
    卡牌介绍::依据 basis;
    basis.视图 = u->英雄->取数据(Dict{{"战斗", true}});
    basis.行动力 = u->英雄->战斗数据.get("行动力", 0).ii();
    basis.护甲 = u->英雄->战斗数据.get("护甲", 0).f();
    basis.距离 = 距离();
    // Stands for ammunition that never runs short, 1048576 rounds. It stays for cards without an
    // item and for items whose view has no 装填; otherwise the item's real count replaces it.
    basis.弹药 = 1 << 20;
    if (record.get("装备编号").is_number()) {
        if (auto item = u->英雄->装备列表().get(record.get("装备编号", -1).ii(-1), {}).as<背包_道具基类>()) {
            Var view = item->取属性();
            if (view.has("装填")) basis.弹药 = item->取物品弹药数();
        }
    }
    if (auto text = 卡牌介绍::生成(c->卡牌编号(), basis)) record["介绍"] = *text;
    面板记录_ = record;
    隐显指针(true);
    刷新技能介绍(record);
}

// Finds the card from the drag's data and passes the drop to the rules. A refused target changes
// nothing here apart from a debug line with the first reason.
出牌结果 战斗界面::放下(出牌目标 目标, const Var& 附加数据, int 模式) {
    Card* c = 拖拽卡牌(附加数据);
    if (!c) return 出牌结果::无此卡牌;
    出牌结果 r = 玩家出牌(目标, c, 模式);
    if (r == 出牌结果::目标不可用) spdlog::debug("battle: drop refused: {}", 最近理由.empty() ? "" : 最近理由.front());
    return r;
}

// Hand and info bar occupy the same place, so one is shown as the other is hidden. The line is
// cleared both ways, so a new drag doesn't begin with the old one's line.
void 战斗界面::隐显指针(bool 结果) {
    指针显示_ = 结果;
    信息栏->set_visible(结果);
    手牌区->set_visible(!结果);
    瞄准线->清除();
    if (!结果) {
        直接使用标记->hide();
        面板记录_ = Var();
    }
}

void 战斗界面::刷新技能介绍(const Var& 卡牌) {
    NEWZDYX* u = 行动英雄;
    Var item_view;
    if (卡牌.get("装备编号").is_number() && u && u->英雄) {
        if (auto item = u->英雄->装备列表().get(卡牌.get("装备编号", -1).ii(-1), {}).as<背包_道具基类>()) {
            Var R = u->英雄->取数据(Dict{{"战斗", true}});
            // The hero's 全词条 is handed to the item's view along with the battle flag, so the view
            // is asked for with the wielder in mind.
            item_view = item->取属性(Dict{{"战斗", true}, {"全词条", R.get("全词条")}});
        }
    }
    装备框->set_visible(!item_view.is_null());
    if (!item_view.is_null()) {
        装备图->置物品(item_view);
        装备名->set_text(item_view.get("名称", "").str());
    }
    技能名->set_text(卡牌.get("名称", "").str());
    if (卡牌.has("距离")) {
        // Reach is the card's range plus that of its equipment, for example 2 + 1 = 3. If the
        // sides stand 4 apart, the hero nodes are told to show their distance marks; equal values
        // count as in reach.
        int reach = 卡牌.get("距离", 0).ii() + 卡牌.get("装备距离", 0).ii();
        距离值->set_text(std::to_string(reach));
        距离框->show();
        if (reach < 距离() && tree()) tree()->call_group("英雄节点", "隐显距离", Array{true});
    } else {
        距离框->hide();
    }
    for (const auto& ch : 目标列表->children()) ch->queue_free();
    bool direct = false;
    if (卡牌.has("技能目标")) {
        for (const Var& k : 卡牌.get("技能目标").arr()) {
            auto kind = static_cast<skills::技能目标>(k.ii());
            // One direct-use target among several is enough to show the release marker.
            direct = direct || kind == skills::技能目标::直接使用;
            auto* line = 目标列表->add<eng::Label>("目标", ClassBattleSkill->技能目标文本(kind));
            line->set_font_size(12);
            line->mouse_filter = MouseFilter::Ignore;
        }
        目标框->show();
    } else {
        目标框->hide();
    }
    直接使用标记->set_visible(direct);
    介绍->set_text("[center]" + 卡牌.get("介绍", "").str() + "[/center]");
}

// ------------------------------------------------------------------ unit places and widgets

Vec2 战斗界面::单位位置(const NEWZDYX* u) const {
    // No unit gives the origin. Going through global coordinates is needed because the unit hangs
    // under a field while effects hang under 画面, which is itself scaled.
    if (!u) return {};
    return 画面->make_local(u->to_global({}));
}

Vec2 战斗界面::单位中心(const NEWZDYX* u) const {
    if (!u) return {};
    return 画面->make_local(u->to_global(u->size() * 0.5f));
}

void 战斗界面::显示技能(NEWZDYX* 单位, const Dict& 数据) {
    NNZD::显示技能(单位, 数据);
    if (!单位 || !tree()) return;
    Dict shown;
    if (数据.has("编号")) {
        int id = 数据.get("编号", -1).ii(-1);
        shown.set("名称", ClassBattleSkill->名称(id));
        shown.set("图标", ClassBattleSkill->图标(id));
    }
    // The caller's own values are copied after the lookup by id, so they win over the table's name
    // and icon.
    for (const char* k : {"名称", "图标", "物品图标"})
        if (数据.has(k)) shown.set(k, 数据.get(k, {}));
    shown.set("动画", true);
    int n = static_cast<int>(tree()->nodes_in_group("技能动画").size());
    auto w = std::make_unique<技能飘字>();
    w->set_z_index(100 - n);
    // Several names at once are scattered so they stay readable: with 3 already up, the new one
    // shifts by up to 15 either way and gets depth 97. The spread stops growing at 50.
    float lo = static_cast<float>(std::max(-5 * n, -50)), hi = static_cast<float>(std::min(5 * n, 50));
    float dx = n == 0 ? 0.f : static_cast<float>(画面随机().range_f(lo, hi));
    w->置锚点(单位位置(单位) + Vec2{50 + dx, 0});
    技能飘字* made = 画面->add_child(std::move(w));
    made->刷新(shown);
}

void 战斗界面::创建动画(NEWZDYX* 单位, const std::string& 动画) {
    NNZD::创建动画(单位, 动画);
    if (!单位) return;
    auto fx = std::make_unique<效果动画>();
    fx->播放数据 = Dict{{"动画", 动画}};
    fx->set_position(单位位置(单位) + Vec2{50, 30});
    fx->set_z_index(30);
    画面->add_child(std::move(fx));
}

eng::Task<> 战斗界面::瞄准动画(NEWZDYX* 来源, NEWZDYX* 目标, Var 卡牌) {
    // Both places are read once at the start, so the line doesn't follow a unit that moves
    // meanwhile. Without a target the line has no length and stays on the source.
    Vec2 from = 单位中心(来源), to = 目标 ? 单位中心(目标) : from;
    Dict shown{{"名称", 卡牌.get("名称", "")}, {"图标", 卡牌.get("图标", 0)}};
    if (卡牌.has("物品图标")) shown.set("物品图标", 卡牌.get("物品图标", 0));
    技能图标->刷新(shown);
    技能图标->置锚点(from);
    技能图标->show();
    敌方瞄准线->清除();
    敌方瞄准线->set_visible(true);
    缓动目标->show();
    // The marker is 10 units square, so taking off 5 centres it on the point. The icon rides
    // halfway along the line.
    auto step = [this, from](Vec2 at) {
        缓动目标->set_position(at - Vec2{5, 5});
        敌方瞄准线->设置(from, at);
        技能图标->置锚点((from + at) * 0.5f);
    };
    // Places everything at the source at once; otherwise the marker could show for a frame where
    // the previous aim ended.
    step(from);
    if (auto tw = eng::Tween::create(this))
        tw->tween_method<Vec2>(step, from, to, 0.6 * 播放倍速).set_trans(eng::Trans::Sine).set_ease(eng::Ease::InOut);
    // The base hook keeps the time, not the tween, so drawing doesn't change how long the rules
    // wait. The markers are put away once it is over.
    co_await NNZD::瞄准动画(来源, 目标, 卡牌);
    敌方瞄准线->清除();
    敌方瞄准线->set_visible(false);
    缓动目标->hide();
    技能图标->hide();
}
