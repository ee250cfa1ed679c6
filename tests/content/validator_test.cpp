// The content validator: no content names something the game does not have. It reads
// the code (src/ but the engine, and app/) and the packaged tables the way a
// reviewer does (ContentScan.h) and checks every name against the running game:
// - dialogue and event addresses ({对话集, 编号} of an option, a chained entry, a
//   location action, an event, a map unit or a table row) name a set of the hub's
//   tables and, where the set is built, a step or code it answers;
// - every stem of the hub's tables is registered, or listed below as still to come; a
//   set that answers 离开 only is listed as one nothing reaches;
// - flags: each key code or content reads or writes is in data/tables/flags.json,
//   each key there is read somewhere and written by something (or listed: a
//   constant of the new game, a key the record only carries);
// - cooldown keys of 探索冷却 read are ones something sets, each set from one place;
// - the 移动位置 targets of the location scripts are places with a script;
// - the names given to 等待窗口, 打开窗口 and the window table, and CL's members,
//   are registered windows;
// - the party tags of 替换代词 in every text are well formed;
// - templates, statuses, skills, cards, grid actions, tasks, achievements,
//   factions, unit groups, traders, markets and recipe groups named by code and
//   content are rows of their tables;
// - every picture and sound the game asks for is a row of data/asset_manifest.json.
// A name built at run time is listed below beside the rule that builds it. Each
// finding names its file (and line, or JSON path) and the key.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <tuple>

#include <gtest/gtest.h>

#include "BuildPaths.h"
#include "ContentScan.h"
#include "content/dialogues/DialogueInstall.h"
#include "content/dialogues/DialogueSet.h"
#include "content/events/EventSet.h"
#include "fixtures/GameWorld.h"
#include "fixtures/StepPlayer.h"
#include "heroes/HeroIds.h"
#include "heroes/HeroTables.h"
#include "items/AttributeCodes.h"
#include "items/ItemCatalogue.h"
#include "main/ContentSets.h"
#include "narrative/SpeechViews.h"
#include "skills/BattleSkillTables.h"
#include "state/CampData.h"
#include "state/Flags.h"
#include "state/Global.h"
#include "state/Lord.h"
#include "state/Statuses.h"
#include "state/Strongholds.h"
#include "state/TaskClass.h"
#include "state/WindowTable.h"
#include "trade/TradeTables.h"
#include "world/Dispatch.h"
#include "world/MapView.h"
#include "world/ScriptRegistry.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using namespace 校验;

namespace {

// ====================================================================== the lists

// Sets of the hub's tables not written yet (none today): the hub logs "not built yet"
// for them and its caller goes on. A set that lands is checked as a built one at once,
// and leaves the list.
const std::set<std::string> 待建对话集 = {};
const std::set<std::string> 待建事件集 = {};
// Sets the hub's table names that no place, option or entry reaches: each answers 离开
// only. Any other set that answers nothing but 离开 is a stand-in left in place.
const std::set<std::string> 只有离开的集 = {"苏珊", "鲨鱼帮", "贾巴"};

// A name an address, a flag or a tag is built from at run time: the file of the rule,
// a piece of the argument as written there, and every name the rule builds.
struct 运行时名字 {
    const char* 文件;
    const char* 写法;
    std::vector<std::string> 名字;
};

// Addresses whose 编号 is built at run time; the set is the call's own (or named).
const std::vector<运行时名字> kBuiltAddresses = {
    // 巴克利 and the chamber of commerce draw one task offer by weight.
    {"src/content/dialogues/dialogue_Buckley.cpp", "\"巴克利_接取任务_\" +",
     {"巴克利_接取任务_1", "巴克利_接取任务_2", "巴克利_接取任务_3"}},
    {"src/content/dialogues/dialogue_Bay_Area_Chamber_of_Commerce.cpp", "\"大湾区商会_接取任务_\" +",
     {"大湾区商会_接取任务_1", "大湾区商会_接取任务_2"}},
    // An offer's "接受" is the offer's step followed by _后续.
    {"src/content/dialogues/dialogue_Buckley.cpp", "step + \"_后续\"",
     {"巴克利_接取任务_1_后续", "巴克利_接取任务_2_后续", "巴克利_接取任务_3_后续"}},
    // The unfinished auction chains to the seat's bid and to the lot, answered by nobody (kept dead ends).
    {"src/content/dialogues/dialogue_Auctions.cpp", "\"_叫价\"", {"0_叫价", "1_叫价", "2_叫价", "3_叫价", "4_叫价"}},
    {"src/content/dialogues/dialogue_Auctions.cpp", "\"拍卖物品_\" +",
     {"拍卖物品_中国剑", "拍卖物品_防护服三件套", "拍卖物品_大铠三件套"}},
    // Forging: a strengthening of the weapon, "铸剑_随机事件_" followed by one of the
    // strengthenings (kBase, 统一形制, 平衡重心).
    {"src/content/events/Casting.cpp", "\"铸剑_随机事件_\"",
     {"铸剑_随机事件_凿出血口", "铸剑_随机事件_磨砺刀刃", "铸剑_随机事件_锤炼刀身", "铸剑_随机事件_增加配重",
      "铸剑_随机事件_丰富功能", "铸剑_随机事件_强化材料", "铸剑_随机事件_改进设计", "铸剑_随机事件_统一形制",
      "铸剑_随机事件_平衡重心"}},
    // A city's news goes on to its follow-up, the news' code followed by _后续.
    {"src/content/events/Town.cpp", "std::string(n.代码) + \"_后续\"", {"城市事件_1_后续", "城市事件_2_后续"}},
    // The quest givers draw one offer by weight; an offer's "接受" is its step followed by _后续.
    {"src/content/dialogues/dialogue_ItoYuichi.cpp", "\"伊藤雄一_接取任务_\" +",
     {"伊藤雄一_接取任务_1", "伊藤雄一_接取任务_2", "伊藤雄一_接取任务_3", "伊藤雄一_接取任务_4"}},
    {"src/content/dialogues/dialogue_ItoYuichi.cpp", "step + \"_后续\"",
     {"伊藤雄一_接取任务_1_后续", "伊藤雄一_接取任务_2_后续", "伊藤雄一_接取任务_3_后续", "伊藤雄一_接取任务_4_后续"}},
    {"src/content/dialogues/dialogue_Linklater.cpp", "\"林克莱特_接取任务_\" +",
     {"林克莱特_接取任务_1", "林克莱特_接取任务_2", "林克莱特_接取任务_3"}},
    {"src/content/dialogues/dialogue_Linklater.cpp", "offer + \"_后续\"",
     {"林克莱特_接取任务_1_后续", "林克莱特_接取任务_2_后续", "林克莱特_接取任务_3_后续"}},
    {"src/content/dialogues/dialogue_Utum.cpp", "\"乌图姆_接取任务_\" +", {"乌图姆_接取任务_3"}},
    {"src/content/dialogues/dialogue_Utum.cpp", "step + \"_后续\"", {"乌图姆_接取任务_1_后续", "乌图姆_接取任务_2_后续"}},
    {"src/content/dialogues/dialogue_red_spider_tavern.cpp", "\"伊万_接取任务_\" +", {"伊万_接取任务_1"}},
    // The arena's next match by the kind drawn (the draw has one kind).
    {"src/content/dialogues/dialogue_Kevin.cpp", "\"凯文_选择参加_\" + kind", {"凯文_选择参加_死斗"}},
    // The casino's counter asks for the sum of the exchange (kExchanges); the vending
    // machine's slots (kSlots) go on to the drop.
    {"src/content/dialogues/dialogue_Las_Vegas.cpp", "std::string(x.步) + \"_选择数值\"",
     {"拉斯维加斯_现金兑换筹码_选择数值", "拉斯维加斯_筹码兑换现金_选择数值"}},
    {"src/content/dialogues/dialogue_Las_Vegas.cpp", "std::string(s.步) + \"_后续\"",
     {"拉斯维加斯_自动售货机_购买食物_后续", "拉斯维加斯_自动售货机_购买饮料_后续"}},
    // The restaurant's dishes (kDishes) go on to the meal.
    {"src/content/dialogues/dialogue_San_Francisco.cpp", "std::string(d.步) + \"_后续\"",
     {"左岸餐厅_前菜_法式洋葱汤_后续", "左岸餐厅_前菜_鹅肝酱_后续", "左岸餐厅_主菜_奶油炖鸡_后续", "左岸餐厅_主菜_红酒炖牛肉_后续"}},
};

// Flags whose key is built at run time: the file of the rule, a piece of the rule as
// written there, the keys it builds, and whether it reads and writes them.
struct 运行时开关 {
    const char* 文件;
    const char* 写法;
    std::vector<std::string> 名字;
    bool 读, 写;
};
const std::vector<std::string> kProsperity = {"旧金山_繁荣度", "盐湖城_繁荣度", "拉斯维加斯_繁荣度", "黑鸟镇_繁荣度", "沙漠驿站_繁荣度"};
const std::vector<运行时开关> kBuiltFlags = {
    // A trader's restock reads its market's prosperity, the market's name followed by
    // _繁荣度 (猎鹰堡垒 and 游商 have none and read 0); a trade in a stronghold raises it.
    {"src/trade/Trade.cpp", "名称 + \"_繁荣度\"", kProsperity, true, false},
    {"src/main/HubWindows.cpp", "name + \"_繁荣度\"", kProsperity, true, true},
    // The kill counters of the kill table (kRows), and the quest counters they feed.
    {"src/heroes/KillCounts.cpp", "加一(row.计数)",
     {"杀死荒野掠夺者", "杀死丧尸", "杀死黑熊", "巴克利任务_邪教徒", "旧金山商会任务_荒野掠夺者"}, true, true},
    // The house chests' levels, raised by buying furniture (房屋: 等级开关).
    {"src/content/events/StoryOneOffs.cpp", "设开关(h.等级开关", {"黑鸟镇_箱子等级", "旧金山_箱子等级"}, true, true},
    // 埃里克's hand-ins count their items in the row's counter (递交行: 计数).
    {"src/content/dialogues/dialogue_Eric.cpp", "累计递交(req, d.目标, d.计数)",
     {"埃里克_铁锭", "埃里克_主板", "埃里克_苹果", "埃里克_梨"}, true, true},
};

// Flags the new game sets and nothing changes later: read, never written.
const std::set<std::string> kNewGameConstants = {
    "月亮村_陈查理进村剧情",    // the Moon Village admits nobody: every later entry reads false
    "拉斯维加斯_鲜血竞技比赛",  // the seed of the arena's match draws
    "鲨鱼帮初次进入",          // the gang's headquarters stays closed: the gang's set only says goodbye
};

// Flags the record keeps for the saves that no rule reads (some are written, for the record).
const std::set<std::string> kRecordOnlyFlags = {
    "咸鱼梦好感度", "旧金山犯罪度", "旧金山击杀", "探索警察局1", "汽车旅馆_初次事件", "商会初次对话", "盐湖城初次进入",
    "盐湖城_贾巴剧情", "拉斯维加斯_阿提利乌斯_剧情3", "拉斯维加斯_杀死阿提利乌斯", "凯文_点数", "凯文_连胜剧情1", "黑鸟镇_箱子",
    "拾荒帮_初始剧情", "无底深渊", "周年事件", "时空管理局_1", "时空管理局_2", "购买物品数",
    "黑鸟镇_床铺等级",    // raised by the bed upgrade; nothing reads it
    "废品终点站_找到钥匙",  // set when the terminal's key story is done; nothing reads it
    "兵器价格",          // the last forged weapon's value; its achievement compares the value as it stores it
    "蝮蛇好感度", "苏珊好感度",  // their sets hold a first chat and a goodbye, no favour
    "罗西尼初次登场",            // 罗西尼 opens on his menu
    "查克任务",                  // 查克 gives no quest
};

// Table fields that hold flag names: the file, the JSON path ("*" any key or index),
// whether the rule reads or writes the flag, and whether the field's keys are the flags.
struct 表中开关 {
    const char* 文件;
    const char* 路径;
    bool 读, 写;
    bool 键为开关 = false;
};
const 表中开关 kTableFlags[] = {
    {"data/tables/clock.json", "城市开关.*[*].键", false, true},
    {"data/tables/tasks.json", "结算[*].好感键", true, true},
    {"data/tables/tasks.json", "结算[*].清零[*]", false, true},
    {"data/tables/tasks.json", "结算[*].置空[*]", false, true},
    {"data/tables/tasks.json", "要求[*].达成条件.开关", true, false},
    {"data/tables/new_game.json", "起源[*].开关", false, true, true},
};

// Pieces of party tags a rule puts together at run time: the file and the piece.
const std::set<std::pair<std::string, std::string>> kTagPieces = {
    // 事件集::指向队员 turns member 0's tags into member k's.
    {"src/content/events/EventKit.cpp", "[^队伍:0:"},
    {"src/content/events/EventKit.cpp", "[^队伍:"},
    // The ceiling falls on a member drawn at run time: "[^队伍:" + k + ":名称^]".
    {"src/content/events/Instance.cpp", "[^队伍:"},
};

// Table fields that name an event or dialogue step of a fixed set.
struct 表中地址 {
    const char* 文件;
    const char* 路径;
    bool 对话;
    const char* 集;
};
const 表中地址 kTableAddresses[] = {
    // The origin's opening story, fired by the hub when a new game starts (main/HubStartup.cpp).
    {"data/tables/new_game.json", "起源[*].事件", false, "特殊"},
};

// ====================================================================== findings

struct 发现 {
    std::string 处;  // file:line, or file: JSON path
    std::string 键;
    std::string 说明;
};
using 发现表 = std::vector<发现>;

std::string 列出(const 发现表& f) {
    std::ostringstream o;
    for (const 发现& x : f) o << "  " << x.处 << ": " << x.键 << ": " << x.说明 << "\n";
    return o.str();
}

// Whether a finding names the file and the key.
bool 报出(const 发现表& f, const std::string& 文件, const std::string& 键) {
    for (const 发现& x : f)
        if (x.处.rfind(文件, 0) == 0 && x.键 == 键) return true;
    return false;
}

// ====================================================================== the game's names

struct 名录 {
    std::map<std::string, std::string> 对话集表, 事件集表;       // name → stem
    std::map<std::string, std::set<std::string>> 对话步骤, 事件代码;  // the built sets
    std::vector<std::string> 开关;                                 // flags.json, in order
    std::set<std::string> 开关集;
    std::set<std::string> 窗口;
    std::set<std::string> 死路;  // dialogue targets kept on purpose ("集/编号")

