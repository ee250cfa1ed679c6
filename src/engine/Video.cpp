/*
 * Stands in for clip playback with a timer: loading a clip looks up its still and length, and
 * frame times are added up until that length is reached. play() and stop() both rewind to zero,
 * while a paused clip keeps its position.
 */
#include "engine/Video.h"

#include <cmath>
#include <filesystem>

#include <spdlog/spdlog.h>

#include "engine/Files.h"
#include "engine/Json.h"

namespace fs = std::filesystem;

namespace eng {

namespace {
// The clip's own path, or where it would be in the data folder.
fs::path locate(const std::string& path) {
    fs::path p(path);
    std::error_code ec;
    if (p.is_absolute() || fs::exists(p, ec)) return p;
    return fs::path(Files::data_path(path));
}

std::string sibling(const fs::path& clip, const char* ext) {
    fs::path s = clip;
    s.replace_extension(ext);
    std::error_code ec;
    return fs::is_regular_file(s, ec) ? s.string() : std::string();
}
}  // namespace

void VideoPlayer::set_stream(const std::string& path) {
    stop();
    stream_ = path;
    still_.clear();
    // Reset first, so the previous clip's length cannot carry over when the new one has no .json.
    length_ = kDefaultLength;
    if (path.empty()) return;
    fs::path clip = locate(path);
    still_ = sibling(clip, ".png");
    std::string meta = sibling(clip, ".json");
    if (!meta.empty()) {
        auto text = Files::read_text(meta);
        auto parsed = parse_json(text.value_or(""));
        double len = parsed.ok ? parsed.value.get("length", Var(0.0)).f() : 0.0;
        if (len > 0) length_ = len;
        else spdlog::warn("{}: no usable length, counting {} s", meta, kDefaultLength);
    }
}

void VideoPlayer::play() {
    playing_ = true;
    paused_ = false;
    position_ = 0;
}

void VideoPlayer::stop() {
    playing_ = false;
    paused_ = false;
    position_ = 0;
}

void VideoPlayer::_process(double dt) {
    if (!playing_ || paused_) return;
    position_ += dt;
    // The margin absorbs rounding: ten steps of 0.1 add up to just under 1.0 and still finish a
    // one-second clip.
    if (position_ + 1e-9 < length_) return;
    if (loop) {
        // A long frame keeps its remainder: 12 s into a 5 s clip the position becomes 2, with a
        // single signal.
        position_ = length_ > 0 ? std::fmod(position_, length_) : 0;
        if (position_ < 1e-9) position_ = 0;
    } else {
        playing_ = false;
        position_ = length_;
    }
    finished.emit();  // last: a handler may free this player
}

}  // namespace eng
