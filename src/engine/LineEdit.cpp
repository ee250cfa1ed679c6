/*
 * Edits one line of code points, with a caret index and a separate IME composition that is
 * displayed at the caret but stays out of text_. Events arrive in gui_input; typed and pasted text
 * both go through insert_text. Edits end in changed(), which updates the scroll and the IME
 * rectangle and then emits text_changed. The caret stays between 0 and length(), which the insert,
 * erase and substr calls rely on.
 */
#include "engine/LineEdit.h"

#include <SDL.h>

#include <algorithm>

#include "engine/Gui.h"
#include "engine/Renderer.h"

namespace eng {

namespace {
constexpr float kPad = 6;

std::string clipboard_text() {
    // SDL's clipboard needs the video subsystem. Without it a paste yields empty text, which
    // insert_text ignores.
    if (!SDL_WasInit(SDL_INIT_VIDEO) || !SDL_HasClipboardText()) return {};
    char* t = SDL_GetClipboardText();
    std::string out = t ? t : "";
    // SDL hands over ownership of the buffer, so it is freed here, after the copy.
    SDL_free(t);
    return out;
}
}  // namespace

LineEdit::LineEdit(std::string name) : Control(std::move(name)) {
    focus_mode = FocusMode::All;
    mouse_filter = MouseFilter::Stop;
}

Vec2 LineEdit::get_minimum_size() const {
    return {2 * kPad + float(font_size), Font::game().line_height(font_size) + 8};
}

void LineEdit::set_text(std::string_view s) {
    text_ = utf8text::decode(utf8text::repair(s));
    if (max_length_ > 0 && length() > max_length_) text_.resize(static_cast<size_t>(max_length_));
    caret_ = length();
    // The composition belonged to the replaced text. compose_caret_ may keep its old value,
    // because caret_x clamps it.
    compose_.clear();
    place_ime();
}

void LineEdit::set_caret(int c) {
    caret_ = std::clamp(c, 0, length());
    place_ime();
}

// A negative limit counts as 0, no limit. Unlike set_text, this emits text_changed, but only when
// characters were really cut.
void LineEdit::set_max_length(int n) {
    max_length_ = std::max(0, n);
    if (max_length_ > 0 && length() > max_length_) {
        text_.resize(static_cast<size_t>(max_length_));
        caret_ = std::min(caret_, length());
        changed();
    }
}

std::string LineEdit::display_text() const {
    std::u32string shown = text_;
    shown.insert(static_cast<size_t>(caret_), compose_);
    return utf8text::encode(shown);
}

// Callers update text_ and caret_ first. The signal comes last, so a handler finds the field
// already consistent.
void LineEdit::changed() {
    place_ime();
    text_changed.emit(text());
}

void LineEdit::insert_text(std::string_view s) {
    if (!editable) return;
    std::u32string in = utf8text::decode(utf8text::repair(s));
    // A one-line field: line breaks from a paste become spaces.
    for (char32_t& c : in)
        if (c == U'\n' || c == U'\r' || c == U'\t') c = U' ';
    if (max_length_ > 0) {
        // The new text is cut, not what the field already holds: with a limit of 10 and 8 present,
        // a paste of 5 keeps its first 2. A full field leaves nothing to insert, so no signal is
        // sent.
        int room = std::max(0, max_length_ - length());
        if (static_cast<int>(in.size()) > room) in.resize(static_cast<size_t>(room));
    }
    if (in.empty()) return;
    text_.insert(static_cast<size_t>(caret_), in);
    caret_ += static_cast<int>(in.size());
    changed();
}

void LineEdit::delete_backward() {
    if (!editable || caret_ == 0) return;
    text_.erase(static_cast<size_t>(caret_ - 1), 1);
    --caret_;
    changed();
}

void LineEdit::delete_forward() {
    if (!editable || caret_ >= length()) return;
    text_.erase(static_cast<size_t>(caret_), 1);
    changed();
}

void LineEdit::focus_changed(bool focused) {
    Gui* g = gui();
    if (!g) return;
    // A read-only field that gains focus takes the else branch too, so text input stays off for
    // it. Losing focus discards an unfinished composition instead of committing it.
    if (focused && editable) {
        g->text_input().start();
        place_ime();
    } else {
        compose_.clear();
        g->text_input().stop();
    }
}

// Distance from the start of the text to the caret, without padding or scroll. It includes the
// part of the composition before the IME's own caret, so the caret moves along while composing.
float LineEdit::caret_x() const {
    std::u32string before = text_.substr(0, static_cast<size_t>(caret_));
    before += compose_.substr(0, static_cast<size_t>(std::clamp(compose_caret_, 0, int(compose_.size()))));
    return Font::game().measure(utf8text::encode(before), {font_size, false}).x;
}

void LineEdit::place_ime() {
    // Keep the caret in view, then tell the IME where it is.
    float cx = caret_x();
    float inner = std::max(1.f, size().x - 2 * kPad);
    // The view scrolls only when the caret would leave it. With 100 visible, a caret at 130 sets
    // the scroll to 30; moving back to 50 changes nothing, and moving to 20 sets it to 20.
    if (cx - scroll_x_ > inner) scroll_x_ = cx - inner;
    if (cx - scroll_x_ < 0) scroll_x_ = cx;
    Gui* g = gui();
    // The scroll above is kept current even without focus; only the focused field may move the
    // IME's rectangle.
    if (!g || !has_focus()) return;
    Rect2 caret_box = global_transform().apply(Rect2(kPad + cx - scroll_x_, 0, 1, size().y));
    g->text_input().set_rect(g->logical_to_window(caret_box));
}

void LineEdit::gui_input(InputEvent& ev) {
    using K = InputEvent::Kind;
    switch (ev.kind) {
        case K::PointerDown:
            if (ev.button == 1) {
                std::string shown = utf8text::encode(text_);
                TextLayout l = TextLayout::of(shown, {font_size, false});
                // Takes off the padding and adds the scroll, the reverse of what draw does, to get
                // from the pointer to a position in the text.
                set_caret(l.index_at({ev.pos.x - kPad + scroll_x_, 1}));
            }
            ev.handled = true;
            return;
        case K::PointerUp:
        case K::PointerMove: ev.handled = true; return;
        case K::Text:
            // The committed text replaces the composition, so that goes first; otherwise changed()
            // would measure the caret with both in place.
            compose_.clear();
            compose_caret_ = 0;
            insert_text(ev.text);
            ev.handled = true;
            return;
        case K::TextEditing: {
            if (!editable) return;
            compose_ = utf8text::decode(utf8text::repair(ev.text));
            // A negative start carries no caret position, so the caret goes to the end of the
            // composition.
            compose_caret_ = ev.edit_start < 0 ? static_cast<int>(compose_.size())
                                               : std::clamp(ev.edit_start, 0, static_cast<int>(compose_.size()));
            place_ime();
            ev.handled = true;
            return;
        }
        case K::Key: break;
        default: return;
    }
    if (!ev.pressed) return;
    // While the IME composes, its keys are its own.
    if (!compose_.empty()) {
        // Otherwise Backspace would erase committed text and Enter would submit while a word is
        // still being composed.
        ev.handled = true;
        return;
    }
    // KMOD_GUI lets the Command key on macOS work like Ctrl. Without either, V and C return
    // unhandled, and their letters arrive as Text events.
    bool ctrl = (ev.mods & (KMOD_CTRL | KMOD_GUI)) != 0;
    switch (ev.key) {
        case SDLK_BACKSPACE: delete_backward(); break;
        case SDLK_DELETE: delete_forward(); break;
        case SDLK_LEFT: set_caret(caret_ - 1); break;
        case SDLK_RIGHT: set_caret(caret_ + 1); break;
        case SDLK_HOME: set_caret(0); break;
        case SDLK_END: set_caret(length()); break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: text_submitted.emit(text()); break;
        case SDLK_v:
            if (!ctrl) return;
            insert_text(clipboard_text());  // repaired like typed text
            break;
        case SDLK_c:
            if (!ctrl) return;
            if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text().c_str());
            break;
        default: return;  // other keys go on to the game
    }
    ev.handled = true;
}

