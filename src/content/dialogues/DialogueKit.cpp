/*
 * Builds the entry and option records that dialogue steps queue, and wraps the hub's services
 * (Main, Global, Lord, Trade, Item, TaskClass) in the forms those steps share. Entries are plain
 * Dicts keyed by 类型; 排 and 排并等 hand a batch of them to Main, and options and chained entries carry
 * the address of the step that runs next. Progress between visits lives in named flags, read and
 * written through 开关 and 设开关. Awaited calls open a window, then check its answer before they
 * change flags, funds or slots. The longer arms near the end combine these pieces, so a change to
 * 交易, 排 or 随机行 reaches them too.
 */
#include "content/dialogues/DialogueKit.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "content/places/PlaceKit.h"
#include "engine/Random.h"
#include "heroes/Hero.h"
#include "heroes/HeroTables.h"
#include "items/ItemCatalogue.h"
#include "items/ItemObject.h"
#include "main/Main.h"
#include "state/Global.h"
#include "state/Lord.h"
#include "state/TaskClass.h"
#include "trade/Trade.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace 对话件 {

namespace {
// The step address that 指向 and 接续到 both store, so options and chained entries name their target in
// one form.
Var 地址(const std::string& 集, const std::string& 编号) { return Dict{{"对话集", 集}, {"编号", 编号}}; }
}  // namespace

// --- speakers and entries

const 角色 主角{"", -1, true};

角色 扮作(int 头像) { return 角色{"", 头像, true}; }

// An empty 名称 means the leader, and portrait and name are settled separately: 主角 (frame -1) gives
// {队伍: 0} for both, while 扮作(12) gives {图像: 12} as portrait and still {队伍: 0} as name.
Var 说(const 角色& 谁, std::string 内容, bool 前进) {
    Dict e{{"类型", "对话"}, {"内容", std::move(内容)}, {"进场", 谁.左 ? "左" : "右"}};
    const bool leader = 谁.名称.empty();
    e["头像"] = leader && 谁.头像 < 0 ? Dict{{"队伍", 0}} : Dict{{"图像", 谁.头像}};
    e["名称"] = leader ? Dict{{"队伍", 0}} : Dict{{"文本", 谁.名称}};
    if (前进) e["前进"] = true;
    return e;
}

Var 旁白(std::string 内容, std::optional<int> 图像, bool 前进) {
    Dict e{{"类型", "对话"}, {"内容", std::move(内容)}, {"进场", "无"}};
    // Tests whether a picture was given, not its number, so picture 0 is shown as well.
    if (图像) e["图像"] = *图像;
    if (前进) e["前进"] = true;
    return e;
}

Var 任务卡(int 任务代码) { return Dict{{"类型", "任务信息"}, {"内容", 任务代码}}; }

Var 展示物品(std::string 文本, Array 物品) {
    return Dict{{"类型", "展示物品"}, {"内容", Dict{{"文本", std::move(文本)}, {"物品", std::move(物品)}}}};
}

Var 带内置(Var 条目, Dict 内置) {
    条目["内置数据"] = std::move(内置);
    return 条目;
}

Var 前进(Var 条目, bool 值) {
    条目["前进"] = 值;
    return 条目;
}

Var 数据变化(int 队员, Array 变化, bool 前进) {
    Dict e{{"类型", "数据变化"}, {"内容", Dict{{"编号", 队员}, {"变化", std::move(变化)}}}};
    // Written only when false, the reverse of 说 and 旁白, because this entry advances by default.
    if (!前进) e["前进"] = false;
    return e;
}

Var 播放音乐(std::string 路径) { return Dict{{"类型", "播放音乐"}, {"内容", std::move(路径)}}; }

Var 延时(double 秒) { return Dict{{"类型", "延时"}, {"时长", 秒}}; }

Var 清空对话() { return Dict{{"类型", "清空对话"}}; }

