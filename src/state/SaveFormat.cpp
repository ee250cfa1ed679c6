#include "state/SaveFormat.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <filesystem>
#include <map>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "engine/Base64.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Service.h"
#include "heroes/Hero.h"
#include "items/ItemCatalogue.h"
#include "items/ItemObject.h"
#include "state/Global.h"
#include "state/Lord.h"
#include "state/SaveStems.h"

using eng::Array;
using eng::Dict;
using eng::JsonStyle;
using eng::Var;

namespace 存档格式 {
namespace {

struct 登记成员 {
    存档成员 函数;
    成员位置 位置;
};
struct 载入步骤 {
    std::string 名称;
    int 次序;
    std::function<void()> 步骤;
};
// The member table; Services::reset_all() empties it and the install steps fill it.
struct 存档登记 {
    std::map<std::string, 登记成员> 成员;
    std::vector<载入步骤> 步骤;
    std::map<std::string, 整体检查> 整体检查项;
};
eng::Service<存档登记>& 登记表() {
    static eng::Service<存档登记> s;
    return s;
}

}  // namespace

void 注册成员(const std::string& 键, 存档成员 m, 成员位置 位置) {
    auto& all = 登记表()->成员;
    if (all.count(键)) {
        spdlog::error("save: member {} is registered twice", 键);
        return;
    }
    for (const auto& [k, e] : all)
        if (e.位置.文件位置 == 位置.文件位置) {
            spdlog::error("save: members {} and {} want the same place {}", k, 键, 位置.文件位置);
            return;
        }
    if (!m.形) spdlog::error("save: member {} has no form; only its own check guards it", 键);
    all[键] = {std::move(m), 位置};
}

void 注册成员(const std::string& 键, 存档成员 m) {
    auto& all = 登记表()->成员;
    auto it = all.find(键);
    if (it == all.end()) {
        spdlog::error("save: {} is not a member of the save file", 键);
        return;
    }
    // A new owner that says nothing of the form keeps the one the member has.
    if (!m.形) m.形 = it->second.函数.形;
    it->second.函数 = std::move(m);
}

void 注册载入步骤(const std::string& 名称, int 载入次序, std::function<void()> 步骤) {
    登记表()->步骤.push_back({名称, 载入次序, std::move(步骤)});
}

void 注册整体检查(const std::string& 名称, 整体检查 检查) { 登记表()->整体检查项[名称] = std::move(检查); }

std::vector<std::string> 成员顺序() {
    std::vector<std::pair<int, std::string>> placed;
    for (const auto& [k, e] : 登记表()->成员) placed.emplace_back(e.位置.文件位置, k);
    std::sort(placed.begin(), placed.end());
    std::vector<std::string> keys;
    for (auto& [p, k] : placed) keys.push_back(std::move(k));
    return keys;
}

const 存档成员& 成员(const std::string& 键) { return 登记表()->成员.at(键).函数; }
成员位置 取成员位置(const std::string& 键) { return 登记表()->成员.at(键).位置; }

std::string 美化文本(const Var& v) { return eng::to_json_text(存档形式(v), JsonStyle::pretty()).value_or("null"); }
std::string 紧凑文本(const Var& v, bool sorted) {
    return eng::to_json_text(存档形式(v), JsonStyle::compact(sorted)).value_or("null");
}

namespace {
// 2^63: a real below it in magnitude converts to int64 without overflow.
constexpr double kInt64Edge = 9223372036854775808.0;
bool 合int64(double d) { return d > -kInt64Edge && d < kInt64Edge; }

// The path of the first number anywhere inside v that no int64 holds (readers make
// numbers whole), appended to `path`; false when there is none.
bool 数值越界(const Var& v, std::string& path) {
    switch (v.type()) {
        case Var::Type::Real: return !合int64(v.f());
        case Var::Type::Array: {
            const Array a = v.arr();
            for (size_t i = 0; i < a.size(); ++i)
                if (数值越界(a[i], path)) {
                    path.insert(0, fmt::format("[{}]", i));
                    return true;
                }
            return false;
        }
        case Var::Type::Dict:
            for (const auto& [k, e] : v.dict())
                if (数值越界(e, path)) {
                    path.insert(0, "." + k.str());
                    return true;
                }
            return false;
        default: return false;
    }
}

// A list entry as parsed; null when there is none, or it is too large or no JSON.
Var 读条目(const std::string& path) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || size > 最大条目字节) return {};
    auto text = eng::Files::read_text(path);
    if (!text) return {};
    eng::JsonParse p = eng::parse_json(*text);
    return p.ok ? p.value : Var();
}

