/*
 * Loads the faction and achievement tables and keeps the player's changing relations beside them.
 * 阵营表 parses both files in its constructor, and CampDataService refers to its maps without copying
 * them, so the tables must be built before the service and outlive it. What changes in play sits
 * in the dict 阵营, created from the starting values and keyed by the id as text, while the rows are
 * found by the number. Changes are announced through Hub, and the save member at the end reads and
 * refills the same dict.
 */
#include "state/CampData.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "state/HubInterface.h"
#include "state/SaveFormat.h"
#include "heroes/HeroTables.h"

namespace 阵营编号 {
const std::vector<std::pair<std::string_view, int>>& 全部() {
    // Written by hand beside the enumeration in the header, so a new faction id needs its pair
    // here too.
    static const std::vector<std::pair<std::string_view, int>> all = {
        {"林间小屋", 林间小屋}, {"加州共和国", 加州共和国}, {"鬣狗帮", 鬣狗帮}, {"雄鹰团", 雄鹰团},
        {"大湾区商会", 大湾区商会}, {"索菲亚", 索菲亚}, {"鲨鱼帮", 鲨鱼帮}, {"盐湖城", 盐湖城},
        {"失控机器人", 失控机器人}, {"变异植物", 变异植物}, {"高纬度生物", 高纬度生物}, {"邪教徒", 邪教徒},
        {"野生动物", 野生动物}, {"荒野掠夺者", 荒野掠夺者}, {"丧尸", 丧尸},
    };
    return all;
}
}  // namespace 阵营编号

namespace 成就编号 {
const std::vector<std::pair<std::string_view, int>>& 全部() {
    static const std::vector<std::pair<std::string_view, int>> all = {
        {"旅人", 旅人}, {"探险者", 探险者}, {"探索精神的化身", 探索精神的化身}, {"丧尸清理者", 丧尸清理者},
        {"丧尸屠夫", 丧尸屠夫}, {"不死人的死神", 不死人的死神}, {"铁匠入门", 铁匠入门},
        {"神兵利器出我手", 神兵利器出我手}, {"捡垃圾", 捡垃圾}, {"末日拾荒者", 末日拾荒者},
        {"野外应有尽有", 野外应有尽有}, {"赌怪", 赌怪}, {"赌魔", 赌魔}, {"小批发商", 小批发商},
        {"大供应商", 大供应商}, {"出售地球", 出售地球}, {"谁抢我", 谁抢我}, {"谁抢谁", 谁抢谁},
        {"我抢谁", 我抢谁}, {"一个商人", 一个商人}, {"我们见过面了", 我们见过面了},
        {"去你妈的怎么又是你", 去你妈的怎么又是你}, {"一个据点", 一个据点}, {"又一个据点", 又一个据点},
        {"据点收藏家", 据点收藏家}, {"今天人类学会了制造工具", 今天人类学会了制造工具}, {"美国鲁班", 美国鲁班},
        {"手工雕刻CPU", 手工雕刻CPU}, {"士别三日", 士别三日}, {"技多不压身", 技多不压身},
        {"万能人类", 万能人类}, {"出去赌场要关门了", 出去赌场要关门了}, {"你必须去", 你必须去}, {"犟种", 犟种},
    };
    return all;
}
}  // namespace 成就编号

eng::Service<阵营表>& 阵营表::服务() {
    // A function-local static exists from the first call on, whatever order the source files
    // initialise their globals in.
    static eng::Service<阵营表> s;
    return s;
}

阵营表::阵营表(const eng::TableSet& 表格) {
    读入阵营(表格);
    读入成就(表格);
    // Errors of both tables are gathered first and logged together; they also stay readable
    // through 加载错误.
    for (const auto& e : 错误_) spdlog::error("{}", e);
}

