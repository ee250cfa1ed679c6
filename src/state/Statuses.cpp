#include "state/Statuses.h"

#include <spdlog/spdlog.h>

#include "items/AttributeCodes.h"
#include "state/TableFile.h"

namespace 状态编号 {
const std::vector<std::pair<std::string_view, int>>& 全部() {
    static const std::vector<std::pair<std::string_view, int>> all = {
        {"惊恐", 惊恐}, {"压力", 压力}, {"疲劳", 疲劳}, {"恶心", 恶心}, {"流血", 流血},
        {"缴械", 缴械}, {"战斗狂暴", 战斗狂暴}, {"枪阵", 枪阵}, {"压制", 压制}, {"晕眩", 晕眩},
        {"举盾", 举盾}, {"坚决之心", 坚决之心}, {"不稳", 不稳}, {"蹒跚", 蹒跚}, {"火力压制", 火力压制},
        {"醉拳", 醉拳}, {"占卜_幸运", 占卜_幸运}, {"占卜_不幸", 占卜_不幸}, {"破甲", 破甲},
        {"蓄力一击", 蓄力一击}, {"疯狂", 疯狂}, {"被激励", 被激励}, {"中毒", 中毒}, {"休息", 休息},
        {"饱餐", 饱餐}, {"束缚", 束缚}, {"麻痹", 麻痹}, {"反击之舞", 反击之舞},
        {"雇佣_卡洛斯", 雇佣_卡洛斯}, {"雇佣_布尔基奇", 雇佣_布尔基奇}, {"雇佣_西奥多", 雇佣_西奥多},
        {"酒后狂歌", 酒后狂歌}, {"鲜血狂怒", 鲜血狂怒},
    };
    return all;
}
}  // namespace 状态编号

namespace {

bool 读属性(const eng::Var& src, std::vector<状态行::属性量>& attrs, std::vector<std::pair<int, int>>& skills,
           const std::string& where) {
    bool ok = true;
    for (const auto& [k, v] : src.dict()) {
        if (k.s() == "技能") {
            for (const auto& [id, lv] : v.dict()) {
                auto key = id.is_text() ? id.s() : std::to_string(id.i());
                if (key.empty() || key.size() > 6 || key.find_first_not_of("0123456789") != std::string::npos) {
                    spdlog::error("{}.技能: \"{}\" is not a skill id", where, key);
                    ok = false;
                    continue;
                }
                skills.emplace_back(std::stoi(key), lv.ii());
            }
            continue;
        }
        const int code = k.is_text() ? 属性编号(k.text_ref()) : -1;
        if (code < 0) {
            spdlog::error("{}.{}: not an attribute", where, k.str());
            ok = false;
        } else if (!v.is_number()) {
            spdlog::error("{}.{}: not a number", where, k.str());
            ok = false;
        } else {
            attrs.push_back({code, v.f()});
        }
    }
    return ok;
}

eng::Dict 记录(const std::vector<状态行::属性量>& attrs, const std::vector<std::pair<int, int>>& skills) {
    eng::Dict d;
    for (const auto& a : attrs) d[std::string(属性名称(a.代码))] = a.数值;
    if (!skills.empty()) {
        eng::Dict s;
        for (const auto& [id, lv] : skills) s[id] = lv;
        d["技能"] = s;
    }
    return d;
}

}  // namespace

eng::Dict 状态行::属性记录(bool 战斗) const { return 战斗 ? 记录(战斗属性, 战斗技能) : 记录(属性, 技能); }

const 状态表& 状态表::取() {
    static const 状态表 table = [] {
        状态表 t;
        t.读入(表格文件::读文本("statuses.json"), "tables/statuses.json");
        return t;
    }();
    return table;
}

const 状态行* 状态表::行(int 编号) const {
    auto it = 行们_.find(编号);
    if (it == 行们_.end()) {
        spdlog::warn("status {}: no such status", 编号);
        return nullptr;
    }
    return &it->second;
}

bool 状态表::读入(const std::string& 文本, const std::string& 文件名) {
    行们_.clear();
    auto file = 表格文件::解析非空(文本, 文件名);
    if (!file) return false;
    return 表格文件::逐行(
        *file, "状态", 文件名,
        {"编号", "名称", "介绍", "图像", "类型", "时间", "可叠加上限", "属性叠加", "可叠加时间", "战斗转换",
         "战斗结束移除", "战斗中隐藏", "属性", "战斗属性"},
        [&](const eng::Dict& r, size_t, const std::string& where) {
            状态行 row;
            row.编号 = r.get("编号", -1).ii();
            row.名称 = r.get("名称", "").s();
            row.介绍 = r.get("介绍", "").s();
            if (row.介绍 == "null") row.介绍.clear();
            row.图像 = r.get("图像", 0).ii();
            row.类型 = r.get("类型", 1).ii();
            row.时间 = r.get("时间", 0).ii();
            if (r.has("可叠加上限")) row.可叠加上限 = r.get("可叠加上限", 1).ii();
            if (r.has("可叠加时间")) row.可叠加时间 = r.get("可叠加时间", 0).ii();
            row.属性叠加 = r.get("属性叠加", false).b();
            row.战斗转换 = r.get("战斗转换", false).b();
            row.战斗结束移除 = r.get("战斗结束移除", false).b();
            row.战斗中隐藏 = r.get("战斗中隐藏", false).b();
            bool attrs_ok = 读属性(r.get("属性", eng::Dict()), row.属性, row.技能, where + ".属性");
            attrs_ok &= 读属性(r.get("战斗属性", eng::Dict()), row.战斗属性, row.战斗技能, where + ".战斗属性");
            if (row.编号 < 0 || row.名称.empty()) {
                spdlog::error("{}: a row needs 编号 and 名称", where);
                return false;
            }
            if (行们_.count(row.编号)) {
                spdlog::error("{}: status {} appears twice", where, row.编号);
                return false;
            }
            行们_.emplace(row.编号, std::move(row));
            return attrs_ok;
        });
}
