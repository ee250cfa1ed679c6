// Deepwater Lane, San Francisco's slum quarter: the robber on the way in (pay 100,
// or fight: a win lets the party in, flight leaves it outside, a loss costs 500),
// and the labour hire at the lane's square, which takes job seekers on as the
// community's labourers. The hire keeps its counts in the window's 内置数据.
#include <algorithm>
#include <cmath>

#include "content/dialogues/DialogueSet.h"
#include "content/dialogues/DialogueSets.h"
#include "main/Main.h"
#include "state/CampData.h"
#include "state/Global.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using namespace 对话件;

namespace {
// Runs two separate scenes of the lane. The robber scene is settled by money or by a fight, and
// its successful endings move the party inside. The hire is a chain in which each step relies on
// the record left by the one before: an incentive step fixes how many stay and the cost, 最终招募
// charges it, 选择人数 asks how many to take, and the last step adds them to the party.
const 角色 劫匪{"拦路强盗", 13};
const 角色 求职者{"找工作的男人", 86};
// Paying the robber and beating him both lead to this one spot, so a change here moves both
// arrivals.
constexpr int X = 4, Y = 33, 深水巷层 = 30;

class 深水巷集 : public 对话集 {
public:
    深水巷集() : 对话集("深水巷") {
        登记("旧金山_深水巷_拦路抢劫", [this](步参) { 拦路(); });
        登记("旧金山_深水巷_拦路抢劫_接受", [](步参) {
            // The sum is not tested here; the menu entry leading to this step is disabled below
            // 100.
            变更资金(-100);
            移动(X, Y, 深水巷层);
            排(Array{说(劫匪, "这就对了嘛，破财消灾。"), 说(劫匪, "进去吧，深水巷欢迎你。下回记得把零钱备好！")});
        });
        登记("旧金山_深水巷_拦路抢劫_拒绝", [this](步参) {
            排(Array{说(劫匪, "敬酒不吃吃罚酒！兄弟们，上！等会儿从尸体上搜也是一样的。"),
                     接续("旧金山_深水巷_拦路抢劫_拒绝_后续", {}, false)});
        });
        登记等待("旧金山_深水巷_拦路抢劫_拒绝_后续", [](步参) { return 劫匪之战(); });
        登记("旧金山_深水巷_招募劳工", [this](步参 p) { 招募(p); });
        登记("旧金山_深水巷_招募劳工_花费100美元", [this](步参 p) { 新鞋(p.内置数据); });
        登记("旧金山_深水巷_招募劳工_花费50美元", [this](步参 p) { 饱饭(p.内置数据); });
        登记("旧金山_深水巷_招募劳工_不花钱", [this](步参 p) { 空手(p.内置数据); });
        登记("旧金山_深水巷_招募劳工_最终招募", [this](步参 p) { 最终招募(p.内置数据); });
        登记等待("旧金山_深水巷_招募劳工_选择人数", [this](步参 p) { return 选择人数(p.内置数据); });
        登记("旧金山_深水巷_招募劳工_选择人数_后续", [](步参 p) {
            // 人数 is put into the record by the first line that 选择人数 queues. It may be 0, as the
            // chain comes through here even when nobody is taken.
            if (!有数据(p.内置数据, {"人数"}, "旧金山_深水巷_招募劳工_选择人数_后续")) return;
            if (Main) Main->队伍新增劳工(p.内置数据.get("人数", 0).i());
        });
    }

private:
    void 拦路() {
        // Worked out once so that the hint and the disabled state of the entry cannot disagree.
        const bool enough = 资金() >= 100;
        排(Array{说(劫匪, "站住！这条巷子可不是谁都能随便走的。"),
                 说(劫匪, "过路费五十，卫生费三十，治安维护费二十——一共一百块，少一个子儿都别想过去。"),
                 说(主角, "治安维护费？这儿的治安就是你在维护吧？"), 说(劫匪, "哟，嘴还挺利索。那你再瞧瞧这个。"),
                 说(劫匪, "别以为我手里这把刀是玩具，它可是见过血的。", true),
                 选项条({项("付钱", "旧金山_深水巷_拦路抢劫_接受").提示(enough ? "花费100美元" : "花费100美元(持有的资金不足)").禁用(!enough),
                         项("拒绝付钱", "旧金山_深水巷_拦路抢劫_拒绝")})});
    }

