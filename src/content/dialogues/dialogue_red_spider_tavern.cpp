// The Red Spider tavern of San Francisco: 瓦伦蒂娜, met once by chance and hired by
// paying her bar bill; the owner and bartender 伊万, with trade (trader 11, the
// city's prosperity), a drinking game for 100 and a quest for fruit for his wine;
// and the blackjack table against a patron (Blackjack.cpp).
#include <algorithm>

#include "content/dialogues/Blackjack.h"
#include "content/dialogues/DialogueSet.h"
#include "content/dialogues/DialogueSets.h"
#include "heroes/Hero.h"
#include "heroes/HeroTables.h"
#include "items/ItemCodes.h"
#include "main/Main.h"
#include "state/Global.h"
#include "state/TaskClass.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using namespace 对话件;

namespace {
const 角色 瓦伦蒂娜{"瓦伦蒂娜", 58};
const 角色 伊万{"伊万", 43};
const char* const 交流步 = "旧金山_红蜘蛛酒馆_和酒保交流";
const char* const 酒保选项 = "旧金山_红蜘蛛酒馆_酒保选项";
const char* const 饮酒步 = "旧金山_红蜘蛛酒馆_喝酒_逻辑处理";
const char* const 好感 = "红蜘蛛酒馆好感度";
constexpr int64_t 酒钱 = 100, 赎金 = 3500;
constexpr int 水果目标 = 8;

// The drinks by row: their points and how they are poured.
struct 酒 {
    int 点数;
    const char* 描述;
};
constexpr 酒 kDrinks[] = {
    {5, "伊万从冰柜里拎出一瓶冰镇啤酒，瓶身上还挂着细细的水珠。"},
    {10, "伊万倒了一杯白葡萄酒，酒液清亮，带着淡淡的果香。"},
    {15, "伊万从柜台底下摸出一瓶自酿的烈性果酒，甜味里藏着一股冲劲。"},
    {25, "伊万往杯里倒了满满一杯威士忌，琥珀色的酒液在灯下闪着光。"},
    {40, "伊万拧开一瓶伏特加，透明的酒液倒进杯里，光是闻着就呛鼻子。"},
    {60, "伊万神秘地笑了笑，端上来一杯烈性龙舌兰，杯沿上还抹着一圈盐。"},
};
// The drunkenness bands: each band's upper bound (inclusive) and its line.
struct 醉意 {
    int 上限;
    const char* 描述;
};
constexpr 醉意 kBands[] = {
    {9, "一杯下肚，浑身舒坦，[^队伍:0:名称^]觉得整个人都松快了下来。"},
    {29, "[^队伍:0:名称^]有点微醺了，看什么都觉得顺眼。"},
    {49, "[^队伍:0:名称^]的脸烧得发烫，好在脑子还算清醒。"},
    {74, "[^队伍:0:名称^]开始头晕眼花，嘴里说的话连自己都听不太明白了。"},
    {100, "[^队伍:0:名称^]眼前的东西都在打转，眼看就要醉倒了。"},
};
const char* const 醉倒 = "[^队伍:0:名称^]两腿一软，“扑通”一声醉倒在了地上。";

const char* 醉意描述(int64_t 醉酒度) {
    for (const 醉意& b : kBands)
        if (醉酒度 <= b.上限) return b.描述;
    return 醉倒;
}

const Dict& 水果要求() {
    static const Dict req{{"要求_编号_真", Array{物品代码::苹果, 物品代码::香蕉, 物品代码::梨, 物品代码::草莓, 物品代码::樱桃,
                                                 物品代码::西瓜, 物品代码::红树莓, 物品代码::番茄}}};
    return req;
}

class 红蜘蛛酒馆集 : public 对话集 {
public:
    红蜘蛛酒馆集() : 对话集("红蜘蛛酒馆") {
        静默 = true;
        // 瓦伦蒂娜
        登记("旧金山_红蜘蛛酒馆_初见瓦伦蒂娜", [this](步参) {
            设开关("瓦伦蒂娜出现", true);
            排(Array{旁白("[^队伍:0:名称^]刚走进酒馆，就被一阵震耳欲聋的欢呼声包围了。"),
                     旁白("人群中央，一个大块头男人和一个金发的年轻女人面对面坐着拼酒，桌上的空杯子已经摞成了小山。"),
                     旁白("大块头晃了两晃，一头栽到了桌子底下。女人抹了抹嘴，把最后一杯酒一饮而尽。"),
                     说(瓦伦蒂娜, "愿赌服输，桌上的钱归我了！"), 说(主角, "（真是个了不起的女人……）"),
                     接续("旧金山_和瓦伦蒂娜交谈", {}, false)});
        });
        登记("旧金山_和瓦伦蒂娜交谈", [this](步参) {
            排(Array{说(主角, "你好，刚才那场拼酒真精彩。"),
                     说(瓦伦蒂娜, "哈，那家伙自不量力。我叫瓦伦蒂娜，以前是个猎鹿人，弩用得不错，在野外活下去的本事也还行。"),
                     说(瓦伦蒂娜, "只可惜最近手头紧，在这儿欠了老板一大笔酒钱，他不肯放我走。"),
                     说(伊万, "她的账加起来一共3500块。谁替她结了，谁就可以把她带走。"),
                     选项条({项("替她付钱", "旧金山_和瓦伦蒂娜交谈_雇佣").付费(赎金, "花费3500美元", "(持有的资金不足)"),
                             项("离开", "旧金山_和瓦伦蒂娜交谈_取消")})});
        });
        登记("旧金山_和瓦伦蒂娜交谈_雇佣", [this](步参) {
            变更资金(-赎金);
            设开关("瓦伦蒂娜招募", true);
            招募(英雄编号::瓦伦蒂娜);  // at once, so the page no longer offers her
            排(Array{旁白("[^队伍:0:名称^]把一叠钞票拍在吧台上，替瓦伦蒂娜结清了酒钱。"),
                     说(瓦伦蒂娜, "够爽快！从今天起，我这把弩就跟着你了。"), 接续("旧金山_和瓦伦蒂娜交谈_雇佣_后续", {}, false)});
        });
        登记("旧金山_和瓦伦蒂娜交谈_雇佣_后续", [](步参) { 新成员提示("再见啦，老伙计们！等我回来，这儿的酒我包了！"); });
        登记("旧金山_和瓦伦蒂娜交谈_取消", [](步参) {
            排(Array{说(主角, "让我再考虑考虑。"), 说(瓦伦蒂娜, "随你。反正我大部分时间都泡在这儿。")});
        });

        // 伊万
        登记(交流步, [this](步参) {
            排(Array{说(伊万, "想喝点什么？只要100块，今晚的酒随你喝个够。"), 接续(酒保选项, {}, false)});
        });
        登记(酒保选项, [this](步参) { 酒保菜单(); });
        登记等待("和酒保交易", [this](步参) -> eng::Task<> {
            const 交易设定 how{.角色 = 11, .类型 = false, .据点 = "旧金山"};
            const Array empty{说(伊万, "什么都不要？那就坐下来喝一杯吧。")};
            const Array bought{说(伊万, "多谢照顾生意。下回来，头一杯我请。")};
            const Var back = 回吧台();
            co_await 交易后回(how, empty, bought, back);
        });
        登记("旧金山_红蜘蛛酒馆_喝酒", [this](步参) {
            变更资金(-酒钱);
            排(Array{说(主角, "那就来点吧！"), 说(伊万, "好嘞！今晚不醉不归！"), 接续(饮酒步, Dict{{"醉酒度", 0}}, false)});
        });
        登记(饮酒步, [this](步参 p) { 喝一杯(p.附加数据); });
        登记("旧金山_红蜘蛛酒馆_再次饮酒", [this](步参 p) {
            const Dict carried{{"醉酒度", p.附加数据.get("醉酒度", 0).i()}};
            排(Array{说(伊万, "还要再来一杯吗？还是就到这儿？"),
                     选项条({项("继续畅饮", 饮酒步).提示("我...还没醉...(打嗝)").附加(carried.duplicate()),
                             项("到此为止", "旧金山_红蜘蛛酒馆_到此为止").附加(carried.duplicate())})});
        });
        登记("旧金山_红蜘蛛酒馆_到此为止", [this](步参 p) {
            const int64_t drunk = std::max<int64_t>(0, p.附加数据.get("醉酒度", 0).i());
            if (auto leader = 领队()) {
                const int got = leader->获得经验(static_cast<int>(drunk * 3));
                提示(leader->取数据().get("名称", "").str() + "获得了" + std::to_string(got) + "点经验。");
            }
            排(Array{说(伊万, "知道适可而止，是个懂酒的人。"), 回吧台()});
        });

        // the fruit quest
        登记("伊万_接取任务", [this](步参) {
            const int n = 抽任务号({{1, 100}});
            排(Array{接续("伊万_接取任务_" + std::to_string(n), {}, false)});
        });
        登记("伊万_接取任务_1", [this](步参) {
            排(Array{说(伊万, "我一直琢磨着酿点果酒，可这年头，新鲜水果比金子还难弄到手。"),
                     说(伊万, "你要是能帮我弄来8个水果，我按它们价钱的五倍付钱给你。"), 任务卡(任务代码::收集水果_伊万),
                     选项条({项("接受", "伊万_接取任务_1_后续"), 项("拒绝", "伊万_拒绝任务")})});
        });
        登记("伊万_接取任务_1_后续", [this](步参) {
            接取任务("伊万任务", 1, 任务代码::收集水果_伊万);
            排(Array{说(伊万, "太好了，那就拜托你了！祝你好运。"), 回吧台()});
        });
        登记("伊万_拒绝任务", [this](步参) {
            排(Array{说(伊万, "没关系，我再想想别的办法。"), 接续(交流步, {}, false)});
        });
        登记等待("伊万_处理任务_1", [this](步参) { return 交水果(); });

        for (auto& [id, step] : 二十一点::步骤()) 登记等待(id, std::move(step));
    }

private:
    Var 回吧台() const { return 接续(酒保选项, {}, false); }

