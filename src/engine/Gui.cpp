/*
 * Routes input to the controls of one scene tree and settles container layout at the end of a
 * frame. of() keeps one router per tree, and its constructor hooks it into the tree's input and
 * frame end. Pointer events find their control through control_at and bubble up its parents in
 * deliver, while keys start at the focused control. During a drag, moves and releases go to
 * update_drag_target and end_drag instead. Handlers may free controls, so references are weak and
 * life tokens are checked after many of the calls.
 */
#include "engine/Gui.h"

#include <SDL.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <unordered_map>

#include <spdlog/spdlog.h>

#include "engine/CanvasDraw.h"
#include "engine/CanvasLayer.h"
#include "engine/Container.h"
#include "engine/SceneTree.h"

namespace eng {

namespace {

class SdlTextInput : public TextInputHost {
public:
    // Without a video subsystem (headless runs) there is no IME to talk to.
    static bool live() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }
    void start() override {
        if (live()) SDL_StartTextInput();
    }
    void stop() override {
        if (live()) SDL_StopTextInput();
    }
    void set_rect(Rect2 r) override {
        if (!live()) return;
        SDL_Rect sr{static_cast<int>(r.pos.x), static_cast<int>(r.pos.y), static_cast<int>(r.size.x),
                    static_cast<int>(r.size.y)};
        SDL_SetTextInputRect(&sr);
    }
};

// Owns the routers, keyed by the tree's address. The entry must go when the tree does, or a later
// tree at the same address would find the old router.
std::unordered_map<const SceneTree*, std::unique_ptr<Gui>>& registry() {
    static std::unordered_map<const SceneTree*, std::unique_ptr<Gui>> r;
    return r;
}

// A null n gives false, so an empty focus, hover or press matches no control.
bool is_ancestor_or_self(const Node* a, const Node* n) {
    for (; n; n = n->parent())
        if (n == a) return true;
    return false;
}

}  // namespace

Gui* Gui::find(const SceneTree* tree) {
    if (!tree) return nullptr;
    auto it = registry().find(tree);
    return it == registry().end() ? nullptr : it->second.get();
}

Gui* Gui::of(SceneTree* tree) {
    if (!tree) return nullptr;
    if (Gui* g = find(tree)) return g;
    auto g = std::make_unique<Gui>(tree);
    Gui* raw = g.get();
    registry()[tree] = std::move(g);
    // The root leaves only when the tree goes; the router goes with it.
    tree->root()->tree_exited.connect([tree] { registry().erase(tree); }, true);
    return raw;
}

void Gui::configure_sdl_hints() {
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
}

Gui::Gui(SceneTree* tree) : text_input_(std::make_unique<SdlTextInput>()), tree_(tree) {
    // The tree holds both hooks and may call them after this router is gone. They test the life
    // token before touching this, and then do nothing or report the event as not taken.
    std::weak_ptr<void> alive = life_;
    tree->add_frame_end_hook([alive, this] {
        if (!alive.expired()) flush_layout();
    });
    tree->gui_input = [alive, this](InputEvent& ev) { return !alive.expired() && input(ev); };
}

Gui::~Gui() = default;

void Gui::set_viewport_size(Vec2 s) {
    viewport_size = s;
    // Top controls (those whose parent is not a control) anchor to the screen;
    // the ones below them follow their parents by themselves.
    std::function<void(Node*)> walk = [&](Node* n) {
        for (auto& ch : n->children()) {
            if (auto* c = node_cast<Control>(ch.get())) c->apply_anchors();
            else walk(ch.get());
        }
    };
    walk(tree_->root());
}

void Gui::set_text_input_host(std::unique_ptr<TextInputHost> host) {
    // A null host is ignored, so text_input_ always has something to call.
    if (host) text_input_ = std::move(host);
}

