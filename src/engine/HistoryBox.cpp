#include "engine/HistoryBox.h"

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
    Scroll::sort_children();
    if (follow) {
        set_scroll_v(max_scroll().y);
        follow_ = true;
    }
}

}  // namespace eng