std::string 版本不同(const Var& 条目) {
    // Only the save list entry names the version that wrote a save.
    Var v = 条目.get("显示信息", {}).get("版本号", {});
    if (!v.is_number() || v.f() == Lord->版本号) return {};
    return fmt::format("written by version {}", v.str());
}
}  // namespace

Var 整数(const Var& v) {
    if (v.is_real() && std::isfinite(v.f()) && 合int64(v.f())) return static_cast<int64_t>(std::trunc(v.f()));
    return v;
}

Var 数字键(const Var& k) {
    if (k.is_text()) {
        const std::string s = k.s();
        int64_t n = 0;
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
        if (!s.empty() && ec == std::errc() && end == s.data() + s.size()) return n;
    }
    return 整数(k);
}

std::optional<int> 编号值(const Var& v) {
    if (!v.is_number()) return std::nullopt;
    double d = v.f();
    if (!(d >= 0 && d <= static_cast<double>(INT_MAX)) || d != std::trunc(d)) return std::nullopt;
    return static_cast<int>(d);
}

const char* 拒绝提示(拒绝原因 原因) {
    switch (原因) {
        case 拒绝原因::无: return "";
        case 拒绝原因::过大: return "存档文件过大，不是本游戏写出的存档，无法读取。";
        case 拒绝原因::无法读取: return "无法打开存档文件，无法读取。";
        case 拒绝原因::损坏: return 损坏提示;
        case 拒绝原因::其他版本: return "这个存档来自其他版本的游戏，无法读取。";
    }
    return "";
}

Var 重建物品(const Var& rec) {
    if (!rec.is_dict()) return {};
    auto it = 读档物品(rec);
    return it ? Var(it) : Var();
}

Array 重建物品列表(const Var& list, bool keep_nulls) {
    Array out;
    for (const Var& e : list.arr()) {
        Var it = 重建物品(e);
        if (!it.is_null() || keep_nulls) out.push_back(it);
    }
    return out;
}

Var 存档形式(const Var& v) {
    if (v.is_obj()) {
        if (auto item = 物品对象(v)) return item->数据化转写();
        if (auto hero = v.as<英雄_数据基类>()) return hero->取存档数据();
        return {};
    }
    if (v.is_array()) {
        Array out;
        for (const Var& e : v.arr()) out.push_back(存档形式(e));
        return out;
    }
    if (v.is_dict()) {
        Dict out;
        for (const auto& [k, e] : v.dict()) out.set(k, 存档形式(e));
        return out;
    }
    return v;
}

std::string 生成存档文本() {
    // Items waiting for bag room would be lost: they go to the party's ground pile.
    if (!Lord->挂起物品.empty()) {
        Global->放到地面(Lord->挂起物品.duplicate());
        Lord->挂起物品.clear();
    }
    std::string out = "{\n";
    bool first = true;
    for (const std::string& key : 成员顺序()) {
        if (!first) out += ",\n";
        first = false;
        out += "\"" + key + "\": " + 成员(key).写();
    }
    return out + "\n}";
}

std::string 检查成员(const std::string& 键, const Var& v) {
    const 存档成员& m = 成员(键);
    if (m.形)
        if (std::string e = 对照(v, *m.形, 键); !e.empty()) return e;
    return m.检查 ? m.检查(v) : std::string();
}

形状表 成员形状(const std::string& 键) {
    auto it = 登记表()->成员.find(键);
    return it == 登记表()->成员.end() ? nullptr : it->second.函数.形;
}

