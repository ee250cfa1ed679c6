// VideoPlayer: plays a short clip (the tutorial popups). No video decoder is
// linked into this build, so it shows the clip's still picture instead and
// signals the clip's end after the clip's length, which keeps every screen
// that waits for "played once" working. The still is "<clip>.png" beside the
// clip and the length comes from "<clip>.json" ({"length": seconds}); an
// unknown length counts as kDefaultLength so a waiting screen never hangs.
#pragma once

#include <string>

#include "engine/Node.h"

namespace eng {

class VideoPlayer : public Node {
public:
    explicit VideoPlayer(std::string name = "VideoPlayer") : Node(std::move(name)) {}

    static constexpr double kDefaultLength = 5.0;
    // Whether this build can decode clips at all.
    static bool has_decoder() { return false; }

    // Reads the clip's still and length; stops a clip that was playing.
    void set_stream(const std::string& path);
    const std::string& stream() const { return stream_; }
    // The picture to show in place of the clip ("" when none is packaged).
    const std::string& still_path() const { return still_; }
    double length() const { return length_; }
    void set_length(double seconds) { length_ = seconds > 0 ? seconds : kDefaultLength; }

    bool loop = false;
    bool autoplay = false;

    void play();
    void stop();
    void set_paused(bool p) { paused_ = p; }
    bool is_paused() const { return paused_; }
    bool is_playing() const { return playing_; }
    double position() const { return position_; }

    // Each time the clip reaches its end (every pass, when looping).
    Signal<> finished;

protected:
    void _ready() override {
        if (autoplay) play();
    }
    void _process(double dt) override;

private:
    std::string stream_;
    std::string still_;
    double length_ = kDefaultLength;
    double position_ = 0;
    bool playing_ = false;
    bool paused_ = false;
};

}  // namespace eng
