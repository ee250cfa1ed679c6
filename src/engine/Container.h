// Container: a control that places its children. A change (a child added,
// removed, shown, hidden or resized in its needs, or the container resized)
// only marks it dirty; the router lays every dirty container out once at the
// end of the step, parents before children. Subclasses write sort_children().
#pragma once

#include <vector>

#include "engine/Control.h"

namespace eng {

class Container : public Control {
public:
    static constexpr Kind kKind = kContainer;
    explicit Container(std::string name = "Container") : Control(std::move(name)) {
        mouse_filter = MouseFilter::Pass;
        add_kind(kContainer);
    }

    void queue_sort();
    bool sort_pending() const { return dirty_; }
    // Lays out now if dirty (the router's deferred pass calls this).
    void sort_now();

    Signal<> sorted;  // after each layout pass

protected:
    virtual void sort_children() = 0;
    // Places a child in `r` following its size flags (fill, or shrink to begin/centre/end).
    void fit_child_in_rect(Control* child, Rect2 r);
    // The visible control children that take part in layout.
    std::vector<Control*> layout_children() const;
    void size_changed() override { queue_sort(); }
    void _enter_tree() override;

private:
    friend class Gui;
    bool dirty_ = false;
    bool queued_ = false;
};

// Lays out children in one row (HBox) or column (VBox); spare room goes to
// children flagged Expand, by stretch ratio.
class BoxContainer : public Container {
public:
    enum class Align { Begin, Center, End };
    BoxContainer(bool vertical, std::string name) : Container(std::move(name)), vertical_(vertical) {}
    float separation = 4.0f;
    Align alignment = Align::Begin;
    bool is_vertical() const { return vertical_; }

protected:
    Vec2 get_minimum_size() const override;
    void sort_children() override;

private:
    bool vertical_;
};

class VBox : public BoxContainer {
public:
    explicit VBox(std::string name = "VBox") : BoxContainer(true, std::move(name)) {}
};
class HBox : public BoxContainer {
public:
    explicit HBox(std::string name = "HBox") : BoxContainer(false, std::move(name)) {}
};

// Children in rows of `columns` cells; each column as wide as its widest cell.
class Grid : public Container {
public:
    explicit Grid(std::string name = "Grid") : Container(std::move(name)) {}
    void set_columns(int n);
    int columns() const { return columns_; }
    float h_separation = 4.0f, v_separation = 4.0f;

protected:
    Vec2 get_minimum_size() const override;
    void sort_children() override;

private:
    void measure(std::vector<float>& col_w, std::vector<float>& row_h, std::vector<bool>& col_x,
                 std::vector<bool>& row_x) const;
    int columns_ = 1;
};

// Children fill the rectangle less the four margins.
class Margin : public Container {
public:
    explicit Margin(std::string name = "Margin") : Container(std::move(name)) {}
    void set_margins(float left, float top, float right, float bottom);
    float margin[4] = {0, 0, 0, 0};

protected:
    Vec2 get_minimum_size() const override;
    void sort_children() override;
};

// Children at their minimum size in the middle.
class Center : public Container {
public:
    explicit Center(std::string name = "Center") : Container(std::move(name)) {}

protected:
    Vec2 get_minimum_size() const override;
    void sort_children() override;
};

}  // namespace eng
