#include "engine/Tween.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/Node.h"
#include "engine/SceneTree.h"

namespace eng {

namespace {
constexpr double kPi = 3.14159265358979323846;

double ease_in(Trans trans, double t) {
    switch (trans) {
        case Trans::Linear: return t;
        case Trans::Sine: return 1.0 - std::cos(t * kPi / 2);
        case Trans::Quad: return t * t;
        case Trans::Cubic: return t * t * t;
        case Trans::Quint: return t * t * t * t * t;
        case Trans::Expo: return std::pow(2.0, 10.0 * t - 10.0);
        case Trans::Back: {
            constexpr double c1 = 1.70158, c3 = c1 + 1;
            return c3 * t * t * t - c1 * t * t;
        }
    }
    return t;
}
}  // namespace

double ease_value(Trans trans, Ease ease, double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::In: return ease_in(trans, t);
        case Ease::Out: return 1.0 - ease_in(trans, 1.0 - t);
        case Ease::InOut:
            return t < 0.5 ? ease_in(trans, 2 * t) / 2 : 1.0 - ease_in(trans, 2 - 2 * t) / 2;
    }
    return t;
}

double Tweener::fraction(double local) const {
    if (duration_ <= 0) return 1.0;
    return std::clamp((local - delay_) / duration_, 0.0, 1.0);
}

// The tweens of one tree. It follows the tree's stepped (scaled) time by the
// difference of tree.time() between frames, so the tree needs no hook of its own.
struct TweenRegistry {
    SceneTree* tree = nullptr;
    Connection frame;
    double last_time = 0;
    std::vector<std::shared_ptr<Tween>> tweens;

    void on_frame() {
        double now = tree->time();
        double dt = now - last_time;
        last_time = now;
        // Tweens made during this pass wait for the next frame.
        auto running = tweens;
        for (auto& t : running) {
            if (t->done_) continue;
            if (t->bound_ && t->bound_life_.expired()) {
                t->done_ = true;  // its node is gone: nothing of it may run
                continue;
            }
            if (!t->paused_) t->advance(dt);
        }
        std::erase_if(tweens, [](const std::shared_ptr<Tween>& t) { return t->done_; });
    }
};

namespace {
// Keyed by tree address; an entry whose frame signal is gone belongs to a dead
// tree (a later tree may reuse the address) and is dropped unrun.
std::unordered_map<SceneTree*, std::shared_ptr<TweenRegistry>>& registries() {
    static std::unordered_map<SceneTree*, std::shared_ptr<TweenRegistry>> r;
    return r;
}

TweenRegistry& registry_for(SceneTree& tree) {
    auto& all = registries();
    std::erase_if(all, [](auto& kv) { return !kv.second->frame.connected(); });
    auto& slot = all[&tree];
    if (!slot) {
        slot = std::make_shared<TweenRegistry>();
        slot->tree = &tree;
        slot->last_time = tree.time();
        TweenRegistry* raw = slot.get();
        slot->frame = tree.process_frame.connect([raw] { raw->on_frame(); });
    }
    return *slot;
}
}  // namespace

std::shared_ptr<Tween> Tween::create(SceneTree& tree) {
    std::shared_ptr<Tween> t(new Tween());
    registry_for(tree).tweens.push_back(t);
    return t;
}

std::shared_ptr<Tween> Tween::create(Node* bound) {
    if (!bound || !bound->tree()) return nullptr;
    auto t = create(*bound->tree());
    t->bound_ = true;
    t->bound_life_ = bound->life();
    return t;
}

Tween::~Tween() = default;

void Tween::kill() { done_ = true; }

void Tween::advance(double dt) {
    if (done_) return;
    std::shared_ptr<Tween> keep = shared_from_this();  // a callback may drop the last outside hold
    dt *= speed_;
    elapsed_ += dt;
    while (current_ < steps_.size()) {
        // Indexes only: a callback may add tweeners, and so steps, while we walk.
        auto step_length = [this] {
            double length = 0;
            for (const auto& w : steps_[current_].tweeners) length = std::max(length, w->total());
            return length;
        };
        double local = steps_[current_].elapsed + dt;
        double length = step_length();
        // Frame times carry rounding: a step within a hair of its end has ended, and its
        // tweeners see the end itself, so a callback due at the end is never skipped.
        constexpr double kHair = 1e-9;
        if (local + kHair >= length) local = std::max(local, length);
        for (size_t i = 0; i < steps_[current_].tweeners.size(); ++i) {
            steps_[current_].tweeners[i]->update(local);
            if (done_) return;  // killed from a callback
        }
        length = std::max(length, step_length());  // a callback may have added to the step
        if (local < length) {
            steps_[current_].elapsed = local;
            return;
        }
        dt = std::max(0.0, local - length);
        ++current_;
        step_finished.emit();
        if (done_) return;
    }
    done_ = true;
    finished.emit();
}

}  // namespace eng