    bool 对话集已建(const std::string& n) const { return 对话步骤.count(n) > 0; }
    bool 事件集已建(const std::string& n) const { return 事件代码.count(n) > 0; }
};

名录 游戏名录() {
    名录 m;
    m.对话集表 = 内容集::对话集表();
    m.事件集表 = 内容集::事件集表();
    for (const auto& set : 已安装对话集()) {
        if (!内容集::对话集(set->词干())) continue;
        const auto steps = set->全部步骤();
        m.对话步骤[set->名称()] = {steps.begin(), steps.end()};
    }
    for (const auto& [name, stem] : m.事件集表)
        if (auto* set = dynamic_cast<事件集*>(内容集::事件集(stem).get())) {
            const auto codes = set->全部代码();
            m.事件代码[name] = {codes.begin(), codes.end()};
        }
    eng::RandomGen r(1);
    for (const auto& [k, v] : 开关表::取().新建(r)) m.开关.push_back(k.str());
    m.开关集 = {m.开关.begin(), m.开关.end()};
    for (const std::string& w : 窗口表::已注册名称()) m.窗口.insert(w);
    m.死路 = 测试::保留死路();
    return m;
}

struct 输入 {
    std::vector<源文件> 源码;
    std::vector<表文件> 表;
    名录 名;