void LineEdit::draw(Renderer& r) {
    Vec2 sz = size();
    r.fill_rect({{}, sz}, background);
    if (has_focus()) r.draw_rect({{}, sz}, {1, 1, 1, 0.6f});
    float lh = Font::game().line_height(font_size);
    float y = (sz.y - lh) / 2;
    // Keeps scrolled text out of the padding. The width is held at 0 or more for very narrow
    // fields, and pop_clip below must be reached on every path.
    r.push_clip({kPad, 0, std::max(0.f, sz.x - 2 * kPad), sz.y});
    if (text_.empty() && compose_.empty()) {
        if (!placeholder.empty()) r.draw_string(placeholder, {kPad, y}, font_size, placeholder_color);
    } else {
        // The text is drawn in three pieces, before the caret, composition and after, each
        // starting where the measured width of the last one ends.
        float x = kPad - scroll_x_;
        std::string before = utf8text::encode(text_.substr(0, static_cast<size_t>(caret_)));
        std::string comp = utf8text::encode(compose_);
        std::string after = utf8text::encode(text_.substr(static_cast<size_t>(caret_)));
        FontStyle st{font_size, false};
        r.draw_string(before, {x, y}, font_size, text_color);
        x += Font::game().measure(before, st).x;
        if (!comp.empty()) {
            float w = Font::game().measure(comp, st).x;
            r.draw_string(comp, {x, y}, font_size, text_color);
            r.draw_line({x, y + lh}, {x + w, y + lh}, text_color);
            x += w;
        }
        r.draw_string(after, {x, y}, font_size, text_color);
    }
    if (has_focus() && editable) {
        // Same padding and scroll as the text, so the caret line stays on its character, inside
        // the composition too.
        float cx = kPad + caret_x() - scroll_x_;
        r.draw_line({cx, y}, {cx, y + lh}, text_color);
    }
    r.pop_clip();
}

}  // namespace eng
