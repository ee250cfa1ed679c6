// Every text the game can show must be in the game font: SDL2_ttf has no
// fallback, so a missing glyph would show as a box. This walks every JSON
// string in data/ and every string literal in src/ and names each character
// the font lacks with the places it appears. It grows with the content.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "BuildPaths.h"
#include "engine/Font.h"
#include "engine/TextLayout.h"

namespace fs = std::filesystem;
using namespace eng;

namespace {

// One text to check, with the place that describe() prints when a glyph is missing.
struct Found {
    std::string text;
    std::string where;  // file and line or JSON path
};

std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Walks the value depth first and builds the path on the way down, as in "/a/0" for the first
// element of the array under "a". Object keys are collected too, marked "(key)" after the path of
// the object that holds them. Numbers, booleans and nulls add nothing.
void json_strings(const nlohmann::json& j, const std::string& path, const std::string& file, std::vector<Found>& out) {
    if (j.is_string()) out.push_back({j.get<std::string>(), file + " " + path});
    else if (j.is_object())
        for (auto& [k, v] : j.items()) {
            out.push_back({k, file + " " + path + " (key)"});
            json_strings(v, path + "/" + k, file, out);
        }
    else if (j.is_array())
        for (size_t i = 0; i < j.size(); ++i) json_strings(j[i], path + "/" + std::to_string(i), file, out);
}

// String literals of a C++ source, comments and character literals skipped.
// Escapes are left as written: only the characters typed into the source matter.
void cpp_literals(const std::string& src, const std::string& file, std::vector<Found>& out) {
    // The scan works on bytes. That is enough for UTF-8 sources, since no byte of a multi-byte
    // character equals an ASCII quote, slash or backslash.
    size_t i = 0, n = src.size();
    int line = 1;
    auto is_ident = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    while (i < n) {
        char c = src[i];
        if (c == '\n') {
            ++line, ++i;
        } else if (c == '/' && i + 1 < n && src[i + 1] == '/') {
            while (i < n && src[i] != '\n') ++i;
        } else if (c == '/' && i + 1 < n && src[i + 1] == '*') {
            i += 2;
            while (i + 1 < n && !(src[i] == '*' && src[i + 1] == '/')) line += src[i++] == '\n';
            i += 2;
        } else if (c == '\'') {
            // A quote after a hex digit separates digits, as in 1'000. The 8 of a u8'x' prefix is
            // also such a digit, so a u before it marks a character literal instead.
            if (i > 0 && std::isxdigit(static_cast<unsigned char>(src[i - 1])) && !(i > 1 && src[i - 2] == 'u'))
                ++i;  // a digit separator
            else {
                // A backslash steps over two bytes, so an escaped quote does not end the literal.
                // Stopping at a newline limits the damage of an unpaired quote to one line.
                ++i;
                while (i < n && src[i] != '\'' && src[i] != '\n') i += src[i] == '\\' ? 2 : 1;
                ++i;
            }
        } else if (c == '"') {
            // Kept from the opening quote, because a raw literal may move the line counter before
            // it is recorded.
            int at = line;
            // An R makes the literal raw only when it is not the tail of a longer identifier. The
            // bytes u, U, L and 8 may stand before it, which covers uR, UR, LR and u8R.
            bool raw = i > 0 && src[i - 1] == 'R' && !(i > 1 && is_ident(src[i - 2]) && src[i - 2] != 'u' &&
                                                         src[i - 2] != 'U' && src[i - 2] != 'L' && src[i - 2] != '8');
            std::string text;
            if (raw) {
                size_t open = src.find('(', i);
                if (open == std::string::npos) break;
                std::string close(1, ')');
                // Builds the closing mark from the delimiter between the quote and the
                // parenthesis: for R"x( it is )x" and so a plain quote inside the text does not
                // end it.
                close.append(src, i + 1, open - i - 1).push_back('"');
                size_t end = src.find(close, open);
                if (end == std::string::npos) break;
                text = src.substr(open + 1, end - open - 1);
                for (char ch : text) line += ch == '\n';
                i = end + close.size();
            } else {
                ++i;
                while (i < n && src[i] != '"' && src[i] != '\n') {
                    // The backslash and the byte after it are both dropped, so 西行\"行 is collected
                    // as 西行行 and the escaped quote does not close the literal.
                    if (src[i] == '\\' && i + 1 < n) {
                        i += 2;
                        continue;
                    }
                    text += src[i++];
                }
                ++i;
            }
            out.push_back({std::move(text), file + ":" + std::to_string(at)});
        } else {
            ++i;
        }
    }
}

// Tells whether a character has to be drawn from the font. Control characters, variation
// selectors, the zero-width space and joiner and the byte order mark would otherwise be reported
// although they have no picture.
bool needs_glyph(char32_t cp) {
    if (cp < 0x20 || cp == 0x7F) return false;
    if (cp >= 0xFE00 && cp <= 0xFE0F) return false;  // variation selectors draw nothing
    return cp != 0x200B && cp != 0x200D && cp != 0xFEFF;
}

using Missing = std::map<char32_t, std::vector<std::string>>;

// Maps each character the font lacks to the places that use it. The answers are cached in known,
// so the font is asked once per distinct character however often it occurs.
Missing find_missing(const std::vector<Found>& texts, Font& font) {
    std::map<char32_t, bool> known;
    Missing missing;
    for (const Found& f : texts)
        for (char32_t cp : utf8text::decode(f.text)) {
            if (!needs_glyph(cp)) continue;
            auto [it, fresh] = known.try_emplace(cp, false);
            if (fresh) it->second = font.has_glyph(cp);
            if (!it->second) {
                auto& where = missing[cp];
                // Comparing with the last place is enough to drop repeats within one text, because
                // its characters are handled in a row.
                if (where.empty() || where.back() != f.where) where.push_back(f.where);
            }
        }
    return missing;
}

std::string describe(const Missing& missing) {
    std::ostringstream report;
    for (auto& [cp, where] : missing) {
        // std::hex stays in force on the stream, so std::dec must follow the code point or the
        // count of further places would print in hexadecimal.
        report << "  U+" << std::hex << std::uppercase << uint32_t(cp) << std::dec << " '" << utf8text::encode(cp)
               << "' in";
        // Lists at most five places per character; with seven, the line ends in "and 2 more".
        for (size_t k = 0; k < where.size() && k < 5; ++k) report << " " << where[k] << (k + 1 < where.size() ? "," : "");
        if (where.size() > 5) report << " and " << where.size() - 5 << " more";
        report << "\n";
    }
    return report.str();
}

}  // namespace