    static 输入 游戏() { return {读源码(), 读表(), 游戏名录()}; }
    // A fixture copy of one source file or table in place of the packaged one.
    void 换源(const std::string& 路径, const std::string& 文本) {
        for (源文件& f : 源码)
            if (f.路径 == 路径) f = 源(路径, 文本, [](const std::string& inc) { return 读文件("src/" + inc); });
    }
    void 换表(const std::string& 路径, const std::string& 文本) {
        for (表文件& t : 表)
            if (t.路径 == 路径) t = 校验::表(路径, 文本);
    }
    const 表文件* 找表(const std::string& 路径) const {
        for (const 表文件& t : 表)
            if (t.路径 == 路径) return &t;
        return nullptr;
    }
};

bool 开头(const std::string& s, const std::string& p) { return s.rfind(p, 0) == 0; }

// The names a runtime rule of the list builds for an argument, or none when unlisted.
const 运行时名字* 查运行时(const std::vector<运行时名字>& 表, const 调用& c, const 实参& a) {
    for (const 运行时名字& r : 表)
        if (c.文件->路径 == r.文件 && a.文字.find(r.写法) != std::string::npos) return &r;
    return nullptr;
}

// Listed rules whose file is there but whose argument is gone: the list is stale.
void 查过时(const std::vector<运行时名字>& 表, const 输入& in, const std::set<const 运行时名字*>& 用过, 发现表& out) {
    for (const 运行时名字& r : 表) {
        bool there = false;
        for (const 源文件& f : in.源码) there = there || f.路径 == r.文件;
        if (there && !用过.count(&r)) out.push_back({r.文件, r.写法, "a listed rule no call builds any more"});
    }
}

// ====================================================================== addresses

struct 地址 {
    bool 对话;
    std::string 集, 编号, 处;
};

// The set a content file belongs to: a dialogue file's 对话集("...") or an event
// file's 事件集("...", ...), else the set that answers most of the codes it registers,
// else its constant 集.
struct 所属 {
    bool 对话 = false;
    std::string 集;
};
std::optional<所属> 文件所属(const 源文件& f, const 名录& m) {
    const bool dlg = 开头(f.路径, "src/content/dialogues/"), evt = 开头(f.路径, "src/content/events/");
    if (!dlg && !evt) return std::nullopt;
    for (const 调用& c : 找调用(f, dlg ? "对话集" : "事件集")) {
        if (c.前缀 == "内容集::") continue;
        auto name = c.字(0);
        if (name && (dlg ? m.对话集表.count(*name) : m.事件集表.count(*name))) return 所属{dlg, *name};
    }
    std::map<std::string, int> votes;
    for (const char* reg : {"登记", "登记等待"})
        for (const 调用& c : 找调用(f, reg))
            if (auto code = c.字(0))
                for (const auto& [set, codes] : dlg ? m.对话步骤 : m.事件代码)
                    if (codes.count(*code)) ++votes[set];
    if (!votes.empty())
        return 所属{dlg, std::max_element(votes.begin(), votes.end(), [](auto& a, auto& b) { return a.second < b.second; })->first};
    if (auto it = f.文字常量.find("集"); it != f.文字常量.end() && (dlg ? m.对话集表.count(it->second) : m.事件集表.count(it->second)))
        return 所属{dlg, it->second};
    return std::nullopt;
}

// The position just past the matching close of the bracket at 开 (strings skipped).
size_t 配对(const 源文件& f, size_t 开) {
    int depth = 0;
    for (size_t i = 开; i < f.代码.size(); ++i) {
        if (f.代码[i] == '"') {
            size_t end = 0;
            if (读字面(f.代码, i, &end)) {
                i = end - 1;
                continue;
            }
        }
        if (f.代码[i] == '{' || f.代码[i] == '(' || f.代码[i] == '[') ++depth;
        if (f.代码[i] == '}' || f.代码[i] == ')' || f.代码[i] == ']')
            if (--depth == 0) return i + 1;
    }
    return f.代码.size();
}

// The record literal {..., {"对话集", A}, {"编号", B}, ...}: every such pair in the file.
void 记录中的地址(const 源文件& f, std::vector<地址>& out, std::vector<std::pair<地址, std::string>>& 运行时,
                  const std::optional<所属>& own) {
    const std::string& c = f.代码;
    for (const 字面量& lit : 全部字面量(f)) {
        if (lit.值 != "对话集" && lit.值 != "事件集") continue;
        size_t b = lit.位置;
        while (b > 0 && std::isspace(static_cast<unsigned char>(c[b - 1]))) --b;
        if (b == 0 || c[b - 1] != '{') continue;
        const size_t pair_open = b - 1;
        // The value: a literal, a text constant, or the own set's 名称().
        size_t v = c.find(',', lit.位置);
        if (v == std::string::npos) continue;
        ++v;
        while (v < c.size() && std::isspace(static_cast<unsigned char>(c[v]))) ++v;
        std::optional<std::string> set;
        if (auto s = 读字面(c, v)) set = s;
        else if (c.compare(v, 8, "名称()") == 0 && own) set = own->集;
        if (!set) continue;
        // The enclosing record: the unmatched "{" before this pair.
        int depth = 0;
        size_t open = std::string::npos;
        for (size_t i = pair_open; i-- > 0;) {
            if (c[i] == '}') ++depth;
            if (c[i] == '{') {
                if (depth == 0) {
                    open = i;
                    break;
                }
                --depth;
            }
        }
        if (open == std::string::npos) continue;
        const size_t close = 配对(f, open);
        const std::string body = c.substr(open, close - open);
        const size_t k = body.find("{\"编号\",");
        if (k == std::string::npos) continue;
        size_t e = k + std::string("{\"编号\",").size();
        while (e < body.size() && std::isspace(static_cast<unsigned char>(body[e]))) ++e;
        const 地址 a{lit.值 == "对话集", *set, "", f.处(lit.位置)};
        if (auto code = 读字面(body, e)) {
            地址 x = a;
            x.编号 = *code;
            out.push_back(x);
        } else {
            const size_t end = body.find('}', e);
            const std::string expr = body.substr(e, end - e);
            if (expr.find('"') != std::string::npos) 运行时.push_back({a, expr});
        }
    }
}

// Every address the code names, with the ones built at run time expanded from the list.
std::vector<地址> 代码中的地址(const 输入& in, 发现表& out) {
    std::vector<地址> found;
    std::set<const 运行时名字*> used;
    for (const 源文件& f : in.源码) {
        const auto own = 文件所属(f, in.名);
        // 集 is a literal (or constant), or the own set's 名称(); 编号 a literal or built.
        auto 加 = [&](const 调用& c, bool dlg, std::optional<std::string> set, const 实参* code) {
            if (!set || !code) return;
            if (code->字面) {
                found.push_back({dlg, *set, *code->字面, c.处()});
            } else if (!code->候选.empty()) {
                for (const std::string& n : code->候选) found.push_back({dlg, *set, n, c.处()});
            } else if (code->含字面) {
                if (const 运行时名字* r = 查运行时(kBuiltAddresses, c, *code)) {
                    used.insert(r);
                    for (const std::string& n : r->名字) found.push_back({dlg, *set, n, c.处()});
                } else {
                    out.push_back({c.处(), code->文字, "a name built at run time: list it beside its rule"});
                }
            }
        };
        auto 集名 = [&](const 调用& c, size_t i, bool dlg) -> std::optional<std::string> {
            const 实参* a = c.参(i);
            if (!a) return std::nullopt;
            if (a->字面) return a->字面;
            if (a->文字 == "名称()" && own && own->对话 == dlg) return own->集;
            return std::nullopt;
        };
        for (const char* n : {"对话", "对话_触发对话", "指向", "接续到", "雇佣选项"})
            for (const 调用& c : 找调用(f, n)) 加(c, true, 集名(c, 0, true), c.参(1));
        for (const char* n : {"事件", "触发事件"})
            for (const 调用& c : 找调用(f, n)) 加(c, false, 集名(c, 0, false), c.参(1));
        for (const 调用& c : 找调用(f, "加按钮")) 加(c, false, 集名(c, 1, false), c.参(2));
        for (const 调用& c : 找调用(f, "接续")) {
            // The event sets' 接续(集, 编号, ...); a dialogue set's 接续(编号, ...) is its own step.
            const 实参* second = c.参(1);
            const bool two = c.参(0) && (c.参(0)->字面 || own) && second &&
                             (second->字面 || second->含字面 || !second->候选.empty());
            if (two && !(own && own->对话)) 加(c, false, 集名(c, 0, false), second);
            else if (own && own->对话) 加(c, true, own->集, c.参(0));
        }
        if (own && !own->对话) {
            for (const char* n : {"加选项", "加物品选项"})
                for (const 调用& c : 找调用(f, n)) 加(c, false, own->集, c.参(1));
            for (const 调用& c : 找调用(f, "接着")) 加(c, false, own->集, c.参(0));
            for (const 调用& c : 找调用(f, "加关闭"))
                if (auto code = c.字(1); code && !事件集::是关闭代码(*code))
                    out.push_back({c.处(), *code, "加关闭 fires a code that is no close code"});
        }
        if (own && own->对话)
            for (const 调用& c : 找调用(f, "项")) 加(c, true, own->集, c.参(1));
        std::vector<std::pair<地址, std::string>> built;
        记录中的地址(f, found, built, own);
        for (auto& [a, expr] : built) {
            bool listed = false;
            for (const 运行时名字& r : kBuiltAddresses)
                if (f.路径 == r.文件 && expr.find(r.写法) != std::string::npos) {
                    listed = true;
                    used.insert(&r);
                    for (const std::string& n : r.名字) found.push_back({a.对话, a.集, n, a.处});
                }
            if (!listed) out.push_back({a.处, expr, "a name built at run time: list it beside its rule"});
        }
    }
    查过时(kBuiltAddresses, in, used, out);
    return found;
}

std::vector<地址> 表中的地址(const 输入& in) {
    std::vector<地址> found;
    for (const 表文件& t : in.表) {
        遍历(t.值, [&](const std::string& path, const Var& v) {
            if (v.is_dict()) {
                for (const char* kind : {"对话集", "事件集"})
                    if (v.get(kind, {}).is_text() && v.get("编号", {}).is_text())
                        found.push_back({std::string(kind) == "对话集", v.get(kind, "").s(), v.get("编号", "").s(),
                                         t.路径 + ": " + (path.empty() ? "" : path + ".") + kind});
            }
            for (const 表中地址& r : kTableAddresses)
                if (t.路径 == r.文件 && v.is_text() && 路径相符(path, r.路径))
                    found.push_back({r.对话, r.集, v.s(), t.路径 + ": " + path});
            // The event pictures' list names its codes as "集/编号".
            if (t.路径 == "tools/event_pictures.json" && v.is_text() && 路径相符(path, "[*].事件[*]")) {
                const std::string s = v.s();
                const size_t slash = s.find('/');
                found.push_back({false, s.substr(0, slash), slash == std::string::npos ? "" : s.substr(slash + 1),
                                 t.路径 + ": " + path});
            }
        });
    }
    return found;
}

发现表 检查地址(const 输入& in) {
    发现表 out;
    std::vector<地址> all = 代码中的地址(in, out);
    for (地址& a : 表中的地址(in)) all.push_back(std::move(a));
    const 名录& m = in.名;
    for (const 地址& a : all) {
        const std::string key = a.集 + "/" + a.编号;
        if (a.对话) {
            if (!m.对话集表.count(a.集)) out.push_back({a.处, key, "no dialogue set " + a.集 + " in the hub's table"});
            else if (m.对话集已建(a.集) && !m.对话步骤.at(a.集).count(a.编号) && !m.死路.count(key))
                out.push_back({a.处, key, "no step of " + a.集 + " answers " + a.编号});
        } else {
            if (!m.事件集表.count(a.集)) out.push_back({a.处, key, "no event set " + a.集 + " in the hub's table"});
            else if (m.事件集已建(a.集) && !m.事件代码.at(a.集).count(a.编号) && !事件集::是关闭代码(a.编号))
                out.push_back({a.处, key, "no code of " + a.集 + " answers " + a.编号});
        }
    }
    return out;
}

发现表 检查词干(const 名录& m) {
    发现表 out;
    for (const auto& [name, stem] : m.对话集表) {
        const bool built = 内容集::对话集(stem) != nullptr;
        if (!built && !待建对话集.count(name))
            out.push_back({"src/main/ContentSets.cpp", name, "the dialogue set (" + stem + ") is neither built nor listed as still to come"});
    }
    for (const auto& [name, stem] : m.事件集表) {
        const bool built = 内容集::事件集(stem) != nullptr;
        if (!built && !待建事件集.count(name))
            out.push_back({"src/main/ContentSets.cpp", name, "the event set (" + stem + ") is neither built nor listed as still to come"});
    }
    for (const std::string& n : 待建对话集) {
        if (!m.对话集表.count(n)) out.push_back({"tests/content/validator_test.cpp", n, "a listed set the hub's table lacks"});
        else if (内容集::对话集(m.对话集表.at(n))) out.push_back({"tests/content/validator_test.cpp", n, "built: take it off the list"});
    }
    for (const std::string& n : 待建事件集) {
        if (!m.事件集表.count(n)) out.push_back({"tests/content/validator_test.cpp", n, "a listed set the hub's table lacks"});
        else if (内容集::事件集(m.事件集表.at(n))) out.push_back({"tests/content/validator_test.cpp", n, "built: take it off the list"});
    }
    for (const auto& [name, steps] : m.对话步骤) {
        const bool only_leave = steps.size() == 1 && steps.count("离开");
        if (only_leave && !只有离开的集.count(name))
            out.push_back({"src/main/ContentSets.cpp", name, "the set answers 离开 only, and is not listed as a set nothing reaches"});
        if (!only_leave && 只有离开的集.count(name))
            out.push_back({"tests/content/validator_test.cpp", name, "listed as answering 离开 only, but it answers more"});
    }
    for (const auto& set : 已安装对话集())
        if (内容集::对话集词干(set->名称()) != set->词干())
            out.push_back({"src/content/dialogues/DialogueInstall.cpp", set->名称(), "installed under a stem the hub's table does not give it"});
    return out;
}


// ====================================================================== flags

struct 用处 {
    std::string 键, 处;
    bool 读 = false, 写 = false;
};

using 已列出 = std::function<bool(const 调用&, const 实参&)>;

// One key an argument names: a literal, either of a choice, or one built at run time
// (a finding unless a listed rule covers it).
void 记用处(const 调用& c, const 实参* a, bool read, bool write, const 已列出& listed, std::vector<用处>& out, 发现表& 问题) {
    if (!a) return;
    if (a->字面) {
        out.push_back({*a->字面, c.处(), read, write});
    } else if (!a->候选.empty()) {
        for (const std::string& n : a->候选) out.push_back({n, c.处(), read, write});
    } else if (a->含字面 && !listed(c, *a)) {
        问题.push_back({c.处(), a->文字, "a key built at run time: list it beside its rule"});
    }
}

// Accesses of a record by literal key: NAME[key] (a write when assigned), NAME.get,
// .has, .find, .at (reads), .set, .erase (writes); NAME is the record or an alias of it.
void 记录访问(const 源文件& f, const std::string& 记录, const 已列出& listed, std::vector<用处>& out, 发现表& 问题) {
    const std::string& c = f.代码;
    std::vector<std::string> names{记录};
    // Aliases: "Dict& flags = Lord->全局开关;".
    const std::string from = "= Lord->" + 记录 + ";";
    for (size_t at = c.find(from); at != std::string::npos; at = c.find(from, at + 1)) {
        size_t e = at;
        while (e > 0 && std::isspace(static_cast<unsigned char>(c[e - 1]))) --e;
        size_t a = e;
        while (a > 0 && (c[a - 1] == '_' || std::isalnum(static_cast<unsigned char>(c[a - 1])) ||
                         static_cast<unsigned char>(c[a - 1]) >= 0x80))
            --a;
        if (a < e) names.push_back(c.substr(a, e - a));
    }
    auto 记 = [&](const 调用& call, const 实参* arg, bool read, bool write) { 记用处(call, arg, read, write, listed, out, 问题); };
    for (const std::string& n : names) {
        for (const char* m : {"get", "has", "find", "at", "set", "erase"})
            for (const 调用& call : 找调用(f, m))
                if (call.前缀 == n + ".") 记(call, call.参(0), std::string(m) != "set" && std::string(m) != "erase",
                                             std::string(m) == "set" || std::string(m) == "erase");
        const std::string open = n + "[";
        for (size_t at = c.find(open); at != std::string::npos; at = c.find(open, at + 1)) {
            if (at > 0) {
                const unsigned char b = static_cast<unsigned char>(c[at - 1]);
                if (b == '_' || std::isalnum(b) || b >= 0x80) continue;
            }
            const size_t k = at + open.size();
            size_t end = 0;
            auto key = 读字面(c, k, &end);
            if (!key || end >= c.size() || c[end] != ']') continue;
            size_t i = end + 1;
            while (i < c.size() && std::isspace(static_cast<unsigned char>(c[i]))) ++i;
            const bool assign = i < c.size() && ((c[i] == '=' && (i + 1 >= c.size() || c[i + 1] != '=')) ||
                                                 ((c[i] == '+' || c[i] == '-' || c[i] == '*' || c[i] == '/') && i + 1 < c.size() &&
                                                  (c[i + 1] == '=' || c[i + 1] == c[i])));
            const bool plain = assign && c[i] == '=';
            // Bound to a reference the code then changes: "Var& n = Lord->全局开关[key];".
            size_t s0 = at;
            while (s0 > 0 && c[s0 - 1] != ';' && c[s0 - 1] != '{' && c[s0 - 1] != '}') --s0;
            const std::string head = c.substr(s0, at - s0);
            const bool by_ref = !assign && head.find("& ") != std::string::npos && head.find('=') != std::string::npos &&
                                head.find("const ") == std::string::npos;
            out.push_back({*key, f.处(at), !plain, assign || by_ref});
        }
    }
}

std::vector<用处> 开关用处(const 输入& in, 发现表& 问题) {
    std::vector<用处> out;
    std::set<const 运行时开关*> used;
    for (const 源文件& f : in.源码) {
        // The listed rules of this file give their keys; a key built in a call they cover is theirs.
        for (const 运行时开关& r : kBuiltFlags)
            if (f.路径 == r.文件 && f.代码.find(r.写法) != std::string::npos) {
                used.insert(&r);
                for (const std::string& n : r.名字) out.push_back({n, f.路径 + " (" + r.写法 + ")", r.读, r.写});
            }
        const 已列出 listed = [&](const 调用& c, const 实参& a) {
            for (const 运行时开关& r : kBuiltFlags)
                if (c.文件->路径 == r.文件 && a.文字.find(r.写法) != std::string::npos) return true;
            return false;
        };
        auto 记 = [&](const 调用& c, size_t i, bool read, bool write) { 记用处(c, c.参(i), read, write, listed, out, 问题); };
        for (const char* n : {"开关", "开关数", "开关真", "开关值", "阶段", "任务号"})
            for (const 调用& c : 找调用(f, n)) 记(c, 0, true, false);
        for (const char* n : {"设开关", "接取任务"})
            for (const 调用& c : 找调用(f, n)) 记(c, 0, false, true);
        // The favour of a chat and a first meeting's flag: read, then set.
        for (const char* n : {"加好感", "任务好感", "初次见面", "闲聊话题"})
            for (const 调用& c : 找调用(f, n)) 记(c, 0, true, true);
        for (const 调用& c : 找调用(f, "累计递交")) {
            记(c, 2, true, true);
            记(c, 3, true, true);
        }
        // A hand-in's counter: 递交(items, goal, counter, ...).
        for (const 调用& c : 找调用(f, "递交"))
            if (c.参数.size() >= 3) 记(c, 2, true, true);
        // A quest closed: its flag emptied, its counters zeroed ({"a", "b"}), its favour raised.
        for (const 调用& c : 找调用(f, "结清任务")) {
            记(c, 1, false, true);
            记(c, 3, true, true);
            if (const 实参* list = c.参(2))
                for (size_t q = list->文字.find('"'); q != std::string::npos; q = list->文字.find('"', q + 1)) {
                    size_t end = 0;
                    if (auto k = 读字面(list->文字, q, &end)) {
                        out.push_back({*k, c.处(), false, true});
                        q = end - 1;
                    }
                }
        }
        // The trade step's favour key: .好感键 = "..." or a text constant.
        const std::string tag = ".好感键 = ";
        for (size_t at = f.代码.find(tag); at != std::string::npos; at = f.代码.find(tag, at + 1)) {
            const size_t v = at + tag.size();
            size_t e = v;
            while (e < f.代码.size() && f.代码[e] != ',' && f.代码[e] != '}') ++e;
            std::string expr = f.代码.substr(v, e - v);
            while (!expr.empty() && std::isspace(static_cast<unsigned char>(expr.back()))) expr.pop_back();
            if (auto k = 读字面(expr, 0)) out.push_back({*k, f.处(at), true, true});
            else if (auto it = f.文字常量.find(expr); it != f.文字常量.end()) out.push_back({it->second, f.处(at), true, true});
        }
        记录访问(f, "全局开关", listed, out, 问题);
    }
    for (const 运行时开关& r : kBuiltFlags) {
        bool there = false;
        for (const 源文件& f : in.源码) there = there || f.路径 == r.文件;
        if (there && !used.count(&r)) 问题.push_back({r.文件, r.写法, "a listed rule the file no longer has"});
    }
    // The tables' flag fields.
    for (const 表中开关& r : kTableFlags) {
        const 表文件* t = in.找表(r.文件);
        if (!t) continue;
        遍历(t->值, [&](const std::string& path, const Var& v) {
            if (!路径相符(path, r.路径)) return;
            if (r.键为开关 && v.is_dict()) {
                for (const auto& [k, x] : v.dict()) out.push_back({k.str(), t->路径 + ": " + path + "." + k.str(), r.读, r.写});
            } else if (!r.键为开关 && v.is_text()) {
                out.push_back({v.s(), t->路径 + ": " + path, r.读, r.写});
            }
        });
    }
    return out;
}

发现表 检查开关(const 输入& in) {
    发现表 out;
    const std::vector<用处> uses = 开关用处(in, out);
    const 名录& m = in.名;
    std::set<std::string> read, written;
    for (const 用处& u : uses) {
        if (!m.开关集.count(u.键)) out.push_back({u.处, u.键, "not a flag of data/tables/flags.json"});
        if (u.读) read.insert(u.键);
        if (u.写) written.insert(u.键);
    }
    // A key named anywhere else in the code (a table of keys a rule walks) counts as read.
    for (const 源文件& f : in.源码)
        for (const 字面量& lit : 全部字面量(f))
            if (m.开关集.count(lit.值) && !written.count(lit.值)) read.insert(lit.值);
    for (size_t i = 0; i < m.开关.size(); ++i) {
        const std::string& k = m.开关[i];
        if (kRecordOnlyFlags.count(k)) continue;
        const std::string at = "data/tables/flags.json: 开关[" + std::to_string(i) + "]";
        if (!read.count(k)) out.push_back({at, k, "nothing reads it"});
        else if (!written.count(k) && !kNewGameConstants.count(k))
            out.push_back({at, k, "nothing writes it (a constant of the new game is listed as one)"});
    }
    for (const auto* list : {&kNewGameConstants, &kRecordOnlyFlags})
        for (const std::string& k : *list)
            if (!m.开关集.count(k)) out.push_back({"tests/content/validator_test.cpp", k, "a listed flag flags.json lacks"});
    for (const std::string& k : kNewGameConstants)
        if (written.count(k)) out.push_back({"tests/content/validator_test.cpp", k, "listed as a constant, but something writes it"});
    return out;
}

// ====================================================================== cooldowns

发现表 检查冷却(const 输入& in) {
    发现表 out;
    std::map<std::string, std::set<std::string>> set_by;  // key → files that set it
    std::map<std::string, std::string> first_set;
    std::vector<用处> reads;
    for (const 源文件& f : in.源码) {
        auto 设 = [&](const std::string& k, size_t at) {
            set_by[k].insert(f.路径);
            first_set.emplace(k, f.处(at));
        };
        // A dialogue option's .冷却(key, hours).
        for (const 调用& c : 找调用(f, "冷却"))
            if (c.前缀.empty() || c.前缀.back() == '.' || c.前缀.back() == '>')
                if (auto k = c.字(0)) 设(*k, c.位置);
        // A timed option's timeout: {"冷却", Dict{{"编号", key}, ...}}.
        const std::string tag = "{\"冷却\", Dict{{\"编号\",";
        for (size_t at = f.代码.find(tag); at != std::string::npos; at = f.代码.find(tag, at + 1)) {
            size_t v = at + tag.size();
            while (v < f.代码.size() && f.代码[v] == ' ') ++v;
            if (auto k = 读字面(f.代码, v)) 设(*k, at);
        }
        // A place action with a cooldown: X = 项("key", ...); ... X.冷却 = hours;
        for (size_t at = f.代码.find(".冷却 ="); at != std::string::npos; at = f.代码.find(".冷却 =", at + 1)) {
            size_t a = at;
            while (a > 0 && (f.代码[a - 1] == '_' || std::isalnum(static_cast<unsigned char>(f.代码[a - 1])) ||
                             static_cast<unsigned char>(f.代码[a - 1]) >= 0x80))
                --a;
            const std::string var = f.代码.substr(a, at - a);
            if (var.empty()) continue;
            const std::string decl = var + " = 项(";
            const size_t d = f.代码.rfind(decl, at);
            if (d == std::string::npos) continue;
            for (const 调用& c : 找调用(f, "项"))
                if (c.位置 == d + var.size() + 3)
                    if (auto k = c.字(0)) 设(*k, at);
        }
        for (const 调用& c : 找调用(f, "冷却中"))
            if (auto k = c.字(0)) reads.push_back({*k, c.处(), true, false});
        std::vector<用处> acc;
        发现表 ignore;
        记录访问(f, "探索冷却", [](const 调用&, const 实参&) { return false; }, acc, ignore);
        for (const 用处& u : acc) reads.push_back(u);
    }
    for (const 用处& u : reads)
        if (!set_by.count(u.键)) out.push_back({u.处, u.键, "no action or option sets this cooldown"});
    for (const auto& [k, files] : set_by)
        if (files.size() > 1) {
            std::string list;
            for (const std::string& p : files) list += (list.empty() ? "" : ", ") + p;
            out.push_back({first_set[k], k, "one cooldown key set from more than one place: " + list});
        }
    return out;
}

// ====================================================================== moves

发现表 检查移动(const 输入& in) {
    发现表 out;
    const Var scene = Global->主数据.get("特殊场景", {});
    Global->主数据["特殊场景"] = Var();
    auto 查 = [&](const std::string& at, std::optional<int64_t> x, std::optional<int64_t> y, std::optional<int64_t> l) {
        if (!x || !y || !l) return;
        const std::string key = "[" + std::to_string(*x) + ", " + std::to_string(*y) + ", " + std::to_string(*l) + "]";
        if (*x < 0 || *x >= 48 || *y < 0 || *y >= 48) {
            out.push_back({at, key, "off the map"});
            return;
        }
        if (*l == 0) return;
        Var where = Dict{{"位置", Array{*x, *y, *l}}};
        const std::string n = Dispatch::取合适脚本(where);
        if (n.empty()) out.push_back({at, key, "no place is there"});
        else if (!地点脚本::已注册(n)) out.push_back({at, key, "the place's script " + n + " is not registered"});
    };
    for (const 源文件& f : in.源码) {
        for (const 调用& c : 找调用(f, "移动"))
            if (c.参数.size() == 3) 查(c.处(), c.数(0), c.数(1), c.数(2));
        for (const 调用& c : 找调用(f, "离开据点"))
            if (c.参数.size() == 2) 查(c.处(), c.数(0), c.数(1), 0);
        for (const 调用& c : 找调用(f, "移动位置")) {
            const 实参* a = c.参(0);
            if (!a || a->文字.rfind("Array{", 0) != 0) continue;
            std::vector<std::optional<int64_t>> v;
            std::stringstream parts(a->文字.substr(6, a->文字.size() - 7));
            std::string p;
            while (std::getline(parts, p, ',')) {
                p.erase(0, p.find_first_not_of(' '));
                p.erase(p.find_last_not_of(' ') + 1);
                char* stop = nullptr;
                const long long n = std::strtoll(p.c_str(), &stop, 10);
                if (stop && *stop == '\0' && !p.empty()) v.push_back(n);
                else if (auto it = f.整数常量.find(p); it != f.整数常量.end()) v.push_back(it->second);
                else v.push_back(std::nullopt);
            }
            if (v.size() == 3) 查(c.处(), v[0], v[1], v[2]);
        }
    }
    Global->主数据["特殊场景"] = scene;
    return out;
}

// ====================================================================== windows

发现表 检查窗口(const 输入& in) {
    发现表 out;
    auto 查 = [&](const std::string& at, const std::string& name) {
        if (!in.名.窗口.count(name)) out.push_back({at, name, "no window of that name is registered"});
    };
    const std::pair<const char*, size_t> forms[] = {{"等待窗口", 0}, {"打开窗口", 1}, {"创建", 0}, {"加入小游戏", 0}, {"已注册", 0}};
    for (const 源文件& f : in.源码) {
        for (const auto& [n, i] : forms)
            for (const 调用& c : 找调用(f, n)) {
                if (std::string(n) == "创建" || std::string(n) == "已注册")
                    if (c.前缀 != "窗口表::") continue;
                if (auto w = c.字(i)) 查(c.处(), *w);
            }
        // CL's screen members and shared widgets: 界面项 X{"X", "WINDOW"}; 部件项<T> X{"X"}.
        if (f.路径 == "src/state/Registry.h")
            for (const char* kind : {"const 界面项 ", "const 部件项<"})
                for (size_t at = f.代码.find(kind); at != std::string::npos; at = f.代码.find(kind, at + 1)) {
                    const size_t brace = f.代码.find('{', at), semi = f.代码.find(';', at);
                    if (brace == std::string::npos || brace > semi) continue;
                    std::vector<std::string> lits;
                    for (size_t i = brace; i < semi; ++i)
                        if (f.代码[i] == '"') {
                            size_t end = 0;
                            if (auto v = 读字面(f.代码, i, &end)) {
                                lits.push_back(*v);
                                i = end - 1;
                            }
                        }
                    if (!lits.empty()) 查(f.处(at), lits.back());
                }
    }
    return out;
}

// ====================================================================== party tags

发现表 检查代词(const 输入& in) {
    发现表 out;
    static const std::set<std::string> rules = {"名称", "性别", "代词", "指代", "其他1"};
    auto 查 = [&](const std::string& at, const std::string& text) {
        for (size_t p = text.find("[^"); p != std::string::npos; p = text.find("[^", p + 1)) {
            size_t j = p + 2;
            while (j < text.size() && text[j] != ']' && text[j] != '^') ++j;
            if (j == p + 2 || j + 1 >= text.size() || text[j] != '^' || text[j + 1] != ']') {
                out.push_back({at, text.substr(p, std::min<size_t>(24, text.size() - p)), "a party tag that does not close"});
                continue;
            }
            const std::string tag = text.substr(p, j + 2 - p);
            std::vector<std::string> parts;
            std::stringstream s(tag.substr(2, tag.size() - 4));
            std::string part;
            while (std::getline(s, part, ':')) parts.push_back(part);
            const bool number = parts.size() == 3 && !parts[1].empty() &&
                                std::all_of(parts[1].begin(), parts[1].end(), [](char ch) { return ch >= '0' && ch <= '9'; });
            if (parts.size() != 3 || parts[0] != "队伍" || !number || !rules.count(parts[2]))
                out.push_back({at, tag, "not a party tag [^队伍:N:名称|性别|代词|指代|其他1^]"});
        }
    };
    for (const 源文件& f : in.源码) {
        if (f.路径 == "src/state/Pronouns.cpp") continue;  // the rule itself
        for (const 字面量& lit : 全部字面量(f))
            if (lit.值.find("[^") != std::string::npos && !kTagPieces.count({f.路径, lit.值})) 查(f.处(lit.位置), lit.值);
    }
    for (const 表文件& t : in.表)
        遍历(t.值, [&](const std::string& path, const Var& v) {
            if (v.is_text() && v.s().find("[^") != std::string::npos) 查(t.路径 + ": " + path, v.s());
        });
    return out;
}

// ====================================================================== named rows

// Constants code names rows by (英雄编号::卡洛斯 ...), and the row each must be.
发现表 检查名称(const 输入& in) {
    发现表 out;
    std::set<std::string> skills, cards, actions;
    for (const auto& s : ClassBattleSkill->技能列表()) skills.insert(s.键);
    for (const auto& c : ClassBattleSkill->卡牌列表()) cards.insert(c.键);
    for (const auto& a : ClassBattleSkill->行动列表()) actions.insert(a.名称);
    // The hand-written ids of the heroes' header: each a template of that number.
    std::map<std::string, int> templates, groups;
    if (const 源文件* h = [&]() -> const 源文件* {
            for (const 源文件& f : in.源码)
                if (f.路径 == "src/heroes/HeroTables.h") return &f;
            return nullptr;
        }()) {
        for (const auto& [ns, into] : {std::pair<const char*, std::map<std::string, int>*>{"namespace 英雄编号", &templates},
                                       {"namespace 单位组编号", &groups}}) {
            const size_t a = h->代码.find(ns), b = h->代码.find('}', a);
            if (a == std::string::npos) continue;
            std::stringstream body(h->代码.substr(a, b - a));
            std::string part;
            while (std::getline(body, part, ',')) {
                const size_t eq = part.find('=');
                if (eq == std::string::npos) continue;
                std::string name = part.substr(0, eq), value = part.substr(eq + 1);
                while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back()))) name.pop_back();
                name = name.substr(name.find_last_of(" \n") == std::string::npos ? 0 : name.find_last_of(" \n") + 1);
                (*into)[name] = std::atoi(value.c_str());
            }
        }
    }
    const auto 查 = [&](const std::string& ns, const std::string& n) -> std::string {
        if (ns == "技能号") return skills.count(n) ? "" : "no skill of that name";
        if (ns == "卡牌号") return cards.count(n) ? "" : "no card of that name";
        if (ns == "行动号") return actions.count(n) ? "" : "no grid action of that name";
        if (ns == "词条代码") return Item->词条编号(n) >= 0 ? "" : "no item tag of that name";
        if (ns == "能力代码") return Item->能力编号(n) >= 0 ? "" : "no item ability of that name";
        if (ns == "物品代码") return Item->物品编号(n) >= 0 ? "" : "no item of that name";
        if (ns == "属性代码") return 属性编号(n) >= 0 ? "" : "no attribute of that name";
        if (ns == "英雄编号") {
            auto it = templates.find(n);
            if (it == templates.end()) return "no template id of that name";
            return ClassHero->模板(it->second).get("编号", -1).ii() == it->second ? "" : "no template of that number";
        }
        if (ns == "单位组编号") return groups.count(n) ? "" : "no unit group of that name";
        // The enumerations of ids: the name is one of them, its id a row of the table.
        auto id_of = [&](const std::vector<std::pair<std::string_view, int>>& all) -> std::optional<int> {
            for (const auto& [name, id] : all)
                if (name == n) return id;
            return std::nullopt;
        };
        if (ns == "状态编号" || ns == "状态号") {
            auto id = ns == "状态号" && n == "架盾" ? std::optional<int>(状态号::架盾) : id_of(状态编号::全部());
            if (!id) return "no status of that name";
            return 状态表::取().行(*id) ? "" : "no status row of that id";
        }
        if (ns == "任务代码") {
            auto id = id_of(任务代码::全部());
            return !id ? "no task of that name" : TaskClass->取任务(*id) ? "" : "no task row of that id";
        }
        if (ns == "成就编号") {
            auto id = id_of(成就编号::全部());
            return !id ? "no achievement of that name" : CampData->取成就(*id) ? "" : "no achievement row of that id";
        }
        if (ns == "阵营编号") {
            auto id = id_of(阵营编号::全部());
            return !id ? "no faction of that name" : CampData->取阵营(*id) ? "" : "no faction row of that id";
        }
        return "";
    };
    const std::vector<std::string> spaces = {"技能号", "卡牌号", "行动号", "词条代码", "能力代码", "物品代码", "属性代码",
                                             "英雄编号", "单位组编号", "状态编号", "状态号", "任务代码", "成就编号", "阵营编号"};
    for (const 源文件& f : in.源码) {
        if (f.路径 == "src/skills/SkillIds.h" || f.路径 == "src/items/ItemCodes.h" || f.路径 == "src/heroes/HeroTables.h" ||
            f.路径 == "src/heroes/HeroIds.h")
            continue;  // where the constants are defined
        const std::string& c = f.代码;
        for (const std::string& ns : spaces) {
            const std::string key = ns + "::";
            for (size_t at = c.find(key); at != std::string::npos; at = c.find(key, at + 1)) {
                if (at > 0) {
                    const unsigned char b = static_cast<unsigned char>(c[at - 1]);
                    if (b == '_' || std::isalnum(b) || b >= 0x80) continue;
                }
                size_t e = at + key.size();
                while (e < c.size() && (c[e] == '_' || std::isalnum(static_cast<unsigned char>(c[e])) ||
                                        static_cast<unsigned char>(c[e]) >= 0x80))
                    ++e;
                const std::string n = c.substr(at + key.size(), e - at - key.size());
                if (n.empty() || n == "全部" || (e < c.size() && c[e] == '(')) continue;  // a function of the namespace
                const std::string why = 查(ns, n);
                if (!why.empty()) out.push_back({f.处(at), ns + "::" + n, why});
            }
        }
        // Traders of the trade step (.角色 = "19" or 15), recipe groups and achievements by number.
        for (size_t at = c.find(".角色 = "); at != std::string::npos; at = c.find(".角色 = ", at + 1)) {
            size_t v = at + std::string(".角色 = ").size();
            std::string id;
            if (auto s = 读字面(c, v)) id = *s;
            else
                while (v < c.size() && std::isdigit(static_cast<unsigned char>(c[v]))) id += c[v++];
            if (!id.empty() && !交易表::默认()->取交易者(id)) out.push_back({f.处(at), "交易者 " + id, "no trader of that id"});
        }
        for (const char* n : {"学配方", "配方组有余", "解锁配方组"})
            for (const 调用& call : 找调用(f, n))
                if (auto g = call.数(0); g && !Item->配方数据.has(std::to_string(*g)) && !Item->配方数据.has(Var(*g)))
                    out.push_back({call.处(), "配方组 " + std::to_string(*g), "no recipe group of that number"});
        // Rows named by number in a call: an achievement, a task, a faction, a template.
        const std::tuple<const char*, size_t, const char*, std::function<bool(int)>> numbered[] = {
            {"解锁成就", 0, "成就", [](int id) { return CampData->取成就(id) != nullptr; }},
            {"任务卡", 0, "任务", [](int id) { return TaskClass->取任务(id) != nullptr; }},
            {"完成任务", 0, "任务", [](int id) { return TaskClass->取任务(id) != nullptr; }},
            {"接取任务", 2, "任务", [](int id) { return TaskClass->取任务(id) != nullptr; }},
            {"强度战斗", 0, "阵营", [](int id) { return CampData->取阵营(id) != nullptr; }},
            {"创建英雄", 0, "英雄模板", [](int id) { return ClassHero->模板(id).get("编号", -1).ii() == id; }},
        };
        for (const auto& [n, i, what, has] : numbered)
            for (const 调用& call : 找调用(f, n))
                if (auto id = call.数(i); id && !has(static_cast<int>(*id)))
                    out.push_back({call.处(), std::string(what) + " " + std::to_string(*id), std::string("no ") + what + " row of that number"});
        for (const 调用& call : 找调用(f, "市场序号"))
            if (auto m = call.字(0); m && 交易表::默认()->市场序号(*m) < 0) out.push_back({call.处(), "市场 " + *m, "no market of that name"});
    }
    return out;
}