Control* Gui::focused() const { return focus_.get(); }
Control* Gui::hovered() const { return hover_.get(); }
Control* Gui::pressed() const { return pressed_.get(); }
// preview_ is a raw pointer, valid only while the layer that holds it lives, so the layer's token
// is asked first.
Control* Gui::drag_preview() const { return preview_life_.expired() ? nullptr : preview_; }

// --- hit testing ---

namespace {
// The best hit so far with the key it won by: layer first, then z, then the order of the walk.
struct Pick {
    Control* best = nullptr;
    int layer = 0, z = 0;
    long order = -1;
};

// Passed by value down the walk, so what one branch changes never reaches its siblings. The
// running order and the best pick are shared by reference.
struct PickCtx {
    Transform2D xf;       // local to screen of the parent
    Transform2D camera;
    int layer = 0, z = 0;
    std::optional<Rect2> clip;  // screen box of the clipping controls above
};

// Walks in draw order, carrying the transform down as the draw pass does, so
// a move over a screen of thousands of controls stays cheap. A control that
// lies wholly outside the clip of a scroll above it is skipped with what it
// holds (the rows of a long list out of view).
void pick_in(Node* n, Vec2 p, PickCtx ctx, long& order, const Node* skip, Pick& out) {
    if (n == skip) return;
    if (auto* c = node_cast<Control>(n)) {
        if (!c->visible()) return;
        // Under a parent at z 2, a relative child of 3 ends at 5, an absolute one at 3.
        ctx.z = c->z_as_relative ? ctx.z + c->z_index() : c->z_index();
        ctx.xf = ctx.xf * c->local_transform();
        ++order;
        Rect2 box = ctx.xf.apply(Rect2({}, c->size()));
        // A control without size is not skipped, because its children can still lie inside the
        // clip.
        if (ctx.clip && !ctx.clip->intersects(box) && c->size().x > 0 && c->size().y > 0) return;
        bool inside = c->has_point(ctx.xf.inverse().apply(p));
        if (inside && c->mouse_filter != Control::MouseFilter::Ignore && (!ctx.clip || ctx.clip->contains(p))) {
            // Layer 1 at z 0 beats layer 0 at z 100. With both equal the later one wins, since it
            // is drawn on top.
            bool better = !out.best || ctx.layer > out.layer || (ctx.layer == out.layer && ctx.z > out.z) ||
                          (ctx.layer == out.layer && ctx.z == out.z && order > out.order);
            if (better) out = {c, ctx.layer, ctx.z, order};
        }
        if (c->clip_contents) {
            // Children of a clipping control cannot be hit where the control itself is missed.
            if (!inside) return;
            ctx.clip = ctx.clip ? ctx.clip->intersection(box) : box;
        }
    } else if (auto* cl = node_cast<CanvasLayer>(n)) {
        if (!cl->visible) return;
        // A canvas layer starts afresh: z, transform and clip from the nodes above do not apply
        // inside it.
        ctx.layer = cl->layer;
        ctx.z = 0;
        ctx.xf = cl->follow_viewport ? cl->transform() * ctx.camera : cl->transform();
        ctx.clip.reset();
    } else if (auto* ci = node_cast<CanvasItem>(n)) {
        if (!ci->visible()) return;
        ctx.z = ci->z_as_relative ? ctx.z + ci->z_index() : ci->z_index();
        ctx.xf = ctx.xf * ci->local_transform();
        ++order;
    }
    for (auto& ch : n->children()) pick_in(ch.get(), p, ctx, order, skip, out);
}

PickCtx start_ctx(Node* at) {
    // From the top: the camera; from inside the tree: where `at`'s parent draws.
    PickCtx ctx;
    ctx.camera = CanvasDraw::canvas_transform(at);
    ctx.xf = ctx.camera;
    Node* p = at->parent();
    if (auto* ci = node_cast<CanvasItem>(p)) ctx.xf = ci->global_transform();
    // The nearest layer above gives the layer number. It also gives the transform, unless the
    // parent is a canvas item that already supplied one.
    for (Node* n = p; n; n = n->parent()) {
        if (auto* cl = node_cast<CanvasLayer>(n)) {
            ctx.layer = cl->layer;
            if (!node_cast<CanvasItem>(p)) ctx.xf = cl->follow_viewport ? cl->transform() * ctx.camera : cl->transform();
            break;
        }
    }
    return ctx;
}
}  // namespace

