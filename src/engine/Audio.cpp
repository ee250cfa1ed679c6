/*
 * Plays decoded sounds on mixer channels and music through one shared stream, and keeps players'
 * state with or without a device. Starting, stopping or pausing a player either works on a channel
 * of its own or has update_stream choose which music player holds the stream. The mixer's
 * callbacks only set atomic flags, which _process takes on the main loop to end a player or start
 * its next round. Volumes join a sound's decibels with those of its bus, and a bus change is
 * pushed to whatever uses that bus. Players register with the singleton, so open() can start them
 * and close() can halt them.
 */
#include "engine/Audio.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>
#include <spdlog/spdlog.h>

#include "engine/Files.h"

namespace fs = std::filesystem;

namespace eng {

// Static because the mixer's callbacks carry no user pointer. The index is the channel number.
std::array<std::atomic<bool>, Audio::kChannels> Audio::finished_{};
std::atomic<bool> Audio::music_finished_{false};

Audio& Audio::get() {
    static Audio a;
    return a;
}

namespace {
// On a machine without sound, alsa-lib prints each failed step of SDL's probe to
// stderr (eight lines for one missing card). SDL loads the library itself; the
// handler set here reaches the same copy through the loader, for the probe only.
class QuietAlsa {
public:
    QuietAlsa() {
        lib_ = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
        if (lib_) set_ = reinterpret_cast<SetHandler>(dlsym(lib_, "snd_lib_error_set_handler"));
        if (set_) set_(&silent);
    }
    ~QuietAlsa() {
        // The handler goes back before the library handle is given up. Without the library or the
        // symbol, set_ is null and nothing was changed.
        if (set_) set_(nullptr);  // back to alsa-lib's own
        if (lib_) dlclose(lib_);
    }
    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;

private:
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    static void silent(const char*, int, const char*, int, const char*, ...) {}
    void* lib_ = nullptr;
    SetHandler set_ = nullptr;
};
}  // namespace

void Audio::on_channel_finished(int ch) {
    // Runs on the mixer's thread: only a flag, the main loop does the rest.
    if (ch >= 0 && ch < kChannels) finished_[static_cast<size_t>(ch)].store(true);
}

void Audio::on_music_finished() { music_finished_.store(true); }

bool Audio::open() {
    if (open_) return true;
    // Lives until open() returns, so it covers Mix_OpenAudio as well as SDL's own start.
    QuietAlsa quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        spdlog::warn("no sound device, the game runs silent: {}", SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        spdlog::warn("no sound device, the game runs silent: {}", Mix_GetError());
        // Undone in reverse order, so that a later open() starts from nothing.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    int freq = 0, channels = 0;
    Uint16 format = 0;
    // The device may differ from what was asked. Seek offsets and lengths are computed from these
    // values: 2 channels of 16 bits give 2 * 16 / 8 = 4 bytes a frame.
    if (Mix_QuerySpec(&freq, &format, &channels)) {
        freq_ = freq;
        frame_bytes_ = std::max(1, channels * int(SDL_AUDIO_BITSIZE(format) / 8));
    }
    Mix_AllocateChannels(kChannels);
    // Keeps the first 16 channels out of the mixer's own choice, so a one-shot played on channel
    // -1 lands on 16 to 47 and cannot take a player's channel.
    Mix_ReserveChannels(kPlayerChannels);
    for (auto& f : finished_) f.store(false);
    Mix_ChannelFinished(&Audio::on_channel_finished);
    music_finished_.store(false);
    Mix_HookMusicFinished(&Audio::on_music_finished);
    // Must be set before the players start: load and acquire_channel give nothing while it is
    // false.
    open_ = true;
    spdlog::info("audio open: {} Hz, {} bytes a frame", freq_, frame_bytes_);
    // The game opens the device after its first frame: music asked for before then
    // starts now, from where it would be.
    for (AudioPlayer* p : players_)
        if (!p->streams() && p->playing_ && p->channel_ < 0) p->start_channel(p->position_);
    update_stream();
    return true;
}

// Halts first and frees afterwards, so the mixer no longer reads samples when their last owner
// lets go. Players keep playing_ and position_, which lets a later open() start them again.
void Audio::close() {
    if (!open_) return;
    release_stream();
    Mix_HookMusicFinished(nullptr);
    for (AudioPlayer* p : players_) p->halt_channel();
    Mix_HaltChannel(-1);
    Mix_ChannelFinished(nullptr);
    for (auto& o : oneshots_) o = {};
    for (AudioPlayer* p : players_) {
        p->chunk_.reset();
        p->length_ = 0;
        // Gives music another chance after the next open(). Files in undecodable_music_ stay
        // barred until reset().
        p->stream_failed_ = false;
    }
    cache_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // Cleared last: release_stream and halt_channel only reach the mixer while it is true.
    open_ = false;
}

void Audio::reset() {
    close();
    buses_.clear();
    owners_.fill(nullptr);
    undecodable_music_.clear();
}

double Audio::percent_to_db(double percent) {
    // Written as a negation so that NaN gives the floor too. 50 percent gives 20 * log10(0.5),
    // about -6 dB, and 100 gives 0 dB.
    if (!(percent > 0)) return kFloorDb;
    return std::max(kFloorDb, 20.0 * std::log10(percent / 100.0));
}

double Audio::db_to_gain(double db) {
    // At the floor the gain is exactly 0, not the 0.0001 the formula would give. -20 dB gives 0.1,
    // and positive decibels give more than 1.
    if (!(db > kFloorDb)) return 0.0;
    return std::pow(10.0, db / 20.0);
}

void Audio::set_bus_volume_db(const std::string& bus, double db) {
    if (std::isnan(db)) db = kFloorDb;
    // The first use of a name creates its bus; the getters only look and treat an unknown bus as 0
    // dB and unmuted.
    buses_[bus].db = db;
    refresh_bus(bus);
}

double Audio::bus_volume_db(const std::string& bus) const {
    auto it = buses_.find(bus);
    return it == buses_.end() ? 0.0 : it->second.db;
}

void Audio::set_bus_mute(const std::string& bus, bool mute) {
    buses_[bus].mute = mute;
    refresh_bus(bus);
}

bool Audio::is_bus_mute(const std::string& bus) const {
    auto it = buses_.find(bus);
    return it != buses_.end() && it->second.mute;
}

void Audio::set_bus_volume_percent(const std::string& bus, double percent) {
    Bus& b = buses_[bus];
    b.mute = !(percent > 0);
    // Muting leaves the old decibels in place: after 50 and then 0, bus_volume_db still gives
    // about -6 dB.
    if (!b.mute) b.db = percent_to_db(percent);
    refresh_bus(bus);
}

double Audio::bus_gain(const std::string& bus) const {
    auto it = buses_.find(bus);
    if (it == buses_.end()) return 1.0;
    return it->second.mute ? 0.0 : db_to_gain(it->second.db);
}

int Audio::mixer_volume(double db, const std::string& bus) const {
    // Clamped after the two gains are multiplied, so a sound above 0 dB can make up for a quieter
    // bus. Half gain on a half-gain bus is 0.25, which gives 32 of the mixer's 128.
    const double g = std::clamp(db_to_gain(db) * bus_gain(bus), 0.0, 1.0);
    return static_cast<int>(std::lround(g * MIX_MAX_VOLUME));
}

void Audio::apply_channel_volume(int ch, double db, const std::string& bus) {
    // A negative channel would mean all channels to Mix_Volume, so a player without one must stop
    // here.
    if (!open_ || ch < 0) return;
    Mix_Volume(ch, mixer_volume(db, bus));
}

void Audio::apply_music_volume() {
    if (!open_ || !stream_owner_) return;
    Mix_VolumeMusic(mixer_volume(stream_owner_->volume_db_, stream_owner_->bus));
}

void Audio::refresh_bus(const std::string& bus) {
    for (AudioPlayer* p : players_)
        if (p->bus == bus) p->apply_volume();
    for (int ch = kPlayerChannels; ch < kChannels; ++ch) {
        const OneShot& o = oneshots_[static_cast<size_t>(ch)];
        // A slot keeps its entry after its sound has ended, until another sound takes the channel.
        // Setting an idle channel's volume does no harm, as play_sound sets it anew.
        if (o.chunk && o.bus == bus) apply_channel_volume(ch, o.db, bus);
    }
}

std::string Audio::resolve(const std::string& path) {
    if (path.empty()) return {};
    std::error_code ec;
    std::vector<std::string> bases;
    fs::path p(path);
    bases.push_back(path);
    if (p.is_relative()) {
        bases.push_back(Files::data_path(path));
        bases.push_back(Files::built_data_path(path));  // the sounds the build makes
    }
    static const char* kExts[] = {".ogg", ".wav", ".mp3"};
    // Exact names are tried in every base before any extension is, so an exact match in the built
    // data folder wins over a guessed one beside the given path. With ec, an unreadable path
    // counts as no file instead of throwing.
    for (const std::string& b : bases)
        if (fs::is_regular_file(b, ec)) return b;
    // No such file: try the known extensions, in place of one the caller gave too.
    for (const std::string& b : bases) {
        fs::path stem(b);
        for (const char* e : kExts) {
            fs::path with = stem;
            if (stem.has_extension()) with.replace_extension(e);
            else with += e;
            if (fs::is_regular_file(with, ec)) return with.string();
            // A dot may belong to the name: "v1.2" is tried as "v1.ogg" and then as "v1.2.ogg".
            if (stem.has_extension()) {
                fs::path appended = stem;
                appended += e;
                if (fs::is_regular_file(appended, ec)) return appended.string();
            }
        }
    }
    return {};
}

std::shared_ptr<Mix_Chunk> Audio::load(const std::string& path) {
    if (!open_) return nullptr;
    std::string file = resolve(path);
    if (file.empty()) {
        spdlog::debug("no sound at {}", path);
        return nullptr;
    }
    // The key is the resolved file, so a path with and one without its extension share one chunk.
    // The entry found may be null, for a file that failed to decode; a missing file is not
    // remembered and is looked up again each time.
    auto it = cache_.find(file);
    if (it != cache_.end()) return it->second;
    // The file is closed here: the mixer leaves it open when it cannot tell its format.
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    Mix_Chunk* c = rw ? Mix_LoadWAV_RW(rw, 0) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!c) {
        spdlog::warn("cannot decode {}: {}", file, Mix_GetError());
        cache_[file] = nullptr;  // do not retry every frame
        return nullptr;
    }
    // The samples live as long as the cache, a player or a one-shot slot holds them.
    std::shared_ptr<Mix_Chunk> sp(c, [](Mix_Chunk* x) { Mix_FreeChunk(x); });
    cache_[file] = sp;
    return sp;
}

double Audio::chunk_seconds(const Mix_Chunk* c) const {
    if (!c || freq_ <= 0) return 0;
    // Loaded chunks are already in the device's format, so its frame size and rate apply: 352800
    // bytes at 4 bytes a frame and 44100 Hz are 2 seconds.
    return double(c->alen) / double(frame_bytes_) / double(freq_);
}

bool Audio::play_sound(const std::string& path, double volume_db, const std::string& bus) {
    auto chunk = load(path);
    if (!chunk) return false;
    int ch = Mix_PlayChannel(-1, chunk.get(), 0);
    if (ch < 0) {
        spdlog::debug("no free channel for {}", path);
        return false;
    }
    if (ch < kChannels) {
        // Holds the chunk while it sounds, and the bus and decibels that refresh_bus needs to set
        // the volume again.
        oneshots_[static_cast<size_t>(ch)] = {bus, volume_db, chunk};
        finished_[static_cast<size_t>(ch)].store(false);
    }
    apply_channel_volume(ch, volume_db, bus);
    return true;
}

// ---- the music stream

void Audio::release_stream() {
    if (music_) {
        if (open_) {
            Mix_HaltMusic();
            music_finished_.store(false);  // our own halt is no end of the music
        }
        Mix_FreeMusic(music_);
        music_ = nullptr;
    }
    // The player's position_ and playing_ stay as they are, so update_stream can start it again
    // from its place.
    stream_owner_ = nullptr;
}

bool Audio::start_stream(AudioPlayer* p) {
    // The old stream goes first, even if the new one then fails; update_stream goes on to the next
    // player in that case.
    release_stream();
    const std::string file = resolve(p->stream_);
    if (file.empty() || undecodable_music_.count(file)) {
        if (file.empty()) spdlog::debug("no music at {}", p->stream_);
        return false;
    }
    Mix_Music* m = Mix_LoadMUS(file.c_str());
    if (!m) {
        spdlog::warn("cannot open music {}: {}", file, Mix_GetError());
        undecodable_music_.insert(file);  // do not retry every change
        return false;
    }
    const double len = Mix_MusicDuration(m);
    p->length_ = len > 0 ? len : 0;
    double from = p->position_;
    // position_ can lie past the end, since it runs on while the length is still unknown. At 130
    // seconds a looping track of 60 starts at 10; one that does not loop starts at its end.
    if (p->length_ > 0) {
        if (p->loop) from = std::fmod(from, p->length_);
        else if (from >= p->length_) from = p->length_;
    }
    music_ = m;
    // The owner is set before the volume, which is read from it, and the volume before the start,
    // so the first samples already have the right level.
    stream_owner_ = p;
    apply_music_volume();
    // A fade of 0 ms is used for its start position. -1 loops without end.
    if (Mix_FadeInMusicPos(m, p->loop ? -1 : 0, 0, from) != 0) {
        spdlog::warn("cannot play music {}: {}", file, Mix_GetError());
        Mix_FreeMusic(m);
        music_ = nullptr;
        stream_owner_ = nullptr;
        return false;
    }
    music_finished_.store(false);
    return true;
}

void Audio::update_stream() {
    if (!open_) return;
    // The most recently started music player that plays and is not paused.
    // One whose file is missing or undecodable is skipped, so an older one still sounds.
    while (true) {
        AudioPlayer* best = nullptr;
        for (AudioPlayer* p : players_)
            if (p->streams() && p->playing_ && !p->paused_ && !p->stream_failed_ && !p->stream_.empty() &&
                (!best || p->started_ > best->started_))
                best = p;
        // The owner is not restarted, only resumed, so calling this without a change is not heard.
        if (best && best == stream_owner_) {
            if (Mix_PausedMusic()) Mix_ResumeMusic();
            return;
        }
        if (!best) {
            // Nothing else to play: a paused owner keeps its place in the stream.
            if (stream_owner_ && stream_owner_->playing_ && stream_owner_->paused_) Mix_PauseMusic();
            else release_stream();
            return;
        }
        if (start_stream(best)) return;
        // Takes the player out of the next pass, so the loop ends once no candidate is left. A new
        // path in set_stream or a close() clears the mark.
        best->stream_failed_ = true;
    }
}

// Reads and clears in one step, so one end of the music is reported once.
bool Audio::take_music_finished() { return music_finished_.exchange(false); }

int Audio::acquire_channel(AudioPlayer* p) {
    if (!open_) return -1;
    for (int ch = 0; ch < kPlayerChannels; ++ch)
        if (!owners_[static_cast<size_t>(ch)]) {
            owners_[static_cast<size_t>(ch)] = p;
            // A flag left by the channel's last user would otherwise end the new player at once.
            finished_[static_cast<size_t>(ch)].store(false);
            return ch;
        }
    spdlog::warn("all {} music channels busy; {} stays silent", kPlayerChannels, p->stream());
    return -1;
}

void Audio::release_channel(int ch) {
    if (ch >= 0 && ch < kPlayerChannels) owners_[static_cast<size_t>(ch)] = nullptr;
}

bool Audio::take_finished(int ch) {
    if (ch < 0 || ch >= kChannels) return false;
    return finished_[static_cast<size_t>(ch)].exchange(false);
}

// ---- AudioPlayer ----

AudioPlayer::AudioPlayer(std::string name) : Node(std::move(name)) { Audio::get().players_.insert(this); }

AudioPlayer::~AudioPlayer() {
    Audio& a = Audio::get();
    halt_channel();
    // Must come before update_stream, which could otherwise choose the player being destroyed.
    a.players_.erase(this);
    if (streams()) a.update_stream();  // an outranked player takes the stream back
}

// A paused player that still holds its channel or the stream counts as audible too.
bool AudioPlayer::is_audible() const { return channel_ >= 0 || Audio::get().stream_owner_ == this; }

void AudioPlayer::set_stream(const std::string& path) {
    if (path == stream_) return;
    // Must come before chunk_ is let go, as the channel may still be playing its samples. It also
    // gives the stream to another music player.
    stop();
    stream_ = path;
    chunk_.reset();
    length_ = 0;
    stream_failed_ = false;
}

void AudioPlayer::set_volume_db(double db) {
    volume_db_ = std::isnan(db) ? Audio::kFloorDb : db;
    apply_volume();
}

void AudioPlayer::apply_volume() {
    Audio& a = Audio::get();
    if (a.stream_owner_ == this) a.apply_music_volume();
    else a.apply_channel_volume(channel_, volume_db_, bus);
}

// Gives up the channel or the stream but leaves playing_ and position_ alone, so close() can
// silence a player that open() later starts again. The channel is halted before the view is freed,
// because the mixer reads from it until then.
void AudioPlayer::halt_channel() {
    Audio& a = Audio::get();
    if (a.stream_owner_ == this) a.release_stream();
    if (channel_ < 0) return;
    if (a.open_) {
        Mix_HaltChannel(channel_);
        a.take_finished(channel_);  // our own halt is no end of the stream
    }
    if (tail_) {
        Mix_FreeChunk(tail_);  // frees the view only; the samples belong to chunk_
        tail_ = nullptr;
    }
    a.release_channel(channel_);
    channel_ = -1;
}

void AudioPlayer::start_channel(double from) {
    halt_channel();
    Audio& a = Audio::get();
    if (!chunk_) {
        chunk_ = a.load(stream_);
        length_ = a.chunk_seconds(chunk_.get());
    }
    if (!chunk_) return;
    int ch = a.acquire_channel(this);
    if (ch < 0) return;
    Mix_Chunk* what = chunk_.get();
    int loops = loop ? -1 : 0;
    // A start at 0, or at or past the end, plays the whole chunk.
    if (from > 0 && from < length_) {
        // The mixer starts chunks at their first sample, so play a view of the rest.
        Uint32 frames = static_cast<Uint32>(from * a.freq_);
        // Counting in whole frames keeps the channels and sample bytes aligned: 1.5 seconds at
        // 44100 Hz are 66150 frames, at 4 bytes each an offset of 264600.
        Uint32 offset = std::min<Uint32>(frames * Uint32(a.frame_bytes_), chunk_->alen);
        tail_ = Mix_QuickLoad_RAW(chunk_->abuf + offset, chunk_->alen - offset);
        what = tail_;
        loops = 0;  // the loop goes on from the start when the rest has played
    }
    if (!what || Mix_PlayChannel(ch, what, loops) < 0) {
        spdlog::warn("cannot play {}: {}", stream_, Mix_GetError());
        a.release_channel(ch);
        return;
    }
    channel_ = ch;
    apply_volume();
    // play() clears paused_, so this serves players that open() starts while they are paused: they
    // get a channel but stay silent.
    if (paused_) Mix_Pause(ch);
}

void AudioPlayer::play(double from_seconds) {
    Audio& a = Audio::get();
    playing_ = true;
    paused_ = false;
    // A negative or NaN start becomes 0.
    position_ = std::max(0.0, from_seconds);
    started_ = ++a.next_start_;
    if (streams()) {
        // Needed when this player already owns the stream: update_stream would only resume it, and
        // the new position would be ignored.
        halt_channel();
        a.update_stream();
    } else {
        start_channel(position_);
    }
}

void AudioPlayer::stop() {
    halt_channel();
    const bool was = playing_;
    playing_ = false;
    paused_ = false;
    position_ = 0;
    // Runs after playing_ is cleared, so this player is no longer a candidate.
    if (was && streams()) Audio::get().update_stream();
}

void AudioPlayer::set_paused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    Audio& a = Audio::get();
    if (streams()) {
        // Pausing may hand the stream to an older player, and resuming may take it back. If no
        // other can play, the music is paused in place.
        if (playing_) a.update_stream();
        return;
    }
    if (channel_ >= 0 && a.open_) {
        if (paused) Mix_Pause(channel_);
        else Mix_Resume(channel_);
    }
}