void 阵营表::读入阵营(const eng::TableSet& 表格) {
    const std::string file = eng::TableSet::path("factions.json");
    eng::TableReader top(eng::parse_table(表格, "factions.json", 错误_), file, "", 错误_);
    eng::IdSet ids;
    top.each("阵营", true, [&](eng::TableReader& r, size_t) {
        阵营行 row;
        // The fallback -1 makes a row without an id fail the check at its end.
        row.编号 = r.req_int("编号", -1);
        row.名称 = r.req_text("名称");
        row.介绍 = r.opt_text("介绍").value_or("");
        row.非阵营 = r.opt_bool("非阵营").value_or(false);
        // Kept optional, so a row that says nothing differs from one that says false.
        row.可视 = r.opt_bool("可视");
        // A starting relation of 150 becomes 100, so the state begins inside the range that later
        // changes keep.
        row.初始关系 = std::clamp(r.opt_int("初始关系").value_or(0), -100, 100);
        row.标志 = r.opt_int("标志").value_or(0);
        // Without the key 单位 stays unset, which is distinct from an empty list here; 取单位列表 returns
        // an empty array for both.
        if (r.raw("单位", false)) {
            std::vector<阵营单位> units;
            r.each("单位", false, [&](eng::TableReader& u, size_t) {
                阵营单位 unit{u.req_int("编号"), u.req_int("花费"), u.req_int("概率")};
                u.finish();
                // Reads the hero templates, so ClassHero must be filled before this table is
                // built.
                if (unit.编号 < 0 || static_cast<size_t>(unit.编号) >= ClassHero->英雄数据.size())
                    u.error(u.at("编号"), fmt::format("names no hero template {}", unit.编号));
                units.push_back(unit);
            });
            row.单位 = std::move(units);
        }
        r.finish();
        // A row lacking its id or name is reported and left out, and so is one whose id ids.add
        // refuses.
        if (row.编号 < 0 || row.名称.empty()) r.error(r.path(), "needs 编号 and 名称");
        else if (ids.add(row.编号, r)) 阵营.emplace(row.编号, std::move(row));
    });
    top.finish();
}

void 阵营表::读入成就(const eng::TableSet& 表格) {
    const std::string file = eng::TableSet::path("achievements.json");
    eng::TableReader top(eng::parse_table(表格, "achievements.json", 错误_), file, "", 错误_);
    eng::IdSet ids;
    top.each("成就", true, [&](eng::TableReader& r, size_t) {
        // The values follow the member order of 成就行, so reordering that struct means reordering
        // these. The tier is forced into 0..2: a 5 becomes 2.
        成就行 row{r.req_int("编号", -1), r.opt_text("成员").value_or(""), r.req_text("名称"),
                   r.opt_text("介绍").value_or(""), std::clamp(r.opt_int("等级").value_or(0), 0, 2)};
        r.finish();
        if (row.编号 < 0 || row.名称.empty()) r.error(r.path(), "needs 编号 and 名称");
        else if (ids.add(row.编号, r)) 成就.emplace(row.编号, std::move(row));
    });
    top.finish();
}

// The two references are bound before 重建阵营关系 runs, which needs the rows for the starting
// relations.
CampDataService::CampDataService() : 阵营数据(阵营表::取().阵营), 成就(阵营表::取().成就) { 重建阵营关系(); }

void CampDataService::重建阵营关系() {
    阵营 = eng::Dict();
    for (const auto& [id, row] : 阵营数据) {
        阵营[std::to_string(id)] = eng::Dict{{"关系", row.初始关系}, {"临时关系", 0}, {"发现", false},
                                            {"情报进度", 0}, {"传记情报", eng::Array()}};
    }
}

const 阵营行* CampDataService::取阵营(int 编号) const {
    auto it = 阵营数据.find(编号);
    return it == 阵营数据.end() ? nullptr : &it->second;
}

const 成就行* CampDataService::取成就(int 编号) const {
    auto it = 成就.find(编号);
    return it == 成就.end() ? nullptr : &it->second;
}

