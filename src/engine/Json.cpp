/*
 * Writes Var trees as JSON text, reads JSON text into Var trees, and converts between Var and
 * nlohmann documents. Writing goes through Writer, which appends to one string while it walks the
 * tree. Reading goes through Reader, a recursive parser with one cursor over the caller's text;
 * parse_json and parse_json_table reach it by way of read_whole, which picks the error message
 * when it refuses. In both directions a failure anywhere gives up the whole result, so callers
 * never receive half a text or half a tree.
 */
#include "engine/Json.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <string_view>
#include <unordered_set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace eng {

// Writes a whole real without a fraction, so 3.0 gives 3 while 2.5 stays 2.5. The 1e15 bound keeps
// the cast well inside int64; larger, fractional and non-finite values go to fmt, which gives the
// shortest text that reads back as the same double.
std::string format_real(double d) {
    if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 1e15)
        return std::to_string(static_cast<int64_t>(d));
    return fmt::format("{}", d);
}

namespace {

// nlohmann adds the quotes and escapes. With the replace handler, bytes that are not UTF-8 become
// the replacement character; the default handler would throw.
std::string quote(const std::string& s) {
    return nlohmann::json(s).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// JSON keys must be texts, so a key of another type goes by its str() form.
std::string key_text(const Var& k) { return k.is_text() ? k.s() : k.str(); }

// Once failed is set every further write returns at once, and out holds an unfinished text that
// must not be used.
struct Writer {
    JsonStyle style;
    std::string out;
    bool failed = false;

    void newline(int depth) {
        // A negative indent means compact output on one line. With indent 2, depth 3 starts the
        // new line with six spaces.
        if (style.indent < 0) return;
        out += '\n';
        out.append(static_cast<size_t>(depth * style.indent), ' ');
    }

    void write(const Var& v, int depth) {
        if (failed) return;
        switch (v.type()) {
            case Var::Type::Null: out += "null"; break;
            case Var::Type::Bool: out += v.b() ? "true" : "false"; break;
            case Var::Type::Int: out += std::to_string(v.i()); break;
            case Var::Type::Real:
                // JSON has no way to write an infinity or a NaN, so one such value anywhere fails
                // the whole text.
                if (!std::isfinite(v.f())) {
                    failed = true;
                    return;
                }
                out += format_real(v.f());
                break;
            case Var::Type::Text: out += quote(v.text_ref()); break;
            case Var::Type::Array: {
                const Array a = v.arr();
                if (a.empty()) {
                    out += "[]";
                    break;
                }
                out += '[';
                for (size_t i = 0; i < a.size(); ++i) {
                    if (i) out += ',';
                    newline(depth + 1);
                    write(a[i], depth + 1);
                }
                newline(depth);
                out += ']';
                break;
            }
            case Var::Type::Dict: {
                const Dict d = v.dict();
                if (d.empty()) {
                    out += "{}";
                    break;
                }
                // Pointers are sorted rather than entries, which saves copying whole subtrees.
                // They point into d, so d must stay alive and unchanged until the loop below ends.
                std::vector<const std::pair<Var, Var>*> order;
                for (const auto& e : d) order.push_back(&e);
                if (style.sort_keys) {
                    // Number keys come first, by value, then the others by their text: "b", 10, 2,
                    // "a" come out as 2, 10, "a", "b". Compared as text, 10 would precede 2. Being
                    // stable, the sort leaves equal keys in the record's order.
                    std::stable_sort(order.begin(), order.end(), [](auto* a, auto* b) {
                        bool an = a->first.is_number(), bn = b->first.is_number();
                        if (an != bn) return an;
                        if (an) return a->first.f() < b->first.f();
                        return key_text(a->first) < key_text(b->first);
                    });
                }
                out += '{';
                bool first = true;
                for (auto* e : order) {
                    if (!first) out += ',';
                    first = false;
                    newline(depth + 1);
                    out += quote(key_text(e->first));
                    out += style.indent < 0 ? ":" : ": ";
                    write(e->second, depth + 1);
                }
                newline(depth);
                out += '}';
                break;
            }
            // An object has no JSON form and fails the text, whereas json_from_var turns one into
            // null.
            case Var::Type::Obj: failed = true; return;
        }
    }
};

}  // namespace

std::optional<std::string> to_json_text(const Var& v, JsonStyle style) {
    Writer w{style, {}, false};
    w.write(v, 0);
    if (w.failed) return std::nullopt;
    return std::move(w.out);
}

namespace {
// Whole numbers up to 2^53 are exact as reals.
constexpr int64_t kExactInReal = int64_t{1} << 53;

// With Real, whole numbers become reals as long as that loses nothing: 9007199254740992 (2^53)
// does, but 9007199254740993 stays an int, since a double would round it.
Var whole_number(int64_t n, JsonNumbers numbers) {
    if (numbers == JsonNumbers::Real && n >= -kExactInReal && n <= kExactInReal) return Var(static_cast<double>(n));
    return Var(n);
}

// A template because json and ordered_json are separate types. The record takes its order from the
// document: sorted by key for json, as inserted for ordered_json.
template <class J>
Var from_json_any(const J& j, JsonNumbers numbers) {
    switch (j.type()) {
        case nlohmann::json::value_t::null: return Var();
        case nlohmann::json::value_t::boolean: return Var(j.template get<bool>());
        case nlohmann::json::value_t::number_integer: return whole_number(j.template get<int64_t>(), numbers);
        case nlohmann::json::value_t::number_unsigned: {
            auto u = j.template get<uint64_t>();
            // Past int64 only a real can hold the number, at the cost of its low digits. This
            // applies in both number modes, while parse_json refuses such a number when whole
            // numbers are kept.
            if (u > static_cast<uint64_t>(INT64_MAX)) return Var(static_cast<double>(u));
            return whole_number(static_cast<int64_t>(u), numbers);
        }
        case nlohmann::json::value_t::number_float: return Var(j.template get<double>());
        case nlohmann::json::value_t::string: return Var(j.template get<std::string>());
        case nlohmann::json::value_t::array: {
            Array a;
            a.items().reserve(j.size());
            for (const auto& e : j) a.push_back(from_json_any(e, numbers));
            return Var(a);
        }
        case nlohmann::json::value_t::object: {
            Dict d;
            for (auto it = j.begin(); it != j.end(); ++it) d.set(Var(it.key()), from_json_any(it.value(), numbers));
            return Var(d);
        }
        default: return Var();
    }
}
}  // namespace

Var var_from_json(const nlohmann::json& j, JsonNumbers numbers) { return from_json_any(j, numbers); }
Var var_from_json(const nlohmann::ordered_json& j, JsonNumbers numbers) { return from_json_any(j, numbers); }

// Has no failure result, unlike Writer: an object becomes null and a real is passed on even when
// it is not finite. Record keys become texts through key_text, and nlohmann::json orders them by
// key.
nlohmann::json json_from_var(const Var& v) {
    switch (v.type()) {
        case Var::Type::Null: return nullptr;
        case Var::Type::Bool: return v.b();
        case Var::Type::Int: return v.i();
        case Var::Type::Real: return v.f();
        case Var::Type::Text: return v.s();
        case Var::Type::Array: {
            nlohmann::json j = nlohmann::json::array();
            for (const Var& e : v.arr()) j.push_back(json_from_var(e));
            return j;
        }
        case Var::Type::Dict: {
            nlohmann::json j = nlohmann::json::object();
            for (const auto& [k, e] : v.dict()) j[key_text(k)] = json_from_var(e);
            return j;
        }
        case Var::Type::Obj: return nullptr;
    }
    return nullptr;
}

// Tells only whether the text nests too deeply or holds a NUL byte; an empty answer does not mean
// valid JSON. It tracks texts so that brackets inside them do not count, and it does not match
// bracket kinds. With max_depth 2, the third bracket of [[[ gives the error.
std::string json_structure_error(std::string_view text, int max_depth) {
    int depth = 0;
    bool in_text = false, escaped = false;
    for (char c : text) {
        // nlohmann stops at a NUL as at the end, so "123\0..." would read as 123.
        if (c == '\0') return "holds a NUL byte";
        if (in_text) {
            // The character after a backslash is passed over, so an escaped quote does not end the
            // text, while a quote after an escaped backslash does.
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') in_text = false;
            continue;
        }
        switch (c) {
            case '"': in_text = true; break;
            case '[':
            case '{':
                if (++depth > max_depth) return "nested too deeply";
                break;
            case ']':
            case '}':
                // Stray closing brackets stop at zero, so they cannot make room for deeper nesting
                // later on.
                if (depth > 0) --depth;
                break;
            default: break;
        }
    }
    return {};
}

namespace {
// The reader: JSON text straight into a Var, one pass, no document of its own.
// It accepts exactly what the JSON grammar does (RFC 8259, as nlohmann reads it):
// a leading byte order mark is skipped; texts must be UTF-8 (no overlong forms,
// surrogates or code points past U+10FFFF) without raw control characters, with
// the standard escapes (a \u escape of a surrogate pair must come whole);
// numbers without leading zeros; a real that does not fit a double (an infinity)
// is refused; nothing but whitespace may follow the value. Records keep the
// file's order; a key written twice keeps its first place and its last value.
enum class Numbers { Real, Keep, Table };

// Each parsing method starts with p_ on the first character of its item and, on success, leaves it
// just past the last. After a false the cursor and the output are in no defined state, so a Reader
// serves one text once. Real turns whole numbers into reals where exact, Keep leaves them whole
// and refuses those past int64, and Table leaves them whole but lets those past int64 become
// reals. The text must outlive the reader, which holds only pointers into it.
class Reader {
public:
    // A null repeated turns off the tracking of frames and repeated keys, and a max_memory of 0
    // turns off the accounting of memory.
    Reader(std::string_view text, Numbers numbers, int max_depth, std::vector<std::string>* repeated,
           size_t max_memory = 0)
        : p_(text.data()), end_(text.data() + text.size()), numbers_(numbers), max_depth_(max_depth),
          repeated_(repeated), budget_(max_memory) {}
    std::string error;  // set when a number cannot be read as asked; else the text is not JSON

