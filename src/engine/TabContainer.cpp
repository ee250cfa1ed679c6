/*
 * Shows one child control as the current page and draws and hit-tests the bar of tabs above it. A
 * tab's number is its position in the page list, which is rebuilt from the children on each use;
 * titles and hidden flags are stored by that number, so they go with the position, not the page.
 * Changing the current tab or a flag only requests a sort, and sort_children() then sets which
 * page is visible.
 */
#include "engine/TabContainer.h"

#include <algorithm>

#include "engine/Renderer.h"

namespace eng {

TabContainer::TabContainer(std::string name) : Container(std::move(name)) { mouse_filter = MouseFilter::Pass; }

std::vector<Control*> TabContainer::pages() const {
    std::vector<Control*> out;
    // A page queued for deletion drops out at once, and the pages after it move down one number.
    for (auto& ch : children())
        if (auto* c = node_cast<Control>(ch.get()); c && !c->is_queued_for_deletion()) out.push_back(c);
    return out;
}

int TabContainer::tab_count() const { return static_cast<int>(pages().size()); }

Control* TabContainer::tab_page(int i) const {
    auto p = pages();
    return i >= 0 && i < static_cast<int>(p.size()) ? p[static_cast<size_t>(i)] : nullptr;
}

TabContainer::TabInfo& TabContainer::info(int i) {
    // Grows on demand, which can invalidate references returned earlier. Callers must turn away
    // negative numbers first.
    if (static_cast<int>(info_.size()) <= i) info_.resize(static_cast<size_t>(i) + 1);
    return info_[static_cast<size_t>(i)];
}

void TabContainer::set_tab_title(int i, std::string title) {
    // Numbers past the last page are accepted, so titles can be set before the pages are added.
    if (i < 0) return;
    info(i).title = std::move(title);
}

std::string TabContainer::tab_title(int i) const {
    // An empty stored title counts as unset. Hiding tab 2 first, for instance, creates blank
    // entries for tabs 0 and 1, which still show their pages' names.
    if (i >= 0 && i < static_cast<int>(info_.size()) && !info_[static_cast<size_t>(i)].title.empty())
        return info_[static_cast<size_t>(i)].title;
    Control* p = tab_page(i);
    return p ? p->name() : std::string();
}

bool TabContainer::is_tab_hidden(int i) const {
    return i >= 0 && i < static_cast<int>(info_.size()) && info_[static_cast<size_t>(i)].hidden;
}

void TabContainer::set_tab_hidden(int i, bool hidden) {
    if (i < 0 || i >= tab_count()) return;
    info(i).hidden = hidden;
    // Must follow the flag change, since it reads the flag; hiding the current tab thus switches
    // pages and emits tab_changed.
    fix_current();
    queue_sort();
}

void TabContainer::set_tabs_visible(bool v) {
    tabs_visible_ = v;
    // The bar's height is part of the minimum size.
    update_minimum_size();
    queue_sort();
}

void TabContainer::set_current_tab(int i) {
    if (i < 0 || i >= tab_count() || is_tab_hidden(i)) return;
    // Choosing the current tab again emits nothing.
    if (i == current_) return;
    current_ = i;
    queue_sort();
    tab_changed.emit(i);
}

void TabContainer::fix_current() {
    int n = tab_count();
    if (n == 0) return;
    if (current_ < n && !is_tab_hidden(current_)) return;
    // With every tab hidden, none qualifies and current_ stays as it is.
    for (int i = 0; i < n; ++i)
        if (!is_tab_hidden(i)) {
            set_current_tab(i);
            return;
        }
}

Vec2 TabContainer::get_minimum_size() const {
    Vec2 m;
    for (Control* p : pages()) {
        // Pages not showing count too, so switching tabs leaves the minimum size alone.
        Vec2 pm = p->combined_minimum_size();
        m = {std::max(m.x, pm.x), std::max(m.y, pm.y)};
    }
    if (tabs_visible_) m.y += tab_height;
    return m;
}

void TabContainer::sort_children() {
    // Pages may have gone since the last sort, leaving current_ past the end.
    fix_current();
    float top = tabs_visible_ ? tab_height : 0;
    auto ps = pages();
    for (size_t i = 0; i < ps.size(); ++i) {
        bool shown = static_cast<int>(i) == current_;
        if (ps[i]->visible() != shown) ps[i]->set_visible(shown);
        if (shown) fit_child_in_rect(ps[i], {0, top, size().x, size().y - top});
    }
}

Rect2 TabContainer::tab_rect(int i) const {
    if (!tabs_visible_ || is_tab_hidden(i) || i < 0 || i >= tab_count()) return {};
    int shown = 0, slot = 0;
    for (int k = 0; k < tab_count(); ++k) {
        // Hidden tabs take no slot and the rest share the width: at 300 wide with tab 1 of three
        // hidden, tab 2 gets slot 1, from x = 150, 150 wide.
        if (is_tab_hidden(k)) continue;
        if (k == i) slot = shown;
        ++shown;
    }
    float w = size().x / static_cast<float>(std::max(1, shown));
    return {w * static_cast<float>(slot), 0, w, tab_height};
}

void TabContainer::gui_input(InputEvent& ev) {
    if (ev.kind != InputEvent::Kind::PointerUp || ev.button != 1 || !tabs_visible_) return;
    for (int i = 0; i < tab_count(); ++i)
        if (tab_rect(i).contains(ev.pos)) {
            // A release on the current tab changes nothing but still counts as handled.
            set_current_tab(i);
            ev.handled = true;
            return;
        }
}

void TabContainer::draw(Renderer& r) {
    if (!tabs_visible_) return;
    for (int i = 0; i < tab_count(); ++i) {
        Rect2 t = tab_rect(i);
        // Hidden tabs come back as empty rectangles and are skipped.
        if (t.size.x <= 0) continue;
        bool cur = i == current_;
        r.fill_rect(t, cur ? Color{0.3f, 0.3f, 0.34f, 1} : Color{0.16f, 0.16f, 0.18f, 1});
        r.draw_string(tab_title(i), t.pos + Vec2(6, (tab_height - float(font_size)) / 2 - 2), font_size, {1, 1, 1, 1});
    }
}

}  // namespace eng
