// Loading of the skill service's four table files: load every file, then
// resolve the references between them, then check. Each error names the file
// and the JSON path; rows that fail stay out of the tables.
#include <climits>
#include <set>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "engine/Files.h"
#include "engine/Json.h"
#include "skills/BattleSkillTables.h"
#include "engine/TableReader.h"

namespace skills {

using eng::Array;
using eng::Dict;
using eng::TableReader;
using eng::Var;

// Fills the private tables of one BattleSkillTables, as its friend, and is used for a single run.
// Problems are collected as messages rather than thrown, so one load reports as many of them as it
// can. The path lists and the file name gathered while reading the tree exist only so that resolve
// can say where a bad reference stands.
class TableLoader {
public:
    TableLoader(BattleSkillTables& t, std::vector<std::string>& errors) : t_(t), errors_(errors) {}

    // The references wait until all four files are read, because tree pages name skills from
    // another file and a skill may require one that stands later in its own list.
    void run(const 表文件组& files) {
        Var skills = parse(files.技能), tree = parse(files.技能树), cards = parse(files.卡牌),
            actions = parse(files.行动);
        load_skills(files.技能.文件, skills);
        load_tree(files.技能树.文件, tree);
        load_cards(files.卡牌.文件, cards);
        load_actions(files.行动.文件, actions);
        resolve(files);
    }

private:
    Var parse(const 表文件& f) {
        Var v = eng::parse_table(f.文本, f.文件, errors_);
        // A file that gave no value is treated as an empty record, so the other files still load
        // and resolve still runs.
        return v.is_null() ? Var(Dict{}) : v;
    }

    // The top-level record of a file, with its list members read through `take`.
    template <class Fn>
    void each_row(TableReader& top, const std::string& key, Fn&& take) {
        // The list is required. Each row is passed on with its own path, such as 技能[3] for the
        // fourth row, which the row's reader then uses in its messages.
        auto list = top.raw(key, true);
        if (!list) return;
        if (!list->is_array()) {
            top.error(key, "is not a list");
            return;
        }
        const Array rows = list->arr();
        for (size_t i = 0; i < rows.size(); ++i) take(rows[i], fmt::format("{}[{}]", key, i));
    }

    // Records the id as well as testing it, so it must be called once per row and after the other
    // conditions for keeping that row. The first row with an id wins; later ones are reported and
    // dropped.
    bool fresh_id(std::set<int>& seen, int id, TableReader& r) {
        if (seen.insert(id).second) return true;
        r.error(r.at("编号"), fmt::format("repeats id {}", id));
        return false;
    }