选项& 选项::提示(std::string 文本) {
    记录["提示"] = std::move(文本);
    return *this;
}
// Passing false leaves an earlier 禁用 in place, so several conditions can be chained and one that
// holds is enough.
选项& 选项::禁用(bool 是, std::string 显示) {
    if (是) 记录["禁用"] = true;
    if (!显示.empty()) 记录["禁用显示"] = std::move(显示);
    return *this;
}
选项& 选项::隐藏(bool 是) {
    if (是) 记录["隐藏"] = true;
    return *this;
}
选项& 选项::冷却(std::string 键, int 小时) {
    记录["冷却"] = Dict{{"编号", std::move(键)}, {"时间", 小时}};
    return *this;
}
选项& 选项::冷却(const 冷却键& 键) { return 冷却(键.键, 键.小时); }
// Compares the funds once, when the option is built; funds equal to the price are enough. With 199
// against 200 and the hint "花费200资金", the option is disabled and reads "花费200资金(资金不足)". It
// replaces a hint set before it, and a later 提示 would drop the ending.
选项& 选项::付费(int64_t 价格, std::string 提示, const std::string& 缺钱) {
    const bool short_ = 资金() < 价格;
    if (short_) {
        提示 += 缺钱;
        记录["禁用"] = true;
    }
    记录["提示"] = std::move(提示);
    return *this;
}
选项& 选项::附加(Dict 数据) {
    记录["附加数据"] = std::move(数据);
    return *this;
}
选项& 选项::物品槽(std::string 提示, Dict 选择要求, bool 社区) {
    Dict d = 附加数据();
    d["选择物品提示"] = std::move(提示);
    d["选择物品_社区"] = 社区;
    d["选择要求"] = std::move(选择要求);
    // Stored back because, without an earlier 附加, d is the fresh fallback Dict and not yet part of
    // 记录.
    记录["附加数据"] = d;
    return *this;
}
Dict 选项::附加数据() const { return 记录.get("附加数据", Dict{}).dict(); }

选项 指向(const std::string& 集, const std::string& 编号, std::string 文本) {
    选项 o;
    o.记录 = Dict{{"文本", std::move(文本)}, {"指向", 地址(集, 编号)}};
    return o;
}

// An argument left out writes no key, which keeps "not said" apart from an explicit 前进 false.
Var 接续到(const std::string& 集, const std::string& 编号, std::optional<Dict> 附加数据, std::optional<bool> 前进) {
    Dict e{{"类型", "事件"}, {"内容", 地址(集, 编号)}};
    if (附加数据) e["附加数据"] = *附加数据;
    if (前进) e["前进"] = *前进;
    return e;
}

Var 选项条(const std::vector<选项>& 内容) {
    Array list;
    for (const 选项& o : 内容) list.push_back(o.记录);
    return Dict{{"类型", "选项"}, {"内容", list}};
}

Var 限时选项条(const std::vector<选项>& 内容, double 秒, Dict 超时, Dict 附加数据) {
    Var e = 选项条(内容);
    e["限时"] = 秒;
    e["事件"] = std::move(超时);
    e["附加数据"] = std::move(附加数据);
    return e;
}

bool 有数据(const Dict& 附加数据, std::initializer_list<const char*> 键, const std::string& 步骤) {
    for (const char* k : 键)
        if (!附加数据.has(k)) {
            缺少(步骤, k);
            return false;
        }
    return true;
}

void 缺少(const std::string& 步骤, const std::string& 什么) {
    spdlog::info("dialogues: step {} started without {}; nothing happens", 步骤, 什么);
}

// --- batches

void 排(Array 批, bool 前进) {
    if (!Main) return;
    // Detached, so the caller's step runs on while the batch is still being shown.
    Main->新增对话(std::move(批), 前进).detach();
}

eng::Task<> 排并等(Array 批, bool 前进) {
    if (!Main) co_return;
    co_await Main->新增对话(std::move(批), 前进);
}

void 对话前进() {
    if (Main) Main->对话前进();
}

// --- draws