    static eng::Task<> 劫匪之战() {
        const int party = static_cast<int>(Global->英雄数组.size());
        // The strength asked for grows with the party: two heroes give 3, and from four heroes on
        // the figure passes the maximum of 4 handed over with it.
        Dict options{{"阵营", 阵营编号::荒野掠夺者}, {"强度", 1 + party}, {"最高强度", 4},
                     {"距离", static_cast<int>(均匀(2, 6))}, {"指定地图", 1}, {"指定地图名称", "街道"}};
        const Array none;
        const Var r = co_await 战斗(none, options);
        // Every outcome not named by the first two branches falls to the last one and is treated
        // as a defeat. Only the middle branch moves the party.
        if (我方逃跑(r)) {
            排(Array{说(劫匪, "想跑？你给我站住！"), 说(主角, "想要钱？先追上我再说吧！"),
                     旁白("你们一头扎进人群里，把那几个劫匪远远甩在了身后。")});
        } else if (胜利(r) || 敌方逃跑(r)) {
            排(Array{说(劫匪, "别、别打了！我们认栽！"), 旁白("挨了揍的劫匪们捂着伤口，连滚带爬地逃进了巷子深处。"),
                     说(主角, "下回挑人之前，先把眼睛擦亮。")});
            移动(X, Y, 深水巷层);
        } else {
            排(Array{旁白("[^队伍:0:名称^]被打倒在地，劫匪们七手八脚地翻出了钱包。"),
                     说(劫匪, "就这点能耐还敢跟老子叫板？钱我们收下了，滚吧！")});
            变更资金(-500);
        }
    }

    // The opening of the hire: the per-call head count goes into the window's record
    // with the first line; the prices shown are worked out from it.
    void 招募(const 步参& p) {
        if (!有数据(p.附加数据, {"招募人数"}, "旧金山_深水巷_招募劳工")) return;
        const int64_t n = p.附加数据.get("招募人数", 0).i();
        // Builds an entry with its price and disables it when the money is short. For 12 people
        // the shoes show 1200 and the meal 600; doing nothing is not built this way, so one choice
        // always stays open.
        auto 花钱项 = [this](std::string 文本, const char* 编号, int64_t price) {
            const bool short_ = 资金() < price;
            return 项(std::move(文本), 编号).提示("花费" + std::to_string(price) + "美元" + (short_ ? "(资金不足)" : "")).禁用(short_);
        };
        排(Array{
            带内置(旁白("深水巷尽头有一座废弃的公园，残破的长椅和倒塌的凉亭之间，挤满了找活干的人。"),
                   Dict{{"招募人数", n}}),
            旁白("他们裹着破毯子，围着几堆小小的篝火，用警惕又带着期盼的目光打量着每一个走近的陌生人。"),
            旁白("一个瘦得皮包骨头、头上缠着绷带的男人走了过来。"),
            说(求职者, "你是来招工的？我们这儿什么活都能干，只要给口饭吃。"),
            说(主角, "我们的社区需要人手。愿意搬过去干活的，我们管吃管住，有药品，有物资，晚上也有个安全的地方睡觉。"),
            说(主角, "活儿主要是盖房子、修修补补，还有搬运东西。"),
            说(求职者, "听起来是不错……可这年头，说得好听的人太多了。"),
            旁白("人群里响起一阵窃窃私语，却没有一个人站出来。"),
            旁白("看得出来，他们还信不过你。"),
            说(主角, "（也许该花点钱，让他们安心一些……）", true),
            选项条({花钱项("为每个人买一双新鞋", "旧金山_深水巷_招募劳工_花费100美元", 100 * n),
                    花钱项("请每人吃一顿饱饭", "旧金山_深水巷_招募劳工_花费50美元", 50 * n),
                    项("什么都不做", "旧金山_深水巷_招募劳工_不花钱").提示("可能只有少数工人愿意留下")}),
        });
    }

    // The incentive's share of the crowd that stays, and what it costs, into the record.
    static bool 结算(Dict& 内置, const char* 步骤, double 下限, double 上限, int64_t 至少, int64_t 单价) {
        if (!有数据(内置, {"招募人数"}, 步骤)) return false;
        // Ten people and a draw of 0.85 leave 8.5, cut to 8, so shoes cost 800. The minimum lifts
        // small results, as when two people and 0.8 give 1, raised to 2, but a lone arrival still
        // yields just 1.
        const int64_t n = 内置.get("招募人数", 0).i();
        // Never more workers than came, so the price paid is never above the price shown.
        const int64_t stay = std::min(n, std::max(static_cast<int64_t>(n * 均匀(下限, 上限)), 至少));
        // From here on the key means those who stay, no longer those who came. Settling the same
        // record twice would shrink the number again.
        内置["招募人数"] = stay;
        内置["花费"] = 单价 * stay;
        return true;
    }