Control* Gui::control_at(Vec2 global) const {
    Pick pick;
    long order = 0;
    // The preview follows the pointer and would hide what lies under it, so its whole layer is
    // left out, children included.
    const Node* skip = drag_preview() ? drag_preview()->parent() : nullptr;
    // With a modal up only its subtree is searched, so a point outside it hits nothing.
    Node* from = top_modal();
    if (!from) from = tree_->root();
    pick_in(from, global, start_ctx(from), order, skip, pick);
    return pick.best;
}

// --- modal ---

void Gui::push_modal(Control* c) {
    if (!c) return;
    // Removing it first means pushing a listed control again moves it to the top instead of
    // listing it twice.
    pop_modal(c);
    if (Control* f = focus_.get(); f && !is_ancestor_or_self(c, f)) set_focus(nullptr);
    Weak w;
    w.set(c);
    modal_.push_back(w);
}

void Gui::pop_modal(Control* c) {
    // Entries whose control no longer exists are swept out along the way.
    std::erase_if(modal_, [c](const Weak& w) { return w.get() == nullptr || w.get() == c; });
}

// A hidden modal keeps its place but is passed over, so input goes to the next visible one below,
// or to the whole screen when there is none.
Control* Gui::top_modal() const {
    for (auto it = modal_.rbegin(); it != modal_.rend(); ++it)
        if (Control* c = it->get(); c && c->is_visible_in_tree()) return c;
    return nullptr;
}

// --- focus and hover ---

void Gui::set_focus(Control* c) { change_focus(c, true); }

void Gui::change_focus(Control* c, bool signals) {
    Control* old = focus_.get();
    if (old == c) return;
    // Set before any callback, so handlers asking for the focus see the new control. If one of
    // them moves the focus again, the later checks against focus_ skip the news that is out of
    // date.
    focus_.set(c);
    if (old) {
        std::weak_ptr<void> l = old->life();
        old->focus_changed(false);
        if (signals && !l.expired()) old->focus_exited.emit();
    }
    if (c && focus_.get() == c) {
        c->focus_changed(true);
        if (signals && focus_.get() == c) c->focus_entered.emit();
    }
}

void Gui::set_hover(Control* c) { change_hover(c, true); }

void Gui::change_hover(Control* c, bool signals) {
    Control* old = hover_.get();
    if (old == c) return;
    // Set before the callbacks as well. An unchanged control returned above, so moving about
    // inside one control sends no enter or exit.
    hover_.set(c);
    if (old) {
        std::weak_ptr<void> l = old->life();
        old->hover_changed(false);
        if (signals && !l.expired()) old->mouse_exited.emit();
    }
    if (c) {
        std::weak_ptr<void> l = c->life();
        c->hover_changed(true);
        if (signals && !l.expired()) c->mouse_entered.emit();
    }
}

void Gui::control_leaving(Control* c, bool signals) {
    // A control leaving the tree still hears of it (a field stops the IME),
    // but its listeners do not: a window going, or the whole tree, is no hover
    // or focus change anyone should act on.
    if (is_ancestor_or_self(c, focus_.get())) change_focus(nullptr, signals);
    if (is_ancestor_or_self(c, hover_.get())) change_hover(nullptr, signals);
    if (is_ancestor_or_self(c, pressed_.get())) pressed_.set(nullptr);
    if (is_ancestor_or_self(c, drag_target_.get())) drag_target_.set(nullptr);
    // The drag itself goes on with its data. With the source cleared, end_drag skips the source's
    // callbacks and still emits drag_finished.
    if (dragging_ && is_ancestor_or_self(c, drag_source_.get())) drag_source_.set(nullptr);
}

