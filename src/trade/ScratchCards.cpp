/*
 * Handles a scratch card from the making of its cells to the payout. The mask wears away its cover
 * under the pointer and passes its per-cell counts up to the card after each stroke; the card
 * reveals cells, and once all are open it settles and pays. 已结算结束 guards that step, so a card pays
 * at most once. The holder replaces one card by the next, and both it and the card call 检测可用 to
 * bring the button and the dialogue's top line up to date.
 */
#include "trade/ScratchCards.h"

#include <algorithm>
#include <cmath>

#include "engine/Panel.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/SceneTree.h"
#include "engine/Tween.h"
#include "items/ItemCodes.h"
#include "items/ItemObject.h"
#include "main/Main.h"
#include "state/Global.h"
#include "state/Lord.h"
#include "trade/CasinoCommon.h"
#include "trade/Trade.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {
constexpr int 硬币图像 = 760;
// Height of the title strip; cells and mask both start below it.
constexpr float 卡头 = 26;

int 硬币数(int 奖金) {
    // A prize that is not in the table flies as a single coin.
    for (const 刮刮卡奖金行& r : Trade->表().刮刮卡奖金)
        if (r.内容 == 奖金) return r.硬币;
    return 1;
}
}  // namespace

// ------------------------------------------------------------------ the mask

刮刮卡遮罩::刮刮卡遮罩() : eng::Control("遮罩") {
    set_custom_minimum_size({边长, 边长});
    set_size({边长, 边长});
    // The cover must start in exactly 灰 at full opacity, because erase recognises an untouched
    // pixel by those four values.
    tex_ = eng::Texture::from_image(eng::Image(边长, 边长, eng::Color::rgb8(灰[0], 灰[1], 灰[2])), "scratch mask");
}

// Works on the square around the brush, clipped to the image, then keeps the pixels within the
// radius. Counts go to cells in rows of four: pixel (130, 70) belongs to cell 130 / 64 + 4 * (70 /
// 64) = 6.
void 刮刮卡遮罩::erase(eng::Vec2 p) {
    eng::Image& img = tex_->edit_image();
    auto& g = eng::Random::game();
    const int x0 = static_cast<int>(std::trunc(p.x - 半径)), x1 = static_cast<int>(std::trunc(p.x + 半径));
    const int y0 = static_cast<int>(std::trunc(p.y - 半径)), y1 = static_cast<int>(std::trunc(p.y + 半径));
    for (int y = std::max(0, y0); y < std::min(边长, y1); ++y) {
        for (int x = std::max(0, x0); x < std::min(边长, x1); ++x) {
            const double d = std::hypot(x - p.x, y - p.y);
            if (d > 半径) continue;
            uint8_t* px = &img.rgba[(static_cast<size_t>(y) * 边长 + static_cast<size_t>(x)) * 4];
            // A pixel counts for its cell the first time the brush reaches it.
            if (px[0] == 灰[0] && px[1] == 灰[1] && px[2] == 灰[2] && px[3] == 255)
                ++计数_[static_cast<size_t>(x / 格边 + 4 * (y / 格边))];
            // Pixels up to 9 from the centre are halved, and further out the weaker 0.75 grows
            // more likely, which gives a ragged edge. Either factor takes an alpha of 255 down to
            // 191 or less, so a touched pixel can never be counted again, while repeated strokes
            // go on thinning it.
            const double keep = g.range_f(9, 18) > d ? 0.5 : 0.75;
            for (int c = 0; c < 4; ++c) px[c] = static_cast<uint8_t>(px[c] * keep);
        }
    }
    // The card is looked up by type among the ancestors, and the nearest one gets the counts.
    for (eng::Node* n = parent(); n; n = n->parent())
        if (auto* card = dynamic_cast<GGK*>(n)) {
            card->计算刮除(计数_);
            break;
        }
}