int 随机行(int 条数, double 余量) {
    // One line or none needs no draw, and the random generator is left untouched.
    if (条数 <= 1) return 0;
    const double r = eng::Random::game().range_f(0.0, 条数 - 余量);
    // Truncation picks the index: 3 lines with 余量 0.01 draw r in [0, 2.99), giving 0, 1 or 2, the
    // last a little less often. The clamp keeps the index valid for an unusual 余量.
    return std::clamp(static_cast<int>(r), 0, 条数 - 1);
}

const std::string& 随机句(const std::vector<std::string>& 句子, double 余量) {
    // Static because the function returns a reference. Otherwise the reference points into 句子, so
    // a caller that keeps it must keep the vector alive.
    static const std::string none;
    if (句子.empty()) return none;
    return 句子[static_cast<size_t>(随机行(static_cast<int>(句子.size()), 余量))];
}

double 均匀(double 下限, double 上限) { return eng::Random::game().range_f(下限, 上限); }

Var 权重抽(const Array& 行) { return 行.empty() ? Var() : Lord->权重随机(行); }

// --- flags

// The content's one checked reader of flags by name (the places' kit).
std::vector<std::string>& 内容错误() { return 地点::内容错误(); }
Var 开关(const std::string& 名称) { return 地点::开关(名称); }
int64_t 开关数(const std::string& 名称) { return 开关(名称).i(0); }
double 开关值(const std::string& 名称) { return 开关(名称).f(0); }
bool 开关真(const std::string& 名称) { return 开关(名称).truthy(); }
void 设开关(const std::string& 名称, Var 值) { 地点::设开关(名称, std::move(值)); }

namespace {
// The whole value of a number that is one (2.0 counts, 2.5 does not).
std::optional<int64_t> 整数(const Var& v) {
    if (v.is_int()) return v.i();
    // The finite test comes first so that NaN and infinity never reach the cast. Below 9.0e15 a
    // double still holds each whole number exactly and fits an int64_t.
    if (v.is_real() && std::isfinite(v.f()) && std::floor(v.f()) == v.f() && std::fabs(v.f()) < 9.0e15)
        return static_cast<int64_t>(v.f());
    return std::nullopt;
}
}  // namespace

// With 0..3 and 默认 0, a flag of 2.0 reads 2, while 2.5, 4 or null is logged and reads 0. The flag
// keeps its stored value, and 默认 is returned without a range check.
int64_t 阶段(const std::string& 名称, int64_t 下限, int64_t 上限, int64_t 默认) {
    const Var v = 开关(名称);
    const auto n = 整数(v);
    if (n && *n >= 下限 && *n <= 上限) return *n;
    spdlog::warn("dialogues: flag {} holds {}, outside {}..{}; read as {}", 名称, v.str(), 下限, 上限, 默认);
    return 默认;
}

std::optional<int64_t> 任务号(const std::string& 名称, int64_t 下限, int64_t 上限) {
    const Var v = 开关(名称);
    // Null is the normal state between quests, so it returns before the warning.
    if (v.is_null()) return std::nullopt;
    const auto n = 整数(v);
    if (n && *n >= 下限 && *n <= 上限) return *n;
    spdlog::warn("dialogues: flag {} holds {}, no quest of {}..{}; read as none", 名称, v.str(), 下限, 上限);
    return std::nullopt;
}

bool 冷却中(const std::string& 键) { return Lord->探索冷却.has(键); }

// --- the party and the hub

std::shared_ptr<英雄_数据基类> 领队() { return Global->英雄数组.get(0, {}).as<英雄_数据基类>(); }

Var 领队数据() {
    // Without a leader the result is an empty Dict, so callers can read keys from it without a
    // null check.
    auto h = 领队();
    return h ? h->取数据() : Var(Dict{});
}