    void load_skills(const std::string& file, const Var& j) {
        TableReader top(j, file, "", errors_);
        std::set<int> seen;
        each_row(top, "技能", [&](const Var& row, const std::string& path) {
            TableReader r(row, file, path, errors_);
            if (!r.ok()) return;
            技能行 s;
            // A missing id becomes -1, which the test at the end of the row refuses. The rest of
            // the row is still read first, so its other errors are reported too.
            s.编号 = r.req_int("编号", -1);
            s.键 = r.req_text("键");
            s.类型 = r.req_int("类型");
            s.行名称 = r.opt_text("名称").value_or("");
            s.行介绍 = r.opt_text("介绍").value_or("");
            s.图标 = r.req_int("图标");
            s.经验升级 = r.opt_bool("经验升级").value_or(true);
            s.经验 = r.opt_int("经验");
            s.不可选择 = r.opt_bool("不可选择").value_or(false);
            s.基础行动力消耗 = r.opt_int("基础行动力消耗").value_or(0);
            if (auto pre = r.raw("前置技能", false)) {
                if (!pre->is_dict()) r.error(r.at("前置技能"), "is not a record");
                else
                    for (const auto& [k, v] : pre->dict()) {
                        const std::string name = k.str();
                        auto key = r.at("前置技能") + "." + name;
                        char* end = nullptr;
                        long id = std::strtol(name.c_str(), &end, 10);
                        // Record keys are text, so the skill id is parsed from the key. The test
                        // on the end pointer demands that the whole key was used: "12" gives 12,
                        // while "12a" stops at the letter and is reported.
                        if (name.empty() || *end || id < 0 || id > INT_MAX) r.error(key, "needs a skill id");
                        else if (auto level = r.whole(v, key)) s.前置技能[static_cast<int>(id)] = *level;
                    }
            }
            if (auto levels = r.raw("内容", true)) {
                // An empty or malformed list is reported but does not drop the skill; 最大等级 then
                // gives 0 for it and 名称 gives empty text.
                if (!levels->is_array() || levels->size() == 0) r.error(r.at("内容"), "needs at least one level row");
                else
                    for (size_t n = 0; n < levels->size(); ++n) {
                        TableReader lr(levels->arr()[n], file, fmt::format("{}[{}]", r.at("内容"), n), errors_);
                        if (!lr.ok()) continue;
                        技能等级行 l;
                        l.名称 = lr.req_text("名称");
                        l.介绍 = lr.req_text("介绍");
                        l.强化 = lr.opt_bool("强化").value_or(false);
                        // 修正 is only checked for its shape; no field of the level row keeps it.
                        if (auto fix = lr.raw("修正", false); fix && !fix->is_dict())
                            lr.error(lr.at("修正"), "is not a record");
                        lr.finish();
                        s.内容.push_back(std::move(l));
                    }
            }
            r.finish();
            if (s.编号 >= 0 && fresh_id(seen, s.编号, r)) t_.skills_.push_back(std::move(s));
        });
        top.finish();
        // The order of rows in the file does not matter. Both 技能 and known_skill search by halves
        // and need this order, so it must be set before resolve runs.
        std::sort(t_.skills_.begin(), t_.skills_.end(), [](auto& a, auto& b) { return a.编号 < b.编号; });
        // Ids are unique and not negative here, so row i holds id i exactly when there is no gap.
        // Ids 0, 1, 3 fail at index 2 with "gap before 3". Each later row would be off as well,
        // hence one message and a stop.
        for (size_t i = 0; i < t_.skills_.size(); ++i)
            if (t_.skills_[i].编号 != static_cast<int>(i)) {
                errors_.push_back(fmt::format("{}: 技能: ids are not contiguous from 0 (gap before {})", file,
                                              t_.skills_[i].编号));
                break;
            }
    }

    void load_tree(const std::string& file, const Var& j) {
        tree_file_ = file;
        TableReader top(j, file, "", errors_);
        std::set<int> seen_groups, seen_pages;
        each_row(top, "技能父种类", [&](const Var& row, const std::string& path) {
            TableReader r(row, file, path, errors_);
            if (!r.ok()) return;
            技能父种类行 g;
            g.编号 = r.req_int("编号", -1);
            g.名称 = r.req_text("名称");
            g.子类 = r.int_list("子类", true);
            r.finish();
            // The path and the group are added together, so group_paths_[g] always belongs to
            // groups_[g]. Adding one without the other would make resolve blame the wrong row.
            if (fresh_id(seen_groups, g.编号, r)) {
                group_paths_.push_back(r.at("子类"));
                t_.groups_.push_back(std::move(g));
            }
        });
        each_row(top, "技能种类", [&](const Var& row, const std::string& path) {
            TableReader r(row, file, path, errors_);
            if (!r.ok()) return;
            技能种类行 p;
            p.编号 = r.req_int("编号", -1);
            p.名称 = r.req_text("名称");
            p.介绍 = r.req_text("介绍");
            p.隐藏 = r.opt_bool("隐藏").value_or(false);
            if (auto rows = r.raw("技能树", true)) {
                // Two kinds of fault are kept apart. A wrong shape, such as an empty row or an
                // item that is no number, clears good, ends the reading and gives one message
                // below. A number that whole() refuses clears in_range, which drops only that row
                // of the tree and lets the next ones be read.
                bool good = rows->is_array();
                for (size_t i = 0; good && i < rows->size(); ++i) {
                    const Array one = rows->arr()[i].arr();
                    std::vector<int> ids;
                    good = rows->arr()[i].is_array() && !one.empty();
                    bool in_range = true;
                    for (size_t k = 0; good && in_range && k < one.size(); ++k) {
                        good = one[k].is_number();
                        if (!good) break;
                        auto id = r.whole(one[k], fmt::format("{}[{}][{}]", r.at("技能树"), i, k));
                        in_range = id.has_value();  // whole() named the fault
                        if (in_range) ids.push_back(*id);
                    }
                    if (good && in_range) p.技能树.push_back(std::move(ids));
                }
                if (!good) r.error(r.at("技能树"), "needs rows of skill ids");
            }
            r.finish();
            // As with the groups, page_paths_ and pages_ must grow in step, because resolve uses
            // one index for both.
            if (fresh_id(seen_pages, p.编号, r)) {
                page_paths_.push_back(r.at("技能树"));
                t_.pages_.push_back(std::move(p));
            }
        });
        // The ids are taken as they stand; resolve reports the bad ones later but leaves them in
        // the list.
        t_.free_ = top.int_list("空闲技能", true);
        top.finish();
    }