void 刮刮卡遮罩::gui_input(eng::InputEvent& ev) {
    using K = eng::InputEvent::Kind;
    if (ev.kind == K::PointerDown && ev.button == 1) {
        // Movement erases only after a press that began on the mask, until the pointer is
        // released.
        按下_ = true;
        erase(ev.pos);
        ev.handled = true;
    } else if (ev.kind == K::PointerMove && 按下_) {
        erase(ev.pos);
        ev.handled = true;
    } else if (ev.kind == K::PointerUp) {
        按下_ = false;
    }
}

void 刮刮卡遮罩::draw(eng::Renderer& r) { r.draw_texture(tex_, {{}, {边长, 边长}}); }

// ------------------------------------------------------------------ a cell

GGK_格::GGK_格() : eng::Control("GGK_格") {
    set_size({刮刮卡遮罩::格边, 刮刮卡遮罩::格边});
    mouse_filter = MouseFilter::Ignore;
    奖金_ = add<eng::Label>("奖金");
    奖金_->set_position({4, 6});
    奖金_->set_font_size(14);
    奖金_->color = {0.72f, 0.4f, 0.05f, 1};
    数字_ = add<eng::Label>("数字");
    数字_->set_position({4, 32});
    数字_->set_font_size(18);
    draw_fn = [this](eng::Renderer& r) {
        r.fill_rect({{1, 1}, {62, 62}}, 中奖 ? eng::Color{0.45f, 0.32f, 0.08f, 1} : eng::Color{0.93f, 0.9f, 0.82f, 1});
        if (中奖) r.draw_rect({{1, 1}, {62, 62}}, {1, 0.85f, 0.2f, 1}, 3);
    };
}

void GGK_格::_enter_tree() {
    eng::Control::_enter_tree();
    奖金_->set_text("$" + std::to_string(奖金));
    数字_->set_text(std::to_string(数字));
    数字_->color = {0.15f, 0.15f, 0.18f, 1};
}

void GGK_格::揭开() {
    已揭开 = true;
    if (auto tw = eng::Tween::create(this)) {
        // Brightened only if a tween exists to bring it back to 1.0; otherwise the cell would stay
        // too bright.
        modulate = {1.6f, 1.6f, 1.6f, 1};
        tw->tween_method<double>([this](double v) { modulate = {static_cast<float>(v), static_cast<float>(v), static_cast<float>(v), 1}; },
                                 1.6, 1.0, 0.3);
    }
}

void GGK_格::高亮() {
    中奖 = true;
    // White, to stay readable on the dark background that draw_fn uses once 中奖 is set.
    数字_->color = {1, 1, 1, 1};
}

// ------------------------------------------------------------------ the card

GGK::GGK() : eng::Control("GGK") {
    set_custom_minimum_size({刮刮卡遮罩::边长, 卡头 + 刮刮卡遮罩::边长});
    set_size({刮刮卡遮罩::边长, 卡头 + 刮刮卡遮罩::边长});
    标题_ = add<eng::Label>("标题");
    标题_->set_font_size(14);
    标题_->set_position({4, 2});
}

std::vector<GGK::格> GGK::生成格子(int L) {
    auto& g = eng::Random::game();
    Array prizes;
    for (const 刮刮卡奖金行& r : Trade->表().刮刮卡奖金) prizes.push_back(Dict{{"内容", r.内容}, {"概率", r.概率}});
    std::vector<格> out;
    int64_t T = 0;
    for (int i = 0; i < 16; ++i) {
        const int k = Lord->权重随机(prizes).get("内容", 5).ii();
        int n = static_cast<int>(g.range_f(1, 99));
        // A near miss around the lucky number, one time in thirty on it.
        if (k == 5 && g.range_f(0, 100) > 70) n = std::clamp(static_cast<int>(g.range_f(L - 15, L + 15)), 1, 99);
        // T adds up what the card already pays, for the test after the loop.
        if (n == L) T += k;
        out.push_back({k, n});
    }
    // May add a winning 17th entry, the less likely the more the card already pays: the first draw
    // passes about 70 times in 100, the second nearly always at T = 0, half the time at T = 20 and
    // never from T = 40 on.
    if (g.range_f(0, 100) > 30 && g.range_f(0, 40) > static_cast<double>(T))
        out.push_back({g.range_f(0, 100) > 70 ? 20 : 5, L});
    // Shuffling before the cut makes the dropped entry a random one, so the added winner can
    // itself be lost, and its place on the card is not predictable.
    g.shuffle(out);
    out.resize(16);
    return out;
}

