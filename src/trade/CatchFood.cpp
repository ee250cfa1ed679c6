/*
 * Runs a timed catching game on two timers, one dropping food and one counting down. Food that
 * touches the bowl's catch area goes to 增加食物, which fills the bowl, scores it or applies a
 * penalty, and then redraws the slots. Both timers start after the pop-in and stop when the
 * countdown ends. Kinds, weights, points and pictures come from the trade table, looked up by
 * kind.
 */
#include "state/Lord.h"
#include "trade/CatchFood.h"

#include <algorithm>

#include "engine/Panel.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/SceneTree.h"
#include "engine/Tween.h"
#include "items/ItemPicture.h"
#include "trade/Trade.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {
constexpr float 场高 = 480;
constexpr float 碗高 = 440;

// Gives null for a kind the table lacks; 分 then counts it as 0 points, and the picture is left as
// it was.
const 食物行* 食物(int kind) {
    for (const 食物行& f : Trade->表().接食物)
        if (f.种类 == kind) return &f;
    return nullptr;
}
int 分(int kind) {
    const 食物行* f = 食物(kind);
    return f ? f->分数 : 0;
}
}  // namespace

// ------------------------------------------------------------------ food and labels

XYX_food::XYX_food() : eng::Body2D("XYX_food") {
    set_position({180, 40});  // until the game places it
    size = {28, 28};
    gravity = {0, 300};
    图片_ = add<ItemPos>("图片");
    图片_->set_custom_minimum_size({28, 28});  // the size of its body, not an icon's
    图片_->set_size({28, 28});
    // Half of 28 in each direction, so the picture is centred on the body's position.
    图片_->set_position({-14, -14});
    图片_->mouse_filter = eng::Control::MouseFilter::Ignore;
}

void XYX_food::_enter_tree() {
    eng::Body2D::_enter_tree();
    add_to_group(组);
    // A kind set before add_child is kept. Otherwise the table's weights decide, and a pick
    // without a kind falls back to 0.
    if (编号 < 0) {
        Array rows;
        for (const 食物行& f : Trade->表().接食物) rows.push_back(Dict{{"种类", f.种类}, {"概率", f.概率}});
        编号 = Lord->权重随机(rows).get("种类", 0).ii();
    }
    if (const 食物行* f = 食物(编号)) 图片_->置图像(f->图像);
}

void XYX_food::_process(double dt) {
    eng::Body2D::_process(dt);
    已过_ += dt;
    if (已过_ >= 寿命 && !is_queued_for_deletion()) queue_free();
}

Number::Number() : eng::Label("Number") {
    set_position({180, 320});  // until the game places it
    set_font_size(16);
    mouse_filter = MouseFilter::Ignore;
}

void Number::_enter_tree() {
    eng::Label::_enter_tree();
    // rfind with position 0 tests whether the text starts with a minus. Text and position must
    // both be set before the label enters the tree, as the colour and the end of the rise are
    // worked out here.
    color = text().rfind("-", 0) == 0 ? eng::Color{0.95f, 0.4f, 0.35f, 1} : eng::Color{0.5f, 0.95f, 0.5f, 1};
    if (auto tw = eng::Tween::create(this)) {
        tw->tween_property<eng::Vec2>([this](eng::Vec2 p) { set_position(p); }, [this] { return position(); },
                                      position() + eng::Vec2{0, -25}, 0.3);
        // The label rises for 0.3 seconds, holds for 0.4 and then frees itself.
        tw->tween_interval(0.4);
        tw->tween_callback([this] { queue_free(); });
    }
}

// ------------------------------------------------------------------ the game