namespace {
检查结果 检查数据(const Var& 数据) {
    检查结果 r;
    if (!数据.is_dict()) {
        r.错误 = "not a save";
        return r;
    }
    if (std::string path; 数值越界(数据, path)) {
        r.错误 = path.substr(1) + " is out of range";
        return r;
    }
    const std::vector<std::string> order = 成员顺序();
    for (const std::string& key : order)
        if (!数据.has(key) && !登记表()->成员.at(key).位置.可缺) {
            r.错误 = "member " + key + " is missing";
            return r;
        }
    // A member this game does not know: a file of another version (or a misspelt
    // member, whose value would be dropped without a word).
    for (const auto& [k, v] : 数据.dict())
        if (!登记表()->成员.count(k.str())) {
            r.原因 = 拒绝原因::其他版本;
            r.错误 = "unknown member " + k.str();
            return r;
        }
    for (const std::string& key : order)
        if (const Var* v = 数据.find(key.c_str()))
            if (std::string e = 检查成员(key, *v); !e.empty()) {
                r.错误 = e;
                return r;
            }
    for (const auto& [name, check] : 登记表()->整体检查项) {
        if (!check) continue;
        if (std::string e = check(数据); !e.empty()) {
            r.错误 = e;
            return r;
        }
    }
    r.ok = true;
    r.原因 = 拒绝原因::无;
    r.数据 = 数据;
    return r;
}

检查结果 检查文本(const std::string& 文本) {
    检查结果 r;
    if (文本.size() > 最大文件字节) {
        r.原因 = 拒绝原因::过大;
        r.错误 = fmt::format("the file is {} bytes, over the limit of {}", 文本.size(), 最大文件字节);
        return r;
    }
    // A save's record takes about three times its text; one of many tiny values could
    // take forty times, so reading stops at 最大读入倍数 times the text, which keeps the
    // check under ten times the file.
    eng::JsonParse p = eng::parse_json(文本, eng::JsonNumbers::Real, 最大嵌套,
                                       std::max<size_t>(最大读入倍数 * 文本.size(), 1u << 20));
    if (!p.ok) {
        r.错误 = p.error == eng::kJsonTooCostly ? "the file holds too many values for its size" : "not JSON: " + p.error;
        return r;
    }
    return 检查数据(p.value);
}

}  // namespace

检查结果 检查存档数据(const Var& 数据) {
    try {
        return 检查数据(数据);
    } catch (const std::exception& e) {
        检查结果 r;
        r.错误 = std::string("the check failed: ") + e.what();
        return r;
    }
}

检查结果 检查存档文本(const std::string& 文本) {
    // A member's check is its owner's code: whatever it throws is a refusal, not a crash.
    try {
        return 检查文本(文本);
    } catch (const std::exception& e) {
        spdlog::error("save check threw: {}", e.what());
        检查结果 r;
        r.错误 = std::string("the check failed: ") + e.what();
        return r;
    } catch (...) {
        spdlog::error("save check threw");
        检查结果 r;
        r.错误 = "the check failed";
        return r;
    }
}

检查结果 检查存档文件(const std::string& 词干, const std::string& 替代路径, bool 加密) {
    检查结果 r;
    std::string path;
    if (!替代路径.empty()) {
        path = 替代路径;
    } else {
        if (!存档词干::合法词干(词干)) {
            r.错误 = "not a plain save name";
            return r;
        }
        path = eng::Files::user_path("GameSave/" + 词干 + ".json");
    }
    std::error_code ec;
    auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        r.原因 = 拒绝原因::无法读取;
        r.错误 = "cannot read " + path + ": " + ec.message();
        return r;
    }
    // Base64 takes four characters for three bytes, and may carry line breaks.
    if (size > 最大文件字节 * (加密 ? 2 : 1)) {
        r.原因 = 拒绝原因::过大;
        r.错误 = fmt::format("{} is {} bytes, over the limit of {}", path, size, 最大文件字节);
        return r;
    }
    auto text = eng::Files::read_text(path);
    if (!text) {
        r.原因 = 拒绝原因::无法读取;
        r.错误 = "cannot read " + path;
        return r;
    }
    if (加密) {
        auto plain = eng::base64_decode(*text);
        text.reset();  // the exported text is not needed beside the save it holds
        if (!plain) {
            r.错误 = "not an exported save";
            return r;
        }
        return 检查存档文本(*plain);
    }
    if (!替代路径.empty()) return 检查存档文本(*text);
    // A listed save must be the very text its entry describes: a byte changed since
    // the game wrote it (a bad disk, a hand edit) can still read as a good save, with
    // a flag or a number that is not what the game left. Entries of older builds
    // name no digest and are taken at their word.
    const Var entry = 读条目(eng::Files::user_path("GameSave/Data/" + 词干 + ".json"));
    if (!条目符合(entry, *text)) {
        r.原因 = 拒绝原因::损坏;
        r.错误 = path + " is not the save its list entry describes (its size or digest differs)";
        return r;
    }
    r = 检查存档文本(*text);
    if (r.原因 == 拒绝原因::损坏)
        if (std::string other = 版本不同(entry); !other.empty()) {
            r.原因 = 拒绝原因::其他版本;
            r.错误 += " (" + other + ")";
        }
    return r;
}