    bool read(Var& out) {
        if (end_ - p_ >= 3 && static_cast<unsigned char>(p_[0]) == 0xEF && static_cast<unsigned char>(p_[1]) == 0xBB &&
            static_cast<unsigned char>(p_[2]) == 0xBF)
            p_ += 3;
        skip();
        if (!value(out, 0)) return false;
        skip();
        return p_ == end_;
    }

private:
    // One open list or record on the way to the value being read; path() joins them. The stack is
    // filled only when repeated keys are to be reported.
    struct Frame {
        bool object;
        int index = -1;      // of a list: the place of the value being read
        std::string key;     // of a record: the key being read
    };

    void skip() {
        while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }
    bool literal(const char* word, size_t n) {
        if (static_cast<size_t>(end_ - p_) < n || std::memcmp(p_, word, n) != 0) return false;
        p_ += n;
        return true;
    }
    // A value starts in the innermost list: it takes the next place there.
    void placed() {
        // The index starts at -1, so the first value gets place 0. Records are skipped, as their
        // values go by key.
        if (!frames_.empty() && !frames_.back().object) ++frames_.back().index;
    }

    bool value(Var& out, int depth) {
        if (p_ >= end_) return false;
        switch (*p_) {
            // placed() must run before record or list pushes its own frame, so that the place
            // counted belongs to the list around it.
            case '{': placed(); return record(out, depth + 1);
            case '[': placed(); return list(out, depth + 1);
            case '"': {
                placed();
                std::string s;
                if (!text(s) || !spend(text_cost(s.size()))) return false;
                out = Var(std::move(s));
                return true;
            }
            // out is set before the word is checked, which does no harm because a false result
            // makes callers drop it.
            case 't': placed(); out = Var(true); return literal("true", 4);
            case 'f': placed(); out = Var(false); return literal("false", 5);
            case 'n': placed(); out = Var(); return literal("null", 4);
            default: placed(); return number(out);
        }
    }