TEST(FontCoverage, EveryTextInDataAndSourceHasItsGlyphs) {
    Font& font = Font::game();
    ASSERT_TRUE(font.ok()) << "no Chinese font; run tools/setup.sh";
    const fs::path root = GAME_SOURCE_DIR;
    std::vector<Found> texts;
    std::vector<std::string> unreadable;

    for (auto& e : fs::recursive_directory_iterator(root / "data")) {
        if (!e.is_regular_file() || e.path().extension() != ".json") continue;
        std::string rel = fs::relative(e.path(), root).string();
        // With exceptions turned off, a broken file comes back as a discarded value. The walk goes
        // on and one run names every such file.
        auto j = nlohmann::json::parse(read_file(e.path()), nullptr, false);
        if (j.is_discarded()) unreadable.push_back(rel);
        else json_strings(j, "", rel, texts);
    }
    for (auto& e : fs::recursive_directory_iterator(root / "src")) {
        auto ext = e.path().extension();
        if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        cpp_literals(read_file(e.path()), fs::relative(e.path(), root).string(), texts);
    }
    EXPECT_TRUE(unreadable.empty()) << "JSON that does not parse: " << testing::PrintToString(unreadable);
    // Guards against a walk that collects next to nothing, which would let the glyph check pass
    // without testing much.
    EXPECT_GT(texts.size(), 10u);

    auto missing = find_missing(texts, font);
    std::string report = describe(missing);
    EXPECT_TRUE(missing.empty()) << "The font " << font.path() << " lacks " << missing.size()
                                 << " characters:\n" << report;
}

TEST(FontCoverage, TheScannerFindsLiteralsAndNamesWhatIsMissing) {
    // The outer literal needs its own delimiter because the sample holds a raw literal that ends
    // in )x" itself. The sample also has a quote as a character literal and digit separators,
    // neither of which may open a string.
    const std::string src = R"SRC(// "注释" is not a literal
/* "也不是"
 */ auto a = "废土";
char c = '"'; int n = 1'000'000; auto b = u8"西行\"行";
auto r = R"x(原始"字)x"; auto e = "𓀀";
)SRC";
    std::vector<Found> found;
    cpp_literals(src, "f.cpp", found);
    std::vector<std::string> texts;
    for (const Found& f : found) texts.push_back(f.text + "@" + f.where);
    EXPECT_EQ(texts, (std::vector<std::string>{"废土@f.cpp:3", "西行行@f.cpp:4", "原始\"字@f.cpp:5", "𓀀@f.cpp:5"}));
    Font& font = Font::game();
    ASSERT_TRUE(font.ok());
    // A hieroglyph no Chinese font carries.
    Missing m = find_missing(found, font);
    ASSERT_EQ(m.size(), 1u) << describe(m);
    EXPECT_EQ(m.begin()->first, U'\U00013000');
    EXPECT_NE(describe(m).find("U+13000 '𓀀' in f.cpp:5"), std::string::npos) << describe(m);
}
