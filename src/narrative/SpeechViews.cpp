/*
 * Builds the widgets of a speech or narration box in the constructor and fills them from the entry
 * when the box first enters the tree. The delay lets the creator set 其他数据 on a speech box in
 * between, and 已布置_ keeps a second entry from filling the box twice. Faces and names are looked up
 * in the current party at that moment, directly or through a post, so later party changes do not
 * alter a box already laid out.
 */
#include "narrative/SpeechViews.h"

#include <spdlog/spdlog.h>

#include "engine/Assets.h"
#include "engine/Container.h"
#include "engine/Label.h"
#include "engine/RichText.h"
#include "engine/TextureRect.h"
#include "engine/Tween.h"
#include "narrative/Party.h"
#include "narrative/Portrait.h"
#include "narrative/TintedBox.h"
#include "state/Global.h"
#include "state/Lord.h"

using eng::Var;

// "a\nb" becomes "\ta\n\tb". Going byte by byte is sound for UTF-8, where the line-break byte
// never occurs inside a longer character. Empty text still yields one tab.
std::string 缩进段落(const std::string& 文本) {
    std::string out = "\t";
    out.reserve(文本.size() + 8);
    for (char c : 文本) {
        out += c;
        if (c == '\n') out += '\t';
    }
    return out;
}

std::string 事件图片路径(const Var& 图像) { return "gfx/event_pic/" + std::to_string(图像.i()) + ".jpg"; }

void 播放初始动画(eng::Control* c) {
    auto tw = eng::Tween::create(c);
    // Leaving before the scale is touched keeps the control at full size when no tween can be
    // made.
    if (!tw) return;
    // The pivot comes from the present size, so growth from 0.85 to 1 spreads evenly from the
    // centre.
    c->set_pivot(c->size() * 0.5f);
    c->set_scale({0.85f, 0.85f});
    tw->tween_property<eng::Vec2>([c](eng::Vec2 s) { c->set_scale(s); }, [c] { return c->scale(); }, {1, 1}, 0.15)
        .set_trans(eng::Trans::Quad)
        .set_ease(eng::Ease::Out);
}

namespace {
// The face by the entry's 头像 record; null shows the question mark.
Var 取头像(const Var& 头像) {
    Var frame;
    if (头像.has("队伍")) {
        if (auto h = 取队员(头像.get("队伍"))) frame = h->取数据().get("头像", 0);
        else spdlog::warn("speech box: party member {} is not in the party", 头像.get("队伍").str());
    }
    // This test does not depend on the one above: in a record with several keys, a post holder's
    // face or 图像 replaces the one found through 队伍.
    if (头像.has("职位")) {
        Var holder = Global->取职位英雄(头像.get("职位").ii());
        // A member whose data lacks 头像 gets frame 0, not the question mark; that is left for the
        // case where no face was found at all.
        if (auto h = 取队员(holder)) frame = h->取数据().get("头像", 0);
        else if (头像.has("图像")) frame = 头像.get("图像");
        else spdlog::warn("speech box: nobody holds post {} and no fallback face is given", 头像.get("职位").str());
    } else if (头像.has("图像")) {
        frame = 头像.get("图像");
    }
    return frame;
}

// Tries 队伍, then 职位, then 文本. Only an unfilled post falls back to 文本; a missing party member does
// not, and ends in the error text below.
std::string 取名称(const Var& 名称) {
    Var text;
    if (名称.has("队伍")) {
        if (auto h = 取队员(名称.get("队伍"))) text = h->取数据().get("名称", Var());
        else spdlog::warn("speech box: party member {} is not in the party", 名称.get("队伍").str());
    } else if (名称.has("职位")) {
        Var holder = Global->取职位英雄(名称.get("职位").ii());
        if (auto h = 取队员(holder)) text = h->取数据().get("名称", Var());
        else text = 名称.get("文本", Var());
    } else {
        text = 名称.get("文本", Var());
    }
    if (!text.is_text()) {
        spdlog::warn("speech box: no name text in {}", 名称.str());
        return "!游戏错误!";
    }
    return text.s();
}
}  // namespace

// ------------------------------------------------------------------ DH

const std::vector<std::string>& DH::情绪图标() {
    static const std::vector<std::string> names = {"开心", "生气", "惊讶", "疑问", "悲伤", "汗"};
    return names;
}