    void 酒保菜单() {
        const bool poor = 资金() < 酒钱;
        // Too poor to pay, the option shows greyed and carries no cooldown, so it
        // shows even while the cooldown of a paid round runs.
        选项 drink = 项("随便喝点", "旧金山_红蜘蛛酒馆_喝酒").付费(酒钱, "花费100美元", "(持有的资金不足)");
        if (!poor) drink.冷却(城市冷却::红蜘蛛酒馆_喝酒);
        const auto quest = 任务号("伊万任务", 1, 1);
        排(Array{选项条({项("交易", "和酒保交易"), drink,
                         项("接取任务", "伊万_接取任务").隐藏(quest.has_value()).冷却(城市冷却::伊万_接取任务),
                         项("递交任务物品", "伊万_处理任务_1").提示("任务:提供水果").隐藏(quest != 1), 项("离开", "离开")})});
    }

    void 喝一杯(const Dict& 附加) {
        const 酒& d = kDrinks[std::clamp(static_cast<int>(均匀(0, 5.99)), 0, 5)];
        const int64_t drunk = 附加.get("醉酒度", 0).i() + d.点数;
        Array lines{旁白(d.描述), 旁白(醉意描述(drunk))};
        if (drunk > 100) {
            // Passed out: the favour rises by less and the leader learns nothing.
            设开关(好感, 开关值(好感) + 5);
            lines.push_back(说(主角, "天……天花板怎么在转……"));
            lines.push_back(说(伊万, "哈哈哈！又一个被放倒的！"));
            lines.push_back(回吧台());
        } else {
            设开关(好感, 开关值(好感) + 10);
            lines.push_back(接续("旧金山_红蜘蛛酒馆_再次饮酒", Dict{{"醉酒度", drunk}}, false));
        }
        排(lines);
    }

    // The fruit counts over visits; at eight the quest pays five times their value in
    // money and experience. Picking nothing goes back to the bartender's options.
    eng::Task<> 交水果() {
        const std::string count = "伊万任务_水果", worth = "伊万任务_水果价值";
        const 递交进度 r = co_await 累计递交(水果要求(), 水果目标, count, worth);
        if (!r.交了) {
            排(Array{回吧台()});
            co_return;
        }
        if (!r.完成) {
            排(Array{接续(交流步, {}, false)});
            co_return;
        }
        const auto pay = static_cast<int64_t>(r.价值 * 5);
        变更资金(pay);
        获得经验(static_cast<int>(pay));
        结清任务(任务代码::收集水果_伊万, "伊万任务", {"伊万任务_水果", "伊万任务_水果价值"}, 好感, "伊万");
        排(Array{说(伊万, "终于有新鲜水果了！这下我的果酒总算能开工了。"), 接续(交流步, {}, false)});
    }
};
}  // namespace

std::shared_ptr<对话集> dialogue_red_spider_tavern() { return std::make_shared<红蜘蛛酒馆集>(); }