void AudioPlayer::end_of_stream() {
    halt_channel();
    playing_ = false;
    position_ = 0;
    if (streams()) Audio::get().update_stream();
    // Comes last, when the state is settled and the stream handed on, so that a handler calling
    // play() is not undone by the lines above.
    finished.emit();
}

void AudioPlayer::_ready() {
    if (autoplay && !playing_) play();
}

void AudioPlayer::_process(double dt) {
    if (!playing_ || paused_) return;
    // Time is counted from the frames, not asked of the mixer, so it runs on without a device and
    // while outranked.
    position_ += dt;
    if (length_ > 0) {
        if (loop) position_ = std::fmod(position_, length_);
        else position_ = std::min(position_, length_);
    }
    Audio& a = Audio::get();
    if (streams()) {
        if (a.stream_owner_ == this) {
            // Only the owner may take the flag, since it says nothing of the others. A looping
            // owner clears it and plays on.
            if (a.take_music_finished() && !loop) end_of_stream();
        } else if (!loop && length_ > 0 && position_ >= length_) {
            end_of_stream();  // outranked to its end: it is over all the same
        }
        return;
    }
    if (channel_ < 0 || !a.take_finished(channel_)) return;
    if (loop) {
        // The rest after a seek has played: loop the whole stream from here on.
        start_channel(0);
        position_ = 0;
        return;
    }
    end_of_stream();
}

}  // namespace eng