// A side other than 1 counts as 0, so 位置_ holds only these two values.
DH::DH(NDH* 窗口, Var 数据_, int 位置) : 对话视图("DH", 窗口), 数据(std::move(数据_)), 位置_(位置 == 1 ? 1 : 0) {
    auto* row = add<eng::HBox>("行");
    row->separation = 6;
    auto* face = row->add<eng::VBox>("头像栏");
    头像_ = face->add<NPC>("头像");
    名称_ = face->add<eng::Label>("名称");
    名称_->set_font_size(12);
    名称_->set_autowrap(true);
    名称_->align = eng::Label::HAlign::Center;
    auto* panel = row->add<色框>("文本框", eng::Color(0.95f, 0.93f, 0.86f, 0.95f), 10);
    panel->size_flags_h = ExpandFill;
    auto* col = panel->add<eng::VBox>("列");
    文本_ = col->add<eng::RichText>("文本");
    文本_->default_color = eng::Color(0.12f, 0.1f, 0.08f, 1);
    文本_->font_size = 15;
    情绪_ = col->add<eng::HBox>("情绪");
    情绪_->hide();
    箭头_ = row->add<eng::Label>("箭头");
    mouse_filter = MouseFilter::Pass;
}

void DH::_enter_tree() {
    对话视图::_enter_tree();
    // 布置 adds an icon child per emotion, so running it twice would double the icons.
    if (!已布置_) 布置();
}

void DH::布置() {
    已布置_ = true;
    auto* row = find_as<eng::HBox>("行");
    auto* face = find("行/头像栏");
    auto* panel = find("行/文本框");
    // Side 0: face, then text with its arrow on the left; side 1 the mirror.
    if (位置_ == 0) {
        // Filling places 0, 1 and 2 in rising order means a later move does not displace a child
        // already set.
        row->move_child(face, 0);
        row->move_child(箭头_, 1);
        row->move_child(panel, 2);
        箭头_->set_text("◀");
    } else {
        row->move_child(panel, 0);
        row->move_child(箭头_, 1);
        row->move_child(face, 2);
        箭头_->set_text("▶");
    }
    // An entry without 头像 passes an empty record, which resolves to null and so to the question
    // mark.
    头像_->更换头像(取头像(数据.get("头像", eng::Dict{})));
    名称_->set_text(取名称(数据.get("名称", eng::Dict{})));
    // A typed chat line or a chat reply is outside text: no markup, no placeholders.
    const std::string said = 数据.get("内容", "").str();
    文本_->set_text(数据.get("纯文本", false).truthy() ? eng::rich_text::escape(said) : Lord->替换代词(said));
    for (const Var& e : 其他数据.get("情绪", eng::Array{}).arr()) {
        const std::string n = e.s();
        const auto& known = 情绪图标();
        // Only names from the known list go into the texture path; others are skipped and the row
        // stays hidden if none remain.
        if (std::find(known.begin(), known.end(), n) == known.end()) continue;
        auto* icon = 情绪_->add<eng::TextureRect>(n);
        icon->set_custom_minimum_size({20, 20});
        icon->set_texture(eng::Assets->texture("gfx/emotion/" + n + ".png"));
        情绪_->show();
    }
}

std::string DH::取文本() const { return 文本_->plain_text(); }
const std::string& DH::名称() const { return 名称_->text(); }

// Relies on 布置 naming each icon child after its emotion; a hidden row gives an empty list.
std::vector<std::string> DH::显示的情绪() const {
    std::vector<std::string> out;
    if (!情绪_->is_visible()) return out;
    for (const auto& c : 情绪_->children()) out.push_back(c->name());
    return out;
}

// ------------------------------------------------------------------ DHT

DHT::DHT(NDH* 窗口, Var 数据_) : 对话视图("DHT", 窗口), 数据(std::move(数据_)) {
    auto* col = add<eng::VBox>("列");
    图片_ = col->add<eng::TextureRect>("图片");
    图片_->set_custom_minimum_size({0, 150});
    图片_->hide();
    文本_ = col->add<eng::RichText>("文本");
    文本_->font_size = 15;
    mouse_filter = MouseFilter::Pass;
}

void DHT::_enter_tree() {
    对话视图::_enter_tree();
    if (已布置_) return;
    已布置_ = true;
    if (数据.has("图像")) {
        图片_->set_texture(eng::Assets->held(事件图片路径(数据.get("图像"))));
        图片_->show();
    }
    // Hiding the text is also what makes 取文本 return an empty string for a picture-only box.
    if (!数据.has("内容")) {
        文本_->hide();
    } else {
        // Placeholders are replaced before indenting, so line breaks brought in by a replacement
        // get their tab as well.
        文本_->set_text(缩进段落(Lord->替换代词(数据.get("内容", "").s())));
    }
    播放初始动画(this);
}

std::string DHT::取文本() const { return 文本_->is_visible() ? 文本_->plain_text() : std::string(); }
bool DHT::文本可见() const { return 文本_->is_visible(); }
bool DHT::有图片() const { return 图片_->is_visible(); }
