// TabContainer: pages (its control children) under a bar of tab titles; only
// the current page shows. A tab can be hidden (the item window hides the
// headers when a single recipe has one tab, and hides single tabs by rule);
// a hidden current tab gives way to the first visible one.
#pragma once

#include <string>
#include <vector>

#include "engine/Container.h"

namespace eng {

class TabContainer : public Container {
public:
    explicit TabContainer(std::string name = "TabContainer");

    int tab_count() const;
    int current_tab() const { return current_; }
    void set_current_tab(int i);
    Control* tab_page(int i) const;
    void set_tab_title(int i, std::string title);
    std::string tab_title(int i) const;  // the page's name unless set
    void set_tab_hidden(int i, bool hidden);
    bool is_tab_hidden(int i) const;
    void set_tabs_visible(bool v);  // the whole bar
    bool tabs_visible() const { return tabs_visible_; }
    float tab_height = 32;
    int font_size = 14;

    // The bar rectangle of tab i (local), empty for a hidden tab.
    Rect2 tab_rect(int i) const;

    Signal<int> tab_changed;

    void gui_input(InputEvent& ev) override;
    void draw(Renderer& r) override;

protected:
    Vec2 get_minimum_size() const override;
    void sort_children() override;

private:
    std::vector<Control*> pages() const;
    void fix_current();
    struct TabInfo {
        std::string title;
        bool hidden = false;
    };
    std::vector<TabInfo> info_;
    TabInfo& info(int i);
    int current_ = 0;
    bool tabs_visible_ = true;
};

}  // namespace eng