    void load_cards(const std::string& file, const Var& j) {
        TableReader top(j, file, "", errors_);
        std::set<int> seen_kinds, seen;
        each_row(top, "技能目标_文本", [&](const Var& row, const std::string& path) {
            TableReader r(row, file, path, errors_);
            if (!r.ok()) return;
            int kind = r.req_int("编号", -1);
            std::string text = r.req_text("文本");
            r.finish();
            // The upper bound is the last enumerator, so kinds 0 to 6 pass. A kind added after
            // 非自身友军 would be refused until this test, the one on a card's targets and the loop at
            // the end of resolve name the new last one.
            if (kind < 0 || kind > static_cast<int>(技能目标::非自身友军)) r.error(r.at("编号"), "is no target kind");
            else if (fresh_id(seen_kinds, kind, r)) t_.target_text_[kind] = text;
        });
        each_row(top, "新战斗技能", [&](const Var& row, const std::string& path) {
            TableReader r(row, file, path, errors_);
            if (!r.ok()) return;
            卡牌行 c;
            c.编号 = r.req_int("编号", -1);
            c.键 = r.req_text("键");
            c.名称 = r.req_text("名称");
            c.介绍 = r.req_text("介绍");
            int kind = r.req_int("主类型");
            if (kind < 0 || kind > static_cast<int>(新战斗技能_类型::物品)) r.error(r.at("主类型"), "is no card type");
            c.主类型 = static_cast<新战斗技能_类型>(kind);
            // A bad number is reported and left out by itself; the valid sub-types of the same
            // card are kept.
            for (int s : r.int_list("子类型", true)) {
                if (s < 0 || s > static_cast<int>(新子类型::无限距离)) r.error(r.at("子类型"), "holds no sub-type");
                else c.子类型.push_back(static_cast<新子类型>(s));
            }
            for (int t : r.int_list("技能目标", true)) {
                if (t < 0 || t > static_cast<int>(技能目标::非自身友军)) r.error(r.at("技能目标"), "holds no target kind");
                else c.目标.push_back(static_cast<技能目标>(t));
            }
            // This also catches a list whose entries were all refused above. Such a card would
            // answer false to 可用于 for every target.
            if (c.目标.empty()) r.error(r.at("技能目标"), "needs a target kind");
            c.图标 = r.req_int("图标");
            c.费用 = r.req_int("费用");
            c.距离 = r.opt_int("距离");
            r.finish();
            eng::Dict rec;
            // Only these keys reach the deck entries that 补全卡牌 completes, so 键 stays out and a new
            // field for entries must be added here. Absent keys are skipped, which keeps a card
            // without 距离 distinguishable from one with a distance.
            for (const char* key : {"编号", "名称", "介绍", "主类型", "子类型", "技能目标", "图标", "费用", "距离"})
                if (row.has(key)) rec.set(key, row.get(key));
            c.记录 = rec;
            if (c.编号 >= 0 && fresh_id(seen, c.编号, r)) t_.cards_.push_back(std::move(c));
        });
        top.finish();
        // Cards keep their file order, so lookups need this map. It holds positions, not pointers,
        // and is built once the vector has stopped growing.
        for (size_t i = 0; i < t_.cards_.size(); ++i) t_.card_index_[t_.cards_[i].编号] = i;
    }