FOOD::FOOD() : 窗口("FOOD") {
    auto* back = add<eng::Panel>("背景");
    back->set_anchors_and_offsets_preset(Preset::FullRect);
    back->color = {0.12f, 0.14f, 0.16f, 1};
    back->mouse_filter = MouseFilter::Ignore;
    场_ = add<eng::Control>("场地");
    场_->set_size({360, 场高});
    场_->set_position({0, 40});
    场_->mouse_filter = MouseFilter::Ignore;
    场_->clip_contents = true;
    碗_ = 场_->add<eng::Control>("碗");
    碗_->set_size({72, 28});
    碗_->set_pivot({36, 14});
    // The position is the left edge: 180 - 36 = 144 puts the 72 wide bowl's middle on the field's
    // centre.
    碗_->set_position({中 - 36, 碗高});
    碗_->mouse_filter = MouseFilter::Ignore;
    碗_->draw_fn = [this](eng::Renderer& r) {
        const bool stunned = 无法控制倒计时 > 0;
        r.fill_rect({{0, 8}, {72, 20}}, stunned ? eng::Color{0.45f, 0.5f, 0.3f, 1} : eng::Color{0.75f, 0.6f, 0.4f, 1});
    };
    for (int i = 0; i < 3; ++i) {
        auto* p = 碗_->add<ItemPos>("碗格" + std::to_string(i));
        p->set_custom_minimum_size({22, 22});  // three side by side on the bowl
        p->set_size({22, 22});
        // The slots start at x 2, 25 and 48, so the last one ends at 70 on the 72 wide bowl.
        p->set_position({2.f + 23.f * static_cast<float>(i), -14});
        p->mouse_filter = MouseFilter::Ignore;
        p->hide();
        碗格_[static_cast<size_t>(i)] = p;
    }
    接_ = 碗_->add<eng::CatchArea>("接取区");
    接_->area = {0, 0, 72, 28};
    接_->body_entered.connect([this](eng::Body2D* b) {
        auto* food = dynamic_cast<XYX_food*>(b);
        if (!food || !food->is_in_group(XYX_food::组)) return;
        增加食物(food->编号);
        food->queue_free();
    });
    分数_ = add<eng::Label>("分数", "当前得分:0");
    分数_->set_position({12, 8});
    分数_->set_font_size(15);
    倒计时_ = add<eng::Label>("倒计时", "倒计时:45");
    倒计时_->set_position({220, 8});
    倒计时_->set_font_size(15);
    // The timers are only made here; _enter_tree starts them once the pop-in is over.
    生成_ = add<eng::Timer>("生成计时器", 首次生成);
    计时_ = add<eng::Timer>("倒计时计时器", 倒计时间隔);
    生成_->timeout.connect([this] { 刷新食物(); });
    计时_->timeout.connect([this] { 倒计时步(); });
}

void FOOD::_enter_tree() {
    窗口::_enter_tree();
    if (已开_) return;
    已开_ = true;
    // The pop-in, then the timers.
    set_pivot({180, 320});
    set_scale({0.2f, 0.2f});
    if (auto tw = eng::Tween::create(this))
        tw->tween_method<double>([this](double v) { set_scale({static_cast<float>(v), static_cast<float>(v)}); }, 0.2, 1.0, 1.0)
            .set_trans(eng::Trans::Back)
            .set_ease(eng::Ease::Out);
    // The lambda takes the game as a parameter and captures nothing: a parameter is copied into
    // the coroutine's frame, while captures would die with the temporary lambda at the first
    // suspension.
    start([](FOOD* self) -> eng::Task<> {
        co_await self->tree()->wait(1.0);
        self->生成_->start();
        self->计时_->start();
    }(this));
}

double FOOD::生成间隔() const { return 生成_->wait_time; }
float FOOD::碗位置() const { return 碗_->position().x + 36; }

void FOOD::放食物(float x, std::optional<int> 种类) {
    auto f = std::make_unique<XYX_food>();
    // Without a kind, 编号 stays -1 and the food draws its own on entering, so this must come before
    // add_child.
    if (种类) f->编号 = *种类;
    f->set_position({x, 0});
    f->wall_left = 左;
    f->wall_right = 右;
    // The sideways speed grows with the distance from the centre and points outwards: x 20 gives
    // -160, x 180 gives 0 and x 340 gives 160.
    f->velocity = {x - 中, static_cast<float>(eng::Random::game().range_f(0, 100))};
    场_->add_child(std::move(f));
}

void FOOD::刷新食物() {
    auto& g = eng::Random::game();
    // True for about one spawn in twenty. The row's kind is cut down to a whole number from 0 to
    // 3, so a row can also consist of kind 3, which costs points.
    if (g.range_f(0, 10) > 9.5) {
        // A row of five of one kind; the stunning kind never comes in a row.
        const int kind = static_cast<int>(g.range_f(0, 3.9));
        // The five start near x 35, 91, 147, 203 and 259, each shifted by up to 10 either way.
        for (int i = 0; i < 5; ++i) 放食物(35 + 56 * static_cast<float>(i) + static_cast<float>(g.range_f(-10, 10)), kind);
    } else {
        放食物(static_cast<float>(g.range_f(左, 右)), std::nullopt);
    }
    ++生成次数;
    // The wait shrinks by 0.01 with each spawn: 0.79 after the first, 0.3 from the fiftieth on.
    生成_->wait_time = std::max(0.3, 0.8 - 0.01 * 生成次数);
}

