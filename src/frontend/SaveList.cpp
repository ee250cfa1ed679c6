#include "frontend/SaveList.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/Files.h"
#include "engine/Json.h"
#include "state/SaveFormat.h"

namespace 存档列表 {
namespace {
constexpr std::string_view kExt = ".json";

bool 整数(const eng::Var& v) {
    if (v.is_int()) return true;
    if (!v.is_number()) return false;
    const double d = v.f();
    return std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9.0e15;
}
// The entry names its save's size and digest (entries of older builds do not): a save
// the load would refuse as not the one its entry describes is listed as damaged. The
// size is compared first, so a save of another size is not read.
bool 存档相符(const eng::Var& 条目, const std::string& 存档) {
    const eng::Var named = 条目.get(存档格式::校验键, {});
    if (named.is_null()) return true;
    std::error_code ec;
    const auto size = std::filesystem::file_size(存档, ec);
    if (ec || size > 存档格式::最大文件字节) return false;
    const eng::Var named_size = named.get("大小", {});
    if (named_size.is_number() && static_cast<double>(size) != named_size.f()) return false;
    const auto text = eng::Files::read_text(存档);
    return text && 存档格式::条目符合(条目, *text);
}
}  // namespace

bool 比较(const eng::Array& a, const eng::Array& b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const int64_t x = a[i].i(), y = b[i].i();
        if (x != y) return x > y;
    }
    return false;
}

bool 条目可用(const eng::Var& 条目) {
    if (!条目.is_dict()) return false;
    const eng::Var t = 条目.get("时间", eng::Var());
    if (!t.is_array() || t.size() != 6) return false;
    for (const eng::Var& v : t.arr())
        if (!整数(v)) return false;
    const eng::Var info = 条目.get("显示信息", eng::Var());
    return info.is_null() || info.is_dict();
}

std::string 存档路径(const std::string& 词干) { return eng::Files::user_path("GameSave/" + 词干 + ".json"); }
std::string 条目路径(const std::string& 词干) { return eng::Files::user_path("GameSave/Data/" + 词干 + ".json"); }

std::vector<存档条目> 读取() {
    std::vector<存档条目> out;
    const eng::Files::Listing dir = eng::Files::list_dir(eng::Files::user_path("GameSave"));
    if (!dir.ok) return out;
    for (const eng::Files::Entry& e : dir.entries) {
        if (e.is_dir || e.name.size() <= kExt.size() || !e.name.ends_with(kExt)) continue;
        const std::string stem = e.name.substr(0, e.name.size() - kExt.size());
        存档条目 item;
        // An entry far larger than any the game writes is broken, not read; so is one
        // that does not describe the save beside it.
        std::error_code ec;
        const auto bytes = std::filesystem::file_size(条目路径(stem), ec);
        const bool readable = !ec && bytes <= 存档格式::最大条目字节;
        const auto text = readable ? eng::Files::read_text(条目路径(stem)) : std::nullopt;
        eng::JsonParse p = eng::parse_json(text.value_or(""));
        item.存档错误 = !p.ok || !条目可用(p.value) || !存档相符(p.value, 存档路径(stem));
        if (!item.存档错误) item.存档数据 = p.value.dict();
        item.存档数据["存档真实名"] = stem;
        out.push_back(std::move(item));
    }
    std::stable_sort(out.begin(), out.end(), [](const 存档条目& a, const 存档条目& b) {
        if (a.存档错误 != b.存档错误) return a.存档错误;
        if (a.存档错误) return false;
        return 比较(a.存档数据.get("时间", eng::Array{}).arr(), b.存档数据.get("时间", eng::Array{}).arr());
    });
    return out;
}

std::string 时间文本(const eng::Array& t) {
    auto n = [&](size_t i) { return std::to_string(t.get(i, 0).i()); };
    return n(0) + "." + n(1) + "." + n(2) + " " + n(3) + ":" + n(4);
}

}  // namespace 存档列表
