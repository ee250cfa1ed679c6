/*
 * Rolls the gains of a level-up, shows them in a window and writes them into the hero on confirm.
 * 英雄升级 passes the result of 掷骰 to SJJM as a Dict. Confirming makes a round trip through groups,
 * because SJJM does not know which hero is shown: 结束界面 calls 取当前页面 on the hero window, which
 * answers by calling 增长属性 with its index. The bonus has to be taken before that, since 增长属性 reads
 * the flags that 奖励 sets. 升级 wraps the roll and adds the effects of the hero's level-up skills.
 */
#include "party/LevelUp.h"

#include <algorithm>

#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/SceneTree.h"
#include "heroes/Hero.h"
#include "items/DetailWidgets.h"
#include "party/HeroWindow.h"
#include "items/ItemCatalogue.h"
#include "items/ItemFrame.h"
#include "items/StatusPopup.h"
#include "skills/BattleSkillTables.h"
#include "state/Global.h"
#include "state/HubInterface.h"
#include "state/Lord.h"
#include "state/UiSounds.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using 技 = skills::技能编号;

namespace 升级规则 {

namespace {

// A skill the hero does not hold counts as level 0, so callers just test for more than 0.
int 级(const Dict& levels, 技 id) { return levels.get(static_cast<int>(id), 0).ii(); }

// Sums gains by key in a vector instead of a map to keep the order of first gain: 力量 1, 体质 1, 力量 1
// becomes 力量 2, 体质 1.
struct 总计 {
    std::vector<std::pair<std::string, int>> 项;
    void 加(const std::string& k, int n) {
        for (auto& [key, v] : 项)
            if (key == k) {
                v += n;
                return;
            }
        项.emplace_back(k, n);
    }
    Array 数组() const {
        Array out;
        for (const auto& [k, v] : 项) out.push_back(Dict{{"属性名称", k}, {"提升", v}});
        return out;
    }
};

// One draw: a weighted option, then a gain from 1 to its cap.
void 抽取(总计& t, int real, eng::RandomGen& rnd) {
    // Only the two life gains use this cap: at real level 25 it is 3 + 2 = 5, so they give 1 to 5.
    // The other attributes always give 1.
    const int big = 3 + real / 10;
    Array rows;
    auto row = [&](const char* k, int w) { rows.push_back(Dict{{"属性名称", k}, {"概率", w}}); };
    // The weights add up to 120, so each life option has a chance of 10 in 120 and each attribute
    // 20 in 120.
    row("生命上限", 10);
    row("生命恢复", 10);
    for (const char* k : {"力量", "体质", "智慧", "幸运", "敏捷"}) row(k, 20);
    const Var pick = Lord->权重随机(rows, &rnd);
    const std::string key = pick.get("属性名称", "力量").str();
    const int cap = key == "生命上限" || key == "生命恢复" ? big : 1;
    t.加(key, static_cast<int>(rnd.range(1, cap)));
}

}  // namespace

int 实际等级(const Var& d) { return d.get("等级", 1).ii() - d.get("待升级等级", 0).ii(); }

结果 掷骰(英雄_数据基类& h, int 编号, bool 是否消耗等级, eng::RandomGen& rnd) {
    结果 out;
    const Dict skills = h.取技能等级();
    const Var d = h.取数据(Dict{{"战斗", false}});
    if (是否消耗等级) h.数据["待升级等级"] = h.数据.get("待升级等级", 0).i() - 1;
    const int real = 实际等级(d);
    // Integer division gives one more draw per 20 real levels: level 45 gives 2 + 1 = 3 draws, and
    // from level 100 on it stays at 6.
    int draws = std::min(real / 20, 5) + 1;
    if (const int lv = 级(skills, 技::潜力股); lv > 0) {
        draws += std::min(lv, 1);
        Hub->新增提示("触发了【潜力股】，获得了" + std::to_string(lv) + "轮额外属性。");
    }
    out.轮数 = draws;
    总计 t;
    for (int i = 0; i < draws; ++i) 抽取(t, real, rnd);
    // The random number is drawn only when the skill is held, so a hero without it uses one number
    // less from the generator. The gain comes about half the time.
    if (const int lv = 级(skills, 技::过度生长); lv > 0 && rnd.range_f(0, 100) > 50) t.加("生命上限", lv);
    if (const int lv = 级(skills, 技::精力旺盛); lv > 0) t.加("体力上限", lv);
    // The bonus list starts as a copy of the finished gains and gets one more draw. It already
    // contains the normal gains, so a caller must apply one list or the other, never both.
    总计 bonus = t;
    抽取(bonus, real, rnd);
    // The free skill on offer: a skill nobody buys in the tree, not yet at its top.
    const Var own = d.get("原生技能", Dict{});
    std::vector<int> offer;
    for (int id : ClassBattleSkill->空闲技能()) {
        if (own.get(id, 0).ii() >= ClassBattleSkill->最大等级(id)) continue;
        // This skill is offered only to the hero at index 0 of the party.
        if (id == static_cast<int>(技::老虎机狂热者) && 编号 != 0) continue;
        offer.push_back(id);
    }
    // With nothing to offer 额外升级技能 stays null; 奖励 and 增长属性 test for an array before they read it.
    if (!offer.empty()) {
        // The range includes its upper end, hence size - 1; the check for an empty list keeps that
        // from becoming -1.
        const int id = offer[static_cast<size_t>(rnd.range(0, static_cast<int64_t>(offer.size()) - 1))];
        out.额外升级技能 = Array{id, own.get(id, 0).ii() + 1};
    }
    out.升级数据 = t.数组();
    out.额外升级数据 = bonus.数组();
    return out;
}

}  // namespace 升级规则

