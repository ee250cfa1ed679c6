/*
 * Parses markup into segments that refer to links and effects by index, and lays them out into
 * stacked blocks only when needed. Changes mark the layout dirty; drawing, hit tests and size
 * queries reach it through blocks(), which rebuilds it if it is stale. each_char then pairs every
 * laid-out run with its segment and position, and char_fx works out the look of a single
 * character.
 */
#include "engine/RichText.h"

#include <algorithm>

#include "engine/Assets.h"
#include "engine/Json.h"
#include "engine/RichTextEffects.h"
#include "engine/Renderer.h"

namespace eng {

// Called on every draw of a picture, and during layout when the markup leaves out a dimension. An
// empty function or a null result is allowed: layout falls back to a square of the font size and
// draw to an outline.
std::function<TextureRef(const std::string&)> RichText::image_loader = [](const std::string& path) {
    return Assets->texture(path);  // a placeholder tile when the picture is missing
};

namespace {
TextLayout::Align to_layout(RichSegment::Align a) {
    switch (a) {
        case RichSegment::Align::Center: return TextLayout::Align::Center;
        case RichSegment::Align::Right: return TextLayout::Align::Right;
        default: return TextLayout::Align::Left;
    }
}
}  // namespace

RichText::RichText(std::string name) : Control(std::move(name)) { mouse_filter = MouseFilter::Pass; }

void RichText::set_text(std::string markup) {
    markup_ = std::move(markup);
    parsed_ = RichMarkup::parse(markup_);
    // Effects start over with a new text; append_text leaves the clock running so those already
    // showing do not jump back.
    elapsed_ = 0;
    invalidate();
}

void RichText::append_text(std::string_view markup) {
    // Each piece is parsed alone, so a tag a piece leaves open ends with it
    // and does not colour or move what comes after.
    markup_ += markup;
    RichMarkup more = RichMarkup::parse(markup);
    // The old counts are taken before anything is added, as they are the offsets for the new
    // piece. With two links already present, the piece's link 0 becomes link 2.
    int links = static_cast<int>(parsed_.links.size());
    int effects = static_cast<int>(parsed_.effects.size());
    int chars = parsed_.char_count();
    for (auto& l : more.links) parsed_.links.push_back(std::move(l));
    for (auto& e : more.effects) {
        e.first_char += chars;
        parsed_.effects.push_back(std::move(e));
    }
    for (auto& seg : more.segments) {
        if (seg.link >= 0) seg.link += links;
        for (int& e : seg.effects) e += effects;
        parsed_.segments.push_back(std::move(seg));
    }
    invalidate();
}

void RichText::set_style(int size, Color color) {
    font_size = size;
    default_color = color;
    invalidate();
}

void RichText::invalidate() {
    dirty_ = true;
    // Without fit_content the minimum size does not depend on the text, so there is nothing to
    // announce.
    if (fit_content) update_minimum_size();
}

void RichText::size_changed() {
    // Wrapping depends on the width alone, so a change of height keeps the layout.
    if (size().x != laid_width_) invalidate();
}

void RichText::_process(double dt) { elapsed_ += dt; }

void RichText::relayout() {
    dirty_ = false;
    // These record what the layout was made with; blocks() compares them with the current values
    // to find out whether it is stale.
    laid_width_ = size().x;
    laid_font_ = font_size;
    laid_spacing_ = line_spacing;
    blocks_.clear();
    const auto& segs = parsed_.segments;
    float y = 0, w = 0;
    int chars = 0;
    size_t i = 0;
    while (i < segs.size()) {
        // A block is a run of segments with one paragraph alignment.
        size_t j = i;
        while (j < segs.size() && segs[j].align == segs[i].align) ++j;
        std::vector<TextSpan> spans;
        for (size_t k = i; k < j; ++k) {
            const RichSegment& s = segs[k];
            TextSpan sp;
            sp.style = {s.size > 0 ? s.size : font_size, s.bold};
            if (s.is_image()) {
                Vec2 sz = s.image_size;
                if (sz.x <= 0 || sz.y <= 0) {
                    TextureRef t = image_loader ? image_loader(s.image) : nullptr;
                    Vec2 own = t ? t->size() : Vec2(float(font_size), float(font_size));
                    // A single given dimension keeps the picture's proportions: a 64 x 32 picture
                    // with height 16 gets width 32. With neither given it takes its own size.
                    if (sz.x <= 0 && sz.y > 0 && own.y > 0) sz.x = own.x * sz.y / own.y;
                    else if (sz.y <= 0 && sz.x > 0 && own.x > 0) sz.y = own.y * sz.x / own.x;
                    else sz = own;
                }
                sp.object_size = sz;
            } else {
                sp.text = s.text;
                // A paragraph edge already breaks the line; its newline would add an empty one.
                if (k == i && i > 0 && !sp.text.empty() && sp.text.front() == '\n') sp.text.erase(0, 1);
                // Just one newline is dropped at each edge; further ones stay in the text.
                if (k + 1 == j && j < segs.size() && !sp.text.empty() && sp.text.back() == '\n') sp.text.pop_back();
            }
            // Every segment yields one span, even when its text has become empty, because
            // segment_of finds the segment by counting spans from first_segment.
            spans.push_back(std::move(sp));
        }
        TextLayout::Options opt;
        opt.max_width = laid_width_ > 0 ? laid_width_ : 0;
        opt.align = to_layout(segs[i].align);
        opt.line_spacing = line_spacing;
        Block b;
        b.layout = TextLayout::of_spans(spans, opt);
        b.y = y;
        b.first_char = chars;
        b.first_segment = i;
        y += b.layout.size().y;
        w = std::max(w, b.layout.size().x);
        chars += b.layout.char_count();
        blocks_.push_back(std::move(b));
        i = j;
    }
    content_size_ = {w, y};
}

// The returned vector is rebuilt by the next relayout, so do not hold on to it or its elements
// across a change of text, style or width.
const std::vector<RichText::Block>& RichText::blocks() {
    // font_size and line_spacing are plain fields: notice when they changed.
    if (dirty_ || size().x != laid_width_ || font_size != laid_font_ || line_spacing != laid_spacing_) relayout();
    return blocks_;
}

Vec2 RichText::content_size() {
    blocks();
    return content_size_;
}

Vec2 RichText::get_minimum_size() const {
    if (!fit_content) return {};
    // Asking for the height may have to lay the text out first, which changes the cached members;
    // hence the cast in a const method.
    auto* self = const_cast<RichText*>(this);
    // The width is left at 0 because the text wraps to the width it is given.
    return {0, self->content_size().y};
}

const RichSegment& RichText::segment_of(const Block& b, const TextRun& run) const {
    return parsed_.segments[b.first_segment + static_cast<size_t>(run.span)];
}

// The callback runs while blocks_ is being walked, so it must not change the text or cause a
// relayout.
template <class F>
void RichText::each_char(F&& f) {
    for (const Block& b : blocks()) {
        for (const TextLine& line : b.layout.lines())
            for (const TextRun& run : line.runs) {
                const RichSegment& seg = segment_of(b, run);
                // Run positions count from the top of their block; adding b.y makes them local to
                // the control.
                Vec2 at = run.pos + Vec2(0, b.y);
                f(b, run, seg, at);
            }
    }
}

CharFx RichText::char_fx(const Block& b, const RichSegment& seg, const PlacedGlyph& g) const {
    CharFx fx;
    fx.index = b.first_char + g.index;
    fx.elapsed = elapsed_;
    fx.cp = g.cp;
    fx.color = seg.has_color ? seg.color : default_color;
    // The effects of a segment share one CharFx in order, so a later one sees the colour, offset
    // and visibility left by those before it. A tag with no registered effect is passed over.
    for (int e : seg.effects) {
        const RichEffectUse& use = parsed_.effects[static_cast<size_t>(e)];
        if (const CharEffect* eff = RichTextEffects::find(use.tag)) {
            fx.params = &use.params;
            fx.index_in_tag = fx.index - use.first_char;
            (*eff)(fx);
        }
    }
    return fx;
}

std::vector<RichText::DrawnChar> RichText::drawn_chars() {
    std::vector<DrawnChar> out;
    each_char([&](const Block& b, const TextRun& run, const RichSegment& seg, Vec2 at) {
        // Pictures and hidden characters are left out, so a position in the result can differ from
        // the character's index.
        if (run.object) return;
        for (const PlacedGlyph& g : run.glyphs) {
            CharFx fx = char_fx(b, seg, g);
            if (!fx.visible) continue;
            out.push_back({fx.cp, at + Vec2(g.x, 0) + fx.offset, fx.color, fx.index, run.style.size});
        }
    });
    return out;
}

void RichText::draw(Renderer& r) {
    each_char([&](const Block& b, const TextRun& run, const RichSegment& seg, Vec2 at) {
        if (run.object) {
            Rect2 box(at, {run.width, run.height});
            TextureRef t = image_loader ? image_loader(seg.image) : nullptr;
            if (t) r.draw_texture(t, box);
            else r.draw_rect(box, {1, 1, 1, 0.5f});
            return;
        }
        Color base = seg.has_color ? seg.color : default_color;
        if (seg.effects.empty()) {
            r.draw_text(run, at, base);
        } else {
            // Effects place each character alone.
            TextRun one = run;
            for (const PlacedGlyph& g : run.glyphs) {
                CharFx fx = char_fx(b, seg, g);
                if (!fx.visible) continue;
                PlacedGlyph pg = g;
                pg.cp = fx.cp;
                // The glyph's place goes into the draw position instead: a run at x 20 with a
                // glyph at x 8 draws it at 28 plus the effect's offset.
                pg.x = 0;
                one.glyphs.assign(1, pg);
                one.width = g.advance;
                r.draw_text(one, at + Vec2(g.x, 0) + fx.offset, fx.color);
            }
        }
        if (seg.link >= 0) {
            // Links are underlined in their colour.
            float y = at.y + run.ascent + 2;
            // The underline uses the run's laid-out box and base colour, so it stays put while
            // effects move or recolour the characters.
            r.draw_line({at.x, y}, {at.x + run.width, y}, base);
        }
    });
}

int RichText::link_at(Vec2 local) {
    int found = -1;
    each_char([&](const Block&, const TextRun& run, const RichSegment& seg, Vec2 at) {
        // The walk cannot stop early, so once a link is found the remaining runs are ignored.
        if (found >= 0 || seg.link < 0) return;
        // Each run has its own box, so a link wrapped over two lines can be hit on either. Effect
        // offsets do not move the box.
        if (Rect2(at, {run.width, run.height}).contains(local)) found = seg.link;
    });
    return found;
}

void RichText::gui_input(InputEvent& ev) {
    using K = InputEvent::Kind;
    if (ev.kind == K::PointerDown && ev.button == 1) {
        pressed_link_ = link_at(ev.pos);
        if (pressed_link_ >= 0) ev.handled = true;
    } else if (ev.kind == K::PointerUp && ev.button == 1) {
        int l = link_at(ev.pos);
        // A click counts only when press and release fall on the same link; sliding off or onto
        // another one cancels it.
        bool same = l >= 0 && l == pressed_link_;
        // Cleared before the early return, so a cancelled press cannot pair with a later release.
        pressed_link_ = -1;
        if (!same) return;
        ev.handled = true;
        const std::string& raw = parsed_.links[static_cast<size_t>(l)];
        JsonParse p = parse_json(raw);
        link_clicked.emit(p.ok ? p.value : Var(raw));
    }
}

}  // namespace eng
