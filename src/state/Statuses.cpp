/*
 * Loads the status rows and answers lookups by id. The constructor reads each row, turns attribute
 * names into codes through 读属性 and stores the row under its id; 属性记录 makes the reverse trip from
 * codes to names. Faults gather in 错误_ during the load and are logged together at its end. Skill
 * ids are checked against ClassBattleSkill while loading, so the skill table has to be ready
 * before this one is built.
 */
#include "state/Statuses.h"

#include <spdlog/spdlog.h>

#include "items/AttributeCodes.h"
#include "skills/BattleSkillTables.h"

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

// An attribute record {record key: amount, 技能: {skill id: levels}} into codes.
void 读属性(const eng::Var& src, const std::string& where, eng::TableReader& row, std::vector<状态行::属性量>& attrs,
           std::vector<std::pair<int, int>>& skills) {
    for (const auto& [k, v] : src.dict()) {
        const std::string key = k.str();
        const std::string at = where + "." + key;
        if (key == "技能") {
            for (const auto& [id, lv] : v.dict()) {
                const std::string sid = id.str();
                // At most six digits and nothing else, so std::stoi in the branches below can
                // neither throw nor overflow. The order of the branches matters for that reason.
                if (sid.empty() || sid.size() > 6 || sid.find_first_not_of("0123456789") != std::string::npos ||
                    !lv.is_int())
                    row.error(at + "." + sid, "needs a skill id and a whole level");
                else if (!ClassBattleSkill->技能(std::stoi(sid)))
                    row.error(at + "." + sid, "names no skill");
                else
                    skills.emplace_back(std::stoi(sid), lv.ii());
            }
            // 技能 is a nested record, not an attribute, and must not reach the name lookup below.
            continue;
        }
        const int code = 属性编号(key);
        if (code < 0) row.error(at, "names no attribute");
        else if (!v.is_number()) row.error(at, "is not a number");
        else attrs.push_back({code, v.f()});
    }
}

eng::Dict 记录(const std::vector<状态行::属性量>& attrs, const std::vector<std::pair<int, int>>& skills) {
    eng::Dict d;
    for (const auto& a : attrs) d[std::string(属性名称(a.代码))] = a.数值;
    // The key 技能 is left out when there are no skills, so a screen listing the record gets no
    // empty entry.
    if (!skills.empty()) {
        eng::Dict s;
        for (const auto& [id, lv] : skills) s[id] = lv;
        d["技能"] = s;
    }
    return d;
}

}  // namespace

eng::Dict 状态行::属性记录(bool 战斗) const { return 战斗 ? 记录(战斗属性, 战斗技能) : 记录(属性, 技能); }

eng::Service<状态表>& 状态表::服务() {
    // Made on first use, so it does not depend on the order in which other files' statics are set
    // up.
    static eng::Service<状态表> s;
    return s;
}

// The pointer leads into this table's map and stays good only as long as the table does; do not
// keep it past a replacement of the service.
const 状态行* 状态表::行(int 编号) const {
    auto it = 行们_.find(编号);
    return it == 行们_.end() ? nullptr : &it->second;
}

状态表::状态表(const eng::TableSet& 表格) {
    const std::string file = eng::TableSet::path("statuses.json");
    eng::TableReader top(eng::parse_table(表格, "statuses.json", 错误_), file, "", 错误_);
    eng::IdSet ids;
    top.each("状态", true, [&](eng::TableReader& r, size_t) {
        状态行 row;
        // A missing id reads as -1, which the test at the end of the row rejects; 0 would pass.
        row.编号 = r.req_int("编号", -1);
        row.名称 = r.req_text("名称");
        row.介绍 = r.opt_text("介绍").value_or("");
        if (row.介绍 == "null") row.介绍.clear();
        row.图像 = r.opt_int("图像").value_or(0);
        row.类型 = r.opt_int("类型").value_or(1);
        row.时间 = r.opt_int("时间").value_or(0);
        // Kept optional, since an absent limit differs from a limit of 0: 属性倍数 multiplies by the
        // stacks only when a limit is present.
        row.可叠加上限 = r.opt_int("可叠加上限");
        row.可叠加时间 = r.opt_int("可叠加时间");
        row.属性叠加 = r.opt_bool("属性叠加").value_or(false);
        row.战斗转换 = r.opt_bool("战斗转换").value_or(false);
        row.战斗结束移除 = r.opt_bool("战斗结束移除").value_or(false);
        row.战斗中隐藏 = r.opt_bool("战斗中隐藏").value_or(false);
        for (const char* key : {"属性", "战斗属性"}) {
            // Either record may be absent without an error; one that is present must be a record.
            auto attrs = r.raw(key, false);
            if (!attrs) continue;
            if (!attrs->is_dict()) r.error(r.at(key), "is not a record");
            else if (std::string(key) == "属性") 读属性(*attrs, r.at(key), r, row.属性, row.技能);
            else 读属性(*attrs, r.at(key), r, row.战斗属性, row.战斗技能);
        }
        r.finish();
        // Only a row with an id and a name goes on to the duplicate test. Passing 编号 as key while
        // moving the row is fine, as a moved-from int keeps its value.
        if (row.编号 < 0 || row.名称.empty()) r.error(r.path(), "needs 编号 and 名称");
        else if (ids.add(row.编号, r)) 行们_.emplace(row.编号, std::move(row));
    });
    top.finish();
    for (const auto& e : 错误_) spdlog::error("{}", e);
}
