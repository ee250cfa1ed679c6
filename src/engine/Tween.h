// Tween: animates values over stepped time. A tween is a sequence of steps;
// each step runs one or more tweeners side by side (property, method, callback
// or interval) and the next step starts when all of them are done, carrying
// over the time left so stepping to an exact time gives the exact value.
// Tweens are owned by their tree and advance on its process_frame; one bound
// to a node dies silently with it. `co_await tween->finished` waits for the end.
//
//   auto tw = Tween::create(node);
//   tw->tween_property<float>([&](float v) { alpha = v; }, [&] { return alpha; }, 0.f, 0.3)
//       .set_trans(Trans::Sine).set_ease(Ease::Out);
//   tw->tween_callback([&] { node->queue_free(); });
//   co_await tw->finished;
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/Signal.h"

namespace eng {

class Node;
class SceneTree;

enum class Trans { Linear, Sine, Quad, Cubic, Quint, Expo, Back };
enum class Ease { In, Out, InOut };

// The eased fraction for t in [0, 1]; exactly 0 at 0 and 1 at 1.
double ease_value(Trans trans, Ease ease, double t);

// Linear blends used by the tweeners; add an overload for a new value type.
inline double tween_lerp(double a, double b, double w) { return a + (b - a) * w; }
inline float tween_lerp(float a, float b, double w) { return static_cast<float>(a + (b - a) * w); }
inline Vec2 tween_lerp(Vec2 a, Vec2 b, double w) { return {tween_lerp(a.x, b.x, w), tween_lerp(a.y, b.y, w)}; }
inline Color tween_lerp(const Color& a, const Color& b, double w) { return a.lerp(b, static_cast<float>(w)); }
inline int tween_lerp(int a, int b, double w) { return static_cast<int>(std::lround(a + (b - a) * w)); }

class Tweener {
public:
    virtual ~Tweener() = default;
    // Brings the tweener to `local` seconds after its step began.
    virtual void update(double local) = 0;
    double total() const { return delay_ + duration_; }

protected:
    friend class Tween;
    double delay_ = 0;
    double duration_ = 0;
    Trans trans_ = Trans::Linear;
    Ease ease_ = Ease::InOut;
    bool started_ = false;
    double fraction(double local) const;
};

// Tweens a value through a setter from its value at the moment the tweener
// starts (read with the getter), unless from() fixes the start.
template <class T>
class PropertyTweener : public Tweener {
public:
    PropertyTweener(std::function<void(T)> set, std::function<T()> get, T final)
        : set_(std::move(set)), get_(std::move(get)), final_(final) {}
    PropertyTweener& from(T v) { from_ = v; has_from_ = true; return *this; }
    PropertyTweener& from_current() { has_from_ = false; return *this; }
    // The final value is added to the start value.
    PropertyTweener& as_relative() { relative_ = true; return *this; }
    PropertyTweener& set_trans(Trans t) { trans_ = t; return *this; }
    PropertyTweener& set_ease(Ease e) { ease_ = e; return *this; }
    PropertyTweener& set_delay(double d) { delay_ = d; return *this; }