int64_t 资金() { return Global->主数据.get("资金", 0).i(); }
void 变更资金(int64_t 数额) { Global->变更资金(数额); }
void 获得经验(int 经验) { Global->获得经验(经验); }
void 提示(const std::string& 文本) {
    if (Main) Main->新增提示(文本);
}
void 刷新页面() {
    if (Main) Main->刷新可执行项目();
}
void 时间流逝(int 分钟) {
    if (Main) Main->时间流逝(分钟);
}
void 移动(int x, int y, int 层) {
    if (Main) Main->移动位置(Array{x, y, 层});
}
void 解锁成就(int 成就编号) { Global->解锁成就(成就编号); }

void 变更繁荣度(const std::string& 据点, int 数值) {
    if (Main) Main->变更繁荣度(Dict{{"据点名称", 据点}, {"数值", 数值}});
}

std::shared_ptr<英雄_数据基类> 招募(int 模板) {
    auto h = ClassHero->创建英雄(模板, Dict{{"变异度加成", false}});
    // Returns before the party is touched, so a failed creation leaves neither an empty member nor
    // a rebuilt page.
    if (!h) return h;
    Global->英雄数组.push_back(Var(h));
    刷新页面();
    return h;
}

void 新成员提示(const std::string& 文本) {
    // Takes whoever is last in the party at this moment, so call it after 招募 and before anyone
    // else joins.
    auto h = Global->英雄数组.get(-1, {}).as<英雄_数据基类>();
    if (Main && h) Main->新增英雄提示(文本, Var(), h->取数据());
}

Var 物品视图(const Var& 物品) {
    auto obj = 物品.as<背包_道具基类>();
    return obj ? obj->取属性() : Var(Dict{});
}

Var 新物品(int 编号, double 质量, const Var& 附加数据) {
    auto made = Item->创建物品(编号, 质量, 附加数据);
    // A failed creation becomes a null Var, not a Var around an empty pointer; 预算抽取 relies on this
    // in its is_null test.
    return made ? Var(made) : Var();
}

eng::Task<int64_t> 选数值(int64_t 下限, int64_t 上限, int64_t 初始值) {
    // Without a main screen 初始值 comes back as given, not clamped.
    if (!Main) co_return 初始值;
    const double v = co_await Main->呼出数值选择窗口(下限, 上限, 初始值);
    // Drops the fraction before clamping; std::clamp needs 下限 to be no greater than 上限.
    co_return std::clamp(static_cast<int64_t>(v), 下限, 上限);
}

// --- favour

void 加好感(const std::string& 键, double 量) { 设开关(键, std::min(100.0, 开关值(键) + 量)); }

void 任务好感(const std::string& 键, const std::string& 名) {
    const double now = 开关值(键);
    // From 40 the favour goes to 45, from 97 to 100; at 100 the rise is 0 and the toast still
    // shows.
    设开关(键, now + std::min(5.0, 100.0 - now));
    提示(名 + "的好感度上升了。");
}

// --- trade

eng::Task<Var> 交易(交易设定 设定) {
    // Same shape as a real result, so 有成交 and the favour sum below can read it like any other.
    Var none = Dict{{"购入", 0}, {"卖出", 0}, {"我方角色", Var()}};
    if (!Main) co_return none;
    if (设定.刷新点数) Trade->刷新可购买商品(设定.角色.str(), *设定.刷新点数);
    Dict req{{"角色", 设定.角色}, {"类型", 设定.类型}};
    Var r = co_await Main->呼出交易窗口(req);
    if (!r.is_dict()) r = none;
    if (!设定.好感键.empty()) {
        const int64_t bought = r.get("购入", 0).i();
        // Integer division on purpose of the "div 200" rule: 购入 of 199 gives no favour, 399 gives
        // one step and 400 two, each times the trade factor.
        加好感(设定.好感键, static_cast<double>(bought / 200) * Main->计算交易好感度收益(r.get("我方角色", {})));
    }
    if (!设定.据点.empty()) Main->变更繁荣度(Dict{{"据点名称", 设定.据点}, {"交易结果", r}});
    co_return r;
}