    bool record(Var& out, int depth) {
        // The outermost container has depth 1, so a max_depth of 1 allows [1] but not [[1]].
        // Checking before anything is built also bounds the recursion.
        if (depth > max_depth_ || !spend(kDictBlock)) return false;
        ++p_;
        Dict d;
        size_t entries = 0;
        // out is filled through d from here on, which relies on a Var sharing the storage of the
        // Dict it was made from; list does the same with its Array.
        out = Var(d);
        if (repeated_) frames_.push_back({true, -1, {}});
        skip();
        if (p_ < end_ && *p_ == '}') {
            ++p_;
            if (repeated_) frames_.pop_back();
            return true;
        }
        std::string key;
        for (;;) {
            skip();
            // A key must follow each comma, so {"a":1,} is refused. The empty record was dealt
            // with above.
            if (p_ >= end_ || *p_ != '"' || !text(key)) return false;
            skip();
            if (p_ >= end_ || *p_ != ':') return false;
            ++p_;
            skip();
            // A key with a NUL in it cannot go by its C text.
            const bool plain = key.find('\0') == std::string::npos;
            if (repeated_) {
                // The frame needs the key before path() is called, and the lookup must come before
                // the value is stored, or every key would look repeated.
                frames_.back().key = key;
                if (plain ? d.has(key.c_str()) : d.has(Var(key))) repeated_->push_back(path());
            }
            // A key new to this text becomes a symbol of its own, in the symbol table and here.
            if (budget_ && keys_.insert(std::hash<std::string_view>{}(key)).second &&
                !spend(text_cost(key.size()) + 96))
                return false;
            // Counts keys as read, so a repeated key is charged as a further entry.
            if (!grown(entries++, false)) return false;
            // Names the place in the message of past_int64. It stays set through a list, so a
            // number too large in {"id":[...]} is reported at id.
            last_key_ = key;
            Var v;
            if (!value(v, depth)) return false;
            last_key_.clear();
            if (plain) d[key.c_str()] = std::move(v);
            else d.set(Var(key), std::move(v));
            skip();
            if (p_ >= end_) return false;
            if (*p_ == ',') {
                ++p_;
                continue;
            }
            if (*p_ != '}') return false;
            ++p_;
            if (repeated_) frames_.pop_back();
            return true;
        }
    }

