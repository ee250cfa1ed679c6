// TableReader: the one reader of the content tables under data/tables. parse_table
// reads a file (whole numbers kept whole, a key written twice in one record reported
// with its JSON path); a TableReader then reads one record field by field and
// collects errors that name the file and the JSON path, so a misspelt key, a wrong
// type, a missing field, a repeated id or a reference to nothing is reported instead
// of passing silently. Every table service loads through it.
#pragma once

#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/TableSet.h"
#include "engine/Var.h"

namespace eng {

// The errors of one load, each "file: path: what".
using TableErrors = std::vector<std::string>;

// Parses a table text; null (with an error) when it is missing, empty or not JSON.
Var parse_table(const std::string& text, const std::string& file, TableErrors& errors);
// The same for a file of a table set (its name in messages is "tables/<file>").
Var parse_table(const TableSet& tables, const std::string& file, TableErrors& errors);

class TableReader {
public:
    TableReader(const Var& record, std::string file, std::string path, TableErrors& errors);
    // Reports every key of the record that no read asked for. Call once at the end.
    void finish();

    bool ok() const { return is_record_; }
    const std::string& path() const { return path_; }
    const std::string& file() const { return file_; }
    // Where this reader's errors go, for readers over records it makes itself.
    TableErrors* errors() const { return errors_; }
    // The JSON path of a key of this record.
    std::string at(const std::string& key) const;
    void error(const std::string& path, const std::string& what);

    // v as an int, else an error at path: not a whole number, or past the int range
    // (never the low bits of 2^32 + 2, nor a literal past int64 read as a real).
    std::optional<int> whole(const Var& v, const std::string& path);
    std::optional<int> opt_int(const std::string& key);
    int req_int(const std::string& key, int def = 0);
    std::optional<double> opt_number(const std::string& key);
    double req_number(const std::string& key, double def = 0);
    std::optional<std::string> opt_text(const std::string& key);
    std::string req_text(const std::string& key);
    std::optional<bool> opt_bool(const std::string& key);
    // The raw value, or nothing when absent; the key counts as read.
    std::optional<Var> raw(const std::string& key, bool required);
    std::vector<int> int_list(const std::string& key, bool required);
    // Keys the row keeps as they are, read by the rules that use the row.
    void accept(std::initializer_list<std::string_view> keys);
    // A reader over the record at key, with its path (absent: an empty record).
    TableReader child(const std::string& key, bool required = false);
    // Calls take(reader, index) for every record of the list at key.
    template <class Fn>
    void each(const std::string& key, bool required, Fn&& take);

private:
    Var record_;
    std::string file_;
    std::string path_;
    TableErrors* errors_;
    std::set<std::string> read_;
    bool is_record_ = false;
};

// Ids of one table: a repeated one is an error at the row's 编号.
class IdSet {
public:
    bool add(int id, TableReader& row, const std::string& key = "编号");
    bool has(int id) const { return ids_.count(id) > 0; }

private:
    std::set<int> ids_;
};

template <class Fn>
void TableReader::each(const std::string& key, bool required, Fn&& take) {
    auto list = raw(key, required);
    if (!list) return;
    if (!list->is_array()) {
        error(at(key), "is not a list");
        return;
    }
    const Array& rows = list->arr();
    for (size_t i = 0; i < rows.size(); ++i) {
        TableReader r(rows[i], file_, at(key) + "[" + std::to_string(i) + "]", *errors_);
        if (!r.ok()) continue;
        take(r, i);
    }
}

}  // namespace eng
