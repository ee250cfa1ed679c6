/*
 * Looks a table up among the texts put in by name first, and reads the packaged file only on a
 * miss, anew at each call.
 */
#include "engine/TableSet.h"

#include <spdlog/spdlog.h>

#include "engine/Files.h"

namespace eng {

TableSet& TableSet::with(std::string file, std::string text) {
    texts_[std::move(file)] = std::move(text);
    return *this;
}

std::string TableSet::text(const std::string& file) const {
    auto it = texts_.find(file);
    if (it != texts_.end()) return it->second;
    auto read = Files::read_text(Files::data_path("tables/" + file));
    if (!read) {
        spdlog::error("{}: missing", path(file));
        return {};
    }
    return *read;
}

}  // namespace eng
