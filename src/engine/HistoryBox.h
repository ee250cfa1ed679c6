// HistoryBox: a read-only, scrolling list of rich-text lines (the dialogue
// log, the console output). New lines go at the bottom and the view follows
// them unless the player has scrolled up to read, its top on a line's top so no
// line shows cut through at the top; the oldest lines go once
// there are more than max_lines. A tag a line leaves open ends with the line.
#pragma once

#include <deque>
#include <string>

#include "engine/RichText.h"
#include "engine/Scroll.h"

namespace eng {

class HistoryBox : public Scroll {
public:
    explicit HistoryBox(std::string name = "HistoryBox");

    void add_line(std::string markup);
    void clear();
    size_t line_count() const { return lines_.size(); }
    const std::deque<std::string>& lines() const { return lines_; }
    std::string plain_text() const { return text_->plain_text(); }
    size_t max_lines = 200;
    RichText* text() const { return text_; }

protected:
    void sort_children() override;

private:
    void rebuild();
    RichText* text_;
    std::deque<std::string> lines_;
    bool follow_ = true;
};

}  // namespace eng