bool 有成交(const Var& 结果) { return 结果.get("购入", 0).f() != 0 || 结果.get("卖出", 0).f() != 0; }

// --- tasks

int 抽任务号(const std::vector<std::pair<int, int>>& 号与权重) {
    Array rows;
    for (auto [n, w] : 号与权重) rows.push_back(Dict{{"概率", w}, {"内容", n}});
    return 权重抽(rows).get("内容", 0).ii();
}

void 接取任务(const std::string& 任务键, int 号, int 任务代码) {
    设开关(任务键, 号);
    TaskClass->添加任务(任务代码);
}

void 完成任务(int 任务代码) { TaskClass->完成任务(任务代码, true); }

eng::Task<Array> 递交物品(Dict 要求, int 上限) {
    Array out;
    if (!Main || 上限 <= 0) co_return out;
    Dict request{{"要求", 要求}, {"多选", true}, {"多选数量", 上限}};
    auto picks = co_await Main->呼出物品选择窗口(true, Var("给出物品:"), request);
    if (!picks) co_return out;
    int n = 0;
    for (ItemSlotRef& ref : *picks) {
        // Holds the limit here as well, whatever number of picks the window returns.
        if (n >= 上限) break;
        // Keeps a pick only if its slot still holds the very item that was chosen. The negative
        // test must precede the cast to size_t. A pick that fails is neither returned nor counted,
        // so a task is not credited for an item that never left its slot.
        if (ref.编号 < 0 || static_cast<size_t>(ref.编号) >= ref.数组.size() || ref.数组[static_cast<size_t>(ref.编号)] != ref.物品)
            continue;
        ref.取走();
        out.push_back(ref.物品);
        ++n;
    }
    co_return out;
}

eng::Task<递交进度> 累计递交(Dict 要求, int 目标, std::string 计数键, std::string 价值键, double 单件上限) {
    递交进度 r;
    const int64_t held = 开关数(计数键);
    // Asks only for what is missing: with 目标 10 and 7 held, at most 3. At or past the goal the
    // limit is 0 and 递交物品 returns empty without opening a window.
    const Array given = co_await 递交物品(要求, static_cast<int>(std::max<int64_t>(0, 目标 - held)));
    r.价值 = 价值键.empty() ? 0.0 : 开关值(价值键);
    // Nothing given leaves the flags alone and 完成 false, even if the count had already reached the
    // goal; 价值 still carries the stored sum.
    if (given.empty()) co_return r;
    r.交了 = true;
    for (const Var& it : given) {
        const double v = 物品视图(it).get("价值", 0).f();
        // With 单件上限 50, an item worth 80 adds 50 and one worth 30 adds 30.
        r.价值 += 单件上限 > 0 ? std::min(单件上限, v) : v;
    }
    const int64_t count = held + static_cast<int64_t>(given.size());
    设开关(计数键, count);
    if (!价值键.empty()) 设开关(价值键, r.价值);
    r.完成 = count >= 目标;
    co_return r;
}

// --- recipe lesson

bool 配方组有余(int 组) { return !Global->取配方组可用配方(组).empty(); }

eng::Task<> 学配方(int 组) {
    if (Main) co_await Main->解锁配方组(组);
}

// --- hire

std::vector<选项> 雇佣选项(const std::string& 集, const std::string& 编号, const std::vector<std::pair<int, int>>& 价格与天数) {
    static const char* 名[] = {"雇佣1周", "雇佣2周", "雇佣4周"};
    std::vector<选项> out;
    // Stops at three, the number of labels in 名; a shorter price list gives fewer options.
    for (size_t i = 0; i < 价格与天数.size() && i < 3; ++i) {
        const auto [price, days] = 价格与天数[i];
        out.push_back(指向(集, 编号, 名[i])
                          .提示("花费" + std::to_string(price) + "资金")
                          .禁用(资金() < price)
                          .附加(Dict{{"价格", price}, {"时间", days}}));
    }
    return out;
}