    // The chained entry carries no data itself; 最终招募 finds the head count and cost in the record
    // that 结算 has just updated.
    void 新鞋(Dict 内置) {
        if (!结算(内置, "旧金山_深水巷_招募劳工_花费100美元", 0.8, 1.0, 2, 100)) return;
        排(Array{旁白("[^队伍:0:名称^]注意到，这些人脚上的鞋大多破得不成样子，有的干脆用布条裹着脚。"),
                 说(主角, "这样吧，我给每个人买一双新鞋。"), 说(求职者, "新鞋？你……你说的是真的？"),
                 说(主角, "跟我来，附近就有鞋铺。"), 旁白("一大群人跟着你们挤进了巷口的鞋铺，老板看着这阵势，笑得合不拢嘴。"),
                 旁白("换上新鞋的人们在地上跺了跺脚，脸上第一次露出了笑容。"), 旁白("大部分人都决定留下来，跟你们走。"),
                 接续("旧金山_深水巷_招募劳工_最终招募", {}, false)});
    }

    // Cheaper per head but holds fewer: ten people and a draw of 0.5 leave 5, for 250 in place of
    // the 500 shown.
    void 饱饭(Dict 内置) {
        if (!结算(内置, "旧金山_深水巷_招募劳工_花费50美元", 0.4, 0.6, 1, 50)) return;
        排(Array{说(主角, "大家一定都饿坏了吧？"), 说(主角, "走，我请每个人吃一顿饱饭！"),
                 旁白("你们把人群领进了附近一家小饭馆，热腾腾的炖菜一锅接一锅地端上了桌。"),
                 旁白("人们狼吞虎咽，有人吃着吃着就红了眼眶。"), 旁白("吃饱喝足之后，有几个人抹抹嘴，悄悄溜走了。"),
                 旁白("剩下的人围坐在一起，小声商量着什么。"), 旁白("最后，大约一半的人决定留下来。"),
                 接续("旧金山_深水巷_招募劳工_最终招募", {}, false)});
    }

    // With no minimum and a share of at most 0.3, a crowd of three or fewer always ends at zero,
    // since 0.9 is cut to 0.
    void 空手(Dict 内置) {
        if (!结算(内置, "旧金山_深水巷_招募劳工_不花钱", 0.0, 0.3, 0, 0)) return;
        排(Array{说(主角, "我们社区至少有吃的，还有干净的水。"), 旁白("人们将信将疑地交换着眼神，大多数人都摇了摇头。"),
                 旁白("人群渐渐散去，几乎所有人都离开了。"), 接续("旧金山_深水巷_招募劳工_最终招募", {}, false)});
    }

    void 最终招募(Dict 内置) {
        // 花费 is written by 结算 alone, so this step works only after one of the three incentive
        // steps.
        if (!有数据(内置, {"招募人数", "花费"}, "旧金山_深水巷_招募劳工_最终招募")) return;
        // Charged for everyone who stayed, before the player chooses how many to take: 800 for
        // eight pairs of shoes is due even if three people come along. If nobody stayed, the cost
        // is 0.
        变更资金(-内置.get("花费", 0).i());
        const int64_t n = 内置.get("招募人数", 0).i();
        if (n <= 0) {
            排(Array{旁白("转眼间，公园里的人走得一干二净。"), 说(主角, "……看来最后只剩我一个人了。")});
            return;
        }
        排(Array{旁白("最后留下来的一共有" + std::to_string(n) + "个人。"), 说(求职者, "你打算带走多少人？"),
                 接续("旧金山_深水巷_招募劳工_选择人数", {}, false)});
    }

    eng::Task<> 选择人数(Dict 内置) {
        if (!有数据(内置, {"招募人数"}, "旧金山_深水巷_招募劳工_选择人数")) co_return;
        // Keeps the range handed to the number window from turning upside down on a negative
        // count.
        const int64_t most = std::max<int64_t>(0, 内置.get("招募人数", 0).i());
        const int64_t k = Main ? static_cast<int64_t>(co_await Main->呼出数值选择窗口(0, most, 0)) : 0;
        const Dict chosen{{"人数", k}};
        Array lines;
        // Tested before zero, so taking the full number gets the line for everyone; 最终招募 has
        // already ended the scene when nobody stayed.
        if (k == most) {
            lines = {带内置(说(主角, "大家都跟我走吧！"), chosen)};
        } else if (k == 0) {
            lines = {带内置(说(主角, "抱歉，这一次我一个人都带不走。"), chosen), 旁白("[^队伍:0:名称^]最终没有带走任何人。")};
        } else {
            const std::string count = std::to_string(k);
            lines = {带内置(说(主角, "我只能带走" + count + "个人。"), chosen),
                     旁白("[^队伍:0:名称^]从人群中挑出了" + count + "个人。")};
        }
        // Must come after the lines above, because the first of them carries 人数 into the record
        // and the final step stops without it.
        lines.push_back(接续("旧金山_深水巷_招募劳工_选择人数_后续"));
        排(lines);
    }
};
}  // namespace

std::shared_ptr<对话集> dialogue_Deepwater_Lane() { return std::make_shared<深水巷集>(); }