// --- routing ---

bool Gui::deliver(Control* c, InputEvent& ev, bool bubble_all) {
    for (Control* at = c; at;) {
        // Parents that ignore the mouse are passed over, but the control the event was addressed
        // to gets it whatever its filter.
        if (at->mouse_filter != Control::MouseFilter::Ignore || at == c) {
            std::weak_ptr<void> l = at->life();
            // Each control gets its own copy with the position in its local space, so one
            // control's changes do not reach the next. Only handled is carried back.
            InputEvent local = ev;
            local.pos = at->make_local(ev.pos);
            local.handled = false;
            at->gui_input(local);
            // A control freed by its own handler has no parents left to climb to, so the event
            // counts as taken.
            if (l.expired()) return true;
            at->gui_input_signal.emit(local);
            if (l.expired()) return true;
            if (local.handled) {
                ev.handled = true;
                return true;
            }
            // Stop ends the climb even if nothing handled the event, while Pass lets the parent
            // have it. bubble_all lifts this for the wheel, so a list can scroll under a button
            // that stops clicks.
            if (at->mouse_filter == Control::MouseFilter::Stop && !bubble_all) return true;
        }
        if (at == top_modal()) break;  // nothing under a modal hears of it
        at = at->parent_control();
    }
    return false;
}

bool Gui::input(InputEvent& ev) {
    // Kept for begin_drag, which places the preview by it, and for cancel_drag, which has no event
    // of its own.
    if (ev.is_pointer()) pointer_pos_ = ev.pos;
    switch (ev.kind) {
        case InputEvent::Kind::PointerDown: pointer_down(ev); break;
        case InputEvent::Kind::PointerMove: pointer_move(ev); break;
        case InputEvent::Kind::PointerUp: pointer_up(ev); break;
        case InputEvent::Kind::Wheel: wheel(ev); break;
        default: return send_key(ev);
    }
    return ev.handled;
}

void Gui::pointer_down(InputEvent& ev) {
    if (dragging_) {
        ev.handled = true;
        return;
    }
    Control* target = control_at(ev.pos);
    Control* f = focus_.get();
    // Pressing something that takes no focus clears the old focus, unless it lies inside the
    // focused control. Pressing empty space clears it too.
    if (target && target->focus_mode != Control::FocusMode::None) set_focus(target);
    else if (f && !is_ancestor_or_self(f, target)) set_focus(nullptr);
    set_hover(target);
    pressed_.set(target);
    press_active_ = target != nullptr && ev.button == 1;  // only the main button drags
    press_pos_ = ev.pos;
    press_button_ = ev.button;
    if (target) ev.handled = deliver(target, ev);
    // An open modal swallows the press even when it hit nothing, so nothing behind it reacts.
    if (top_modal()) ev.handled = true;
}