namespace {
constexpr std::string_view kStaged = ".new.tmp";

// FNV-1a over the text: the same on every machine and build.
std::string 摘要(const std::string& text) {
    uint64_t h = 14695981039346656037ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return fmt::format("{:016x}", h);
}

}  // namespace

std::string 写入存档与条目(const std::string& 存档, const std::string& 存档文本, const std::string& 条目,
                         const std::string& 条目文本) {
    const std::string staged = 存档 + std::string(kStaged);
    if (!eng::Files::write_atomic(staged, 存档文本)) return 存档;
    if (!eng::Files::write_atomic(条目, 条目文本)) {
        eng::Files::remove(staged);
        return 条目;
    }
    return eng::Files::move_into_place(staged, 存档) ? "" : 存档;
}

Dict 存档校验(const std::string& 存档文本) {
    return Dict{{"大小", static_cast<int64_t>(存档文本.size())}, {"摘要", 摘要(存档文本)}};
}

bool 条目符合(const Var& 条目, const std::string& 存档文本) {
    const Var named = 条目.get(校验键, {});
    if (named.is_null()) return true;
    return named.get("大小", -1).i() == static_cast<int64_t>(存档文本.size()) && named.get("摘要", "").s() == 摘要(存档文本);
}

int 整理未完成存档() {
    const std::string folder = eng::Files::user_path("GameSave");
    int placed = 0;
    for (const std::string& dir : {folder, folder + "/Data"}) {
        if (!eng::Files::exists(dir)) continue;
        const eng::Files::Listing list = eng::Files::list_dir(dir);
        for (const eng::Files::Entry& e : list.entries) {
            if (e.is_dir || !e.name.ends_with(".tmp")) continue;
            const std::string path = dir + "/" + e.name;
            const bool staged = dir == folder && e.name.ends_with(kStaged);
            const std::string save = staged ? e.name.substr(0, e.name.size() - kStaged.size()) : "";
            if (staged && save.ends_with(".json")) {
                auto text = eng::Files::read_text(path);
                const Var entry = 读条目(folder + "/Data/" + save);
                if (text && entry.has(校验键) && 条目符合(entry, *text)) {
                    if (eng::Files::move_into_place(path, folder + "/" + save)) {
                        spdlog::warn("save: {} was cut off after its list entry; put in place", save);
                        ++placed;
                    }
                    continue;
                }
            }
            spdlog::warn("save: {} is left from a write cut off; removed", path);
            eng::Files::remove(path);
        }
    }
    return placed;
}

void 载入(const Var& d) {
    // Members and load steps by their 载入次序; a step after the members of its order.
    struct 一步 {
        int 次序;
        int 种类;  // 0 member, 1 step
        std::string 键;
        const std::function<void()>* 步骤;
    };
    std::vector<一步> steps;
    for (const auto& [k, m] : 登记表()->成员)
        if (m.位置.载入次序) steps.push_back({*m.位置.载入次序, 0, k, nullptr});
    for (const auto& s : 登记表()->步骤) steps.push_back({s.次序, 1, s.名称, &s.步骤});
    std::stable_sort(steps.begin(), steps.end(),
                     [](const 一步& a, const 一步& b) { return a.次序 != b.次序 ? a.次序 < b.次序 : a.种类 < b.种类; });
    for (const 一步& s : steps) {
        if (s.步骤) {
            (*s.步骤)();
        } else if (d.has(s.键)) {
            成员(s.键).读(d.get(s.键));
        }
    }
}

std::string 字典_json生成(const Dict& 内容, bool 换行, const Array& 排除) {
    std::string out;
    bool any = false;
    for (const auto& [k, v] : 内容) {
        if (排除.has(k)) continue;
        std::string key = eng::to_json_text(Var(k.str()), JsonStyle::compact()).value_or("\"\"");
        std::string val = eng::to_json_text(存档形式(v), JsonStyle::compact(false)).value_or("null");
        if (any) out += 换行 ? ",\n" : ",";
        out += key + ":" + val;
        any = true;
    }
    return out;
}

std::string 数组_json生成(const Array& 内容) {
    std::string t = eng::to_json_text(存档形式(Var(内容)), JsonStyle::compact(false)).value_or("[]");
    return t.size() >= 2 ? t.substr(1, t.size() - 2) : "";
}
}  // namespace 存档格式