void CampDataService::变更阵营关系(int 阵营编号, int 关系, bool 永久性) {
    const auto* row = 取阵营(阵营编号);
    auto key = std::to_string(阵营编号);
    // Both are needed: the row supplies the name for the toast, the dict entry takes the change.
    if (!row || !阵营.has(key)) {
        spdlog::warn("faction {}: no such faction; relation unchanged", 阵营编号);
        return;
    }
    // A change of 0 shows no toast. Otherwise the direction is put in words and the amount shown
    // without its sign: -5 reads 下降 and 5.
    if (关系 != 0) {
        auto dir = 关系 > 0 ? "上升" : "下降";
        auto text = fmt::format("我们和【{}】的关系{}{}了{}点。", row->名称, 永久性 ? "" : "临时性的", dir,
                                关系 > 0 ? 关系 : -关系);
        Hub->新增提示(text);
    }
    auto state = 阵营[key];
    const char* field = 永久性 ? "关系" : "临时关系";
    // Each field is clamped by itself: 98 raised by 5 is stored as 100, though the toast said 5.
    // state is a handle on the entry, so the write lands in 阵营.
    state[field] = std::clamp<int64_t>(state.get(field, 0).i() + 关系, -100, 100);
}

void CampDataService::发现阵营(int 阵营编号) {
    const auto* row = 取阵营(阵营编号);
    auto key = std::to_string(阵营编号);
    if (!row || !阵营.has(key)) {
        spdlog::warn("faction {}: no such faction to discover", 阵营编号);
        return;
    }
    auto state = 阵营[key];
    if (state.get("发现", false).truthy()) return;
    state["发现"] = true;
    Hub->新增提示("发现了新的阵营:【" + row->名称 + "】。");
}

int CampDataService::取阵营好感度(int 编号) const {
    auto state = 阵营.get(std::to_string(编号), eng::Var());
    if (!state.is_dict()) return 0;
    // The parts are clamped again after adding, as each may reach the limit alone: 80 permanent
    // and 40 temporary give 100.
    auto sum = state.get("关系", 0).f() + state.get("临时关系", 0).f();
    return static_cast<int>(std::clamp(sum, -100.0, 100.0));
}

int CampDataService::取永久关系(int 编号) const {
    auto state = 阵营.get(std::to_string(编号), eng::Var());
    // Leaves the temporary part out. An unknown id reads as 0 through the defaults.
    return static_cast<int>(std::clamp<int64_t>(state.get("关系", 0).i(), -100, 100));
}

bool CampDataService::已发现(int 编号) const {
    return 阵营.get(std::to_string(编号), eng::Var()).get("发现", false).truthy();
}

eng::Array CampDataService::取单位列表(int 编号) const {
    eng::Array out;
    const auto* row = 取阵营(编号);
    if (!row || !row->单位) return out;
    // Builds new dicts from the rows, so marks a caller sets on them do not reach the table.
    for (const auto& u : *row->单位) out.push_back(eng::Dict{{"编号", u.编号}, {"花费", u.花费}, {"概率", u.概率}});
    return out;
}

std::string CampDataService::关系文本(int v) {
    // The tests run upwards and the first match wins, so their order matters. Below zero the limit
    // belongs to the milder band, as -75 is 仇恨 and -25 is 普通; above zero it belongs to the lower
    // one, as 25 is 普通 and 26 is 友好.
    if (v < -75) return "血海深仇";
    if (v < -55) return "仇恨";
    if (v < -25) return "不快";
    if (v <= 25) return "普通";
    if (v <= 50) return "友好";
    if (v <= 75) return "融洽";
    return "亲密无间";
}

void CampDataService::注册存档成员() {
    using eng::Var;
    using namespace 存档格式;
    // Each faction of the table by its id: its standing, found or not, its intelligence.
    const 形状表 relation = 形::整数(-100, 100), number = 形::数(-最大精确整数, 最大精确整数);
    存档格式::注册成员("阵营数据", {[] { return 美化文本(CampData->阵营); }, nullptr,
                                   [](const Var& v) {
                                       // Entries are set one at a time, so a faction the save does
                                       // not mention keeps the state it already has.
                                       for (const auto& [k, e] : v.dict()) CampData->阵营.set(k.str(), e);
                                   },
                                   形::表([](const Var& k) {
                                              // A key must read as a number and name a faction in
                                              // the table; the first test also guards the
                                              // dereference in the second.
                                              auto id = 编号值(数字键(k));
                                              return id && CampData->取阵营(*id);
                                          },
                                          "a faction id",
                                          形::记录({形::要("关系", relation), 形::可("临时关系", relation), 形::可("发现", 形::布尔()),
                                                    形::可("情报进度", number), 形::可("传记情报", 形::列表())}))},
                     {24, false, 190});
}
