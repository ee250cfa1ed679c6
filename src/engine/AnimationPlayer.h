// AnimationPlayer: a node that plays named animations made of keyframe
// tracks: values through setters (numbers, positions, colours), visibility,
// and calls. It follows its tree's stepped time; seek, loop and speed as the
// screens need them, and animation_finished(name) when a non-looping one ends.
//
//   auto& a = player->add_animation("闪烁", 1.0);
//   a.value_track<float>([&](float v) { alpha = v; }).key(0, 1.f).key(0.5, 0.f).key(1, 1.f);
//   a.call_track().key(1.0, [&] { ... });
//   player->play("闪烁");
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/Tween.h"

namespace eng {

class AnimTrack {
public:
    virtual ~AnimTrack() = default;
    // Shows the state at time t.
    virtual void apply(double t) = 0;
    // Gathers the calls that lie in (a, b], or [a, b] when `inclusive`. The
    // player runs them afterwards, since a call may free the player itself.
    using Calls = std::vector<std::function<void()>>;
    virtual void collect(double /*a*/, double /*b*/, bool /*inclusive*/, Calls& /*out*/) const {}
};

// Keys of one value; between keys the value is blended (or held, when discrete).
template <class T>
class ValueTrack : public AnimTrack {
public:
    ValueTrack(std::function<void(T)> set, bool discrete) : set_(std::move(set)), discrete_(discrete) {}
    ValueTrack& key(double time, T value) {
        auto it = keys_.begin();
        while (it != keys_.end() && it->time <= time) ++it;
        keys_.insert(it, {time, value});
        return *this;
    }
    void apply(double t) override {
        if (keys_.empty() || !set_) return;
        if (t <= keys_.front().time) return set_(keys_.front().value);
        if (t >= keys_.back().time) return set_(keys_.back().value);
        size_t i = 1;
        while (keys_[i].time < t) ++i;
        const Key& a = keys_[i - 1];
        const Key& b = keys_[i];
        if (discrete_ || b.time <= a.time) return set_(t >= b.time ? b.value : a.value);
        set_(tween_lerp(a.value, b.value, (t - a.time) / (b.time - a.time)));
    }

private:
    struct Key {
        double time;
        T value;
    };
    std::function<void(T)> set_;
    bool discrete_;
    std::vector<Key> keys_;
};

class CallTrack : public AnimTrack {
public:
    CallTrack& key(double time, std::function<void()> fn);
    void apply(double) override {}
    void collect(double a, double b, bool inclusive, Calls& out) const override;

private:
    std::vector<std::pair<double, std::function<void()>>> keys_;
};

class Animation {
public:
    explicit Animation(double length) : length(length) {}
    double length;
    bool loop = false;

    template <class T>
    ValueTrack<T>& value_track(std::function<void(T)> set) {
        return add(std::make_unique<ValueTrack<T>>(std::move(set), false));
    }
    ValueTrack<Color>& color_track(std::function<void(Color)> set) { return value_track<Color>(std::move(set)); }
    ValueTrack<bool>& visibility_track(std::function<void(bool)> set) {
        return add(std::make_unique<ValueTrack<bool>>(std::move(set), true));
    }
    CallTrack& call_track() { return add(std::make_unique<CallTrack>()); }

    void apply(double t) {
        for (auto& tr : tracks_) tr->apply(t);
    }
    AnimTrack::Calls calls_between(double a, double b, bool inclusive) const {
        AnimTrack::Calls out;
        for (auto& tr : tracks_) tr->collect(a, b, inclusive, out);
        return out;
    }

private:
    template <class K>
    K& add(std::unique_ptr<K> k) {
        K& ref = *k;
        tracks_.push_back(std::move(k));
        return ref;
    }
    std::vector<std::unique_ptr<AnimTrack>> tracks_;
};

class AnimationPlayer : public Node {
public:
    explicit AnimationPlayer(std::string name = "AnimationPlayer") : Node(std::move(name)) {}

    // Replaces an animation of the same name.
    Animation& add_animation(const std::string& name, double length);
    bool has_animation(const std::string& name) const { return anims_.count(name) > 0; }
    Animation* animation(const std::string& name);

    // Plays from the start, or goes on from where it stopped when it is the
    // paused current animation. A negative speed plays backwards from the end.
    // An unknown name logs and does nothing.
    void play(const std::string& name, double custom_speed = 1.0);
    void play_backwards(const std::string& name) { play(name, -1.0); }
    // Keeps the position; play() with the same name goes on from it.
    void pause();
    // Stops and goes back to the start (the values stay as they were).
    void stop();
    // Moves to `time` and, when update, shows the state there. Calls are not fired.
    void seek(double time, bool update = true);

    bool is_playing() const { return playing_; }
    const std::string& current_animation() const { return current_; }
    double position() const { return pos_; }
    double current_length() const;
    double speed_scale = 1.0;

    Signal<std::string> animation_finished;
    Signal<std::string> animation_started;

protected:
    void _process(double dt) override;

private:
    std::map<std::string, std::unique_ptr<Animation>> anims_;
    std::string current_;
    double pos_ = 0;
    double speed_ = 1.0;
    bool playing_ = false;
    bool fresh_ = false;  // the first advance also fires calls at the start position
};

}  // namespace eng