// Between calls the bowl holds at most two pieces, packed from the left, because the third is
// scored and cleared in the same call.
void FOOD::增加食物(int 种类) {
    if (种类 == 3) {
        碗里的食物 = {};
        增减得分(-2);
    } else if (种类 == 4) {
        碗里的食物 = {};
        // Adds to what is left, so a second stun while two ticks remain makes five.
        无法控制倒计时 += 3;
        增减得分(-5);
    } else {
        for (auto& s : 碗里的食物)
            if (!s) {
                s = 种类;
                break;
            }
        // Slots fill from the left, so a filled third slot means that all three can be
        // dereferenced.
        if (碗里的食物[2]) {
            const int a = *碗里的食物[0], b = *碗里的食物[1], c = *碗里的食物[2];
            // Nine times one piece's points is three times the plain sum: three alike worth 4 each
            // give 36 instead of 12.
            增减得分(a == b && b == c ? 9 * 分(a) : 分(a) + 分(b) + 分(c));
            碗里的食物 = {};
        }
    }
    刷新碗();
}

void FOOD::刷新碗() {
    for (size_t i = 0; i < 3; ++i) {
        碗格_[i]->set_visible(碗里的食物[i].has_value());
        if (碗里的食物[i])
            if (const 食物行* f = 食物(*碗里的食物[i])) 碗格_[i]->置图像(f->图像);
    }
    分数_->set_text("当前得分:" + std::to_string(分数));
}

void FOOD::增减得分(int n) {
    // The score stops at 0 but the label shows the full change: with 3 points, a loss of 5 leaves
    // 0 and still shows "-5".
    分数 = std::max(0, 分数 + n);
    auto label = std::make_unique<Number>();
    label->set_text(n > 0 ? "+" + std::to_string(n) : std::to_string(n));
    // The label becomes a child of the field, as the bowl is, so the bowl's position can be used
    // without conversion.
    label->set_position(碗_->position() + eng::Vec2{24, -25});
    场_->add_child(std::move(label));
    分数_->set_text("当前得分:" + std::to_string(分数));
}

void FOOD::倒计时步() {
    // The stun runs on the same clock as the game, so it is counted in countdown ticks.
    if (无法控制倒计时 > 0) --无法控制倒计时;
    --倒计时;
    倒计时_->set_text("倒计时:" + std::to_string(倒计时));
    if (倒计时 >= 1 || 结束_) return;
    // Set before the closing task starts, so that a further call cannot start a second one.
    结束_ = true;
    生成_->stop();
    计时_->stop();
    start([](FOOD* self) -> eng::Task<> {
        co_await self->tree()->wait(5.0);
        // When no tween can be made, the window closes without the fade.
        if (auto tw = eng::Tween::create(self)) {
            tw->tween_method<double>([self](double v) { self->modulate.a = static_cast<float>(v); }, 1.0, 0.0, 0.4);
            co_await tw->finished;
        }
        self->关闭();
    }(this));
}

void FOOD::移动碗(float x) {
    if (无法控制倒计时 > 0 || 倒计时 <= 0) return;
    // x is where the bowl's middle should go. It is clamped to 20..340 before half the width comes
    // off, so x 10 puts the left edge at -16.
    碗_->set_position({std::clamp(x, 左, 右) - 36, 碗高});
}

void FOOD::gui_input(eng::InputEvent& ev) {
    using K = eng::InputEvent::Kind;
    // The flag is set before the test below, so a press moves the bowl at once, without waiting
    // for a drag.
    if (ev.kind == K::PointerDown && ev.button == 1) 拖动_ = true;
    else if (ev.kind == K::PointerUp) 拖动_ = false;
    if ((ev.kind == K::PointerMove || ev.kind == K::PointerDown) && 拖动_) 移动碗(ev.pos.x);
}

// Gives an empty string when no label has that name.
std::string FOOD::文字(const char* 标签) const {
    auto* l = dynamic_cast<eng::Label*>(find_child_recursive(标签));
    return l ? l->text() : "";
}
