// Audio: sound over SDL2_mixer with the game's two buses, "BGM" for music and "BE"
// for effects, each with a volume in decibels and a mute. Effects are decoded once
// and kept (all the game's together under 3 MB); music streams from its file (one
// track decoded whole would hold some 15 MB). The mixer has one music stream and the
// game several music players (the hub's, a battle's, a conversation's): the stream
// plays the most recently started music player that is playing and not paused. One
// that is outranked keeps its own place and takes the stream back, from that place,
// once the newer one stops or pauses. One outranked until its end still emits
// finished then, and a caller that answers with play() takes the stream from the
// newer one (so callers pause the hub's track before battles and conversations).
// Players on the effects bus and one-shot sounds play on the mixer's channels.
// Without an audio device (tests, a machine without sound) every call is harmless:
// players still keep their state and position, nothing sounds. Missing files are
// silent; a path without an extension finds .ogg, .wav, .mp3.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/Node.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace eng {

class AudioPlayer;

class Audio {
public:
    static Audio& get();

    // Opens the device; false when there is none (the game then plays silent).
    // Players already playing without a device start sounding.
    bool open();
    // Stops everything, frees the sounds and closes the device.
    void close();
    bool is_open() const { return open_; }
    // Back to the start state (closed, buses at 0 dB, unmuted); tests call it.
    void reset();

    // A 0..100 setting as decibels: 20 log10(v / 100). 0 and below give the
    // floor, -80 dB; set_bus_volume_percent mutes the bus for them instead.
    static double percent_to_db(double percent);
    static double db_to_gain(double db);
    static constexpr double kFloorDb = -80.0;
    static constexpr const char* kMusicBus = "BGM";

    void set_bus_volume_db(const std::string& bus, double db);
    double bus_volume_db(const std::string& bus) const;
    void set_bus_mute(const std::string& bus, bool mute);
    bool is_bus_mute(const std::string& bus) const;
    // Mutes at 0, else sets 20 log10(v / 100) dB and unmutes.
    void set_bus_volume_percent(const std::string& bus, double percent);
    double bus_gain(const std::string& bus) const;

    // A one-shot sound; false when nothing sounds (missing file, no device, no free channel).
    bool play_sound(const std::string& path, double volume_db = 0.0, const std::string& bus = "BE");

    // The file a sound path names, or "" when there is none. Relative paths are
    // looked up as given, in the data folder and in the built data folder (where
    // the build writes the sounds it makes).
    static std::string resolve(const std::string& path);

    // Decoded sounds by resolved path; null when missing or without a device.
    std::shared_ptr<Mix_Chunk> load(const std::string& path);
    // Seconds of sound in a decoded chunk.
    double chunk_seconds(const Mix_Chunk* c) const;
    // Decoded sounds held now (music is never among them).
    size_t cached_sounds() const { return cache_.size(); }

    // The player the music stream plays now, or null.
    const AudioPlayer* music_player() const { return stream_owner_; }

    static constexpr int kPlayerChannels = 16;  // reserved for AudioPlayer nodes
    static constexpr int kChannels = 48;

private:
    friend class AudioPlayer;
    Audio() = default;
    ~Audio() { close(); }
    struct Bus {
        double db = 0;
        bool mute = false;
    };
    int acquire_channel(AudioPlayer* p);
    void release_channel(int ch);
    bool take_finished(int ch);
    // A player's or sound's decibels on its bus as a mixer volume, 0..MIX_MAX_VOLUME.
    int mixer_volume(double db, const std::string& bus) const;
    void apply_channel_volume(int ch, double db, const std::string& bus);
    void refresh_bus(const std::string& bus);
    static void on_channel_finished(int ch);
    static void on_music_finished();

    // The music stream: handed to the player that should sound now.
    void update_stream();
    void release_stream();
    bool start_stream(AudioPlayer* p);
    void apply_music_volume();
    bool take_music_finished();

    bool open_ = false;
    std::map<std::string, Bus> buses_;
    std::unordered_map<std::string, std::shared_ptr<Mix_Chunk>> cache_;
    std::set<AudioPlayer*> players_;
    std::array<AudioPlayer*, kPlayerChannels> owners_{};
    struct OneShot {
        std::string bus;
        double db = 0;
        std::shared_ptr<Mix_Chunk> chunk;
    };
    std::array<OneShot, kChannels> oneshots_{};
    Mix_Music* music_ = nullptr;
    AudioPlayer* stream_owner_ = nullptr;
    std::set<std::string> undecodable_music_;  // files that failed once stay silent without retrying
    uint64_t next_start_ = 0;
    int freq_ = 44100;
    int frame_bytes_ = 4;
    static std::array<std::atomic<bool>, kChannels> finished_;
    static std::atomic<bool> music_finished_;
};

// A node that plays one sound stream: background music, a theme, a one-shot
// effect. Pausing keeps the position; play() starts from the given time. On the
// music bus it streams its file (see Audio); elsewhere it plays a decoded sound.
class AudioPlayer : public Node {
public:
    explicit AudioPlayer(std::string name = "AudioPlayer");
    ~AudioPlayer() override;

    // Changing the stream stops the one playing.
    void set_stream(const std::string& path);
    const std::string& stream() const { return stream_; }
    std::string bus = "BE";
    bool loop = false;
    bool autoplay = false;

    void set_volume_db(double db);
    double volume_db() const { return volume_db_; }

    void play(double from_seconds = 0.0);
    void stop();
    void set_paused(bool paused);
    bool is_paused() const { return paused_; }
    // Started and not yet stopped or finished (a paused player is still playing).
    bool is_playing() const { return playing_; }
    double position() const { return position_; }
    // Seconds of the stream once it has been opened (0 without a device).
    double length() const { return length_; }
    // True when the stream is actually sounding: on a channel, or holding the music stream.
    bool is_audible() const;
    int channel() const { return channel_; }
    // Music players stream their file; the others play a decoded sound.
    bool streams() const { return bus == Audio::kMusicBus; }

    // Emitted when a non-looping stream plays to its end.
    Signal<> finished;

protected:
    void _ready() override;
    void _process(double dt) override;

private:
    friend class Audio;
    void start_channel(double from);
    void halt_channel();
    void apply_volume();
    void end_of_stream();

    std::string stream_;
    std::shared_ptr<Mix_Chunk> chunk_;
    Mix_Chunk* tail_ = nullptr;  // a view into chunk_ when playing from a position
    double volume_db_ = 0;
    double position_ = 0;
    double length_ = 0;
    uint64_t started_ = 0;  // when play() was last called, in the order of all players
    int channel_ = -1;
    bool playing_ = false;
    bool paused_ = false;
    bool stream_failed_ = false;  // its music file is missing or undecodable: it stays silent
};

}  // namespace eng
