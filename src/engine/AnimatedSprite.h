// AnimatedSprite: a sprite that steps through frames by name and speed
// ("walk" at 8 frames a second, looping or not) while the tree processes.
// A non-looping animation stops on its last frame and emits finished, which
// scripts co_await (an attack flash, a death puff).
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Signal.h"
#include "engine/Sprite.h"

namespace eng {

class AnimatedSprite : public Sprite {
public:
    explicit AnimatedSprite(std::string name = "AnimatedSprite") : Sprite(std::move(name)) {}

    struct Animation {
        std::vector<TextureRef> frames;
        double fps = 8;
        bool loop = true;
    };
    void add_animation(const std::string& name, Animation a) { anims_[name] = std::move(a); }
    // Frames first .. first+count-1 of a named sheet.
    void add_sheet_animation(const std::string& name, const std::string& sheet, int first, int count, double fps,
                             bool loop);
    bool has_animation(const std::string& name) const { return anims_.count(name) > 0; }

    // Starts `name` from its first frame (or resumes it when already current and paused).
    void play(const std::string& name = {});
    void stop();  // pauses on the current frame
    bool is_playing() const { return playing_; }
    const std::string& animation() const { return current_; }
    int animation_frame() const { return index_; }
    void set_animation_frame(int i);
    double speed_scale = 1.0;

    Signal<> finished;

protected:
    void _process(double dt) override;

private:
    void show();
    std::unordered_map<std::string, Animation> anims_;
    std::string current_;
    int index_ = 0;
    double t_ = 0;
    bool playing_ = false;
};

}  // namespace eng
