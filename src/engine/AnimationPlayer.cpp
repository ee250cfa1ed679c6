/*
 * Moves a playback position along the current animation, first running the calls the step passed
 * over and then applying the values at the new position. play, seek and stop set the position and
 * the fresh_ flag, which decides whether calls lying exactly on the start position fire on the
 * next step. Calls may change or free the player, so _process checks after each one before it goes
 * on.
 */
#include "engine/AnimationPlayer.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

namespace eng {

CallTrack& CallTrack::key(double time, std::function<void()> fn) {
    // Keeps the keys sorted by time; keys of equal time stay in the order added.
    auto it = keys_.begin();
    while (it != keys_.end() && it->first <= time) ++it;
    keys_.insert(it, {time, std::move(fn)});
    return *this;
}

void CallTrack::collect(double a, double b, bool inclusive, Calls& out) const {
    double lo = std::min(a, b), hi = std::max(a, b);
    bool back = b < a;
    Calls due;
    for (auto& [t, fn] : keys_) {
        // The end the step starts from is left out, since the step before already fired it. Going
        // 0.2 to 0.5 covers (0.2, 0.5]; going back from 0.5 to 0.2 covers [0.2, 0.5).
        bool in = inclusive ? (t >= lo && t <= hi) : back ? (t >= lo && t < hi) : (t > lo && t <= hi);
        if (in && fn) due.push_back(fn);
    }
    if (back) std::reverse(due.begin(), due.end());
    out.insert(out.end(), due.begin(), due.end());
}

Animation& AnimationPlayer::add_animation(const std::string& name, double length) {
    auto& slot = anims_[name];
    slot = std::make_unique<Animation>(length);
    return *slot;
}

Animation* AnimationPlayer::animation(const std::string& name) {
    auto it = anims_.find(name);
    return it == anims_.end() ? nullptr : it->second.get();
}

double AnimationPlayer::current_length() const {
    auto it = anims_.find(current_);
    return it == anims_.end() ? 0.0 : it->second->length;
}

void AnimationPlayer::play(const std::string& name, double custom_speed) {
    Animation* a = animation(name);
    if (!a) {
        spdlog::warn("AnimationPlayer {}: no animation '{}'", this->name(), name);
        return;
    }
    // Only a position strictly inside the animation resumes. After stop() or a finished run the
    // position is at an end, so play starts over, as it does when the animation is still playing.
    bool resume = name == current_ && !playing_ && pos_ > 0 && pos_ < a->length;
    speed_ = custom_speed;
    if (!resume) {
        pos_ = custom_speed < 0 ? a->length : 0;
        fresh_ = true;
    }
    current_ = name;
    playing_ = true;
    a->apply(pos_);
    animation_started.emit(name);
}

void AnimationPlayer::pause() { playing_ = false; }

void AnimationPlayer::stop() {
    playing_ = false;
    pos_ = 0;
}

void AnimationPlayer::seek(double time, bool update) {
    Animation* a = animation(current_);
    if (!a) return;
    pos_ = std::clamp(time, 0.0, a->length);
    // The next step leaves out a call that lies exactly on the time sought.
    fresh_ = false;
    if (update) a->apply(pos_);
}

void AnimationPlayer::_process(double dt) {
    if (!playing_) return;
    Animation* a = animation(current_);
    if (!a) {
        playing_ = false;
        return;
    }
    std::weak_ptr<void> alive = life();
    const std::string name = current_;
    double len = a->length;
    double step = dt * speed_scale * speed_;
    // Returns before fresh_ is cleared, so calls at the start position wait for the first step
    // that really moves.
    if (step == 0) return;
    double from = pos_, to = pos_ + step;
    bool inclusive = fresh_;
    fresh_ = false;
    // The life token is tested first: once it has expired, the members to its right must not be
    // read.
    auto changed = [&] { return alive.expired() || current_ != name || !playing_; };
    // Runs the calls of a stretch; false when one of them stopped, switched or freed us.
    auto fire = [&](double a0, double b0, bool incl) {
        for (auto& fn : a->calls_between(a0, b0, incl)) {
            fn();
            if (changed()) return false;
        }
        return true;
    };

    if (a->loop && len > 0) {
        // Fire across each wrap in order so a long step misses no call.
        while (step > 0 ? to > len : to < 0) {
            double edge = step > 0 ? len : 0;
            if (!fire(from, edge, inclusive)) return;
            inclusive = true;
            from = step > 0 ? 0 : len;
            to += step > 0 ? -len : len;
        }
        if (!fire(from, to, inclusive)) return;
        pos_ = to;
        a->apply(pos_);
        return;
    }
    bool ended = step > 0 ? to >= len : to <= 0;
    to = std::clamp(to, 0.0, len);
    if (!fire(from, to, inclusive)) return;
    pos_ = to;
    a->apply(pos_);
    if (ended) {
        playing_ = false;
        // Uses the copied name, and comes last because a listener may start another animation.
        animation_finished.emit(name);
    }
}

}  // namespace eng