    bool list(Var& out, int depth) {
        if (depth > max_depth_ || !spend(kArrayBlock)) return false;
        ++p_;
        Array a;
        out = Var(a);
        if (repeated_) frames_.push_back({false, -1, {}});
        skip();
        if (p_ < end_ && *p_ == ']') {
            ++p_;
            if (repeated_) frames_.pop_back();
            return true;
        }
        for (;;) {
            skip();
            Var v;
            // Room is charged before the element is read, so the budget stops a long list before
            // it grows. After a comma a closing bracket is no value, which refuses [1,].
            if (!grown(a.size(), true) || !value(v, depth)) return false;
            a.push_back(std::move(v));
            skip();
            if (p_ >= end_) return false;
            if (*p_ == ',') {
                ++p_;
                continue;
            }
            if (*p_ != ']') return false;
            ++p_;
            if (repeated_) frames_.pop_back();
            return true;
        }
    }

    // For {"a":[{"b":1,"b":2}]} the second b gives a[0].b; a list at the top starts the path with
    // its index, as in [2].name.
    std::string path() const {
        std::string out;
        for (const Frame& f : frames_) {
            if (f.object) out += (out.empty() ? "" : ".") + f.key;
            else out += fmt::format("[{}]", f.index);
        }
        return out;
    }