// ====================================================================== pictures and sounds

// What the game asks for: a sheet frame ("头像#2") or a packaged path.
struct 所求 {
    std::string 键, 处;
};

// A path without the extension the asset and sound loaders fill in themselves.
std::string 去扩展名(const std::string& p) {
    for (const char* e : {".png", ".jpg", ".wav", ".ogg", ".mp3"}) {
        const std::string ext = e;
        if (p.size() > ext.size() && p.compare(p.size() - ext.size(), ext.size(), ext) == 0) return p.substr(0, p.size() - ext.size());
    }
    return p;
}

// The manifest's rows as keys: "sheet#frame" (under every alias of the sheet) and paths.
std::set<std::string> 清单键(const Var& 清单) {
    std::set<std::string> out;
    std::map<std::string, std::vector<std::string>> names;
    for (const char* member : {"图集", "待画图集"})
        for (const auto& [k, def] : 清单.get(member, Dict{}).dict()) {
            out.insert(去扩展名(k.str()));  // a sheet named by its file: the file itself is asked for
            names[k.str()].push_back(k.str());
            for (const Var& a : def.get("别名", Array{}).arr()) names[k.str()].push_back(a.str());
        }
    for (const Var& row : 清单.get("图片", Array{}).arr()) {
        if (row.has("图集")) {
            const std::string sheet = row.get("图集", "").s();
            for (const std::string& n : names.count(sheet) ? names[sheet] : std::vector<std::string>{sheet})
                out.insert(n + "#" + std::to_string(row.get("帧", -1).i()));
        } else if (row.has("路径")) {
            out.insert(去扩展名(row.get("路径", "").s()));
        }
    }
    for (const Var& row : 清单.get("声音", Array{}).arr()) out.insert(去扩展名(row.get("路径", "").s()));
    return out;
}

