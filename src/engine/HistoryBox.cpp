#include "engine/HistoryBox.h"

#include <algorithm>

namespace eng {

HistoryBox::HistoryBox(std::string name) : Scroll(std::move(name)) {
    text_ = add<RichText>("Text");
    text_->size_flags_h = Fill;
    scrolled.connect([this](Vec2 s) { follow_ = s.y >= max_scroll().y - 1; });
}

void HistoryBox::add_line(std::string markup) {
    follow_ = follow_ || max_scroll().y <= 0 || scroll().y >= max_scroll().y - 1;
    lines_.push_back(std::move(markup));
    if (lines_.size() > max_lines) {
        while (lines_.size() > max_lines) lines_.pop_front();
        rebuild();
    } else {
        text_->append_text((lines_.size() > 1 ? "\n" : "") + lines_.back());
    }
}

void HistoryBox::clear() {
    lines_.clear();
    rebuild();
}

void HistoryBox::rebuild() {
    text_->set_text("");
    for (size_t i = 0; i < lines_.size(); ++i) text_->append_text((i ? "\n" : "") + lines_[i]);
}

void HistoryBox::sort_children() {
    bool follow = follow_;
    if (follow) {
        // Following the newest line, the view starts at the top of a line, so the first
        // line it shows is whole; the text is padded below to let the view go there.
        const float view = size().y, text_h = text_->content_size().y;
        float want = 0;
        if (view > 0 && text_h > view) {
            const float ideal = text_h - view;
            want = text_h;
            for (const RichText::Block& b : text_->blocks())
                for (const TextLine& l : b.layout.lines())
                    if (b.y + l.y >= ideal - 0.5f) want = std::min(want, b.y + l.y);
        }
        const float pad = want > 0 ? want + view : 0;
        if (text_->custom_minimum_size().y != pad) text_->set_custom_minimum_size({0, pad});
    }
    Scroll::sort_children();
    if (follow) {
        apply_scroll({scroll().x, max_scroll().y});
        follow_ = true;
    }
}

}  // namespace eng