void GGK::_enter_tree() {
    eng::Control::_enter_tree();
    if (已开_) return;
    已开_ = true;
    标题_->set_text("本期幸运数字:" + std::to_string(刮刮卡数字));
    // Entries set beforehand are kept; otherwise they are made from 刮刮卡数字, which must therefore be
    // set before the card enters the tree.
    if (格子.empty()) 格子 = 生成格子(刮刮卡数字);
    auto* area = add<eng::Control>("格区");
    area->set_position({0, 卡头});
    area->set_size({刮刮卡遮罩::边长, 刮刮卡遮罩::边长});
    area->mouse_filter = MouseFilter::Ignore;
    for (size_t i = 0; i < 格子.size(); ++i) {
        auto* c = area->add<GGK_格>();
        c->set_name("格" + std::to_string(i));
        c->奖金 = 格子[i].奖金;
        c->数字 = 格子[i].数字;
        // Same order as the mask's counts: index 6 lies at (128, 64). 计算刮除 relies on it when it
        // pairs 计数[i] with 格_[i].
        c->set_position({static_cast<float>(刮刮卡遮罩::格边 * (i % 4)), static_cast<float>(刮刮卡遮罩::格边 * (i / 4))});
        格_.push_back(c);
    }
    遮罩_ = add<刮刮卡遮罩>();
    遮罩_->set_position({0, 卡头});
}

void GGK::计算刮除(const std::array<int, 16>& 计数) {
    // Strokes go on after settlement, and each one calls this again.
    if (已结算结束) return;
    bool all = true;
    for (size_t i = 0; i < 格_.size() && i < 计数.size(); ++i) {
        if (计数[i] >= 揭开阈值) {
            if (!格_[i]->已揭开) 格_[i]->揭开();
        } else {
            all = false;
        }
    }
    // Winners are looked for only when no cell is left below the threshold, so a lucky number seen
    // early pays nothing yet.
    if (!all) return;
    std::vector<size_t> wins;
    for (size_t i = 0; i < 格_.size(); ++i)
        if (格_[i]->数字 == 刮刮卡数字) {
            格_[i]->高亮();
            wins.push_back(i);
        }
    if (wins.empty()) {
        赌场::播放(this, "bgm/anniu3");
        赌场::提示("本板未中奖。");
    }
    已结算结束 = true;
    奖金合计_ = 0;
    for (size_t i : wins) 奖金合计_ += 格_[i]->奖金;
    // Paid now, before a coin flies: the holder may close or turn the card meanwhile.
    if (奖金合计_ > 0) {
        Global->变更资金(奖金合计_);
        // The money has changed, so the holder's check is run for its refresh of the dialogue's
        // top line.
        for (eng::Node* n = parent(); n; n = n->parent())
            if (auto* holder = dynamic_cast<GGK_JD*>(n)) {
                holder->检测可用();
                break;
            }
    }
    // The list is moved into the coroutine's parameter, since the local one ends with this call
    // while the coins are still flying.
    if (!wins.empty()) start(飞硬币(std::move(wins)));
}

eng::Task<> GGK::飞硬币(std::vector<size_t> 中奖格) {
    auto& g = eng::Random::game();
    for (size_t i : 中奖格) {
        // Half of the 64-pixel cell on each side gives its centre.
        const eng::Vec2 centre = 格_[i]->global_position() + eng::Vec2{32, 32};
        for (int c = 0; c < 硬币数(格_[i]->奖金); ++c) {
            const eng::Vec2 to = centre + eng::Vec2{static_cast<float>(g.range_f(-35, 35)), static_cast<float>(g.range_f(-35, 35))};
            FD::发射(centre, Array{Dict{{"图像", 硬币图像}, {"位置", Array{to.x, to.y}}, {"时间", 0.3}, {"停滞时间", 0.3}, {"全局", true}}},
                     Dict{{"淡入方式", "放大缩小"}, {"淡入时间", 0.25}, {"淡出方式", "透明"}, {"淡出时间", 0.25}});
            // The short pause sends the coins off one after another; the sound then follows once
            // per winning cell.
            co_await tree()->wait(0.01);
        }
        赌场::播放(this, "bgm/se/gold_2");
    }
}

