// The frame of a scavenging run: the place intros a map event offers, the laboratory
// place that hands over to the dungeon, the run step that draws the next room of the
// place by weight (with the one-shot rooms a run adds while their mark is not yet
// counted), the two end windows, and the developer street event with its three street
// places.
#include <map>
#include <set>

#include <spdlog/spdlog.h>

#include "content/events/Exploration.h"
#include "content/events/ExplorationKit.h"
#include "content/events/ExplorationTables.h"
#include "engine/Random.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using namespace 探索;

namespace {

// The body of each place intro, by place code.
const std::map<std::string, const char*>& 地点文本() {
    static const std::map<std::string, const char*> t = {
        {"物资搜索_仓库",
         "路边立着一座灰扑扑的仓库，卷帘门只拉起了一半，底下黑洞洞的。[^队伍:0:名称^]弯腰往里看了看，"
         "一股潮湿发霉的气味扑面而来，昏暗中能看见一排排蒙着灰的货架和纸箱。\n说不定还有没被搬走的东西。"},
        {"物资搜索_枪店",
         "街角有一家枪店，招牌上的字早就掉了一半。玻璃柜台被砸得粉碎，地上落着一层黄澄澄的弹壳，"
         "显然早有人来光顾过了。\n[^队伍:0:名称^]踢开脚边的弹壳：被洗劫过，不代表什么都没剩下。"},
        {"物资搜索_书店",
         "这是一家荒废已久的书店，门口的风铃锈成了一团，推门时只发出一声闷响。出乎意料的是，"
         "店里的书大多还整整齐齐地码在架子上，只是落满了灰。\n这年头，大概没几个人还有心思读书了。"
         "[^队伍:0:名称^]决定进去看看。"},
        {"物资搜索_矿洞",
         "山脚下露出一个黑漆漆的矿洞口，撑着巷道的木梁早已朽烂，时不时有碎石从顶上簌簌落下，"
         "洞口边还翻倒着几辆锈死的矿车。\n里面又暗又深，[^队伍:0:名称^]举着照明往里望了望。"},
        {"物资搜索_农场",
         "一片杂草疯长的农场出现在眼前，篱笆倒了大半，田里的庄稼早已和野草长成了一片。"
         "谷仓门口扔着几件锈迹斑斑的农具。\n[^队伍:0:名称^]觉得，这种地方多半还能找到些吃的。"},
        {"物资搜索_废弃工厂",
         "一座破败的工厂孤零零地立在荒地上，高耸的烟囱早已熄火多年，厂房的铁皮墙锈穿了好几个大洞，"
         "风一吹就哐哐作响。\n[^队伍:0:名称^]望着黑洞洞的车间入口，盘算着里面还剩下些什么。"},
        {"物资搜索_独栋民房",
         "路旁有一栋独门独户的民房，院门虚掩着，窗玻璃上积满了灰。透过窗户，能看见墙上挂着几张泛黄的全家福，"
         "照片里的人都笑得很开心。\n不知道他们后来怎么样了。[^队伍:0:名称^]轻轻推开了院门。"},
        {"物资搜索_伐木营地",
         "林子边上是一处废弃的伐木营地，几间木屋东倒西歪，空地上堆着没来得及运走的原木，"
         "几把大锯扔在一旁，锯齿早已锈得发红。\n看样子，这里已经很久没人来过了。"},
        {"物资搜索_废弃加油站",
         "一座野草丛生的加油站，顶棚塌了一角，加油机歪歪斜斜地立在原地，空气里飘着一股陈年机油的味道。"
         "后面还连着一间小小的便利店。\n[^队伍:0:名称^]心想，这里兴许还能弄到点油。"},
        {"物资搜索_服装店",
         "街边有一家服装店，橱窗里的塑料模特早已褪了色，身上的衣服被晒得发白，一动不动地望着空荡荡的街道。"
         "\n[^队伍:0:名称^]看得有些发毛，不过能找到几件像样的衣服总归是好事。"},
        {"物资搜索_杂货店",
         "又是一家开在街角的杂货店。大灾变前这样的小店随处可见，如今大多早被搜刮一空。\n"
         "不过[^队伍:0:名称^]还是决定碰碰运气。"},
    };
    return t;
}

const char* const 结束搜索文本 =
    "[^队伍:0:名称^]把这里的每个角落都翻了个遍，再也找不出什么有用的东西了。\n是时候离开了。";
const char* const 终止文本 = "出于某些原因，[^队伍:0:名称^]不得不中断了这次搜索。\n这个地方暂时不能再待下去了。";
const char* const 街区文本 =
    "昏黄的阳光洒在一片落满尘土的街区上，街道两旁的店铺大多关着门，招牌被风沙磨得看不清字。\n"
    "四周静悄悄的，似乎有几处地方值得进去看看。";

void 地点(场景& s, const 探索表::地点行& p) {
    auto it = 地点文本().find(p.编号);
    s.窗口(p.标题.c_str(), p.图像, it == 地点文本().end() ? std::string() : it->second);
    // The rooms of the run are rolled now, before the player chooses.
    Dict run{{"进度", 事件集::整数(p.进度下, p.进度上)}, {"类型", p.类型}};
    s.加选项("进入探索", 推进码, run);
    s.加关闭("离开", "null");
}

// The room rows of a place type for this run: the base rows, then each one-shot row
// while its mark is not yet counted (the bedroom's weight falls with each visit, never
// below 0, and a row of no weight is left out).
Array 房间行(int 类型, const Var& 标记) {
    const 探索表::房间列表& list = 探索表::取().房间(类型);
    Array rows;
    auto 加 = [&](int room, int w, const std::string& mark) {
        if (w <= 0) return;
        Dict r{{"编号", "物资搜索_随机事件" + std::to_string(room)}, {"概率", w}};
        if (!mark.empty()) r["标记"] = mark;
        rows.push_back(r);
    };
    for (const auto& r : list.行) 加(r.房间, r.概率, "");
    auto count = [&](const std::string& m) { return 标记.get(m, 0).i(); };
    for (const auto& r : list.追加) {
        if (!r.需要.empty() && count(r.需要) <= 0) continue;
        if (r.递减 > 0) 加(r.房间, r.概率 - r.递减 * static_cast<int>(count(r.标记)), r.标记);
        else if (count(r.标记) <= 0) 加(r.房间, r.概率, r.标记);
    }
    return rows;
}

void 推进(场景& s) {
    eng::Random::randomize();
    Dict& run = s.附加数据;
    const int64_t left = run.get("进度", 0).i();
    if (left <= 0) {
        接着(结束码, run);
        return;
    }
    run["进度"] = left - 1;
    const Array rows = 房间行(static_cast<int>(run.get("类型", 0).i()), run.get("标记", Dict{}));
    // A place with no rooms (the grocery) has nothing to draw: the run is over.
    if (rows.empty()) {
        接着(结束码, run);
        return;
    }
    const Var row = 事件集::权重(rows);
    if (row.has("标记")) {
        Var& marks = run["标记"];
        if (!marks.is_dict()) marks = Dict{};
        const std::string m = row.get("标记", "").str();
        marks[m] = marks.get(m, 0).i() + 1;
    }
    接着(row.get("编号", "").str(), run);
}

// A street place: its loot goes straight to the supply window.
void 街边(const char* 代码) { 事件集::交出(掉落表(代码)); }

void 街区(场景& s) {
    s.窗口("发现街区", 3, 街区文本);
    const Array rows{Dict{{"编号", "物资搜索_仓库"}, {"概率", 10}, {"文本", "搜索仓库"}},
                     Dict{{"编号", "物资搜索_食品店"}, {"概率", 10}, {"文本", "搜索零食店"}},
                     Dict{{"编号", "物资搜索_农庄"}, {"概率", 10}, {"文本", "搜索农庄"}},
                     Dict{{"编号", "物资搜索_五金店"}, {"概率", 10}, {"文本", "搜索五金店"}}};
    // One to three places, each offered once: a place drawn again is drawn anew.
    const int n = 事件集::整数(1, 4);
    std::set<std::string> offered;
    while (static_cast<int>(offered.size()) < n) {
        const Var row = 事件集::权重(rows);
        const std::string code = row.get("编号", "").str();
        if (!offered.insert(code).second) continue;
        s.加选项(row.get("文本", "").str(), code);
    }
}

}  // namespace

void Event_Exploration::登记地点() {
    for (const 探索表::地点行& p : 探索表::取().地点()) 登记(p.编号, [p](场景& s) { 地点(s, p); });
    登记("物资搜索_科学实验室", [](场景&) { 接续("副本", "实验室"); });
    登记(推进码, [](场景& s) { 推进(s); });
    登记(终止码, [](场景& s) {
        s.窗口("结束搜索", 35, 终止文本);
        s.加关闭("离开", "null");
    });
    登记(结束码, [](场景& s) {
        s.窗口("结束搜索", 35, 结束搜索文本);
        s.加关闭("离开", "null");
    });
    登记("物资搜索1", [](场景& s) { 街区(s); });
    登记("物资搜索_食品店", [](场景&) { 街边("物资搜索_食品店"); });
    登记("物资搜索_农庄", [](场景&) { 街边("物资搜索_农庄"); });
    登记("物资搜索_五金店", [](场景&) { 街边("物资搜索_五金店"); });
}