    void update(double local) override {
        if (local < delay_) return;
        if (!started_) {
            started_ = true;
            start_ = has_from_ ? from_ : (get_ ? get_() : final_);
            target_ = relative_ ? start_ + final_ : final_;
        }
        double f = fraction(local);
        if (set_) set_(f >= 1.0 ? target_ : tween_lerp(start_, target_, ease_value(trans_, ease_, f)));
    }

private:
    std::function<void(T)> set_;
    std::function<T()> get_;
    T final_, from_{}, start_{}, target_{};
    bool has_from_ = false;
    bool relative_ = false;
};

// Calls a function with the interpolated value on every step.
template <class T>
class MethodTweener : public Tweener {
public:
    MethodTweener(std::function<void(T)> fn, T from, T to) : fn_(std::move(fn)), from_(from), to_(to) {}
    MethodTweener& set_trans(Trans t) { trans_ = t; return *this; }
    MethodTweener& set_ease(Ease e) { ease_ = e; return *this; }
    MethodTweener& set_delay(double d) { delay_ = d; return *this; }
    void update(double local) override {
        if (local < delay_) return;
        started_ = true;
        double f = fraction(local);
        if (fn_) fn_(f >= 1.0 ? to_ : tween_lerp(from_, to_, ease_value(trans_, ease_, f)));
    }

private:
    std::function<void(T)> fn_;
    T from_, to_;
};

class CallbackTweener : public Tweener {
public:
    explicit CallbackTweener(std::function<void()> fn) : fn_(std::move(fn)) {}
    CallbackTweener& set_delay(double d) { delay_ = d; return *this; }
    void update(double local) override {
        if (started_ || local < delay_) return;
        started_ = true;
        if (fn_) fn_();
    }

private:
    std::function<void()> fn_;
};

class IntervalTweener : public Tweener {
public:
    explicit IntervalTweener(double d) { duration_ = d; }
    void update(double) override {}
};

class Tween : public std::enable_shared_from_this<Tween> {
public:
    // A tween in `tree`, bound to nothing.
    static std::shared_ptr<Tween> create(SceneTree& tree);
    // A tween in the node's tree that dies with the node (null when the node is not in a tree).
    static std::shared_ptr<Tween> create(Node* bound);
    ~Tween();

    template <class T>
    PropertyTweener<T>& tween_property(std::function<void(T)> set, std::function<T()> get, T final, double duration) {
        return add(std::make_unique<PropertyTweener<T>>(std::move(set), std::move(get), final), duration);
    }
    template <class T>
    MethodTweener<T>& tween_method(std::function<void(T)> fn, T from, T to, double duration) {
        return add(std::make_unique<MethodTweener<T>>(std::move(fn), from, to), duration);
    }
    CallbackTweener& tween_callback(std::function<void()> fn) {
        return add(std::make_unique<CallbackTweener>(std::move(fn)), 0);
    }
    IntervalTweener& tween_interval(double seconds) {
        return add(std::make_unique<IntervalTweener>(seconds), seconds);
    }

    // From now on every tweener joins the current step (true) or starts a new one.
    Tween& set_parallel(bool on = true) { parallel_all_ = on; return *this; }
    // The next tweener runs beside the previous one.
    Tween& parallel() { parallel_next_ = true; return *this; }
    // The next tweener starts after the current step.
    Tween& chain() { chain_next_ = true; return *this; }
    // Defaults for tweeners added afterwards.
    Tween& set_trans(Trans t) { trans_ = t; return *this; }
    Tween& set_ease(Ease e) { ease_ = e; return *this; }
    Tween& set_speed_scale(double s) { speed_ = s; return *this; }
    double speed_scale() const { return speed_; }

    void pause() { paused_ = true; }
    void play() { paused_ = false; }
    // Stops for good without finishing.
    void kill();
    bool is_running() const { return !paused_ && !done_; }
    bool is_valid() const { return !done_; }
    double elapsed() const { return elapsed_; }

    // Advances by dt seconds (before the speed scale); the tree calls this.
    void advance(double dt);

    Signal<> finished;
    Signal<> step_finished;

private:
    Tween() = default;
    template <class W>
    W& add(std::unique_ptr<W> w, double duration) {
        w->duration_ = duration < 0 ? 0 : duration;
        w->trans_ = trans_;
        w->ease_ = ease_;
        W& ref = *w;
        bool join = !steps_.empty() && !chain_next_ && (parallel_all_ || parallel_next_) && steps_.size() > current_;
        if (!join) steps_.emplace_back();
        steps_.back().tweeners.push_back(std::move(w));
        parallel_next_ = false;
        chain_next_ = false;
        return ref;
    }
    struct Step {
        std::vector<std::unique_ptr<Tweener>> tweeners;
        double elapsed = 0;
    };

    std::vector<Step> steps_;
    size_t current_ = 0;
    double speed_ = 1.0;
    double elapsed_ = 0;
    Trans trans_ = Trans::Linear;
    Ease ease_ = Ease::InOut;
    bool parallel_all_ = false;
    bool parallel_next_ = false;
    bool chain_next_ = false;
    bool paused_ = false;
    bool done_ = false;
    bool bound_ = false;
    std::weak_ptr<void> bound_life_;
    friend struct TweenRegistry;
};

}  // namespace eng