// Table fields that name a frame of a sheet (or an event picture, sheet "").
struct 表中图片 {
    const char* 文件;
    const char* 路径;
    const char* 图集;  // "" for an event picture gfx/event_pic/N.jpg
};
const 表中图片 kTablePictures[] = {
    {"data/tables/skills.json", "技能[*].图标", "skill_icons"},
    {"data/tables/grid_actions.json", "战斗技能[*].图标", "skill_icons"},
    {"data/tables/cards.json", "新战斗技能[*].图标", "卡牌图标"},
    {"data/tables/statuses.json", "状态[*].图像", "状态图标"},
    {"data/tables/factions.json", "阵营[*].标志", "阵营标志"},
    {"data/tables/factions.json", "阵营[*].标志", "unit_icons"},  // a roaming unit shows its faction's emblem
    {"data/tables/hero_templates.json", "[*].头像", "头像"},
    {"data/tables/traders.json", "交易者[*].头像", "头像"},
    {"data/tables/buildings.json", "建筑[*].图像", ""},
    {"data/tables/achievements.json", "成就[*].等级", "成就奖杯"},
    {"tools/event_pictures.json", "[*].编号", ""},
    {"data/tables/exploration.json", "地点[*].图像", ""},
};

// Table fields that name an item picture: below 1200 a frame of the upper item sheet,
// from 1200 one of the lower.
const std::pair<const char*, const char*> kItemPictures[] = {
    {"data/tables/items.json", "物品.*.图片"},
    {"data/tables/trade_games.json", "老虎机图案[*].图像"},
    {"data/tables/trade_games.json", "接食物[*].图像"},
};
std::string 物品图片(int64_t n) { return std::string(n < 1200 ? "items_upper" : "items_lower") + "#" + std::to_string(n % 1200); }

