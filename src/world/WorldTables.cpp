#include "world/WorldTables.h"

#include <spdlog/spdlog.h>

#include "items/ItemCatalogue.h"
#include "state/Strongholds.h"
#include "state/TableFile.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {
struct 读者 {
    世界表& t;
    std::string 文件;
    void 错(const std::string& where, const std::string& what) {
        t.错误.push_back(where + ": " + what);
        spdlog::error("{}: {}", where, what);
    }
    int 物品(const Var& name, const std::string& where) {
        const int c = name.is_text() ? Item->物品编号(name.text_ref()) : -1;
        if (c < 0) 错(where, "unknown item " + name.str());
        return c;
    }
    // Unknown keys are logged by the table reader; they refuse the table.
    void 检查(const Dict& d, std::initializer_list<std::string_view> known, const std::string& where) {
        if (!表格文件::检查键(d, known, where)) t.错误.push_back(where + ": unknown key");
    }
    bool 区间(const Var& v) { return v.is_array() && v.size() == 2 && v.get(0, {}).is_number() && v.get(1, {}).is_number(); }
    // One item row {内容 name or null, 概率, 质量 [lo, hi]}; 概率 may be a range when 允许区间.
    Var 物品行(const Var& row, const std::string& where, bool 允许区间 = false) {
        if (!row.is_dict()) {
            错(where, "not a row");
            return {};
        }
        检查(row.dict(), {"内容", "概率", "质量", "附加内容"}, where);
        Dict out;
        const Var content = row.get("内容", {});
        out["内容"] = content.is_null() ? Var() : Var(物品(content, where + ".内容"));
        const Var w = row.get("概率", {});
        if (!(w.is_number() || (允许区间 && 区间(w)))) 错(where + ".概率", "not a weight");
        out["概率"] = w;
        const Var q = row.get("质量", Array{0, 0});
        if (!区间(q)) 错(where + ".质量", "not [lo, hi]");
        out["质量"] = q;
        if (row.has("附加内容")) out["附加内容"] = row.get("附加内容", Dict{});
        return out;
    }
    Array 物品行列(const Var& rows, const std::string& where, bool 允许区间 = false) {
        Array out;
        if (!rows.is_array() || rows.size() == 0) {
            错(where, "not a list of rows");
            return out;
        }
        for (size_t i = 0; i < rows.size(); ++i)
            out.push_back(物品行(rows.get(static_cast<int64_t>(i), {}), where + "[" + std::to_string(i) + "]", 允许区间));
        return out;
    }
    std::optional<Var> 文件内容(const std::string& text, const std::string& name) {
        文件 = "tables/" + name;
        auto v = 表格文件::解析非空(text, 文件);
        if (!v || !v->is_dict()) {
            错(文件, "missing or not a record");
            return std::nullopt;
        }
        return v;
    }
};

int 资源代码值(const std::string& name) {
    for (const auto& [n, c] : 资源代码::全部())
        if (n == name) return c;
    return -1;
}
}  // namespace

void 世界表::读入(const std::string& 掉落, const std::string& 搜刮, const std::string& 产物, const std::string& 研究) {
    读者 r{*this, ""};
    if (auto f = r.文件内容(掉落, "loot.json")) {
        r.检查(f->dict(), {"道具列表", "物资列表", "房间数据"}, r.文件);
        道具列表[道具列表代码::普通小镇1] =
            r.物品行列(f->get("道具列表", {}).get("普通小镇1", {}), r.文件 + ": 道具列表.普通小镇1");
        Array mats;
        const Var rows = f->get("物资列表", {}).get("普通小镇1", {});
        for (size_t i = 0; i < rows.size(); ++i) {
            const std::string where = r.文件 + ": 物资列表.普通小镇1[" + std::to_string(i) + "]";
            const Var row = rows.get(static_cast<int64_t>(i), {});
            const int code = 资源代码值(row.get("内容", "").str());
            if (code < 0) r.错(where, "unknown resource " + row.get("内容", "").str());
            mats.push_back(Dict{{"内容", code}, {"概率", row.get("概率", 0)}, {"数量", row.get("数量", Array{1, 1})}});
        }
        物资列表[物资列表代码::普通小镇1] = mats;
        房间数据 = f->get("房间数据", Dict{}).dict();
        if (房间数据.get("实验室", Dict{}).size() != 16) r.错(r.文件 + ": 房间数据.实验室", "not the 16 room kinds");
    }
    if (auto f = r.文件内容(搜刮, "scavenging.json")) {
        r.检查(f->dict(), {"垃圾表", "湖中生物", "旧资源表"}, r.文件);
        垃圾表 = r.物品行列(f->get("垃圾表", {}), r.文件 + ": 垃圾表");
        const Var lake = f->get("湖中生物", {});
        for (size_t i = 0; i < lake.size(); ++i)
            湖中生物.push_back(r.物品(lake.get(static_cast<int64_t>(i), {}), r.文件 + ": 湖中生物[" + std::to_string(i) + "]"));
        if (湖中生物.size() != 5) r.错(r.文件 + ": 湖中生物", "not the five lake creatures");
        for (const auto& [k, rows] : f->get("旧资源表", Dict{}).dict())
            旧资源表[k] = r.物品行列(rows, r.文件 + ": 旧资源表." + k.str(), true);
    }
    if (auto f = r.文件内容(产物, "map_products.json")) {
        r.检查(f->dict(), {"类别"}, r.文件);
        for (const auto& [k, rows] : f->get("类别", Dict{}).dict())
            产物类别[k] = r.物品行列(rows, r.文件 + ": 类别." + k.str());
        if (产物类别.size() != 18) r.错(r.文件 + ": 类别", "not the 18 categories");
    }
    if (auto f = r.文件内容(研究, "research.json")) {
        r.检查(f->dict(), {"科技", "科技特性"}, r.文件);
        const bool rows_ok = 表格文件::逐行(*f, "科技", r.文件, {"编号", "名称", "点数", "前置科技", "介绍"},
                       [&](const Dict& row, size_t, const std::string& where) {
                           科技行 t;
                           t.编号 = row.get("编号", -1).ii(-1);
                           t.名称 = row.get("名称", "").str();
                           t.介绍 = row.get("介绍", "").str();
                           t.点数 = row.get("点数", 0).ii();
                           for (const Var& p : row.get("前置科技", Array{}).arr()) t.前置科技.push_back(p.ii());
                           if (t.编号 < 0 || t.名称.empty() || t.点数 <= 0 || t.介绍.empty()) {
                               r.错(where, "needs 编号, 名称, 点数 and 介绍");
                               return false;
                           }
                           科技.push_back(std::move(t));
                           return true;
                       });
        if (!rows_ok) r.错(r.文件 + ": 科技", "refused rows");
        for (const 科技行& t : 科技)
            for (int p : t.前置科技) {
                bool found = false;
                for (const 科技行& o : 科技) found = found || o.编号 == p;
                if (!found) r.错(r.文件 + ": 科技 " + std::to_string(t.编号), "unknown prerequisite " + std::to_string(p));
            }
        for (const auto& [k, v] : f->get("科技特性", Dict{}).dict()) 科技特性.push_back({k.str(), v.ii()});
    }
}

const 世界表& 世界表::取() {
    static const 世界表 t = [] {
        世界表 w;
        w.读入(表格文件::读文本("loot.json"), 表格文件::读文本("scavenging.json"), 表格文件::读文本("map_products.json"),
               表格文件::读文本("research.json"));
        return w;
    }();
    return t;
}
