/*
 * Parses JSON text into a Var and reads records from it key by key, adding problems to a shared
 * error list instead of stopping. The key-based reads all go through raw(), which marks the key as
 * known; finish() reports the keys left unmarked, so it must come after the last read. Bad or
 * absent fields yield nothing or a default, and the error list tells a default from a real value.
 * Child readers write to the same list, which must outlive them.
 */
#include "engine/TableReader.h"

#include <climits>
#include <cmath>

#include <fmt/format.h>

#include "engine/Json.h"

namespace eng {

Var parse_table(const std::string& text, const std::string& file, TableErrors& errors) {
    if (text.empty()) {
        errors.push_back(fmt::format("{}: missing or empty", file));
        return {};
    }
    // A key written twice in one record would silently keep one value, so the read
    // reports the key's path.
    std::vector<std::string> repeated;
    JsonParse r = parse_json_table(text, repeated);
    // Matches the parser's exact wording, so the two must change together. A plain syntax error
    // passes on, so that repeated keys found before it are reported as well.
    if (!r.ok && r.error != "not valid JSON") {
        // Too deep or holding a NUL byte: that is all there is to say of it.
        errors.push_back(fmt::format("{}: not JSON: {}", file, r.error));
        return {};
    }
    // Repeats do not fail the parse: the value is still returned, with the errors beside it.
    for (const std::string& path : repeated) errors.push_back(fmt::format("{}: {}: repeats key", file, path));
    if (!r.ok) {
        errors.push_back(fmt::format("{}: not JSON", file));
        return {};
    }
    // The move is explicit because a member of a local is not moved by a plain return.
    return std::move(r.value);
}

Var parse_table(const TableSet& tables, const std::string& file, TableErrors& errors) {
    return parse_table(tables.text(file), TableSet::path(file), errors);
}

TableReader::TableReader(const Var& record, std::string file, std::string path, TableErrors& errors)
    : record_(record), file_(std::move(file)), path_(std::move(path)), errors_(&errors) {
    // A value that is not a record gets this one error; raw() and finish() then stay quiet about
    // its keys.
    is_record_ = record_.is_dict();
    if (!is_record_) error(path_.empty() ? "(top)" : path_, "is not a record");
}

// Path "a" with key "b" gives "a.b"; at the top the key stands alone.
std::string TableReader::at(const std::string& key) const { return path_.empty() ? key : path_ + "." + key; }

void TableReader::error(const std::string& path, const std::string& what) {
    errors_->push_back(fmt::format("{}: {}: {}", file_, path, what));
}

void TableReader::finish() {
    if (!is_record_) return;
    for (const auto& [k, v] : record_.dict()) {
        // Holds the converted text of a non-text key, because the reference below must not outlive
        // its string.
        const std::string name = k.is_text() ? std::string() : k.str();
        const std::string& key = k.is_text() ? k.text_ref() : name;
        if (!read_.count(key)) error(at(key), "unknown key");
    }
}

// Marks keys as known without reading them, which keeps finish() from reporting them.
void TableReader::accept(std::initializer_list<std::string_view> keys) {
    for (auto k : keys) read_.insert(std::string(k));
}

std::optional<Var> TableReader::raw(const std::string& key, bool required) {
    // Marked whatever the outcome, so a key of the wrong type is not reported again as unknown.
    read_.insert(key);
    const Var* v = is_record_ ? record_.find(key.c_str()) : nullptr;
    if (!v) {
        if (required && is_record_) error(at(key), "missing");
        return std::nullopt;
    }
    return *v;
}

namespace {
// Fetches the value, tests it with the given Var predicate and converts it. A wrong type is an
// error even for an optional key; only absence passes silently.
template <class T>
std::optional<T> typed(TableReader& r, const std::string& key, bool required, bool (Var::*is)() const,
                       T (*as)(const Var&), const char* what) {
    auto v = r.raw(key, required);
    if (!v) return std::nullopt;
    if (!((*v).*is)()) {
        r.error(r.at(key), what);
        return std::nullopt;
    }
    return as(*v);
}
double as_number(const Var& v) { return v.f(); }
std::string as_text(const Var& v) { return v.s(); }
bool as_bool(const Var& v) { return v.b(); }
}  // namespace

std::optional<int> TableReader::whole(const Var& v, const std::string& path) {
    // Catches whole reals near or beyond the 64-bit limit, so that 1e19 is reported as out of
    // range, while 2.5 is not a whole number.
    const bool huge_whole = v.is_real() && v.f() == std::trunc(v.f()) && std::fabs(v.f()) >= 9.2e18;
    if (!v.is_int() && !huge_whole) {
        error(path, "is not a whole number");
        return std::nullopt;
    }
    // The huge case is tested first, so i() is called only on real integers. Checking before the
    // cast reports 2147483648 instead of wrapping it.
    if (huge_whole || v.i() < INT_MIN || v.i() > INT_MAX) {
        error(path, "is out of range");
        return std::nullopt;
    }
    return static_cast<int>(v.i());
}

std::optional<int> TableReader::opt_int(const std::string& key) {
    auto v = raw(key, false);
    return v ? whole(*v, at(key)) : std::nullopt;
}
int TableReader::req_int(const std::string& key, int def) {
    auto v = raw(key, true);
    // The default stands in for both a missing and a malformed value; either leaves an error.
    return (v ? whole(*v, at(key)) : std::nullopt).value_or(def);
}
std::optional<double> TableReader::opt_number(const std::string& key) {
    return typed(*this, key, false, &Var::is_number, as_number, "is not a number");
}
double TableReader::req_number(const std::string& key, double def) {
    return typed(*this, key, true, &Var::is_number, as_number, "is not a number").value_or(def);
}
std::optional<std::string> TableReader::opt_text(const std::string& key) {
    return typed(*this, key, false, &Var::is_text, as_text, "is not a text");
}
std::string TableReader::req_text(const std::string& key) {
    return typed(*this, key, true, &Var::is_text, as_text, "is not a text").value_or("");
}
std::optional<bool> TableReader::opt_bool(const std::string& key) {
    return typed(*this, key, false, &Var::is_bool, as_bool, "is not true or false");
}

std::vector<int> TableReader::int_list(const std::string& key, bool required) {
    std::vector<int> out;
    auto v = raw(key, required);
    if (!v) return out;
    if (!v->is_array()) {
        error(at(key), "is not a list");
        return out;
    }
    const Array list = v->arr();
    // A bad entry is reported by index and left out: [1, "x", 3] gives 1 and 3 with an error at
    // [1], so positions in the result can differ from the list's.
    for (size_t i = 0; i < list.size(); ++i)
        if (auto n = whole(list[i], fmt::format("{}[{}]", at(key), i))) out.push_back(*n);
    return out;
}

TableReader TableReader::child(const std::string& key, bool required) {
    auto v = raw(key, required);
    // An absent child reads as an empty record: optional reads give nothing and finish() finds
    // nothing, but required reads still report missing keys under the child's path.
    return TableReader(v ? *v : Var(Dict{}), file_, at(key), *errors_);
}

bool IdSet::add(int id, TableReader& row, const std::string& key) {
    // The first row keeps the id; a repeat is reported on its own row, and false lets the caller
    // skip it.
    if (ids_.insert(id).second) return true;
    row.error(row.at(key), fmt::format("repeats id {}", id));
    return false;
}

}  // namespace eng