void GGK::退出() {
    已结算结束 = true;  // a card on its way out never pays
    mouse_filter = MouseFilter::Ignore;
    queue_free();
}

// ------------------------------------------------------------------ the holder

GGK_JD::GGK_JD() : 窗口("GGK_JD") {
    auto* back = add<eng::ModalBackdrop>("遮挡");
    back->set_anchors_and_offsets_preset(Preset::FullRect);
    auto* panel = add<eng::Panel>("面板");
    赌场::居中(panel, 280, 360);
    panel->color = {0.14f, 0.13f, 0.12f, 1};
    卡位_ = panel->add<eng::Control>("卡位");
    卡位_->set_position({12, 12});
    卡位_->set_size({刮刮卡遮罩::边长, 卡头 + 刮刮卡遮罩::边长});
    下一张_ = panel->add<eng::Button>("再刮一张", "再刮一张");
    下一张_->set_font_size(13);
    下一张_->set_position({12, 308});
    下一张_->set_size({160, 36});
    auto* close = panel->add<eng::Button>("关闭", "收起刮刮卡");
    close->set_font_size(13);
    close->set_position({180, 308});
    close->set_size({88, 36});
    下一张_->pressed.connect([this] { 下一张(); });
    close->pressed.connect([this] { 关闭(); });
    close->add_to_group(eng::kCloseControlGroup);
}

void GGK_JD::_enter_tree() {
    窗口::_enter_tree();
    if (已开_) return;
    已开_ = true;
    赌场::播放(this, "bgm/anniu2");
    换卡();
    // Once the item use has taken the card that opened the holder.
    start([](GGK_JD* self) -> eng::Task<> {
        // self is a parameter and not a capture: the coroutine keeps its own copy of a parameter,
        // whereas the lambda object is gone by the time the wait ends.
        co_await self->tree()->wait(0.01);
        self->检测可用();
    }(this));
}

void GGK_JD::换卡() {
    // The old card is retired first, so it cannot settle beside the new one.
    if (卡_) 卡_->退出();
    auto card = std::make_unique<GGK>();
    // Set before add_child, because the card builds its title and its cells from this number when
    // it enters the tree.
    card->刮刮卡数字 = static_cast<int>(Lord->全局开关.get("索菲亚_本期刮刮卡数字", 15).f());
    卡_ = 卡位_->add_child(std::move(card));
}

void GGK_JD::检测可用() {
    // Counts bag entries holding a scratch card; the comparison adds 1 or 0, and empty slots are
    // passed over.
    int n = 0;
    for (const Var& v : Lord->背包)
        if (auto it = 物品对象(v)) n += it->编号() == 物品代码::刮刮卡;
    下一张_->set_disabled(n == 0);
    下一张_->set_text(n > 0 ? "再刮一张(还剩" + std::to_string(n) + "张)" : "再刮一张");
    if (tree()) tree()->call_group("对话节点", "刷新顶部数据");
}

// Relies on 检测可用 having disabled the button when no card is left.
void GGK_JD::下一张() {
    赌场::播放(this, "bgm/anniu2");
    Array bag = Lord->背包;
    for (size_t i = 0; i < bag.size(); ++i) {
        auto it = 物品对象(bag[i]);
        if (it && it->编号() == 物品代码::刮刮卡) {
            // The slot is emptied, not erased, so the other entries keep their indexes; the break
            // limits the cost to one card.
            bag[i] = Var();
            break;
        }
    }
    if (Main) Main->新刷新仓库();
    换卡();
    // Runs after the removal, so the button shows what is left without the card just opened.
    检测可用();
}
