// TableReader: reads one JSON record of a content table field by field and
// collects errors that name the file and the JSON path, so a misspelt key, a
// wrong type or a missing field is reported instead of passing silently.
// Used by the table loaders of the skill service; small enough to share.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace skills {

class TableReader {
public:
    TableReader(const nlohmann::ordered_json& j, std::string file, std::string path,
                std::vector<std::string>& errors);
    // Reports every key of the record that no read asked for. Call once at the end.
    void finish();

    bool ok() const { return is_object_; }
    const std::string& path() const { return path_; }
    std::string at(const std::string& key) const { return path_ + "." + key; }
    void error(const std::string& path, const std::string& what);

    std::optional<int> opt_int(const std::string& key);
    int req_int(const std::string& key, int def = 0);
    std::optional<std::string> opt_text(const std::string& key);
    std::string req_text(const std::string& key);
    std::optional<bool> opt_bool(const std::string& key);
    // The raw value, or null when absent; the key counts as read.
    const nlohmann::ordered_json* raw(const std::string& key, bool required);
    std::vector<int> int_list(const std::string& key, bool required);
    // A whole number that fits an int, else an error at `path`.
    std::optional<int> whole(const nlohmann::ordered_json& v, const std::string& path);

private:
    const nlohmann::ordered_json& j_;
    std::string file_;
    std::string path_;
    std::vector<std::string>& errors_;
    std::set<std::string> read_;
    bool is_object_ = false;
};

}  // namespace skills