// Does not look at the funds itself: the disabled option from 雇佣选项 is what holds back a player who
// is short. The status goes on before the refresh, so the rebuilt actions take it into account.
void 雇佣(int 状态, int64_t 价格, int 天数) {
    变更资金(-价格);
    if (auto h = 领队()) h->新增状态(状态, 天数);
    刷新页面();
}

// --- skill check and battle

eng::Task<bool> 检定(double 成功权重, double 失败权重, Array 修正, int 次数) {
    if (!Main) co_return false;
    Dict req{{"概率", Array{Dict{{"概率", 成功权重}, {"内容", "成功"}}, Dict{{"概率", 失败权重}, {"内容", "失败"}}}},
             {"修正", std::move(修正)},
             {"剩余次数", 次数}};
    const Var r = co_await Main->技能检定(req);
    // Any other answer counts as failure, as does a missing 结果.
    co_return r.get("结果", "").str() == "成功";
}

// A template that creates nothing is skipped, so the array can be shorter than the sum of the
// counts.
Array 敌人(const std::vector<std::pair<int, int>>& 模板与数量) {
    Array out;
    for (auto [code, n] : 模板与数量)
        for (int i = 0; i < n; ++i)
            if (auto h = ClassHero->创建英雄(code)) out.push_back(Var(h));
    return out;
}

eng::Task<Var> 战斗(Array 敌方, Dict 选项, std::optional<Array> 我方) {
    if (!Main) co_return Dict{{"胜负", false}};
    // Only an absent 我方 falls back to the party's fighters; an empty array that was given is
    // passed on as it is.
    Array party = 我方 ? *我方 : Global->取可战斗英雄数组();
    Var r = co_await Main->生成战斗(party, std::move(敌方), std::move(选项));
    // An answer that is not a Dict counts as a defeat without flight, since the readers below take
    // missing keys as false.
    co_return r.is_dict() ? r : Var(Dict{{"胜负", false}});
}

bool 胜利(const Var& 结果) { return 结果.get("胜负", false).truthy(); }
bool 我方逃跑(const Var& 结果) { return 结果.get("我方逃跑", false).truthy(); }
bool 敌方逃跑(const Var& 结果) { return 结果.get("敌方逃跑", false).truthy(); }

// --- item slots

std::vector<ItemSlotRef> 选中物品(const Dict& 附加数据) {
    std::vector<ItemSlotRef> out;
    const Var picks = 附加数据.get("选择物品", {});
    if (!picks.is_array()) return out;
    for (const Var& p : picks.arr()) {
        ItemSlotRef r;
        r.类型 = p.get("类型", "").str();
        r.编号 = p.get("编号", -1).ii(-1);
        r.物品 = p.get("物品", {});
        r.数组 = p.get("数组", {}).arr();
        // Set only for picks that name a hero; others keep the field's default.
        if (p.has("英雄编号")) r.英雄编号 = p.get("英雄编号", 0).ii();
        // A pick without an item is dropped, so callers can rely on 物品 being set.
        if (!r.物品.is_null()) out.push_back(std::move(r));
    }
    return out;
}

void 取走(const std::vector<ItemSlotRef>& 物品) {
    for (ItemSlotRef r : 物品) r.取走();
}

// --- reward hand-over

eng::Task<> 交付物品(Array 物品, 留下 剩余) {
    if (!Main) co_return;
    Array none;
    Array left = co_await Main->呼出物资收集界面(none, std::move(物品), true);
    // With 丢失 the leftovers end here, since nothing else keeps them.
    if (剩余 != 留下::放到地上 || left.empty()) co_return;
    Global->放到地面(left);
    提示("未带走的物品留在了地上。");
}

void 交付物品不等(Array 物品) {
    if (!Main) return;
    // The window's leftovers are not collected, so they are lost as with 丢失.
    Main->呼出物资收集界面(Array{}, std::move(物品), true).detach();
}

// --- budget draw

