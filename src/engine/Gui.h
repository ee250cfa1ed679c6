// Gui: the input router of one scene tree. It finds the control under the
// pointer (top-most by layer, z and tree order), keeps the pressed control,
// hover, focus and the modal stack, runs drag and drop, lets a scroll take over
// a press that became a drag, and lays out dirty containers once at the end of
// each step. One per tree, made on first use and gone with the tree's root.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Control.h"
#include "engine/Node.h"

namespace eng {

class Container;
class SceneTree;

// Where the IME's candidate window goes and whether text input is on. The SDL
// one is the default; tests install a recorder.
class TextInputHost {
public:
    virtual ~TextInputHost() = default;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual void set_rect(Rect2 window_rect) = 0;  // window coordinates
};

class Gui {
public:
    // The router of `tree`, made on first use.
    static Gui* of(SceneTree* tree);
    // The router of `tree` if it has one.
    static Gui* find(const SceneTree* tree);
    // Call before SDL_Init: lets long compositions come in whole.
    static void configure_sdl_hints();

    explicit Gui(SceneTree* tree);
    ~Gui();
    Gui(const Gui&) = delete;
    Gui& operator=(const Gui&) = delete;
    SceneTree* tree() const { return tree_; }

    // Pointer distance before a press becomes a drag or a scroll.
    float drag_threshold = 8.0f;
    // The logical screen size top controls anchor against.
    Vec2 viewport_size{360, 640};
    void set_viewport_size(Vec2 s);
    // Logical to window mapping (letterbox scale and offset), for the IME rectangle.
    float view_scale = 1.0f;
    Vec2 view_offset;
    Rect2 logical_to_window(Rect2 r) const { return {r.pos * view_scale + view_offset, r.size * view_scale}; }

    void set_text_input_host(std::unique_ptr<TextInputHost> host);
    TextInputHost& text_input() { return *text_input_; }

    // Returns true when a control consumed the event.
    bool input(InputEvent& ev);

    Control* control_at(Vec2 global) const;
    Control* focused() const;
    Control* hovered() const;
    Control* pressed() const;
    void set_focus(Control* c);

    // While a modal is up only it and what it holds get the pointer.
    void push_modal(Control* c);
    void pop_modal(Control* c);
    Control* top_modal() const;

    // Drag and drop in progress.
    bool is_dragging() const { return dragging_; }
    const Var& drag_data() const { return drag_data_; }
    Control* drag_preview() const;
    // Whether the control under the pointer accepts the data (tested on every move).
    bool drop_accepted() const { return drop_ok_; }
    // Starts a drag from code (as if get_drag_data had answered).
    void force_drag(Control* source, const Var& data, std::unique_ptr<Control> preview = nullptr);
    void cancel_drag();
    Signal<const Var&> drag_started;
    Signal<bool> drag_finished;  // true when a target took the data

    // The last pointer position, logical.
    Vec2 pointer_position() const { return pointer_pos_; }

    // Layout: containers queue here; flush_layout runs at the end of every step.
    void queue_sort(Container* c);
    void flush_layout();

private:
    friend class Control;
    struct Weak {
        Control* c = nullptr;
        std::weak_ptr<void> life;
        Control* get() const { return life.expired() ? nullptr : c; }
        void set(Control* n) {
            c = n;
            life = n ? n->life() : std::weak_ptr<void>{};
        }
    };
    void pointer_down(InputEvent& ev);
    void pointer_move(InputEvent& ev);
    void pointer_up(InputEvent& ev);
    void wheel(InputEvent& ev);
    bool send_key(InputEvent& ev);
    // Sends to c, then up through Pass-filtered ancestors; true when consumed.
    bool deliver(Control* c, InputEvent& ev, bool bubble_all = false);
    void set_hover(Control* c);
    void change_hover(Control* c, bool signals);
    void change_focus(Control* c, bool signals);
    void begin_drag(Control* source, const Var& data);
    void end_drag(Vec2 pos, bool drop);
    void update_drag_target(Vec2 pos);
    void control_leaving(Control* c, bool signals);
    std::unique_ptr<Node> take_preview();

    std::vector<Weak> modal_;
    std::vector<Weak> dirty_;
    Weak focus_, hover_, pressed_, drag_source_, drag_target_;
    Control* preview_ = nullptr;
    std::weak_ptr<void> preview_life_;
    Var drag_data_;
    std::unique_ptr<Control> pending_preview_;
    Vec2 preview_offset_, pointer_pos_;
    bool drop_ok_ = false;
    bool dragging_ = false;
    bool press_active_ = false;  // a press is down and not yet taken
    Vec2 press_pos_;
    int press_button_ = 1;
    std::unique_ptr<TextInputHost> text_input_;
    SceneTree* tree_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace eng
