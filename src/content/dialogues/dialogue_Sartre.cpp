// 萨特 and the key story of the Scrap Terminal, which only the console starts: rogue
// robots corner the leader in the dump, 泰斯特 comes to help in the battle (the
// battle brings him in at its second round) and hands over the key of a recluse who
// could deal with the robots. 萨特 himself greets and trades from 欧文's stock.
#include "content/dialogues/DialogueSet.h"
#include "content/dialogues/DialogueSets.h"
#include "heroes/HeroTables.h"
#include "state/CampData.h"

using eng::Array;
using eng::Dict;
using namespace 对话件;

namespace {
const 角色 萨特{"萨特", 98};
const 角色 泰斯特{"泰斯特", 72};
const 角色 服务机器人{"失控的服务机器人", 136};
const 角色 安保机器人{"失控的安保机器人", 137};

class 萨特集 : public 对话集 {
public:
    萨特集() : 对话集("萨特") {
        登记("钥匙剧情", [this](步参) {
            设开关("废品终点站_找到钥匙", true);
            排(Array{旁白("[^队伍:0:名称^]正在垃圾堆里翻找，身后忽然传来一阵沉重的脚步声，而且越来越急。几台脏兮兮、"
                          "疏于保养的机器人在五六米开外停了下来，金属关节发出刺耳的摩擦声。",
                          262),
                     说(服务机器人, "[cuss]滋——[/cuss]发现目标。发现目标。"), 说(主角, "目标？什么目标？"),
                     说(安保机器人, "[cuss]嘀嘀嘀——[/cuss]嫌疑人已被包围。请勿反抗。请勿反抗。"),
                     说(主角, "翻个垃圾也算犯罪？什么时候定的规矩？"),
                     说(安保机器人, "[cuss]警告——[/cuss]检测到暴力抗拒，危险等级四，执行强制约束。"), 说(主角, "喂喂喂，开什么玩笑！"),
                     接续("钥匙剧情_战斗")});
        });
        登记等待("钥匙剧情_战斗", [this](步参) -> eng::Task<> {
            Array enemies = 敌人({{英雄编号::服务机器人, 1}, {英雄编号::安保机器人, 1}, {英雄编号::服务机器人, 1}});
            Dict options{{"阵营", 阵营编号::失控机器人},
                         {"距离", 5},
                         {"失败结束", true},
                         {"额外数据", Dict{{"钥匙剧情_战斗", false}}}};
            const eng::Var r = co_await 战斗(std::move(enemies), std::move(options));
            if (胜利(r))
                排(Array{说(泰斯特, "[cuss]滋滋——[/cuss][^队伍:0:名称^]，你没事吧？"), 说(主角, "我没事。这些机器人到底是怎么回事？"),
                         说(泰斯特, "它们的中央逻辑单元已经紊乱，会把任何人都当成敌人。"),
                         说(泰斯特, "这座垃圾场原本属于以太公司，像这样的机器人，场子里还有好几百台在到处游荡。"),
                         说(主角, "连翻个垃圾都这么危险……"), 说(泰斯特, "我认识一个人，他能解决这个问题，不过……[cuss]嘀——[/cuss]"),
                         说(主角, "不过什么？"),
                         说(泰斯特, "他很难打交道，情绪也很不稳定。而且不知道为什么，他一直拒绝见我和欧文。"),
                         说(主角, "我要怎么才能找到他？"),
                         说(泰斯特, "他住在垃圾场的另一头。[cuss]滋——[/cuss]这是钥匙，拿着它去找他吧。")});
            刷新页面();
        });
        登记("萨特_对话选项", [this](步参) {
            static const std::vector<std::string> 问候 = {"别浪费我的时间。", "欧文让你来的？"};
            排(Array{说(萨特, 随机句(问候), true), 选项条({项("交易", "萨特_交易"), 项("离开", "离开")})});
        });
        登记等待("萨特_交易", [this](步参) -> eng::Task<> {
            const 交易设定 trade{.角色 = 18, .类型 = false};
            co_await 交易(trade);
            排(Array{接续("萨特_对话选项", {}, false)});  // the menu advances into its options by itself
        });
    }
};
}  // namespace

std::shared_ptr<对话集> dialogue_Sartre() { return std::make_shared<萨特集>(); }