Array 预算抽取(const std::vector<预算行>& 表, double 预算, double 质量下限, double 质量上限) {
    Array out;
    // With costs 1, 5 and 10 and a budget of 7, the first draw offers 1 and 5; picking 5 leaves 2,
    // then two picks of cost 1 bring it to 0.
    while (预算 > 0) {
        Array offered;
        for (const 预算行& r : 表)
            if (r.分数 <= 预算) offered.push_back(Dict{{"编号", r.编号}, {"概率", r.概率}, {"分数", r.分数}});
        if (offered.empty()) break;
        const Var pick = Lord->权重随机(offered);
        // At least 1 is taken per round, so a row of cost 0 cannot keep the loop running.
        预算 -= static_cast<double>(std::max<int64_t>(1, pick.get("分数", 1).i()));
        const double q = std::floor(均匀(质量下限, 质量上限));
        Var item = 新物品(pick.get("编号", 0).ii(), q);
        // If no item could be made the cost stays spent, and the loop goes on with the rest.
        if (!item.is_null()) out.push_back(item);
    }
    return out;
}

// --- the arms of the city sets

void 初次见面(const std::string& 旗, const std::string& 集, const std::string& 菜单, Array 见面, const Dict& 内置数据) {
    if (开关真(旗)) {
        if (Main) Main->对话_触发对话(集, 菜单, Dict{}, 内置数据).detach();
        return;
    }
    设开关(旗, true);
    // Appends to the list it was handed without the copy 交易后回 makes, so pass a list built for this
    // call, not one kept between calls.
    见面.push_back(接续到(集, 菜单, {}, false));
    排(std::move(见面));
}

int 闲聊话题(const std::string& 好感键, int 话题数) {
    加好感(好感键, 3);
    // With 4 topics r lies in [0, 3.9), so the last topic comes up in about 23% of chats and the
    // others in about 26% each.
    return 随机行(话题数, 0.1);
}

eng::Task<Var> 交易后回(交易设定 设定, Array 空手, Array 成交, Var 回去) {
    const Var r = co_await 交易(std::move(设定));
    // A copy: the lists may be a registered step's own, shared from call to call.
    Array beats = (有成交(r) ? 成交 : 空手).duplicate(true);
    // The way back is copied for the same reason as the list.
    beats.push_back(回去.duplicate(true));
    排(std::move(beats));
    co_return r;
}

选项 学配方项(const std::string& 集, const std::string& 编号, const 冷却键& 键, int64_t 学费) {
    return 指向(集, 编号, "学习配方").付费(学费, "花费" + std::to_string(学费) + "资金").冷却(键);
}

std::optional<int> 配方课(const std::vector<int>& 组, Array 有课, const std::string& 集, const std::string& 解锁步,
                          int64_t 学费) {
    std::vector<int> open;
    for (int g : 组)
        if (配方组有余(g)) open.push_back(g);
    if (open.empty()) return std::nullopt;
    const int g = open[static_cast<size_t>(随机行(static_cast<int>(open.size())))];
    // Charged only once a group is found; whether the player can pay is settled earlier, by the
    // option from 学配方项.
    变更资金(-学费);
    // The drawn group travels in the entry because the unlock step runs later and must teach the
    // group that was paid for.
    有课.push_back(接续到(集, 解锁步, Dict{{"配方组", g}}, false));
    排(std::move(有课));
    return g;
}

void 结清任务(int 任务代码, const std::string& 任务键, std::initializer_list<const char*> 计数键, const std::string& 好感键,
              const std::string& 名) {
    完成任务(任务代码);
    // Resets only the keys listed, so a 价值键 used with 累计递交 belongs in the list too, or the next
    // quest starts with the old sum.
    for (const char* k : 计数键) 设开关(k, 0);
    // Null, not 0, because 任务号 reads null as "no quest" without a warning.
    设开关(任务键, Var());
    任务好感(好感键, 名);
}

}  // namespace 对话件