// Frames and paths a rule of the code asks for, each beside its rule.
struct 规则资源 {
    const char* 规则;
    std::vector<std::string> 键;
};
std::vector<规则资源> 规则所求() {
    std::vector<规则资源> out = {
        {"src/state/TaskWindow.cpp: a task's state icon (held, ended well, failed)", {"任务状态#0", "任务状态#1", "任务状态#2"}},
        {"src/battle/UnitCardView.cpp: the card's strengthened and weakened marks", {"强化图标#4", "强化图标#5"}},
        {"src/world/MapView.cpp: a camp's marker on the map", {"map_places#3"}},
        {"src/world/Units.cpp, src/battle: an unknown faction's emblem", {"阵营标志#24", "unit_icons#24"}},
        {"src/world/MapView.cpp: a map event's mark", {"map_marks#1"}},
        {"src/world/MapTiles.cpp: the fog over unexplored cells", {"gfx/map/shadow.png#0"}},
        // The grid battle's board (src/grid_battle/BoardView.cpp) and its action icons.
        {"src/grid_battle: the board's ground, decorations and obstacles", {}},
        {"src/grid_battle: status-style action icons", {}},
        {"src/main/HubWindows.cpp: a card hand's pictures, suit tag and rank, and the face-down card", {"gfx/card/null.png"}},
        {"src/trade/SlotMachine.cpp: the coin thrown into the tray (硬币图像)", {物品图片(760)}},
        {"src/battle/BattleScreen.cpp: the battle music, 1 to 3", {"bgm/battle/battle_1", "bgm/battle/battle_2", "bgm/battle/battle_3"}},
        {"src/grid_battle: the effects it plays by id", {}},
    };
    for (int id : {0, 2, 10, 15, 16, 17, 18, 28, 33, 36}) out.back().键.push_back("gfx/effects/" + std::to_string(id) + ".png");
    for (int i = 0; i <= 2; ++i) out[6].键.push_back("网格地形#" + std::to_string(i));
    for (int i = 10; i <= 29; ++i) out[6].键.push_back("网格内容#" + std::to_string(i));
    for (int i = 40; i <= 44; ++i) out[6].键.push_back("网格内容#" + std::to_string(i));
    for (int i : {30, 39, 111, 178, 189, 507, 632, 642}) out[7].键.push_back("skill_icons#" + std::to_string(i));
    for (const char* suit : {"RH", "RB", "BP", "BS"})
        for (int n = 1; n <= 13; ++n) out[8].键.push_back(std::string("gfx/card/") + suit + "_" + std::to_string(n) + ".png");
    return out;
}

