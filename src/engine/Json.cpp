#include "engine/Json.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>
#include <variant>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace eng {

std::string format_real(double d) {
    if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 1e15)
        return std::to_string(static_cast<int64_t>(d));
    return fmt::format("{}", d);
}

namespace {

std::string quote(const std::string& s) {
    return nlohmann::json(s).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string key_text(const Var& k) { return k.is_text() ? k.s() : k.str(); }

struct Writer {
    JsonStyle style;
    std::string out;
    bool failed = false;

    void newline(int depth) {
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
                std::vector<const std::pair<Var, Var>*> order;
                for (const auto& e : d) order.push_back(&e);
                if (style.sort_keys) {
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

Var whole_number(int64_t n, JsonNumbers numbers) {
    if (numbers == JsonNumbers::Real && n >= -kExactInReal && n <= kExactInReal) return Var(static_cast<double>(n));
    return Var(n);
}

template <class J>
Var from_json_any(const J& j, JsonNumbers numbers) {
    switch (j.type()) {
        case nlohmann::json::value_t::null: return Var();
        case nlohmann::json::value_t::boolean: return Var(j.template get<bool>());
        case nlohmann::json::value_t::number_integer: return whole_number(j.template get<int64_t>(), numbers);
        case nlohmann::json::value_t::number_unsigned: {
            auto u = j.template get<uint64_t>();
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

std::string json_structure_error(std::string_view text, int max_depth) {
    int depth = 0;
    bool in_text = false, escaped = false;
    for (char c : text) {
        // nlohmann stops at a NUL as at the end, so "123\0..." would read as 123.
        if (c == '\0') return "holds a NUL byte";
        if (in_text) {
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
                if (depth > 0) --depth;
                break;
            default: break;
        }
    }
    return {};
}

namespace {
// Builds the Var straight from nlohmann's event stream: no DOM of its own beside
// the record, so a large save costs its record once. Records keep the file's order;
// a key written twice keeps its first place and its last value.
class VarBuilder {
public:
    VarBuilder(JsonNumbers numbers, size_t max_memory) : numbers_(numbers), budget_(max_memory) {}
    Var root;

    bool null() { return put(Var()); }
    bool boolean(bool b) { return put(Var(b)); }
    std::string error;  // set when a number cannot be read as asked

    bool number_integer(int64_t n) { return put(whole_number(n, numbers_)); }
    bool number_unsigned(uint64_t u) {
        if (u > static_cast<uint64_t>(INT64_MAX)) return past_int64(std::to_string(u), static_cast<double>(u));
        return put(whole_number(static_cast<int64_t>(u), numbers_));
    }
    bool number_float(double d, const std::string& literal) {
        // nlohmann reads a whole number past the uint64 range as a real.
        bool whole = literal.find_first_not_of("-0123456789") == std::string::npos;
        return whole ? past_int64(literal, d) : put(Var(d));
    }
    bool string(std::string& s) { return spend(text_cost(s.size())) && put(Var(std::move(s))); }
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool start_object(std::size_t) {
        if (!spend(kDictBlock)) return false;
        Dict d;
        put(Var(d));
        open_.emplace_back(std::move(d));
        counts_.push_back(0);
        return true;
    }
    bool key(std::string& k) {
        // A key new to this text becomes a symbol of its own, in the symbol table and here.
        if (budget_ && keys_.insert(std::hash<std::string_view>{}(k)).second && !spend(text_cost(k.size()) + 96))
            return false;
        key_ = std::move(k);
        return true;
    }
    bool end_object() {
        open_.pop_back();
        counts_.pop_back();
        return true;
    }
    bool start_array(std::size_t) {
        if (!spend(kArrayBlock)) return false;
        Array a;
        put(Var(a));
        open_.emplace_back(std::move(a));
        counts_.push_back(0);
        return true;
    }
    bool end_array() {
        open_.pop_back();
        counts_.pop_back();
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

private:
    // A whole number no int64 holds: a real where reals are read (the field's range
    // check refuses it), a refusal where whole numbers must stay whole (tables).
    bool past_int64(const std::string& literal, double d) {
        if (numbers_ == JsonNumbers::Real) return put(Var(d));
        error = "the whole number " + literal + (key_.empty() ? "" : " at " + key_) + " is past the int64 range";
        return false;
    }
    bool put(Var v) {
        if (open_.empty()) {
            root = std::move(v);
            return true;
        }
        // The container's storage doubles as it fills, and the allocator keeps the
        // storage it outgrew resident, so every size it had counts; a record past
        // eight entries keeps a hash and an index slot per entry too.
        const size_t n = counts_.back()++;
        const bool list = std::holds_alternative<Array>(open_.back());
        const size_t each = list ? sizeof(Var) : 2 * sizeof(Var);
        if ((n == 0 || (n & (n - 1)) == 0) && !spend((n == 0 ? 1 : 2 * n) * each + kChunk)) return false;
        if (!list && n >= 8 && !spend(32)) return false;
        if (auto* a = std::get_if<Array>(&open_.back())) a->push_back(std::move(v));
        else std::get<Dict>(open_.back()).set(Var(std::move(key_)), std::move(v));
        return true;
    }
    // What the value built so far takes, roughly as the allocator counts it.
    static constexpr size_t kChunk = 16;
    static constexpr size_t kDictBlock = 96, kArrayBlock = 48;
    static size_t text_cost(size_t bytes) { return 64 + (bytes > 15 ? bytes + 1 + kChunk : 0); }
    bool spend(size_t bytes) {
        if (!budget_) return true;
        used_ += bytes;
        if (used_ <= budget_) return true;
        error = kJsonTooCostly;
        return false;
    }
    JsonNumbers numbers_;
    size_t budget_ = 0, used_ = 0;
    std::vector<std::variant<Array, Dict>> open_;  // shared with the values already put
    std::vector<size_t> counts_;                   // entries of each open container
    std::unordered_set<uint64_t> keys_;            // the keys met so far, by hash
    std::string key_;
};
}  // namespace

JsonParse parse_json(const std::string& text, JsonNumbers numbers, int max_depth, size_t max_memory) {
    JsonParse r;
    // Before anything is built: a deep value would be built and freed recursively.
    r.error = json_structure_error(text, max_depth);
    if (!r.error.empty()) return r;
    VarBuilder b(numbers, max_memory);
    if (!nlohmann::json::sax_parse(text, &b)) {
        r.error = b.error.empty() ? "not valid JSON" : b.error;
        return r;
    }
    r.value = std::move(b.root);
    r.ok = true;
    return r;
}

}  // namespace eng
