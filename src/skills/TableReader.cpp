/*
 * Reads one JSON record through typed getters that append problems to the caller's error list
 * instead of throwing. The getters fetch their value through raw(), which notes the key as read,
 * and finish() compares those notes with the record's keys. It must therefore run after the last
 * read, or keys not yet asked for are reported as unknown. The record and the error list are held
 * by reference, so both must outlive the reader.
 */
#include "skills/TableReader.h"

#include <climits>

#include <fmt/format.h>

namespace skills {

TableReader::TableReader(const nlohmann::ordered_json& j, std::string file, std::string path,
                         std::vector<std::string>& errors)
    : j_(j), file_(std::move(file)), path_(std::move(path)), errors_(errors) {
    is_object_ = j_.is_object();
    if (!is_object_) error(path_, "is not a record");
}

void TableReader::error(const std::string& path, const std::string& what) {
    errors_.push_back(fmt::format("{}: {}: {}", file_, path, what));
}

void TableReader::finish() {
    // The constructor has already reported a non-object, and key() on an array iterator would
    // throw.
    if (!is_object_) return;
    for (auto it = j_.begin(); it != j_.end(); ++it)
        if (!read_.count(it.key())) error(at(it.key()), "unknown key");
}

const nlohmann::ordered_json* TableReader::raw(const std::string& key, bool required) {
    // Noted before any check, so an absent or wrongly typed key isn't reported a second time as
    // unknown.
    read_.insert(key);
    if (!is_object_) return nullptr;
    auto it = j_.find(key);
    if (it == j_.end()) {
        if (required) error(at(key), "missing");
        return nullptr;
    }
    return &*it;
}

std::optional<int> TableReader::whole(const nlohmann::ordered_json& v, const std::string& path) {
    // 3.0 is stored as a float and is rejected here too.
    if (!v.is_number_integer()) {
        error(path, "is not a whole number");
        return std::nullopt;
    }
    // get<int> would silently keep the low bits of 2^32 + 3.
    bool fits = v.is_number_unsigned() ? v.get<uint64_t>() <= static_cast<uint64_t>(INT_MAX)
                                       : v.get<int64_t>() >= INT_MIN && v.get<int64_t>() <= INT_MAX;
    // Unsigned values are compared as unsigned because 2^64 - 1 read as int64_t would become -1
    // and pass.
    if (!fits) {
        error(path, "is out of range");
        return std::nullopt;
    }
    return static_cast<int>(v.get<int64_t>());
}

std::optional<int> TableReader::opt_int(const std::string& key) {
    const auto* v = raw(key, false);
    if (!v) return std::nullopt;
    return whole(*v, at(key));
}

int TableReader::req_int(const std::string& key, int def) {
    const auto* v = raw(key, true);
    if (!v) return def;
    // A missing or bad value gives def, so only the error list tells it from a real one.
    return whole(*v, at(key)).value_or(def);
}

std::optional<std::string> TableReader::opt_text(const std::string& key) {
    const auto* v = raw(key, false);
    if (!v) return std::nullopt;
    if (!v->is_string()) {
        error(at(key), "is not a text");
        return std::nullopt;
    }
    return v->get<std::string>();
}

std::string TableReader::req_text(const std::string& key) {
    const auto* v = raw(key, true);
    if (!v) return {};
    if (!v->is_string()) {
        error(at(key), "is not a text");
        return {};
    }
    return v->get<std::string>();
}

std::optional<bool> TableReader::opt_bool(const std::string& key) {
    const auto* v = raw(key, false);
    if (!v) return std::nullopt;
    if (!v->is_boolean()) {
        error(at(key), "is not true or false");
        return std::nullopt;
    }
    return v->get<bool>();
}

std::vector<int> TableReader::int_list(const std::string& key, bool required) {
    std::vector<int> out;
    const auto* v = raw(key, required);
    if (!v) return out;
    if (!v->is_array()) {
        error(at(key), "is not a list");
        return out;
    }
    // Bad elements are reported and skipped, so [1, "x", 3] gives {1, 3} and later positions
    // shift.
    for (size_t i = 0; i < v->size(); ++i)
        if (auto n = whole((*v)[i], fmt::format("{}[{}]", at(key), i))) out.push_back(*n);
    return out;
}

}  // namespace skills
