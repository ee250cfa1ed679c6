// The one visit to the hideout of the raider chief 凯兰 in the spider cave: the party
// spies on a feast, chooses how to go in (set a fire, throw a bomb, or charge), and
// the choice decides how many raiders stand beside 凯兰 in the boss battle, which
// cannot be fled and ends the game when lost. Winning sets 凯兰_已击败.
#include <algorithm>

#include "content/dialogues/DialogueSet.h"
#include "content/dialogues/DialogueSets.h"
#include "heroes/HeroTables.h"
#include "items/ItemCodes.h"
#include "items/ItemObject.h"
#include "state/CampData.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using namespace 对话件;

namespace {
const 角色 凯兰{"凯兰", 41};
const 角色 新来的{"掠夺者", 48};
const 角色 掠夺者{"掠夺者", 13};

// An item slot for one item with at least 等级 of the ability 能力.
Dict 能力槽(int 能力, int 等级) {
    return Dict{{"选择要求", Dict{{"要求", Dict{{"要求_技能", Dict{{能力, 等级}}}}}, {"多选", true}, {"多选数量", 1}, {"要求数量", 1}}},
                {"选择物品_社区", true}};
}

std::string 物品名(const Var& 物品) { return 物品视图(物品).get("名称", "").str(); }

void 磨损(const Var& 物品) {
    if (auto obj = 物品.as<背包_道具基类>()) obj->置物品耐久度(-1, false, false);
}

class 蜘蛛洞穴集 : public 对话集 {
public:
    蜘蛛洞穴集() : 对话集("蜘蛛洞穴") {
        登记("剧情1", [this](步参) {
            排(Array{旁白("顺着地图上标记的路线，你们在山脚下找到了一个隐蔽的洞口。"),
                     旁白("洞口窄得只容一人通过，里面飘出一股浓重的血腥味，让人忍不住皱起眉头。", 238),
                     说(主角, "连个放哨的都没有？"),
                     旁白("你们贴着岩壁悄悄往里摸去。洞穴深处灯火通明，几十个掠夺者正围着篝火大吃大喝，吵闹声震得洞顶簌簌落灰。", 243),
                     说(凯兰, "这个月的贡品呢？"), 说(新来的, "老、老大，都在这儿了……"), 说(凯兰, "都在这儿了？我怎么看着不太够啊。"),
                     说(新来的, "这个月收成实在太差了，我、我只凑到了七成左右……"), 说(凯兰, "七成？你是在跟我开玩笑吗？"),
                     说(新来的, "老大，求您再宽限几天，下个月我一定补上，一定！"), 说(凯兰, "宽限？上个月你也是这么说的。"),
                     说(新来的, "这次是真的！我发誓！我已经找到一处新的物资点了！"), 说(凯兰, "你知道我最讨厌什么吗？"),
                     说(新来的, "我、我……"), 说(凯兰, "我最讨厌的，就是满嘴谎话的废物。"), 说(新来的, "不！老大，不要——"),
                     旁白("凯兰张开嘴，一口墨绿色的毒液喷在了那人脸上。嗤嗤的腐蚀声中，那人的脑袋像蜡一样融化了下去。"),
                     说(新来的, "救……救……"), 旁白("惨叫声很快就停了。那具没了脑袋的尸体抽搐了几下，便再也不动了。", 242),
                     说(凯兰, "都看清楚了？下一个交不齐贡品的，就是这个下场。"), 说(凯兰, "好了，接着喝！"),
                     说(掠夺者, "敬老大！老大威武！"), 说(主角, "（这家伙是个疯子，那种毒液能把人活活溶掉……）"),
                     说(主角, "（洞里的掠夺者太多了，硬闯进去就是找死，得想个办法。）", true),
                     选项条({项("纵火", "剧情1_选项1").附加(能力槽(能力代码::热源, 2)),
                             项("投掷炸弹", "剧情1_选项2").提示("进行检定(投掷物)").附加(能力槽(能力代码::爆破, 3)),
                             项("直接冲进去", "剧情1_选项3")})});
        });
        // The fire: each chosen item wears by one; four raiders stay.
        登记("剧情1_选项1", [this](步参 p) {
            const auto picks = 选中物品(p.附加数据);
            if (picks.empty()) {
                缺少("剧情1_选项1", "a picked fire");
                return;
            }
            const std::string item = 物品名(picks.back().物品);
            for (const auto& ref : picks) 磨损(ref.物品);
            排(Array{旁白("[^队伍:0:名称^]用" + item + "点燃了通道里的一排木头架子，火苗一下子窜了起来，浓烟滚滚地往洞里灌去。"),
                     说(掠夺者, "什么味道？是不是着火了？"), 说(新来的, "着火了！快去打水，快！"),
                     旁白("掠夺者们乱作一团，一大半都跑去救火了。[^队伍:0:名称^]趁乱溜了进去。"), 说(主角, "凯兰，你的人头可是很值钱的。"),
                     说(凯兰, "哪儿来的耗子？正好，我今天还没杀够。"), 接续("剧情_战斗", Dict{{"敌人数量", 4}}, false)});
        });
        // The bomb: the check counts the bomb's power and the leader's wits.
        登记等待("剧情1_选项2", [this](步参 p) -> eng::Task<> {
            const auto picks = 选中物品(p.附加数据);
            if (picks.empty()) {
                缺少("剧情1_选项2", "a picked bomb");
                co_return;
            }
            const Var bomb = picks[0].物品;
            auto obj = bomb.as<背包_道具基类>();
            const double power = obj ? obj->取物品能力级别(能力代码::爆破) : 0;
            const double bonus = 6 * power + 2 * 领队数据().get("智慧", 0).f();
            const std::string item = 物品名(bomb);
            磨损(bomb);
            Array labels{"设备效率", "智慧"};
            if (co_await 检定(20 + bonus, 100, std::move(labels), 3)) {
                排(Array{旁白("[^队伍:0:名称^]把" + item + "扔了出去，它不偏不倚地落在了人群正中间——轰！"), 说(掠夺者, "啊啊啊！我的腿！"),
                         说(新来的, "有人偷袭！快，抄家伙！"), 说(凯兰, "一群废物！都给我让开，这只耗子我亲自来收拾！"),
                         接续("剧情_战斗", Dict{{"敌人数量", 2}}, false)});
            } else {
                排(Array{旁白("[^队伍:0:名称^]把" + item + "扔了出去，却砸在洞壁上弹进了角落。爆炸声很响，可没伤到几个人。"),
                         说(主角, "糟了……"), 说(掠夺者, "那边有人！"), 说(新来的, "抓住他！别让他跑了！"),
                         说(凯兰, "胆子不小，敢跑到我的地盘上来撒野。"), 接续("剧情_战斗", Dict{{"敌人数量", 6}}, false)});
            }
        });
        登记("剧情1_选项3", [this](步参) {
            排(Array{说(主角, "凯兰，你的人头可是很值钱的。"), 说(凯兰, "哪儿来的耗子？正好，我今天还没杀够。"),
                     接续("剧情_战斗", Dict{{"敌人数量", 10}}, false)});
        });
        // 凯兰 first, then the raiders beside him: a squad leader when a draw in [0, 100) exceeds 65.
        登记等待("剧情_战斗", [this](步参 p) -> eng::Task<> {
            if (!有数据(p.附加数据, {"敌人数量"}, "剧情_战斗")) co_return;
            const int n = std::clamp(p.附加数据.get("敌人数量", 0).ii(), 0, 10);
            Array enemies = 敌人({{英雄编号::凯兰, 1}});
            for (int i = 0; i < n; ++i)
                for (const Var& u : 敌人({{均匀(0, 100) > 65 ? 英雄编号::荒野掠夺者小队长 : 英雄编号::荒野掠夺者士兵, 1}}))
                    enemies.push_back(u);
            Dict options{{"阵营", 阵营编号::荒野掠夺者}, {"距离", 2}, {"失败结束", true}, {"允许逃跑", false}, {"指定地图", 31}};
            const Var r = co_await 战斗(std::move(enemies), std::move(options));
            if (!胜利(r)) co_return;
            排(Array{说(凯兰, "不……这不可能……"), 说(凯兰, "我怎么会……输给你这种……"), 说(掠夺者, "老大死了！老大死了！快跑啊！"),
                     旁白("混乱中，有人撞翻了油灯。火苗舔上了洞里的帷幔，转眼间就烧到了凯兰那张用兽皮铺成的王座上。", 244),
                     旁白("火越烧越旺，洞顶的岩石在高温中噼啪作响，接连崩落。整座山洞在烈焰中轰然坍塌了。")});
            设开关("凯兰_已击败", true);
        });
    }
};
}  // namespace

std::shared_ptr<对话集> dialogue_SpiderCave() { return std::make_shared<蜘蛛洞穴集>(); }