std::string 事件图片(int64_t n) { return "gfx/event_pic/" + std::to_string(n) + ".jpg"; }

std::vector<所求> 所求资源(const 输入& in, 发现表& 问题) {
    std::vector<所求> out;
    // --- the tables
    for (const 表文件& t : in.表) {
        for (const 表中图片& r : kTablePictures)
            if (t.路径 == r.文件)
                遍历(t.值, [&](const std::string& path, const Var& v) {
                    if (!v.is_number() || !路径相符(path, r.路径)) return;
                    out.push_back({*r.图集 ? std::string(r.图集) + "#" + std::to_string(v.i()) : 事件图片(v.i()), t.路径 + ": " + path});
                });
        for (const auto& [file, field] : kItemPictures)
            if (t.路径 == file)
                遍历(t.值, [&](const std::string& path, const Var& v) {
                    if (v.is_number() && 路径相符(path, field)) out.push_back({物品图片(v.i()), t.路径 + ": " + path});
                });
        // Rich text pictures: [img]path[/img].
        遍历(t.值, [&](const std::string& path, const Var& v) {
            if (!v.is_text()) return;
            const std::string s = v.s();
            for (size_t a = s.find("[img]"); a != std::string::npos; a = s.find("[img]", a + 1)) {
                const size_t b = s.find("[/img]", a);
                if (b != std::string::npos) out.push_back({s.substr(a + 5, b - a - 5), t.路径 + ": " + path});
            }
        });
    }
    // --- the code
    for (const 源文件& f : in.源码) {
        const bool content = 开头(f.路径, "src/content/");
        for (const 字面量& lit : 全部字面量(f)) {
            const std::string& v = lit.值;
            if (开头(v, "bgm/") && v.back() != '/' && v.back() != '_') out.push_back({v, f.处(lit.位置)});
            if (开头(v, "gfx/") && (v.size() > 4 && (v.rfind(".png") == v.size() - 4 || v.rfind(".jpg") == v.size() - 4)))
                out.push_back({v, f.处(lit.位置)});
            for (size_t a = v.find("[img]"); a != std::string::npos; a = v.find("[img]", a + 1)) {
                const size_t b = v.find("[/img]", a);
                if (b != std::string::npos && b > a + 5) out.push_back({v.substr(a + 5, b - a - 5), f.处(lit.位置)});
            }
        }
        // Sheet frames asked by literal.
        for (const 调用& c : 找调用(f, "frame"))
            if (c.前缀 == "Assets->")
                if (auto sheet = c.字(0))
                    if (auto n = c.数(1)) out.push_back({*sheet + "#" + std::to_string(*n), c.处()});
        // Sounds handed to the players by name: each must be a packaged path.
        auto 声 = [&](const 调用& c, size_t i) {
            const 实参* a = c.参(i);
            if (!a) return;
            std::vector<std::string> names = a->候选;
            if (a->字面) names.push_back(*a->字面);
            for (const std::string& s : names)
                if (!开头(s, "bgm/")) out.push_back({s, c.处()});
        };
        for (const 调用& c : 找调用(f, "播放音效")) 声(c, c.前缀 == "音乐服务::" ? 1 : 0);
        for (const char* n : {"play_sound", "set_stream"})
            for (const 调用& c : 找调用(f, n)) 声(c, 0);
        for (const 调用& c : 找调用(f, "音效")) 声(c, 1);
        if (!content) continue;
        // Content: the speakers' portraits, the event and narration pictures.
        for (const 字面量& lit : 全部字面量(f)) {
            size_t b = lit.位置;
            while (b > 0 && std::isspace(static_cast<unsigned char>(f.代码[b - 1]))) --b;
            if (b == 0 || f.代码[b - 1] != '{') continue;
            const std::string before = f.代码.substr(b >= 40 ? b - 40 : 0, b >= 40 ? 39 : b - 1);
            if (before.find("角色") == std::string::npos) continue;
            size_t e = f.代码.find(',', lit.位置);
            if (e == std::string::npos) continue;
            const int64_t n = std::strtoll(f.代码.c_str() + e + 1, nullptr, 10);
            if (n >= 0) out.push_back({"头像#" + std::to_string(n), f.处(lit.位置)});  // −1: the leader's own
        }
        for (const 调用& c : 找调用(f, "扮作"))
            if (auto n = c.数(0)) out.push_back({"头像#" + std::to_string(*n), c.处()});
        for (const char* n : {"窗口", "旁白"})
            for (const 调用& c : 找调用(f, n))
                if (auto p = c.数(1)) out.push_back({事件图片(*p), c.处()});
        for (size_t at = f.代码.find("图像 = "); at != std::string::npos; at = f.代码.find("图像 = ", at + 1)) {
            const char* v = f.代码.c_str() + at + std::string("图像 = ").size();
            if (std::isdigit(static_cast<unsigned char>(*v))) out.push_back({事件图片(std::strtoll(v, nullptr, 10)), f.处(at)});
        }
        for (size_t at = f.代码.find("{\"图像\", "); at != std::string::npos; at = f.代码.find("{\"图像\", ", at + 1)) {
            const char* v = f.代码.c_str() + at + std::string("{\"图像\", ").size();
            if (std::isdigit(static_cast<unsigned char>(*v))) out.push_back({事件图片(std::strtoll(v, nullptr, 10)), f.处(at)});
        }
        // Dialogue entries that play a sound or music: {"类型", "播放音效"}, {"内容", path}.
        for (const char* kind : {"\"播放音效\"", "\"播放音乐\"", "\"播放氛围音效\""})
            for (size_t at = f.代码.find(std::string("{\"类型\", ") + kind); at != std::string::npos;
                 at = f.代码.find(std::string("{\"类型\", ") + kind, at + 1)) {
                const size_t k = f.代码.find("{\"内容\", ", at);
                if (k == std::string::npos || k > at + 200) continue;
                if (auto p = 读字面(f.代码, k + std::string("{\"内容\", ").size())) out.push_back({*p, f.处(at)});
            }
    }
    // --- rules of the code that build a picture's path
    for (const 源文件& f : in.源码) {
        const std::string& c = f.代码;
        // The card battle's effects: "gfx/effects/" + id, the ids of its drawn stand-ins
        // ({"7", {形::爆炸 ...}}) and those the code plays by literal.
        if (f.路径 == "src/battle/EffectWidgets.cpp")
            for (const 字面量& lit : 全部字面量(f))
                if (const std::string tail = ", {形::"; c.compare(lit.位置 + lit.值.size() + 2, tail.size(), tail) == 0)
                    out.push_back({"gfx/effects/" + lit.值 + ".png", f.处(lit.位置)});
        if (开头(f.路径, "src/battle/") || 开头(f.路径, "src/grid_battle/")) {
            for (const 调用& call : 找调用(f, "创建动画"))
                if (auto id = call.字(1)) out.push_back({"gfx/effects/" + *id + ".png", call.处()});
            for (const char* tag : {"{\"动画\", \"", "动画 = \"", "get(\"动画\", \""})
                for (size_t at = c.find(tag); at != std::string::npos; at = c.find(tag, at + 1)) {
                    const size_t v = at + std::string(tag).size() - 1;
                    if (auto id = 读字面(c, v); id && !id->empty() && std::isdigit(static_cast<unsigned char>((*id)[0])))
                        out.push_back({"gfx/effects/" + *id + ".png", f.处(at)});
                }
        }
        // The battle's backgrounds by land type: "gfx/battle/bg_" + id, the ids of 背景表.
        if (f.路径 == "src/battle/BattleWindow.cpp") {
            const size_t a = c.find("背景表() {"), b = a == std::string::npos ? a : c.find("return t;", a);
            if (a != std::string::npos && b != std::string::npos)
                for (const 字面量& lit : 全部字面量(f))
                    if (lit.位置 > a && lit.位置 < b) out.push_back({"gfx/battle/bg_" + lit.值 + ".png", f.处(lit.位置)});
        }
    }
    // The speech views' emotion icons: "gfx/emotion/" + name.
    for (const std::string& n : DH::情绪图标()) out.push_back({"gfx/emotion/" + n + ".png", "src/narrative/SpeechViews.cpp: 情绪图标"});

    // --- what the running game lists
    for (const 据点行& r : 世界常量::取().据点列表()) {
        out.push_back({"map_places#" + std::to_string(r.图像), "data/tables/strongholds.json: " + r.名称 + ".图像"});
        out.push_back({事件图片(r.事件图像), "data/tables/strongholds.json: " + r.名称 + ".事件图像"});
    }
    for (const std::string& n : 地点脚本::全部名称())
        if (auto s = 地点脚本::创建(n))
            if (auto p = s->场景数据().图像) out.push_back({事件图片(*p), "the place " + n + " (" + s->场景数据().名称 + ")"});
    // The laboratory's room kinds draw one of their pictures under the room's seed:
    // {"实验室-...", {a, b, c}, ...} in its table.
    for (const 源文件& f : in.源码) {
        if (f.路径 != "src/content/places/LabRooms.cpp") continue;
        for (const 字面量& lit : 全部字面量(f)) {
            if (!开头(lit.值, "实验室-")) continue;
            size_t i = f.代码.find(',', lit.位置);
            while (i != std::string::npos && i < f.代码.size() && (f.代码[i] == ',' || f.代码[i] == ' ')) ++i;
            if (i == std::string::npos || f.代码[i] != '{') continue;
            const size_t end = f.代码.find('}', i);
            std::stringstream list(f.代码.substr(i + 1, end - i - 1));
            std::string n;
            while (std::getline(list, n, ','))
                if (!n.empty()) out.push_back({事件图片(std::strtoll(n.c_str(), nullptr, 10)), f.处(lit.位置) + " (" + lit.值 + ")"});
        }
    }
    for (const 规则资源& r : 规则所求())
        for (const std::string& k : r.键) out.push_back({k, r.规则});
    // The map's tiles: the terrain tile of each land type, the overlay tiles of the packaged map.
    for (int land = 0; land <= 9; ++land)
        out.push_back({"gfx/map/terrain.png#" + std::to_string(New_Map::地形图块(land)), "src/world/MapView.cpp: 地形图块"});
    if (auto text = 读文件("data/gfx/map.json")) {
        const 表文件 map = 校验::表("data/gfx/map.json", *text);
        std::set<int64_t> tiles;
        遍历(map.值, [&](const std::string& path, const Var& v) {
            if (v.is_number() && 路径相符(path, "[*][*].图块.编号")) tiles.insert(v.i());
        });
        for (int64_t t : tiles) out.push_back({"gfx/map/overlay.png#" + std::to_string(t), "data/gfx/map.json: 图块.编号"});
    }
    (void)问题;
    return out;
}

