/*
 * Turns packaged JSON tables into values, reporting problems in the log and through the return
 * value. Text is read first and parsed second; empty text stands for a file that could not be
 * read, and parsing is then skipped. Row lists go through one loop that builds the path of each
 * row and gives it to both the key check and the caller's reader.
 */
#include "state/TableFile.h"

#include <spdlog/spdlog.h>

#include "engine/Files.h"
#include "engine/Json.h"

namespace 表格文件 {

std::optional<eng::Var> 解析(const std::string& 文本, const std::string& 文件名) {
    auto r = eng::parse_json(文本, eng::JsonNumbers::Keep);
    if (!r.ok) {
        spdlog::error("{}: not valid JSON: {}", 文件名, r.error);
        return std::nullopt;
    }
    return r.value;
}

std::string 读文本(const std::string& 名称) {
    auto text = eng::Files::read_text(eng::Files::data_path("tables/" + 名称));
    if (!text) {
        spdlog::error("tables/{}: missing", 名称);
        return {};
    }
    return *text;
}

std::optional<eng::Var> 读入(const std::string& 名称) {
    auto text = 读文本(名称);
    if (text.empty()) return std::nullopt;
    return 解析(text, "tables/" + 名称);
}

bool 检查键(const eng::Dict& 行, std::initializer_list<std::string_view> 已知, const std::string& 位置) {
    bool ok = true;
    for (const auto& [k, v] : 行) {
        bool found = false;
        for (auto n : 已知) found = found || k.s() == n;
        if (!found) {
            spdlog::error("{}: unknown key \"{}\"", 位置, k.str());
            ok = false;
        }
    }
    return ok;
}

std::optional<eng::Var> 解析非空(const std::string& 文本, const std::string& 文件名) {
    if (文本.empty()) return std::nullopt;
    return 解析(文本, 文件名);
}

bool 逐行(const eng::Var& 文件, const std::string& 列表名, const std::string& 文件名,
          std::initializer_list<std::string_view> 已知, const 行读者& 读行) {
    bool ok = true;
    auto rows = 文件.get(列表名).arr();
    for (size_t i = 0; i < rows.size(); ++i) {
        auto where = fmt::format("{}: {}[{}]", 文件名, 列表名, i);
        auto r = rows[i].dict();
        // The &= does not short-circuit: a row with an unknown key still reaches 读行, so its other
        // errors are logged in the same load.
        ok &= 检查键(r, 已知, where);
        ok &= 读行(r, i, where);
    }
    return ok;
}

}  // namespace 表格文件