    void load_actions(const std::string& file, const Var& j) {
        static const std::set<std::string> ranges{"敌方", "自身", "友方", "地面"};
        static const std::set<std::string> effects{"直接伤害", "削弱", "增强", "治疗", "移动", "装填弹药"};
        TableReader top(j, file, "", errors_);
        std::set<int> seen;
        each_row(top, "战斗技能", [&](const Var& row, const std::string& path) {
            TableReader r(row, file, path, errors_);
            if (!r.ok()) return;
            行动行 a;
            a.编号 = r.req_int("编号", -1);
            a.名称 = r.req_text("名称");
            a.介绍 = r.req_text("介绍");
            int kind = r.req_int("类型");
            if (kind < 0 || kind > static_cast<int>(技能类型::道具)) r.error(r.at("类型"), "is no action type");
            a.类型 = static_cast<技能类型>(kind);
            a.行动力消耗 = r.req_int("行动力消耗");
            a.自动距离 = r.opt_int("自动距离");
            if (auto cells = r.raw("距离", false)) {
                bool good = cells->is_array();
                for (size_t i = 0; good && i < cells->size(); ++i) {
                    const Array c = cells->arr()[i].arr();
                    // A cell must be a pair of numbers: [1, -2] is stored as column 1, row -2. A
                    // wrong shape ends the list with one message, while a pair holding a number
                    // that whole() refuses is merely left out.
                    good = cells->arr()[i].is_array() && c.size() == 2 && c[0].is_number() && c[1].is_number();
                    if (!good) break;
                    const std::string at = fmt::format("{}[{}]", r.at("距离"), i);
                    // This row is the cell's second number and hides the table row of the same
                    // name; the outer one is in view again when the record is stored.
                    auto column = r.whole(c[0], at), row = r.whole(c[1], at);
                    if (column && row) a.距离.emplace_back(*column, *row);
                }
                if (!good) r.error(r.at("距离"), "needs a list of [column, row] offsets");
                // The cell list replaces the automatic distance, so a row giving both is ambiguous
                // and is reported.
                if (a.自动距离) r.error(r.at("距离"), "stands beside 自动距离");
            }
            // Read for its check alone, like 覆盖单位 below; neither has a field, but both stay
            // reachable through 记录.
            r.opt_int("基础距离");
            a.命中率修正 = r.opt_int("命中率修正").value_or(0);
            a.使用概率 = r.opt_int("使用概率").value_or(100);
            r.opt_bool("覆盖单位");
            // Turns a record of flags into the list of names set to true: 敌方 true with 自身 false
            // gives just 敌方. An unknown name or a value that is not a boolean is reported and
            // skipped, even when it is beside valid flags.
            auto flags = [&](const char* key, const std::set<std::string>& allowed, bool required) {
                std::vector<std::string> out;
                auto v = r.raw(key, required);
                if (!v) return out;
                if (!v->is_dict()) {
                    r.error(r.at(key), "is not a record of flags");
                    return out;
                }
                for (const auto& [k, flag] : v->dict()) {
                    if (!allowed.count(k.str()) || !flag.is_bool())
                        r.error(r.at(key) + "." + k.str(), "is no known flag");
                    else if (flag.b()) out.push_back(k.str());
                }
                return out;
            };
            a.使用范围 = flags("使用范围", ranges, false);
            // The result is dropped on purpose; the call is here to check the names and that the
            // record is present.
            flags("子类型", effects, true);
            a.图标 = r.req_int("图标");
            r.finish();
            // Actions keep the whole row, unlike cards, so a new key in the file reaches completed
            // entries without a change here.
            a.记录 = row.dict();
            if (a.编号 >= 0 && fresh_id(seen, a.编号, r)) t_.actions_.push_back(std::move(a));
        });
        top.finish();
        for (size_t i = 0; i < t_.actions_.size(); ++i) t_.action_index_[t_.actions_[i].编号] = i;
    }

    // Does the same search as 技能 but without its log line, since the caller adds an error that
    // names the place of the bad reference.
    bool known_skill(int id) const {
        auto it = std::lower_bound(t_.skills_.begin(), t_.skills_.end(), id,
                                   [](const 技能行& s, int v) { return s.编号 < v; });
        return it != t_.skills_.end() && it->编号 == id;
    }

    void dangling(const std::string& file, const std::string& path, const std::string& what) {
        errors_.push_back(fmt::format("{}: {}: {}", file, path, what));
    }

