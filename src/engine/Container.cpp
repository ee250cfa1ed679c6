/*
 * Lays out child controls in boxes, grids, margins and centred stacks. A change marks the
 * container dirty and queues it once with the Gui; sort_now later runs the subclass's
 * sort_children and emits sorted. Minimum sizes are built from the children's combined minimums,
 * and the sorting code hands each child a slot through fit_child_in_rect, which applies its size
 * flags.
 */
#include "engine/Container.h"

#include <algorithm>
#include <numeric>

#include "engine/Gui.h"

namespace eng {

void Container::queue_sort() {
    // dirty_ says the layout is stale, queued_ that the Gui has already been told. Without a Gui
    // only dirty_ is set, and _enter_tree queues the sort later.
    dirty_ = true;
    if (queued_) return;
    if (Gui* g = gui()) {
        queued_ = true;
        g->queue_sort(this);
    }
}

void Container::sort_now() {
    // Both flags are cleared before the sort, so a change made by sort_children or by a sorted
    // handler can queue another pass instead of being lost.
    queued_ = false;
    if (!dirty_) return;
    dirty_ = false;
    sort_children();
    sorted.emit();
}

void Container::_enter_tree() {
    Control::_enter_tree();
    // A flag left from an earlier stay in a tree would make queue_sort return early, and the Gui
    // would not hear of this container.
    queued_ = false;
    queue_sort();
}

std::vector<Control*> Container::layout_children() const {
    std::vector<Control*> out;
    // Hidden children and those waiting for deletion take no slot and add no separation.
    for (auto& ch : children())
        if (auto* c = node_cast<Control>(ch.get()); c && c->visible() && !c->is_queued_for_deletion())
            out.push_back(c);
    return out;
}

void Container::fit_child_in_rect(Control* child, Rect2 r) {
    Vec2 m = child->combined_minimum_size();
    Rect2 out = r;
    auto axis = [](int flags, float start, float avail, float need, float& pos, float& len) {
        // Fill takes the whole slot, even one below the child's minimum, and wins over the shrink
        // flags.
        if (flags & Fill) {
            pos = start;
            len = avail;
            return;
        }
        // For a slot starting at 10 with 100 available and a need of 41, ShrinkEnd gives 69,
        // ShrinkCenter 10 + floor(29.5) = 39, and neither flag 10.
        len = std::min(need, avail);
        if (flags & ShrinkEnd) pos = start + avail - len;
        else if (flags & ShrinkCenter) pos = start + std::floor((avail - len) / 2);
        else pos = start;
    };
    axis(child->size_flags_h, r.pos.x, r.size.x, m.x, out.pos.x, out.size.x);
    axis(child->size_flags_v, r.pos.y, r.size.y, m.y, out.pos.y, out.size.y);
    child->place_at(out.pos);
    child->place_size(out.size);
}

// --- Box ---

Vec2 BoxContainer::get_minimum_size() const {
    Vec2 m;
    int n = 0;
    for (Control* c : layout_children()) {
        Vec2 cm = c->combined_minimum_size();
        if (vertical_) {
            m.y += cm.y;
            m.x = std::max(m.x, cm.x);
        } else {
            m.x += cm.x;
            m.y = std::max(m.y, cm.y);
        }
        ++n;
    }
    // Gaps lie only between children: three of them with separation 4 add 8.
    float sep = n > 1 ? separation * static_cast<float>(n - 1) : 0;
    (vertical_ ? m.y : m.x) += sep;
    return m;
}

void BoxContainer::sort_children() {
    std::vector<Control*> kids = layout_children();
    if (kids.empty()) return;
    const bool v = vertical_;
    const float total = v ? size().y : size().x;
    const float cross = v ? size().x : size().y;
    float used = separation * static_cast<float>(kids.size() - 1);
    std::vector<float> len(kids.size());
    std::vector<bool> grows(kids.size());
    float ratio_sum = 0;
    for (size_t i = 0; i < kids.size(); ++i) {
        Vec2 cm = kids[i]->combined_minimum_size();
        len[i] = v ? cm.y : cm.x;
        used += len[i];
        grows[i] = ((v ? kids[i]->size_flags_v : kids[i]->size_flags_h) & Expand) != 0;
        if (grows[i]) ratio_sum += kids[i]->stretch_ratio;
    }
    // When the minimums do not fit, spare is 0 and the children keep their minimums, running past
    // the end of the box.
    float spare = std::max(0.f, total - used);
    // Share the spare room by ratio, but a child never shrinks below its
    // minimum: those whose share would be smaller keep their minimum and the
    // rest is shared again among the others.
    if (ratio_sum > 0 && spare > 0) {
        std::vector<bool> fixed(kids.size(), false);
        float pool = spare;
        // The pool is the spare room plus the minimums of the growing children, since a share
        // stands for a child's whole length. For a length of 300, no separation and three growing
        // children of equal ratio with minimums 180, 20 and 20, the pool is 300. The first share
        // of 100 is below 180, so that child is fixed and leaves 120; the next round gives the
        // others 60 each.
        for (size_t i = 0; i < kids.size(); ++i)
            if (grows[i]) pool += len[i];
        for (bool again = true; again;) {
            again = false;
            float rs = 0;
            for (size_t i = 0; i < kids.size(); ++i)
                if (grows[i] && !fixed[i]) rs += kids[i]->stretch_ratio;
            // No ratio is left to share by, and going on would divide by zero.
            if (rs <= 0) break;
            for (size_t i = 0; i < kids.size(); ++i) {
                if (!grows[i] || fixed[i]) continue;
                float share = pool * kids[i]->stretch_ratio / rs;
                if (share < len[i]) {
                    fixed[i] = true;
                    pool -= len[i];
                    again = true;
                }
            }
            if (!again)
                for (size_t i = 0; i < kids.size(); ++i)
                    if (grows[i] && !fixed[i]) len[i] = pool * kids[i]->stretch_ratio / rs;
        }
        spare = 0;
    }
    float at = 0;
    // Alignment matters only when no child takes up the spare room.
    if (ratio_sum <= 0) {
        if (alignment == Align::Center) at = std::floor(spare / 2);
        else if (alignment == Align::End) at = spare;
    }
    for (size_t i = 0; i < kids.size(); ++i) {
        Rect2 r = v ? Rect2(0, at, cross, len[i]) : Rect2(at, 0, len[i], cross);
        fit_child_in_rect(kids[i], r);
        at += len[i] + separation;
    }
}

// --- Grid ---

void Grid::set_columns(int n) {
    // At least one column is needed, because measure divides by the count.
    n = std::max(1, n);
    if (n == columns_) return;
    columns_ = n;
    update_minimum_size();
    queue_sort();
}

void Grid::measure(std::vector<float>& col_w, std::vector<float>& row_h, std::vector<bool>& col_x,
                   std::vector<bool>& row_x) const {
    std::vector<Control*> kids = layout_children();
    size_t cols = static_cast<size_t>(columns_);
    // Rounds up, so 7 children in 3 columns make 3 rows and no children make none. Columns are
    // also cut to the number of children, so 2 children in a grid of 4 leave no empty columns to
    // be separated.
    size_t rows = (kids.size() + cols - 1) / cols;
    col_w.assign(std::min(cols, kids.size()), 0);
    row_h.assign(rows, 0);
    col_x.assign(col_w.size(), false);
    row_x.assign(rows, false);
    for (size_t i = 0; i < kids.size(); ++i) {
        Vec2 m = kids[i]->combined_minimum_size();
        size_t c = i % cols, r = i / cols;
        col_w[c] = std::max(col_w[c], m.x);
        row_h[r] = std::max(row_h[r], m.y);
        if (kids[i]->size_flags_h & Expand) col_x[c] = true;
        if (kids[i]->size_flags_v & Expand) row_x[r] = true;
    }
}

Vec2 Grid::get_minimum_size() const {
    std::vector<float> cw, rh;
    std::vector<bool> cx, rx;
    measure(cw, rh, cx, rx);
    Vec2 m;
    for (float w : cw) m.x += w;
    for (float h : rh) m.y += h;
    if (cw.size() > 1) m.x += h_separation * static_cast<float>(cw.size() - 1);
    if (rh.size() > 1) m.y += v_separation * static_cast<float>(rh.size() - 1);
    return m;
}

void Grid::sort_children() {
    std::vector<float> cw, rh;
    std::vector<bool> cx, rx;
    measure(cw, rh, cx, rx);
    if (cw.empty()) return;
    // Expanding columns and rows share what is left, evenly.
    auto spread = [](std::vector<float>& sizes, const std::vector<bool>& grow, float room) {
        int n = static_cast<int>(std::count(grow.begin(), grow.end(), true));
        if (n == 0 || room <= 0) return;
        // Whole units only: 10 left over for 3 columns gives 3 each, and 1 stays unused at the
        // end.
        float each = std::floor(room / static_cast<float>(n));
        for (size_t i = 0; i < sizes.size(); ++i)
            if (grow[i]) sizes[i] += each;
    };
    // Measured afresh from the minimums, so widening the columns does not affect the room found
    // for the rows.
    Vec2 m = get_minimum_size();
    spread(cw, cx, size().x - m.x);
    spread(rh, rx, size().y - m.y);
    std::vector<Control*> kids = layout_children();
    size_t cols = static_cast<size_t>(columns_);
    float y = 0;
    for (size_t r = 0; r < rh.size(); ++r) {
        float x = 0;
        for (size_t c = 0; c < cw.size(); ++c) {
            size_t i = r * cols + c;
            // The last row may be short.
            if (i >= kids.size()) break;
            fit_child_in_rect(kids[i], {x, y, cw[c], rh[r]});
            x += cw[c] + h_separation;
        }
        y += rh[r] + v_separation;
    }
}

// --- Margin ---

void Margin::set_margins(float left, float top, float right, float bottom) {
    // The order left, top, right, bottom is what the index arithmetic below relies on.
    margin[0] = left, margin[1] = top, margin[2] = right, margin[3] = bottom;
    update_minimum_size();
    queue_sort();
}

Vec2 Margin::get_minimum_size() const {
    Vec2 m;
    for (Control* c : layout_children()) {
        Vec2 cm = c->combined_minimum_size();
        // Children share one rectangle and lie over each other, so the largest in each direction
        // decides.
        m = {std::max(m.x, cm.x), std::max(m.y, cm.y)};
    }
    return m + Vec2(margin[0] + margin[2], margin[1] + margin[3]);
}

void Margin::sort_children() {
    // With margins of 8 all round, a size of 100 by 50 leaves 84 by 34, starting at (8, 8).
    Rect2 r(margin[0], margin[1], size().x - margin[0] - margin[2], size().y - margin[1] - margin[3]);
    for (Control* c : layout_children()) fit_child_in_rect(c, r);
}

// --- Center ---

Vec2 Center::get_minimum_size() const {
    Vec2 m;
    for (Control* c : layout_children()) {
        Vec2 cm = c->combined_minimum_size();
        m = {std::max(m.x, cm.x), std::max(m.y, cm.y)};
    }
    return m;
}

void Center::sort_children() {
    for (Control* c : layout_children()) {
        Vec2 cm = c->combined_minimum_size();
        // A child wider than the container gets a negative start and overhangs both sides: 50 in
        // 40 starts at -5.
        Vec2 p((size().x - cm.x) / 2, (size().y - cm.y) / 2);
        // The slot is exactly the child's minimum, so Fill and the shrink flags come to the same
        // result here. Flooring keeps the position whole: 40 in 101 starts at 30, not 30.5.
        fit_child_in_rect(c, {{std::floor(p.x), std::floor(p.y)}, cm});
    }
}

}  // namespace eng
