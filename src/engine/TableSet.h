// TableSet: the texts of the content tables a service is built from, by file name
// under data/tables/ ("items.json"). A file the set does not hold is read from the
// packaged data folder, so the game hands over an empty set and a test only the
// small tables it puts in place of the packaged ones.
#pragma once

#include <map>
#include <string>

namespace eng {

class TableSet {
public:
    // Puts a text in place of the packaged file of that name.
    TableSet& with(std::string file, std::string text);
    bool holds(const std::string& file) const { return texts_.count(file) > 0; }
    // The file's text: the given one, else the packaged file's; empty when missing (logged).
    std::string text(const std::string& file) const;
    // How messages name a table file: "tables/<file>".
    static std::string path(const std::string& file) { return "tables/" + file; }

private:
    std::map<std::string, std::string> texts_;
};

}  // namespace eng
