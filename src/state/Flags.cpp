#include "state/Flags.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "state/TableFile.h"

namespace 全局开关规则 {
namespace {

// The defaults as [key, value] pairs in table order; read once.
const eng::Array& 默认表() {
    static const eng::Array table = [] {
        eng::Array rows;
        auto file = 表格文件::读入("flags.json");
        if (!file) return rows;
        auto list = file->get("开关").arr();
        eng::Dict seen;
        for (size_t i = 0; i < list.size(); ++i) {
            auto row = list[i].arr();
            auto key = row.get(0, eng::Var()).s();
            if (row.size() != 2 || key.empty()) {
                spdlog::error("tables/flags.json: 开关[{}] is not a [key, default] pair", i);
                continue;
            }
            if (seen.has(key)) {
                spdlog::error("tables/flags.json: 开关[{}] repeats the key {}", i, key);
                continue;
            }
            seen[key] = true;
            rows.push_back(row);
        }
        return rows;
    }();
    return table;
}

int64_t 整数(const eng::Dict& d, const char* k) { return d.get(k, 0).i(); }

int64_t 抽整(eng::RandomGen& g, double lo, double hi) {
    return static_cast<int64_t>(std::trunc(g.range_f(lo, hi)));
}

}  // namespace

eng::Dict 新建(eng::RandomGen& 生成器) {
    eng::Dict d;
    for (const auto& row : 默认表()) {
        auto pair = row.arr();
        d[pair[0]] = pair[1].duplicate(true);  // a fresh [] per record
    }
    d["索菲亚_本期刮刮卡数字"] = 抽整(生成器, 15, 84);
    return d;
}

void 读入存档(eng::Dict& 开关, const eng::Dict& 存档) {
    for (const auto& [k, v] : 存档) {
        if (k.s() == "成就") {
            auto list = 开关["成就"].arr();
            if (!开关["成就"].is_array()) 开关["成就"] = list;
            for (const auto& id : v.arr()) {
                eng::Var whole = id.i();
                if (!list.has(whole)) list.push_back(whole);
            }
        } else {
            开关[k] = v;
        }
    }
}

std::string 繁荣度键(const std::string& 据点名称) { return 据点名称 + "_繁荣度"; }

int 取自动存档位(eng::Dict& 开关) {
    int slot = static_cast<int>(std::clamp<int64_t>(整数(开关, "自动存档"), 1, 3));
    开关["自动存档"] = slot % 3 + 1;
    return slot;
}

void 每分钟(eng::Dict& 开关) {
    if (整数(开关, "变异类型") == 5) 开关["等级上限"] = 500;
}

void 每小时(eng::Dict& 开关) {
    auto hours = 整数(开关, "拉斯维加斯_凯撒宫住宿时间");
    if (hours > 0) 开关["拉斯维加斯_凯撒宫住宿时间"] = hours - 1;
}

void 每日(eng::Dict& 开关, int 日, int64_t 等级总和, eng::RandomGen& 生成器) {
    auto level = 整数(开关, "变异度");
    switch (整数(开关, "变异类型")) {
        case 1: level = std::min<int64_t>(level + 1, 300); break;
        case 2: level = std::min<int64_t>(level + 2, 300); break;
        case 3: level = std::min<int64_t>(等级总和 / 2, 300); break;
        case 5: level = std::min<int64_t>(level + 1, 900); break;
        default: break;  // 0 never changes, 4 stays where the new game put it
    }
    开关["变异度"] = level;
    开关["盐湖城_节日随机"] = false;
    开关["盐湖城_上次节日时间"] = 整数(开关, "盐湖城_上次节日时间") + 1;
    开关["随机城市事件倒计时"] = 整数(开关, "随机城市事件倒计时") + 1;
    开关["拉斯维加斯_自动售货机冷却"] = std::clamp<int64_t>(整数(开关, "拉斯维加斯_自动售货机冷却") - 1, 0, 99);
    if (日 % 6 == 0 && 日 >= 6 && 日 <= 30) {
        开关["索菲亚_本期刮刮卡数字"] = 抽整(生成器, 15, 84);
        开关["拉斯维加斯_装备轮盘赌种子"] = 抽整(生成器, -999999, 999999);
    }
}

void 每月(eng::Dict& 开关) {
    auto saved = 整数(开关, "旧金山商会存款");
    开关["旧金山商会存款"] = saved + static_cast<int64_t>(std::floor(static_cast<double>(saved) * 0.005));
}

}  // namespace 全局开关规则