// ------------------------------------------------------------------ the window

SJJM::SJJM() : 窗口("SJJM") {
    auto* col = 物品窗口::铺开(this, 140, 36);
    物品窗口::文字(col, "标题", "等级提升", 17, false)->set_bold(true);
    行_ = col->add<eng::VBox>("属性");
    技能区_ = col->add<eng::VBox>("技能区");
    物品窗口::文字(技能区_, "标题", "获得技能", 13, false);
    技能区_->hide();
    col->add<eng::Control>("空")->size_flags_v = ExpandFill;
    奖励_ = 物品窗口::按钮(col, "奖励", "额外奖励", [this] { 奖励(); });
    auto* row = col->add<eng::HBox>("按钮");
    auto* close = 物品窗口::按钮(row, "关闭", "关闭", [this] { 关闭界面(); });
    close->size_flags_h = ExpandFill;
    close->add_to_group(eng::kCloseControlGroup);
    物品窗口::按钮(row, "确认", "确认", [this] { 结束界面(); })->size_flags_h = ExpandFill;
}

void SJJM::设置输入(const Var& in) {
    升级数据 = in.get("升级数据", Array{}).arr();
    额外升级数据 = in.get("额外升级数据", Array{}).arr();
    额外升级技能 = in.get("额外升级技能", {});
}

void SJJM::_enter_tree() {
    窗口::_enter_tree();
    if (已搭建_) return;
    已搭建_ = true;
    add_to_group("属性升级界面");
    bind_method("增长属性", [this](const Array& a) {
        增长属性(a.get(0, 0).ii());
        return Var();
    });
    Hub->播放音效(界面音效::成功);
    Hub->主界面处理(true);
    显示行(升级数据);
    物品窗口::弹入(find_as<eng::Control>("窗体"));
}

// Replaces the rows instead of adding to them. The loop ends only because free() takes the child
// out of the count at once.
void SJJM::显示行(const Array& 数据) {
    while (行_->child_count() > 0) 行_->child(行_->child_count() - 1)->free();
    for (const Var& e : 数据) {
        auto row = std::make_unique<词条_属性类>();
        row->名称 = e.get("属性名称", "").str();
        row->内容 = "+" + std::to_string(e.get("提升", 0).i());
        行_->add_child(std::move(row));
    }
}

void SJJM::奖励() {
    // The hidden button doubles as the mark that the bonus has been taken, so it can be taken once
    // per window.
    if (!奖励_->is_visible()) return;
    奖励_->hide();
    // The number is drawn before the offer is tested, so the generator advances even when no skill
    // is on offer.
    if (eng::Random::game().range_f(0, 100) > 70 && 额外升级技能.is_array()) {
        技能区_->add<JNTSJS>(额外升级技能.get(0, 0).ii(), 额外升级技能.get(1, 1).ii(1));
        技能区_->show();
        // The skill comes on top of the normal gains: 额外抽取_ stays false, so 增长属性 still applies
        // 升级数据.
        技能奖励_ = true;
    } else {
        显示行(额外升级数据);
        额外抽取_ = true;
    }
}

void SJJM::结束界面() {
    if (tree()) tree()->call_group("英雄界面", "取当前页面");
}