    // Reports references that lead nowhere but removes none of them, so users of 前置技能, 子类 and 空闲技能
    // can still meet an unknown id. It also builds the page index and the skill positions, and its
    // steps depend on that order.
    void resolve(const 表文件组& files) {
        for (auto& s : t_.skills_)
            for (auto& [id, level] : s.前置技能)
                if (!known_skill(id))
                    dangling(files.技能.文件, fmt::format("技能[{}].前置技能.{}", s.编号, id), "names no skill");

        // Must come before the group check, which looks pages up in this map.
        for (size_t i = 0; i < t_.pages_.size(); ++i) t_.page_index_[t_.pages_[i].编号] = i;
        for (size_t g = 0; g < t_.groups_.size(); ++g)
            for (int page : t_.groups_[g].子类)
                if (!t_.page_index_.count(page))
                    dangling(tree_file_, group_paths_[g], fmt::format("names no page {}", page));
        for (size_t p = 0; p < t_.pages_.size(); ++p) {
            auto& page = t_.pages_[p];
            for (size_t row = 0; row < page.技能树.size(); ++row)
                for (int id : page.技能树[row]) {
                    auto path = fmt::format("{}[{}]", page_paths_[p], row);
                    if (!known_skill(id)) dangling(tree_file_, path, fmt::format("names no skill {}", id));
                    else if (t_.place_.count(id))
                        dangling(tree_file_, path, fmt::format("skill {} already stands on page {}", id,
                                                              t_.place_[id].页));
                    else t_.place_[id] = {page.编号, static_cast<int>(row) + 1};
                }
        }
        // Runs after the pages, since a free skill must not stand in the tree and the positions
        // have to be complete to tell. The chain gives at most one message per entry: unknown
        // first, then repeated, then placed.
        std::set<int> free_seen;
        for (size_t i = 0; i < t_.free_.size(); ++i) {
            int id = t_.free_[i];
            auto path = fmt::format("空闲技能[{}]", i);
            if (!known_skill(id)) dangling(tree_file_, path, fmt::format("names no skill {}", id));
            else if (!free_seen.insert(id).second) dangling(tree_file_, path, fmt::format("repeats skill {}", id));
            else if (t_.place_.count(id)) dangling(tree_file_, path, fmt::format("skill {} also stands on a page", id));
        }
        // Demands a text for each target kind; for one without, 技能目标文本 gives an empty string.
        for (int kind = 0; kind <= static_cast<int>(技能目标::非自身友军); ++kind)
            if (!t_.target_text_.count(kind))
                dangling(files.卡牌.文件, "技能目标_文本", fmt::format("has no text for target kind {}", kind));
    }

    BattleSkillTables& t_;
    std::vector<std::string>& errors_;
    std::string tree_file_;
    std::vector<std::string> group_paths_, page_paths_;
};

表文件组 BattleSkillTables::文件(const eng::TableSet& 表格) {
    auto read = [&](const char* name) { return 表文件{name, 表格.text(name)}; };
    // The order must follow the members of 表文件组, because they are filled by position. Each name
    // serves both to fetch the text and to label the file in messages.
    return {read("skills.json"), read("skill_tree.json"), read("cards.json"), read("grid_actions.json")};
}

std::vector<std::string> BattleSkillTables::载入(const 表文件组& files) {
    *this = BattleSkillTables(Empty{});
    TableLoader(*this, errors_).run(files);
    return errors_;
}

BattleSkillTables::BattleSkillTables(const eng::TableSet& 表格) {
    载入(文件(表格));
    // The check needs loaded tables, and 载入 empties errors_, so it can only follow the load. A
    // direct call to 载入 skips it, which lets a small set of files load without a message for each
    // constant it lacks.
    for (auto& e : 检查枚举()) errors_.push_back(e);
    for (auto& e : errors_) spdlog::error("skill tables: {}", e);
}

// Compares names as well as ids, so a renumbered row is caught: 全垒打 is 5, and if rows 5 and 6
// swapped ids, both constants would be reported. The check goes one way; a row that no constant
// names passes unnoticed.
std::vector<std::string> BattleSkillTables::检查枚举() const {
    std::vector<std::string> out;
    for (auto [id, name] : 技能编号_名称表) {
        const 技能行* s = 技能(id);
        if (!s || s->键 != name) out.push_back(fmt::format("技能编号 {} ({}) names no such skill row", name, static_cast<int>(id)));
    }
    for (auto [id, name] : 新战斗技能_编号_名称表) {
        const 卡牌行* c = 卡牌(id);
        if (!c || c->键 != name)
            out.push_back(fmt::format("新战斗技能_编号 {} ({}) names no such card row", name, static_cast<int>(id)));
    }
    for (auto [id, name] : 战斗技能编号_名称表) {
        const 行动行* a = 行动(id);
        // Action rows have no 键, so the shown name is compared instead, and renaming an action in
        // the table also means changing its constant's name.
        if (!a || a->名称 != name)
            out.push_back(fmt::format("战斗技能编号 {} ({}) names no such action row", name, static_cast<int>(id)));
    }
    return out;
}

}  // namespace skills