发现表 检查资源(const 输入& in) {
    发现表 out;
    const 表文件* m = in.找表("data/asset_manifest.json");
    if (!m) {
        out.push_back({"data/asset_manifest.json", "", "missing"});
        return out;
    }
    const std::set<std::string> have = 清单键(m->值);
    std::set<std::string> reported;
    for (const 所求& a : 所求资源(in, out)) {
        const std::string key = a.键.find('#') != std::string::npos ? a.键 : 去扩展名(a.键);
        if (!have.count(key) && reported.insert(a.处 + " " + a.键).second)
            out.push_back({a.处, a.键, "not in data/asset_manifest.json"});
    }
    return out;
}

}  // namespace

// ====================================================================== the tests

class 内容校验 : public ::testing::Test {
protected:
    void SetUp() override { 测试::开始游戏世界(); }
};

// Each rule over the game's own code and tables: no finding.
struct 规则 {
    const char* 名;
    发现表 (*检查)(const 输入&);
};
class 游戏内容 : public 内容校验, public ::testing::WithParamInterface<规则> {};

TEST_P(游戏内容, 没有一处点错名字) {
    const 发现表 f = GetParam().检查(输入::游戏());
    EXPECT_TRUE(f.empty()) << 列出(f);
}

INSTANTIATE_TEST_SUITE_P(规则, 游戏内容,
                         ::testing::Values(规则{"addresses", 检查地址}, 规则{"flags", 检查开关}, 规则{"cooldowns", 检查冷却},
                                           规则{"moves", 检查移动}, 规则{"windows", 检查窗口}, 规则{"party_tags", 检查代词},
                                           规则{"named_rows", 检查名称}, 规则{"pictures_and_sounds", 检查资源}),
                         [](const ::testing::TestParamInfo<规则>& i) { return std::string(i.param.名); });

TEST_F(内容校验, 每个词干都已注册或列为待建) {
    const 发现表 f = 检查词干(游戏名录());
    EXPECT_TRUE(f.empty()) << 列出(f);
}

namespace {

// One broken name in a fixture copy of a source file or a table, and the finding it must give.
struct 坏例 {
    const char* 名;
    const char* 文件;
    const char* 从;
    const char* 到;
    发现表 (*检查)(const 输入&);
    const char* 报文件;
    const char* 报键;
};

std::string 换掉(const std::string& text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << "the fixture copy no longer holds " << from;
    if (at == std::string::npos) return text;
    return text.substr(0, at) + to + text.substr(at + from.size());
}

}  // namespace

TEST_F(内容校验, 夹具副本里的坏名字报出文件和键) {
    const 坏例 cases[] = {
        {"an option to a step its set lacks", "src/content/dialogues/dialogue_Carlos.cpp", "\"卡洛斯_离开\")", "\"卡洛斯_离去\")",
         检查地址, "src/content/dialogues/dialogue_Carlos.cpp", "卡洛斯/卡洛斯_离去"},
        {"a location action to a set the hub lacks", "src/content/places/Outposts.cpp", "对话(\"乌图姆\", \"乌图姆_普通交谈\")",
         "对话(\"乌图母\", \"乌图姆_普通交谈\")", 检查地址, "src/content/places/Outposts.cpp", "乌图母/乌图姆_普通交谈"},
        {"an event option to a code its set lacks", "src/content/events/StoryOneOffs.cpp", "\"搜索休眠仓2\")", "\"搜索休眠仓3\")",
         检查地址, "src/content/events/StoryOneOffs.cpp", "特殊/搜索休眠仓3"},
        {"a map unit's contact to a set the hub lacks", "data/tables/unit_groups.json", "\"事件集\": \"探索\"", "\"事件集\": \"探所\"",
         检查地址, "data/tables/unit_groups.json: 单位组[0].接触事件[1].内容.事件集", "探所/野外_随机事件11"},
        {"an event option joined from the set's prefix to a code it lacks", "src/content/events/Wilderness1.cpp",
         "s.加物品选项(\"给他食物\", 野 + \"8_选项A\"", "s.加物品选项(\"给他食物\", 野 + \"8_选项X\"", 检查地址,
         "src/content/events/Wilderness1.cpp", "探索/野外_随机事件8_选项X"},
        {"a step built at run time that no list names", "src/content/dialogues/dialogue_Buckley.cpp", "\"巴克利_接取任务_\" +",
         "\"巴克利_任务_\" +", 检查地址, "src/content/dialogues/dialogue_Buckley.cpp", ""},
        {"a flag the table lacks", "src/content/places/Outposts.cpp", "开关真(\"月亮村_陈查理进村剧情\")", "开关真(\"月亮村_陈查理进村剧本\")",
         检查开关, "src/content/places/Outposts.cpp", "月亮村_陈查理进村剧本"},
        {"a favour key by constant the table lacks", "src/content/dialogues/dialogue_chuck.cpp", "好感 = \"查克好感度\"",
         "好感 = \"查克好感\"", 检查开关, "src/content/dialogues/dialogue_chuck.cpp", "查克好感"},
        {"a cooldown nothing sets", "src/content/places/SanFranciscoInner.cpp", "探索冷却.get(\"旧金山拍卖行_参与拍卖\"",
         "探索冷却.get(\"旧金山拍卖行_参加拍卖\"", 检查冷却, "src/content/places/SanFranciscoInner.cpp", "旧金山拍卖行_参加拍卖"},
        {"a move to no place", "src/content/places/Outposts.cpp", "移动(16, 15, 99)", "移动(16, 15, 98)", 检查移动,
         "src/content/places/Outposts.cpp", "[16, 15, 98]"},
        {"a window nobody registers", "src/state/HubInterface.cpp", "等待窗口(\"SZXZ\"", "等待窗口(\"SZXX\"", 检查窗口,
         "src/state/HubInterface.cpp", "SZXX"},
        {"a party tag of no rule", "src/content/dialogues/dialogue_Buckley.cpp", "旁白(\"[^队伍:0:名称^]把伊藤雄一",
         "旁白(\"[^队伍:0:名字^]把伊藤雄一", 检查代词, "src/content/dialogues/dialogue_Buckley.cpp", "[^队伍:0:名字^]"},
        {"a template id the heroes lack", "src/content/dialogues/dialogue_Bacchus.cpp", "{英雄编号::荒野掠夺者小队长, 3}",
         "{英雄编号::荒野掠夺者队长, 3}", 检查名称, "src/content/dialogues/dialogue_Bacchus.cpp", "英雄编号::荒野掠夺者队长"},
        {"an achievement the table lacks", "src/content/dialogues/dialogue_Bacchus.cpp", "成就编号::犟种", "成就编号::倔种", 检查名称,
         "src/content/dialogues/dialogue_Bacchus.cpp", "成就编号::倔种"},
        {"a trader the trade tables lack", "src/content/dialogues/dialogue_Cicero.cpp", ".角色 = \"19\"", ".角色 = \"91\"", 检查名称,
         "src/content/dialogues/dialogue_Cicero.cpp", "交易者 91"},
        {"a misspelt sound", "src/world/Travel.cpp", "\"bgm/footstep.wav\"", "\"bgm/footsteps.wav\"", 检查资源,
         "src/world/Travel.cpp", "bgm/footsteps.wav"},
        {"a picture the manifest lost", "data/asset_manifest.json", "\"路径\": \"gfx/card/null.png\"", "\"路径\": \"gfx/card/nul.png\"",
         检查资源, "src/main/HubWindows.cpp", "gfx/card/null.png"},
    };
    const 输入 game = 输入::游戏();
    for (const 坏例& c : cases) {
        SCOPED_TRACE(c.名);
        输入 in = game;
        const std::string path = c.文件;
        if (开头(path, "src/")) {
            in.换源(path, 换掉(读文件(path).value_or(""), c.从, c.到));
        } else {
            in.换表(path, 换掉(读文件(path).value_or(""), c.从, c.到));
        }
        const 发现表 f = c.检查(in);
        bool named = false;
        for (const 发现& x : f) named = named || (x.处.rfind(c.报文件, 0) == 0 && (!*c.报键 || x.键 == c.报键));
        EXPECT_TRUE(named) << "wanted " << c.报文件 << ": " << c.报键 << ", got:\n" << 列出(f);
    }
}

TEST_F(内容校验, 开关表副本少了一个开关就报出读它的文件) {
    std::string flags = 读文件("data/tables/flags.json").value_or("");
    flags = 换掉(flags, "\"皮特剧情阶段\"", "\"皮特剧情阶段X\"");
    测试::开始游戏世界(eng::TableSet{}.with("flags.json", flags));
    输入 in = 输入::游戏();
    in.换表("data/tables/flags.json", flags);
    const 发现表 f = 检查开关(in);
    EXPECT_TRUE(报出(f, "src/content/places/SaltLakeCity.cpp", "皮特剧情阶段")) << 列出(f);
    EXPECT_TRUE(报出(f, "data/tables/flags.json", "皮特剧情阶段X")) << 列出(f);
}

TEST(资源清单, 打包的清单就是工具写出的) {
    const std::string cmd = "cd " + std::string(GAME_SOURCE_DIR) + " && python3 tools/make_asset_manifest.py --check > /dev/null";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
}
