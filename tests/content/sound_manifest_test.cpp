// Every sound row of the asset manifest is a sound the build made: the game finds its file,
// the mixer decodes it, and it is what its kind should be (an effect short, a music track
// long, neither silent). A kind the build could not make on this machine (its tools are
// missing; tools/setup.sh installs them) is passed over and the test says it skipped it; CI
// installs every tool, so there a kind not made fails.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "BuildPaths.h"
#include "engine/Audio.h"
#include "engine/Files.h"
#include "fixtures/TestSound.h"

namespace fs = std::filesystem;

namespace {

struct 声音种类 {
    const char* 名称;
    const char* 复数;
    const char* 扩展名;
    double 最短秒, 最长秒;
    bool 已生成;  // the build made this kind on this machine
};

// The kinds of sound by file type: effects are rendered to .wav, music to .ogg.
const std::vector<声音种类>& 种类表() {
    static const std::vector<声音种类> t = {
        {"an effect", "effects", ".wav", 0.02, 2.0, GAME_SOUND_EFFECTS_MADE != 0},
        {"a music track", "music tracks", ".ogg", 40.0, 120.0, GAME_MUSIC_MADE != 0},
    };
    return t;
}

constexpr double 无声电平 = -40.0;  // an RMS level below this (dBFS) is silence

const 声音种类* 种类(const std::string& 路径) {
    for (const 声音种类& k : 种类表())
        if (路径.size() > std::strlen(k.扩展名) && 路径.ends_with(k.扩展名)) return &k;
    return nullptr;
}

struct 测量 {
    double 秒 = 0;
    double rms = -std::numeric_limits<double>::infinity();
};

// Decodes the whole file as the mixer plays it (the device's 16-bit format) and measures it:
// its length as Audio tells a chunk's, and its RMS level.
std::optional<测量> 解码(const std::string& file, std::string& why) {
    // The file is closed here: the mixer leaves it open when it cannot tell its format.
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    Mix_Chunk* c = rw ? Mix_LoadWAV_RW(rw, 0) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!c) {
        why = Mix_GetError();
        return std::nullopt;
    }
    const auto* s = reinterpret_cast<const int16_t*>(c->abuf);
    const size_t n = c->alen / sizeof(int16_t);
    double sum = 0;
    for (size_t i = 0; i < n; ++i) sum += double(s[i]) * double(s[i]);
    测量 m;
    m.秒 = eng::Audio::get().chunk_seconds(c);
    if (n > 0 && sum > 0) m.rms = 10 * std::log10(sum / double(n) / (32768.0 * 32768.0));
    Mix_FreeChunk(c);
    return m;
}

// What is wrong with the manifest's sound rows, one line per row at fault, each naming it.
// Rows of a kind `checked` declines are passed over.
std::vector<std::string> 检查声音(const nlohmann::json& 清单, const std::function<bool(const 声音种类&)>& checked) {
    std::vector<std::string> out;
    for (const auto& row : 清单.value("声音", nlohmann::json::array())) {
        const std::string 路径 = row.value("路径", "");
        const 声音种类* k = 种类(路径);
        if (!k) {
            out.push_back(路径 + ": no kind of sound is a file of this type");
            continue;
        }
        if (!checked(*k)) continue;
        const std::string file = eng::Audio::resolve(路径);
        if (file.empty()) {
            out.push_back(路径 + ": no file, neither in the data folder nor in the built one");
            continue;
        }
        std::string why;
        auto m = 解码(file, why);
        if (!m) {
            out.push_back(路径 + ": the mixer cannot decode " + file + ": " + why);
            continue;
        }
        char buf[200];
        if (m->秒 < k->最短秒 || m->秒 > k->最长秒) {
            std::snprintf(buf, sizeof buf, ": lasts %.3f s; %s lasts %g to %g s", m->秒, k->名称, k->最短秒, k->最长秒);
            out.push_back(路径 + buf);
        }
        if (m->rms < 无声电平) {
            std::snprintf(buf, sizeof buf, ": silent, RMS %.1f dBFS (under %g)", m->rms, 无声电平);
            out.push_back(路径 + buf);
        }
    }
    return out;
}