void Gui::pointer_move(InputEvent& ev) {
    if (dragging_) {
        if (Control* p = drag_preview()) p->set_position(ev.pos + preview_offset_);
        update_drag_target(ev.pos);
        ev.handled = true;
        return;
    }
    set_hover(control_at(ev.pos));
    Control* pressed = pressed_.get();
    if (pressed && press_active_ && ev.pos.distance_to(press_pos_) >= drag_threshold) {
        press_active_ = false;  // decided once per press
        Vec2 delta = ev.pos - press_pos_;
        // From the pressed control upwards, each is asked first for drag data and then whether it
        // wants the movement for itself. The first to say yes ends the search.
        for (Control* at = pressed; at; at = at->parent_control()) {
            if (at->mouse_filter == Control::MouseFilter::Ignore && at != pressed) continue;
            std::weak_ptr<void> l = pressed->life();
            Var data = at->get_drag_data(at->make_local(press_pos_));
            if (!data.is_null()) {
                if (!l.expired()) pressed->pointer_cancelled();
                begin_drag(at, data);
                update_drag_target(ev.pos);
                ev.handled = true;
                return;
            }
            // get_drag_data may have set a preview and still returned null. Dropping it keeps it
            // from showing up in a later drag.
            pending_preview_.reset();
            if (at->claims_pointer_drag(delta)) {
                if (at != pressed && !l.expired()) pressed->pointer_cancelled();
                // The claimer takes over the press, so later moves and the release go to it, and
                // the control first pressed is told its press is cancelled.
                pressed_.set(at);
                at->pointer_claimed(at->make_local(press_pos_));
                break;
            }
        }
        pressed = pressed_.get();
    }
    // A pressed control keeps receiving moves after the pointer has left it; hover only decides
    // when nothing is pressed.
    Control* target = pressed ? pressed : hover_.get();
    if (target) ev.handled = deliver(target, ev);
    if (top_modal()) ev.handled = true;
}

void Gui::pointer_up(InputEvent& ev) {
    if (dragging_) {
        end_drag(ev.pos, true);
        ev.handled = true;
        return;
    }
    Control* target = pressed_.get();
    // Cleared before delivery, so a handler for the release already finds no press. The release
    // goes to the pressed control wherever the pointer is by then.
    pressed_.set(nullptr);
    press_active_ = false;
    if (!target) target = control_at(ev.pos);
    if (target) ev.handled = deliver(target, ev);
    if (top_modal()) ev.handled = true;
}

void Gui::wheel(InputEvent& ev) {
    set_hover(control_at(ev.pos));
    if (Control* c = hover_.get()) ev.handled = deliver(c, ev, true);
    if (top_modal()) ev.handled = true;
}

bool Gui::send_key(InputEvent& ev) {
    Control* f = focus_.get();
    // A hidden control keeps the focus but gets no keys, and one outside the top modal gets none
    // either.
    if (!f || !f->is_visible_in_tree()) return false;
    if (Control* m = top_modal(); m && !is_ancestor_or_self(m, f)) return false;
    for (Control* at = f; at; at = at->parent_control()) {
        std::weak_ptr<void> l = at->life();
        at->gui_input(ev);
        if (l.expired() || ev.handled) return true;
        if (at == top_modal()) break;
    }
    return ev.handled;
}

// --- drag and drop ---

void Gui::begin_drag(Control* source, const Var& data) {
    dragging_ = true;
    drag_data_ = data;
    drag_source_.set(source);
    pressed_.set(nullptr);
    press_active_ = false;
    if (pending_preview_) {
        // Its own top layer, so the preview is drawn above every window.
        std::unique_ptr<Control> p = std::move(pending_preview_);
        p->mouse_filter = Control::MouseFilter::Ignore;
        // The preview's own position serves as its offset from the pointer: (-20, -20) with the
        // pointer at (100, 100) puts it at (80, 80).
        preview_offset_ = p->position();
        auto* layer = tree_->root()->add<CanvasLayer>(1 << 20, "DragPreviewLayer");
        preview_ = layer->add_child(std::move(p));
        preview_life_ = layer->life();
        preview_->set_position(pointer_pos_ + preview_offset_);
    }
    drag_started.emit(data);
}

void Gui::force_drag(Control* source, const Var& data, std::unique_ptr<Control> preview) {
    // Null data means no drag, as it does from get_drag_data, and a running drag is not replaced.
    // The preview passed in is destroyed in both cases.
    if (dragging_ || data.is_null()) return;
    if (Control* p = pressed_.get()) p->pointer_cancelled();
    pending_preview_ = std::move(preview);
    begin_drag(source, data);
}