void SJJM::增长属性(int 编号) {
    // The window stays open for a moment after confirming; the flag keeps a second confirm from
    // adding the gains again.
    if (已应用_) return;
    已应用_ = true;
    auto h = Global->英雄数组.get(编号, {}).as<英雄_数据基类>();
    if (h) {
        for (const Var& e : 额外抽取_ ? 额外升级数据 : 升级数据)
            h->属性提升(e.get("属性名称", "").str(), e.get("提升", 0).ii());
        if (技能奖励_ && 额外升级技能.is_array()) h->技能升级(额外升级技能.get(0, 0).ii());
    }
    eng::SceneTree* t = tree();
    if (t) t->call_group("英雄界面", "刷新页面");
    // The window is passed as a parameter, not captured: a coroutine copies its parameters into
    // its frame, while captures would die with this local lambda at the first wait.
    auto done = [](SJJM* self) -> eng::Task<> {
        // The short wait lets the nested group calls that led here return before the window
        // closes.
        co_await self->tree()->wait(0.01);
        Hub->主界面处理(false);
        self->关闭();
    };
    if (t) start(done(this));
    else 关闭();
}

void SJJM::关闭界面() {
    // Nothing applied; the pending level-up a consuming roll used stays used.
    if (tree()) tree()->call_group("英雄界面", "刷新页面");
    关闭();
}

std::vector<std::string> SJJM::行文字() const {
    std::vector<std::string> out;
    for (const auto& c : 行_->children())
        if (auto* r = dynamic_cast<词条_属性类*>(c.get())) out.push_back(r->名称文字() + r->数值文字());
    return out;
}

// The area also holds its title label, so the chip is found by type. The result is null until 奖励
// has added one.
JNTSJS* SJJM::技能芯片() const {
    for (const auto& c : 技能区_->children())
        if (auto* j = dynamic_cast<JNTSJS*>(c.get())) return j;
    return nullptr;
}

// ------------------------------------------------------------------ the hero window's side

void NYXJD::取当前页面() {
    if (tree()) tree()->call_group("属性升级界面", "增长属性", Array{页面});
}

eng::Task<> NYXJD::英雄升级(bool 是否消耗等级) {
    auto hero = 当前英雄对象().as<英雄_数据基类>();
    if (!hero) co_return;
    升级规则::结果 r = 升级规则::掷骰(*hero, 页面, 是否消耗等级, eng::Random::game());
    Var in = Dict{{"升级数据", r.升级数据}, {"额外升级数据", r.额外升级数据}, {"额外升级技能", r.额外升级技能}};
    // The window opens on the hub's popup layer, or under the hero window itself when there is
    // none.
    eng::Node* layer = Hub->弹窗层() ? Hub->弹窗层() : static_cast<eng::Node*>(this);
    co_await 打开窗口(layer, "SJJM", in, "", false, Var());
}

eng::Task<> NYXJD::升级() {
    auto hero = 当前英雄对象().as<英雄_数据基类>();
    if (!hero) co_return;
    // Read before the roll, which uses up a pending level: level 30 with 2 pending is 28 here, but
    // would be 29 afterwards. The experience for the others depends on it.
    const int real = hero->数据.get("等级", 1).ii() - hero->数据.get("待升级等级", 0).ii();
    const Dict skills = hero->取技能等级();
    auto* self = this;
    co_await 英雄升级(true);
    self->刷新页面();
    auto 级 = [&](技 id) { return skills.get(static_cast<int>(id), 0).ii(); };
    if (级(技::升级之力) > 0) {
        hero->使用食物(Dict{{属性代码::心情, 20}}, true, Dict{{"可用", true}, {"显示信息", true}});
        // The injury value drops by 10 but not below 0, so 6 becomes 0.
        hero->数据["损伤值"] = std::max(0.0, hero->数据.get("损伤值", 0).f() - 10);
    }
    if (const int gift = 级(技::升级礼物); gift > 0) {
        // Skill level 1 gives the plain gift, level 2 and above the finer one.
        auto made = Item->创建物品(gift >= 2 ? 物品代码::精美升级礼物 : 物品代码::升级礼物, eng::Random::game().range_f(0, 100));
        if (made) Hub->新增物品(Var(made));
    }
    // Every hero of the party except the one who levelled gains experience: a real level of 28
    // gives 28 * 5 + 5 = 145.
    if (级(技::人生经验) > 0)
        for (const Var& hv : Global->英雄数组)
            if (auto other = hv.as<英雄_数据基类>(); other && other != hero) other->获得经验(real * 5 + 5);
    Hub->刷新英雄页面();
}