std::string 合起(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\n";
    return s;
}

class 声音清单 : public testing::Test {
protected:
    void SetUp() override {
        eng::Audio::get().reset();
        // The dummy driver opens a device on any machine, so the mixer decodes as the game's does.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_TRUE(eng::Audio::get().open()) << "SDL's dummy audio driver did not open";
        int freq = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&freq, &format, &channels);
        ASSERT_EQ(format, AUDIO_S16SYS);
    }
    void TearDown() override { eng::Audio::get().reset(); }
};

}  // namespace

TEST_F(声音清单, 每一行都是构建做出的声音) {
    std::ifstream f(eng::Files::data_path("asset_manifest.json"));
    const auto 清单 = nlohmann::json::parse(f);
    ASSERT_FALSE(清单.value("声音", nlohmann::json::array()).empty());
    const auto problems = 检查声音(清单, [](const 声音种类& k) { return k.已生成; });
    EXPECT_TRUE(problems.empty()) << 合起(problems);
    std::string skipped;
    for (const 声音种类& k : 种类表())
        if (!k.已生成) skipped += std::string(skipped.empty() ? "" : " and ") + k.复数;
    if (skipped.empty()) return;
    if (std::getenv("CI")) FAIL() << "CI installs every sound tool, but the build made none of " << skipped;
    if (problems.empty()) GTEST_SKIP() << "the build could not make " << skipped << " here (tools/setup.sh installs the tools)";
}

// The check itself, on a fixture folder: every faulty row is named with its fault.
TEST_F(声音清单, 缺失或不合格的声音指出它的行) {
    const fs::path dir = fs::path(GAME_BUILD_DIR) / "test_sound_manifest";
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    const fs::path bgm = dir / "built/bgm";
    测试::write_wav(bgm / "ok.wav", 0.3, 1, -12);
    测试::write_wav(bgm / "silent.wav", 0.3, 1, -300);
    测试::write_wav(bgm / "long.wav", 2.5, 1, -12);
    测试::write_wav(bgm / "short.wav", 0.01, 1, -12);
    测试::write_wav(bgm / "track.ogg", 5, 1, -12);  // the mixer reads a file by its content, not its name
    std::ofstream(dir / "built/bgm/broken.wav") << "not a sound";
    struct Case {
        const char* 路径;
        const char* 问题;  // what the line about the row says, "" for a row without fault
    };
    const std::vector<Case> cases = {
        {"bgm/ok.wav", ""},
        {"bgm/missing.wav", "no file"},
        {"bgm/silent.wav", "silent"},
        {"bgm/long.wav", "an effect lasts"},
        {"bgm/short.wav", "an effect lasts"},
        {"bgm/track.ogg", "a music track lasts 40 to 120 s"},
        {"bgm/broken.wav", "cannot decode"},
        {"bgm/odd.mp3", "no kind of sound"},
    };
    nlohmann::json 清单 = {{"声音", nlohmann::json::array()}};
    for (const Case& c : cases) 清单["声音"].push_back({{"路径", c.路径}, {"说明", "fixture"}});
    const std::string old_data = eng::Files::data_dir(), old_built = eng::Files::built_data_dir();
    eng::Files::set_data_dir((dir / "data").string());
    eng::Files::set_built_data_dir((dir / "built").string());
    const auto problems = 检查声音(清单, [](const 声音种类&) { return true; });
    eng::Files::set_data_dir(old_data);
    eng::Files::set_built_data_dir(old_built);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.路径);
        std::vector<std::string> mine;
        for (const auto& p : problems)
            if (p.rfind(std::string(c.路径) + ":", 0) == 0) mine.push_back(p);
        if (!*c.问题) {
            EXPECT_TRUE(mine.empty()) << 合起(mine);
            continue;
        }
        ASSERT_EQ(mine.size(), 1u) << 合起(problems);
        EXPECT_NE(mine[0].find(c.问题), std::string::npos) << mine[0];
    }
}