void Gui::update_drag_target(Vec2 pos) {
    Control* under = control_at(pos);
    set_hover(under);
    // The target is worked out anew on each move, so leaving a drop area forgets it at once.
    drag_target_.set(nullptr);
    drop_ok_ = false;
    // As with a drop: the control under the pointer, or a Pass-filtered parent.
    for (Control* at = under; at; at = at->parent_control()) {
        if (at->mouse_filter == Control::MouseFilter::Ignore) continue;
        std::weak_ptr<void> l = at->life();
        bool ok = at->can_drop_data(at->make_local(pos), drag_data_);
        if (l.expired()) break;
        if (ok) {
            drag_target_.set(at);
            drop_ok_ = true;
            break;
        }
        // A Stop control that refuses the data also keeps its parents from being asked.
        if (at->mouse_filter == Control::MouseFilter::Stop) break;
    }
}

void Gui::end_drag(Vec2 pos, bool drop) {
    bool success = false;
    Var data = drag_data_;
    if (drop) {
        // Test again where the pointer was let go: the world may have changed.
        update_drag_target(pos);
        if (Control* t = drag_target_.get()) {
            t->drop_data(t->make_local(pos), data);
            success = true;
        }
    }
    // The drop has run by now, still as part of the drag. The state is cleared before the source
    // and the listeners hear of the end, so they find no drag in progress.
    dragging_ = false;
    drag_data_ = Var();
    drag_target_.set(nullptr);
    drop_ok_ = false;
    // The parent is the preview's own layer, so freeing it takes the preview along.
    if (Control* p = drag_preview()) p->parent()->free();
    preview_ = nullptr;
    preview_life_.reset();
    if (Control* s = drag_source_.get()) {
        std::weak_ptr<void> l = s->life();
        s->drag_end(success);
        if (!l.expired()) s->drag_ended.emit(success);
    }
    drag_source_.set(nullptr);
    drag_finished.emit(success);
}

void Gui::cancel_drag() {
    // Ends at the last known pointer position without offering the data to anyone, so listeners
    // get false.
    if (dragging_) end_drag(pointer_pos_, false);
}

// --- layout ---

void Gui::queue_sort(Container* c) {
    Weak w;
    // Held weakly, because the container may be freed before the frame ends.
    w.set(c);
    dirty_.push_back(w);
}

void Gui::flush_layout() {
    // Sorting one container can queue others, so rounds repeat until none is left. The limit keeps
    // containers that never settle from hanging the frame.
    for (int round = 0; round < 64 && !dirty_.empty(); ++round) {
        // The queue is moved out first, so whatever is queued during this round waits for the
        // next.
        std::vector<Weak> work = std::move(dirty_);
        dirty_.clear();
        std::vector<std::pair<int, Container*>> list;
        for (auto& w : work) {
            auto* c = static_cast<Container*>(w.get());
            if (!c) continue;
            int depth = 0;
            for (Node* n = c->parent(); n; n = n->parent()) ++depth;
            list.emplace_back(depth, c);
        }
        // Parents go before children, since a parent's sort may resize them and a child laid out
        // earlier would use its old size. Equal depths keep the order they were queued in.
        std::stable_sort(list.begin(), list.end(), [](auto& a, auto& b) { return a.first < b.first; });
        std::vector<std::pair<Container*, std::weak_ptr<void>>> alive;
        // All tokens are taken before the first sort, because a sort may free a container further
        // down the list.
        for (auto& [d, c] : list) alive.emplace_back(c, c->life());
        for (auto& [c, l] : alive) {
            if (l.expired()) continue;
            if (!c->is_inside_tree()) {
                // It is not laid out while outside the tree, but the flag is cleared so that it
                // does not stay marked as queued.
                c->queued_ = false;
                continue;
            }
            c->sort_now();
        }
    }
    if (!dirty_.empty()) {
        // Containers that keep re-dirtying each other; lay out the rest next frame.
        spdlog::warn("layout did not settle in one frame ({} containers still dirty)", dirty_.size());
    }
}

}  // namespace eng
