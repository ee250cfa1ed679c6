#include "state/SaveFormat.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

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
    all[键] = {std::move(m), 位置};
}

void 注册成员(const std::string& 键, 存档成员 m) {
    auto& all = 登记表()->成员;
    auto it = all.find(键);
    if (it == all.end()) {
        spdlog::error("save: {} is not a member of the save file", 键);
        return;
    }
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

std::string 美化文本(const Var& v) { return eng::to_json_text(存档形式(v), JsonStyle::pretty()).value_or("null"); }
std::string 紧凑文本(const Var& v, bool sorted) {
    return eng::to_json_text(存档形式(v), JsonStyle::compact(sorted)).value_or("null");
}

Var 整数(const Var& v) {
    if (v.is_real() && std::isfinite(v.f())) return static_cast<int64_t>(std::trunc(v.f()));
    return v;
}

Var 数字键(const Var& k) {
    if (k.is_text()) {
        const std::string s = k.s();
        char* end = nullptr;
        long long n = std::strtoll(s.c_str(), &end, 10);
        if (!s.empty() && end && *end == '\0') return static_cast<int64_t>(n);
    }
    return 整数(k);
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

std::string 检查类型(const Var& v, bool dict, const char* key) {
    if (dict ? v.is_dict() : v.is_array()) return "";
    return std::string(key) + (dict ? " is not a record" : " is not a list");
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

std::string 检查物品(const Var& rec, int depth) {
    if (depth > 最大物品深度) return "items nest too deep";
    if (!rec.is_dict()) return "an item is not a record";
    Var code = rec.get("编号", {});
    if (!code.is_number() || !Item->有物品(code.ii())) return "unknown item " + code.str();
    for (const char* k : {"储存内容", "插件"}) {
        Var list = rec.get(k, {});
        if (list.is_null()) continue;
        if (!list.is_array() || list.size() > 500) return std::string("item ") + k + " is not a list";
        for (const Var& e : list.arr())
            if (!e.is_null())
                if (std::string err = 检查物品(e, depth + 1); !err.empty()) return err;
    }
    return "";
}

std::string 检查物品列表(const Var& list) {
    if (list.is_null()) return "";
    if (!list.is_array() || list.size() > 最大背包) return "an item list is not a list";
    for (const Var& e : list.arr())
        if (!e.is_null())
            if (std::string err = 检查物品(e); !err.empty()) return err;
    return "";
}

检查结果 检查存档文本(const std::string& 文本) {
    检查结果 r;
    if (文本.size() > 最大文件字节) {
        r.错误 = "the file is too large";
        return r;
    }
    eng::JsonParse p = eng::parse_json(文本, eng::JsonNumbers::Real, 最大嵌套);
    if (!p.ok) {
        r.错误 = "not JSON: " + p.error;
        return r;
    }
    if (!p.value.is_dict()) {
        r.错误 = "not a save";
        return r;
    }
    for (const std::string& key : 成员顺序()) {
        const 登记成员& m = 登记表()->成员.at(key);
        if (!p.value.has(key)) {
            if (m.位置.可缺) continue;
            r.错误 = "member " + key + " is missing";
            return r;
        }
        if (std::string e = m.函数.检查(p.value.get(key)); !e.empty()) {
            r.错误 = e;
            return r;
        }
    }
    for (const auto& [name, check] : 登记表()->整体检查项) {
        if (!check) continue;
        if (std::string e = check(p.value); !e.empty()) {
            r.错误 = e;
            return r;
        }
    }
    r.ok = true;
    r.数据 = p.value;
    return r;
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
        r.错误 = "cannot read " + path;
        return r;
    }
    if (size > 最大文件字节 * (加密 ? 2 : 1)) {
        r.错误 = "the file is too large";
        return r;
    }
    auto text = eng::Files::read_text(path);
    if (!text) {
        r.错误 = "cannot read " + path;
        return r;
    }
    if (加密) {
        auto plain = eng::base64_decode(*text);
        if (!plain) {
            r.错误 = "not an exported save";
            return r;
        }
        return 检查存档文本(*plain);
    }
    return 检查存档文本(*text);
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