    static int hex(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }
    // Moves the cursor only when all four digits are good: 00e9 gives 233.
    bool hex4(uint32_t& out) {
        if (end_ - p_ < 4) return false;
        out = 0;
        for (int i = 0; i < 4; ++i) {
            const int h = hex(p_[i]);
            if (h < 0) return false;
            out = out * 16 + static_cast<uint32_t>(h);
        }
        p_ += 4;
        return true;
    }
    // Expects a code point that text() has already checked, so no surrogate and nothing past
    // U+10FFFF. U+00E9 takes the two-byte form: 0xC0 | 3 and 0x80 | 0x29 give C3 A9.
    static void utf8(std::string& s, uint32_t c) {
        if (c < 0x80) {
            s += static_cast<char>(c);
        } else if (c < 0x800) {
            s += static_cast<char>(0xC0 | (c >> 6));
            s += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            s += static_cast<char>(0xE0 | (c >> 12));
            s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            s += static_cast<char>(0xF0 | (c >> 18));
            s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    // The bytes after a lead byte of a UTF-8 sequence: `n` of them, the first in
    // [lo, hi], the rest continuation bytes.
    bool follow(int n, unsigned char lo, unsigned char hi) {
        // The length is checked before any byte is looked at, as a sequence may be cut off by the
        // end of the text.
        if (end_ - p_ < n) return false;
        const auto b = reinterpret_cast<const unsigned char*>(p_);
        if (b[0] < lo || b[0] > hi) return false;
        for (int i = 1; i < n; ++i)
            if (b[i] < 0x80 || b[i] > 0xBF) return false;
        p_ += n;
        return true;
    }

    bool text(std::string& s) {
        s.clear();
        ++p_;  // the opening quote
        for (;;) {
            // A run of plain bytes goes in at once.
            const char* run = p_;
            // The casts matter where char is signed: a byte from 0x80 up would be negative and
            // compare wrongly. The run ends at a quote, a backslash, a control character or a
            // multi-byte sequence.
            while (p_ < end_ && static_cast<unsigned char>(*p_) >= 0x20 && static_cast<unsigned char>(*p_) < 0x80 &&
                   *p_ != '"' && *p_ != '\\')
                ++p_;
            s.append(run, static_cast<size_t>(p_ - run));
            if (p_ >= end_) return false;
            const auto c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                ++p_;
                return true;
            }
            if (c < 0x20) return false;  // a raw control character
            if (c == '\\') {
                if (++p_ >= end_) return false;
                const char e = *p_++;
                switch (e) {
                    case '"': s += '"'; break;
                    case '\\': s += '\\'; break;
                    case '/': s += '/'; break;
                    case 'b': s += '\b'; break;
                    case 'f': s += '\f'; break;
                    case 'n': s += '\n'; break;
                    case 'r': s += '\r'; break;
                    case 't': s += '\t'; break;
                    case 'u': {
                        uint32_t cp = 0;
                        if (!hex4(cp)) return false;
                        if (cp >= 0xDC00 && cp <= 0xDFFF) return false;  // a low surrogate alone
                        if (cp >= 0xD800 && cp <= 0xDBFF) {
                            uint32_t low = 0;
                            if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return false;
                            p_ += 2;
                            if (!hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
                            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                        }
                        utf8(s, cp);
                        break;
                    }
                    default: return false;
                }
                continue;
            }
            // A multi-byte UTF-8 sequence, checked as RFC 3629 allows it.
            const char* lead = p_++;
            // The narrowed ranges do the checking: E0 and F0 need a higher second byte to shut out
            // overlong forms, ED a lower one to shut out surrogates, and F4 a lower one to stay
            // within U+10FFFF. Lead bytes C0, C1, F5 and up, and stray continuation bytes, match
            // no branch and are refused.
            bool ok = false;
            if (c >= 0xC2 && c <= 0xDF) ok = follow(1, 0x80, 0xBF);
            else if (c == 0xE0) ok = follow(2, 0xA0, 0xBF);
            else if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF) ok = follow(2, 0x80, 0xBF);
            else if (c == 0xED) ok = follow(2, 0x80, 0x9F);
            else if (c == 0xF0) ok = follow(3, 0x90, 0xBF);
            else if (c >= 0xF1 && c <= 0xF3) ok = follow(3, 0x80, 0xBF);
            else if (c == 0xF4) ok = follow(3, 0x80, 0x8F);
            if (!ok) return false;
            s.append(lead, static_cast<size_t>(p_ - lead));
        }
    }

    // Walks the grammar first and converts afterwards, because the conversion functions accept
    // forms that JSON does not.
    bool number(Var& out) {
        const char* start = p_;
        bool negative = false;
        if (p_ < end_ && *p_ == '-') {
            negative = true;
            ++p_;
        }
        if (p_ >= end_ || *p_ < '0' || *p_ > '9') return false;
        // Nothing more is taken after a leading zero, so in 01 the 1 is left over and the caller
        // refuses it.
        if (*p_ == '0') {
            ++p_;
        } else {
            while (p_ < end_ && *p_ >= '0' && *p_ <= '9') ++p_;
        }
        bool whole = true;
        if (p_ < end_ && *p_ == '.') {
            whole = false;
            ++p_;
            if (p_ >= end_ || *p_ < '0' || *p_ > '9') return false;
            while (p_ < end_ && *p_ >= '0' && *p_ <= '9') ++p_;
        }
        if (p_ < end_ && (*p_ == 'e' || *p_ == 'E')) {
            // An exponent makes the number a real even when its value is whole: 1e2 is the real
            // 100 in every mode.
            whole = false;
            ++p_;
            if (p_ < end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            if (p_ >= end_ || *p_ < '0' || *p_ > '9') return false;
            while (p_ < end_ && *p_ >= '0' && *p_ <= '9') ++p_;
        }
        const std::string_view lit(start, static_cast<size_t>(p_ - start));
        if (whole) {
            // Whole numbers: an int64 when negative, a uint64 when not, as far as they go.
            const char* digits = start + (negative ? 1 : 0);
            if (negative) {
                int64_t n = 0;
                auto [q, ec] = std::from_chars(start, p_, n);
                if (ec == std::errc() && q == p_) return put_whole(n, out);
            } else {
                uint64_t u = 0;
                auto [q, ec] = std::from_chars(digits, p_, u);
                // Fails only when the number is out of range, as the digits are already checked;
                // the code below then reads it as a double.
                if (ec == std::errc() && q == p_) {
                    if (u <= static_cast<uint64_t>(INT64_MAX)) return put_whole(static_cast<int64_t>(u), out);
                    // Past int64: a real where reals are read and in tables; refused where
                    // whole numbers must stay whole.
                    return past_int64(std::to_string(u), static_cast<double>(u), out);
                }
            }
        }
        double d = 0;
        // 1e999 overflows to infinity and is refused, while a number too small for a double comes
        // out as zero or close to it and is accepted.
        if (!real(lit, d) || !std::isfinite(d)) return false;
        if (whole) return past_int64(std::string(lit), d, out);
        out = Var(d);
        return true;
    }
    // A real as strtod reads it in the C locale.
    static bool real(std::string_view lit, double& out) {
        // Plain strtod follows the process locale and, where the decimal mark is a comma, would
        // stop at the point in 1.5. The locale object is made once and kept for the life of the
        // program.
        static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
        char buf[64];
        std::string longer;
        const char* text = buf;
        // strtod needs a terminating NUL, which a piece of the text lacks. Up to 63 characters fit
        // the stack buffer, so common numbers need no allocation.
        if (lit.size() < sizeof buf) {
            std::memcpy(buf, lit.data(), lit.size());
            buf[lit.size()] = '\0';
        } else {
            longer.assign(lit);
            text = longer.c_str();
        }
        char* stop = nullptr;
        out = strtod_l(text, &stop, c_locale);
        return stop == text + lit.size();
    }
    bool put_whole(int64_t n, Var& out) {
        // The same rule as whole_number: only Real converts, and only within 2^53 either way.
        out = numbers_ == Numbers::Real && n >= -kExactInReal && n <= kExactInReal ? Var(static_cast<double>(n)) : Var(n);
        return true;
    }
    bool past_int64(const std::string& literal, double d, Var& out) {
        if (numbers_ != Numbers::Keep) {
            out = Var(d);
            return true;
        }
        // With error set, read_whole reports this reason instead of plain invalid JSON.
        error = "the whole number " + literal + (last_key_.empty() ? "" : " at " + last_key_) + " is past the int64 range";
        return false;
    }

    // What the value built so far takes, roughly as the allocator counts it. A
    // container's storage doubles as it fills, and the allocator keeps the storage it
    // outgrew resident, so every size it had counts; a record past eight entries
    // keeps a hash and an index slot per entry too.
    static constexpr size_t kChunk = 16;
    static constexpr size_t kDictBlock = 96, kArrayBlock = 48;
    // A text of up to 15 bytes costs the flat 64. A longer one adds its bytes, a NUL and the
    // allocator's overhead: 20 bytes cost 64 + 21 + 16 = 101.
    static size_t text_cost(size_t bytes) { return 64 + (bytes > 15 ? bytes + 1 + kChunk : 0); }
    // n is the count before the new element. Charges fall at 0 and at powers of two, where storage
    // would grow: n = 4 pays for 8 elements, n = 5 for none. A record entry counts as two Vars,
    // key and value, and pays 32 more from the ninth on.
    bool grown(size_t n, bool list) {
        if (!budget_) return true;
        const size_t each = list ? sizeof(Var) : 2 * sizeof(Var);
        if ((n == 0 || (n & (n - 1)) == 0) && !spend((n == 0 ? 1 : 2 * n) * each + kChunk)) return false;
        return list || n < 8 || spend(32);
    }
    // used_ only rises, even for values that are later replaced, so the budget limits the total
    // charged over the whole text.
    bool spend(size_t bytes) {
        if (!budget_) return true;
        used_ += bytes;
        if (used_ <= budget_) return true;
        error = kJsonTooCostly;
        return false;
    }

    const char* p_;
    const char* end_;
    Numbers numbers_;
    int max_depth_;
    std::vector<std::string>* repeated_;
    size_t budget_ = 0, used_ = 0;
    // Serves only to charge each new key once; records are looked up through the Dict itself.
    std::unordered_set<uint64_t> keys_;  // the keys met so far, by hash
    std::vector<Frame> frames_;
    std::string last_key_;
};
}  // namespace

namespace {
// The reader stops at the first level past max_depth, so a deep text is never built.
// A text it refuses is scanned for the reasons that come first: nesting and a NUL
// byte (a text it reads holds neither).
JsonParse read_whole(const std::string& text, Numbers numbers, int max_depth, std::vector<std::string>* repeated,
                     size_t max_memory = 0) {
    JsonParse r;
    Reader reader(text, numbers, max_depth, repeated, max_memory);
    Var v;
    // On failure the partly built v is dropped, so r.value keeps its default and ok is not set.
    if (!reader.read(v)) {
        r.error = json_structure_error(text, max_depth);
        if (r.error.empty()) r.error = reader.error.empty() ? "not valid JSON" : reader.error;
        return r;
    }
    r.value = std::move(v);
    r.ok = true;
    return r;
}
}  // namespace

JsonParse parse_json(const std::string& text, JsonNumbers numbers, int max_depth, size_t max_memory) {
    return read_whole(text, numbers == JsonNumbers::Real ? Numbers::Real : Numbers::Keep, max_depth, nullptr,
                      max_memory);
}

// Paths are appended to repeated without clearing it, and those found before an error stay there
// even when the parse fails. No memory budget applies here.
JsonParse parse_json_table(const std::string& text, std::vector<std::string>& repeated) {
    return read_whole(text, Numbers::Table, kJsonMaxDepth, &repeated);
}

}  // namespace eng
