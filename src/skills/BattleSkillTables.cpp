/*
 * Answers lookups by id over tables that the loader has already filled. Skills are found by
 * position or binary search, tab groups by a scan, and pages, cards and actions through maps from
 * id to vector index. The smaller getters go through the row lookups, so one miss is logged once
 * and becomes null, 0, false or empty text. Returned pointers aim into the object's own vectors
 * and do not survive another 载入.
 */
#include "skills/BattleSkillTables.h"

#include <algorithm>

#include <spdlog/spdlog.h>

namespace skills {

bool 卡牌行::有子类型(新子类型 t) const { return std::find(子类型.begin(), 子类型.end(), t) != 子类型.end(); }
bool 卡牌行::可用于(技能目标 t) const { return std::find(目标.begin(), 目标.end(), t) != 目标.end(); }

const 技能行* BattleSkillTables::技能(int id) const {
    // Rows are sorted by id and normally contiguous from 0, so the index is the id;
    // a table that failed its checks with a gap still answers by search.
    if (id >= 0 && id < static_cast<int>(skills_.size()) && skills_[id].编号 == id) return &skills_[id];
    // With ids 0, 1 and 3, asking for 3 is past the last index, so this search finds it in the
    // third place. It relies on the loader's sort.
    auto it = std::lower_bound(skills_.begin(), skills_.end(), id, [](const 技能行& s, int v) { return s.编号 < v; });
    if (it != skills_.end() && it->编号 == id) return &*it;
    spdlog::warn("skill tables: no skill {}", id);
    return nullptr;
}

int BattleSkillTables::最大等级(int id) const {
    const 技能行* s = 技能(id);
    return s ? static_cast<int>(s->内容.size()) : 0;
}

std::string BattleSkillTables::名称(int id) const {
    const 技能行* s = 技能(id);
    return s && !s->内容.empty() ? s->内容.front().名称 : std::string();
}

const 技能等级行* BattleSkillTables::等级行(int id, int level) const {
    const 技能行* s = 技能(id);
    if (!s) return nullptr;
    if (level < 1 || level > static_cast<int>(s->内容.size())) {
        spdlog::warn("skill tables: skill {} has no level {}", id, level);
        return nullptr;
    }
    return &s->内容[level - 1];
}

std::string BattleSkillTables::介绍(int id, int level) const {
    const 技能等级行* l = 等级行(id, level);
    return l ? l->介绍 : std::string();
}

bool BattleSkillTables::是否强化(int id, int level) const {
    const 技能等级行* l = 等级行(id, level);
    return l && l->强化;
}

int BattleSkillTables::图标(int id) const {
    const 技能行* s = 技能(id);
    return s ? s->图标 : 0;
}

bool BattleSkillTables::可用经验升级(int id) const {
    const 技能行* s = 技能(id);
    return s && s->经验升级;
}

int BattleSkillTables::升一级(int id, int own_level) const { return 限制等级(id, own_level + 1); }

// With a maximum of 3, raising level 3 asks for 4 and gets 3 back. An unknown skill has maximum 0,
// so whatever level is passed comes back as 0.
int BattleSkillTables::限制等级(int id, int level) const { return std::clamp(level, 0, 最大等级(id)); }

const 技能父种类行* BattleSkillTables::父种类(int key) const {
    for (auto& g : groups_)
        if (g.编号 == key) return &g;
    spdlog::warn("skill tables: no tab group {}", key);
    return nullptr;
}

const 技能种类行* BattleSkillTables::种类(int page) const {
    auto it = page_index_.find(page);
    if (it != page_index_.end()) return &pages_[it->second];
    spdlog::warn("skill tables: no skill page {}", page);
    return nullptr;
}

// Walking the pages rather than the group's own list gives button order, skips ids that name no
// page and yields a page once even if the group repeats it.
std::vector<int> BattleSkillTables::可见页面(int group) const {
    std::vector<int> out;
    const 技能父种类行* g = 父种类(group);
    if (!g) return out;
    for (auto& p : pages_)
        if (!p.隐藏 && std::find(g->子类.begin(), g->子类.end(), p.编号) != g->子类.end()) out.push_back(p.编号);
    return out;
}

// A skill outside the tree is a normal answer here, so unlike the row lookups this one logs
// nothing.
std::optional<技能位置> BattleSkillTables::所在位置(int id) const {
    auto it = place_.find(id);
    if (it == place_.end()) return std::nullopt;
    return it->second;
}

bool BattleSkillTables::是否空闲技能(int id) const {
    return std::find(free_.begin(), free_.end(), id) != free_.end();
}

const 卡牌行* BattleSkillTables::卡牌(int id) const {
    auto it = card_index_.find(id);
    if (it != card_index_.end()) return &cards_[it->second];
    spdlog::warn("skill tables: no card {}", id);
    return nullptr;
}

std::string BattleSkillTables::技能目标文本(技能目标 t) const {
    auto it = target_text_.find(static_cast<int>(t));
    return it != target_text_.end() ? it->second : std::string();
}

namespace {
// Keys the entry lacks, or holds null for, come from the row; the entry wins otherwise.
eng::Var complete(const eng::Var& entry, const eng::Dict& row) {
    eng::Var out = entry.duplicate(false);
    for (auto& [key, value] : row) {
        // The row's value is copied deeply so that later changes to the completed entry cannot
        // reach the shared table.
        if (out.get(key).is_null()) out[key] = value.duplicate(true);
    }
    return out;
}
}  // namespace

eng::Var BattleSkillTables::补全卡牌(const eng::Var& entry) const {
    // The fallback -1 matches no card, because the loader keeps negative ids out of the table.
    const 卡牌行* c = 卡牌(entry.get("编号").ii(-1));
    if (!c) return entry;
    return complete(entry, c->记录);
}

const 行动行* BattleSkillTables::行动(int id) const {
    auto it = action_index_.find(id);
    if (it != action_index_.end()) return &actions_[it->second];
    spdlog::warn("skill tables: no grid action {}", id);
    return nullptr;
}

eng::Var BattleSkillTables::补全行动(const eng::Var& entry) const {
    const 行动行* a = 行动(entry.get("编号").ii(-1));
    if (!a) return entry;
    return complete(entry, a->记录);
}

}  // namespace skills
