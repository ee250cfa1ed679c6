/*
 * Steps a sprite through named frame lists by adding up scaled time, swapping the texture when the
 * frame index moves. play picks the list, _process advances the index, and show turns the index
 * into a texture. A missing or empty list leaves the picture as it is.
 */
#include "engine/AnimatedSprite.h"

#include <spdlog/spdlog.h>

#include "engine/Assets.h"

namespace eng {

void AnimatedSprite::add_sheet_animation(const std::string& name, const std::string& sheet, int first, int count,
                                         double fps, bool loop) {
    Animation a;
    a.fps = fps;
    a.loop = loop;
    for (int i = 0; i < count; ++i) a.frames.push_back(Assets->frame(sheet, first + i));
    add_animation(name, std::move(a));
}

void AnimatedSprite::play(const std::string& name) {
    std::string want = name.empty() ? current_ : name;
    auto it = anims_.find(want);
    if (it == anims_.end() || it->second.frames.empty()) {
        spdlog::warn("sprite {}: no animation '{}'", this->name(), want);
        return;
    }
    // Rewinds for a new name or for a one-shot stopped on its last frame. Otherwise the index
    // stays, so calling play every tick does not restart a running animation.
    if (want != current_ || (!playing_ && !it->second.loop && index_ + 1 >= int(it->second.frames.size()))) {
        current_ = want;
        index_ = 0;
        t_ = 0;
    }
    playing_ = true;
    show();
}

void AnimatedSprite::stop() { playing_ = false; }

void AnimatedSprite::set_animation_frame(int i) {
    auto it = anims_.find(current_);
    if (it == anims_.end() || it->second.frames.empty()) return;
    index_ = std::clamp(i, 0, int(it->second.frames.size()) - 1);
    t_ = 0;
    show();
}

void AnimatedSprite::show() {
    auto it = anims_.find(current_);
    if (it == anims_.end() || it->second.frames.empty()) return;
    set_texture(it->second.frames[size_t(index_)]);
}

void AnimatedSprite::_process(double dt) {
    if (!playing_) return;
    auto it = anims_.find(current_);
    if (it == anims_.end() || it->second.fps <= 0 || it->second.frames.empty()) return;
    const Animation& a = it->second;
    t_ += dt * speed_scale;
    double period = 1.0 / a.fps;
    int n = int(a.frames.size());
    bool changed = false;
    // One tick may cross several frames: at 8 fps the period is 0.125, so a t_ of 0.3 moves two
    // frames and keeps 0.05.
    while (t_ >= period) {
        t_ -= period;
        if (index_ + 1 < n) {
            ++index_;
            changed = true;
        } else if (a.loop) {
            index_ = 0;
            changed = true;
        } else {
            playing_ = false;
            t_ = 0;
            if (changed) show();
            // Emitted after the state is settled, so a play() made by a listener is not
            // overwritten here.
            finished.emit();
            return;
        }
    }
    if (changed) show();
}

}  // namespace eng
