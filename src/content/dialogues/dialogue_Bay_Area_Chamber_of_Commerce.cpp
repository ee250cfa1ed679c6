// The reception desk of the San Francisco chamber of commerce, kept by its chairman
// 勒克莱尔: the bank (deposits with two one-off rings, withdrawals), two quests drawn
// one at a time, the hand-in of 乌图姆's supplies, the trade licence (5000, faction 5
// +10) and coupons for licence holders. A return to the menu passes 再次对话, which
// draws the greeting from the repeat pool. The licence the party paid for goes to its
// pile when left in the supply window; rings and coupons are gifts and are lost.
#include "content/dialogues/DialogueSet.h"
#include "content/dialogues/DialogueSets.h"
#include "content/dialogues/DialogueTables.h"
#include "items/ItemCodes.h"
#include "main/Main.h"
#include "state/CampData.h"
#include "state/TaskClass.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using namespace 对话件;

namespace {
const 角色 勒克莱尔{"勒克莱尔", 45};
const char* const 菜单 = "商会交互";

// Holds a number while one of the chamber's two quests is in hand and is empty otherwise. The menu
// uses it to choose between offering a quest and taking one in.
std::optional<int64_t> 商会任务() { return 任务号("旧金山商会任务", 1, 2); }

// Steps hand each other values through the 附加数据 of chained entries (金额, 物品, 再次对话), while balance,
// ring stage and quest progress live in switches. A hand-over has to advance the window once.
// Either the entry keeps its default advance and the step it starts queues with 排(…, false), or
// the entry is made with 前进 false and the step's own 排 advances. Changing one side means changing
// the other.
class 商会集 : public 对话集 {
public:
    商会集() : 对话集("大湾区商会总部") {
        登记(菜单, [this](步参 p) { 交互(p.附加数据); });
        登记("初次进入商会", [this](步参) { 初次进入(); });
        // The bank.
        登记("旧金山_商会存钱", [this](步参) {
            排(Array{说(主角, "我想在商会存一笔钱。"),
                     说(勒克莱尔, "商会的金库由专人日夜看守，比城里任何地方都安全，每月还有千分之五的利息。你要存多少？"),
                     接续("旧金山_商会存钱_逻辑处理", {}, false)});
        });
        // Registered as a waiting step because it stays open until the player has picked a number.
        登记等待("旧金山_商会存钱_逻辑处理", [this](步参) { return 存钱数额(); });
        登记("旧金山_存款", [this](步参 p) { 存款(p.附加数据); });
        登记("旧金山_奖励事件", [this](步参 p) {
            // The order of the entries matters: the line is shown, the next step hands over the
            // rings carried in 物品, and only then does the menu come back.
            排(Array{说(勒克莱尔, "商会向来善待大客户。这是一点心意，请收下。"),
                     接续("旧金山_奖励事件_后续", Dict{{"物品", p.附加数据.get("物品", Array{})}}), 回菜单(true)},
               false);
        });
        登记("旧金山_奖励事件_后续", [](步参 p) {
            if (!有数据(p.附加数据, {"物品"}, "旧金山_奖励事件_后续")) return;
            交付物品不等(p.附加数据.get("物品", Array{}).arr());
        });
        登记("旧金山_商会取钱", [this](步参) {
            排(Array{说(主角, "我想取一笔钱。"), 旁白("勒克莱尔朝身旁的柜员低声交代了几句，柜员翻开账簿核对了一番。"),
                     说(勒克莱尔, "你的账户余额是" + std::to_string(开关数("旧金山商会存款")) + "美元。要取多少？"),
                     接续("旧金山_商会取钱_逻辑处理", {}, false)});
        });
        登记等待("旧金山_商会取钱_逻辑处理", [this](步参) { return 取钱数额(); });
        登记("旧金山_取款", [this](步参 p) {
            // Started without an amount, the step stops before money or balance is touched.
            if (!有数据(p.附加数据, {"金额"}, "旧金山_取款")) return;
            const int64_t a = p.附加数据.get("金额", 0).i();
            变更资金(a);
            // The same amount goes to the party and leaves the balance: from 12000 a withdrawal of
            // 2000 leaves 10000. The upper limit comes from the number window in 取钱数额. The ring
            // stage is not changed here.
            设开关("旧金山商会存款", 开关数("旧金山商会存款") - a);
            排(Array{回菜单(false)}, false);
        });
        // The quests.
        登记("大湾区商会_接取任务", [this](步参) {
            // The step id is put together from the drawn number, so a draw of 2 leads to
            // 大湾区商会_接取任务_2. A further quest needs its weight here and a step registered under the
            // matching name.
            排(Array{接续("大湾区商会_接取任务_" + std::to_string(抽任务号({{1, 100}, {2, 100}})))});
        });
        登记("大湾区商会_接取任务_1", [this](步参) {
            排(Array{说(勒克莱尔, "最近有一伙荒野掠夺者总在骚扰商会的商队，已经折了好几车货。替我们解决掉他们，商会不会亏待你。"),
                     任务卡(任务代码::处理掠夺者_勒克莱尔), 接受拒绝("大湾区商会_接取任务_1_后续")},
               false);
        });
        登记("大湾区商会_接取任务_2", [this](步参) {
            排(Array{说(勒克莱尔, "商会打算铸一批纪念勋章，需要金锭或银锭作原料。你要是能弄到，商会按价值的三倍付钱。"),
                     任务卡(任务代码::收集贵金属_勒克莱尔), 接受拒绝("大湾区商会_接取任务_2_后续")},
               false);
        });
        登记("大湾区商会_接取任务_1_后续", [this](步参) {
            // The switch stores the quest's number, 1 here and 2 for the metal quest. The menu's
            // hand-in options compare against these numbers.
            接取任务("旧金山商会任务", 1, 任务代码::处理掠夺者_勒克莱尔);
            排(Array{说(勒克莱尔, "那就拜托了。动作要快，商队可等不起。"), 回菜单(false)});
        });
        登记("大湾区商会_接取任务_2_后续", [this](步参) {
            接取任务("旧金山商会任务", 2, 任务代码::收集贵金属_勒克莱尔);
            排(Array{说(勒克莱尔, "很好。东西备齐了就尽快送来。"), 回菜单(false)});
        });
        登记("大湾区商会_拒绝任务", [this](步参) {
            排(Array{说(勒克莱尔, "哼，既然没这个胆量，就别浪费我的时间。"), 回菜单(false)});
        });
        登记等待("大湾区商会_处理任务_1", [this](步参) { return 交掠夺者任务(); });
        登记等待("大湾区商会_处理任务_2", [this](步参) { return 交贵金属(); });
        登记等待("乌图姆_处理任务_3", [this](步参) { return 交乌图姆物资(); });
        // The licence.
        登记("旧金山_商会购买贸易许可证", [this](步参) {
            // Exactly 5000 is enough; at 4999 the option is shown but disabled. This is where the
            // funds are tested, as the confirming step charges without asking again.
            const bool enough = 资金() >= 5000;
            排(Array{说(主角, "办一张贸易许可证需要什么手续？"), 说(勒克莱尔, "手续很简单：五千美元，当场签发。"),
                     说(勒克莱尔, "持证人可以从商会旗下的商行买到更好的货，能在本地拍卖会上寄售物品，还能定期来我这里领取优惠券。", true),
                     选项条({项("购买", "旧金山_商会购买贸易许可证_确定")
                                 .提示(enough ? "花费5000美元" : "花费5000美元(持有的资金不足)")
                                 .禁用(!enough),
                             项("放弃购买", "旧金山_商会购买贸易许可证_取消")})});
        });
        登记("旧金山_商会购买贸易许可证_确定", [this](步参) {
            // The price is taken before the signing lines are shown, and the licence itself is
            // made by the chained result step.
            变更资金(-5000);
            排(Array{旁白("勒克莱尔取出一张印着商会徽记的证书，签上名字，盖好钢印。"),
                     说(勒克莱尔, "许可证长期有效，但商会保留吊销的权利——只要你守规矩，就不必担心。"),
                     接续("旧金山_商会购买贸易许可证_确定_结果", {}, false)});
        });
        登记等待("旧金山_商会购买贸易许可证_确定_结果", [this](步参) -> eng::Task<> {
            Array licence{新物品(物品代码::旧金山贸易许可证, 70)};
            // The wait ends before the faction relation is raised and the closing line queued, so
            // both follow the hand-over.
            co_await 交付物品(licence, 留下::放到地上);
            CampData->变更阵营关系(阵营编号::大湾区商会, 10);
            排(Array{说(勒克莱尔, "收好了。欢迎成为商会的合作伙伴。"), 回菜单(true)});
        });
        登记("旧金山_商会购买贸易许可证_取消", [this](步参) {
            排(Array{说(勒克莱尔, "无妨，这份许可证随时为你准备着。"), 回菜单(true)});
        });
        // The coupons.
        登记等待("旧金山_获取优惠券_后续", [this](步参) -> eng::Task<> {
            // The cast drops the fraction, giving 1 to 4 coupons: a draw of 3.9 gives 3 and 4.2
            // gives 4. The range stops at 4.5, so 4 has half the span of the other counts.
            const int n = static_cast<int>(均匀(1, 4.5));
            Array coupons;
            // Every coupon is a separate draw, so the same kind can come up more than once.
            for (int i = 0; i < n; ++i) coupons.push_back(新物品(权重抽(对话表::取().商会优惠券).get("编号", 0).ii(), 70));
            co_await 交付物品(coupons);
            排(Array{说(勒克莱尔, "这是本期的优惠券，在旧金山的商铺都能用。"), 回菜单(true)});
        });
        登记等待("旧金山_初次获取优惠券", [this](步参) -> eng::Task<> {
            // Set before the hand-over waits, so the welcome gift counts as taken whatever is done
            // with the items. The menu then swaps this option for the one that asks for the
            // licence.
            设开关("商会初次优惠券领取", true);
            Array coupons{新物品(物品代码::旧金山优惠券75, 70), 新物品(物品代码::旧金山优惠券90, 70)};
            co_await 交付物品(coupons);
            排(Array{说(勒克莱尔, "这是商会送给新朋友的见面礼，收好。"), 回菜单(true)});
        });
        登记("旧金山_获取优惠券", [this](步参) { 排(Array{接续("旧金山_获取优惠券_后续", {}, false)}); });
    }

private:
    // A chained entry back to the menu; 再次 draws the repeat greeting.
    Var 回菜单(bool 再次) const { return 接续(菜单, 再次 ? std::optional<Dict>(Dict{{"再次对话", true}}) : std::nullopt); }

    // Both quests share one refusal step; only the step behind accepting differs.
    Var 接受拒绝(const std::string& 接受步) const {
        return 选项条({项("接受", 接受步), 项("拒绝", "大湾区商会_拒绝任务")});
    }

    // The menu, queued without advance: the page's new window shows it, the
    // chained entries back bring it up.
    void 交互(const Dict& 附加数据) {
        static const std::vector<std::string> 初见 = {
            "欢迎光临大湾区商会。有什么事，请直说。",
            "商会的时间很宝贵，请长话短说。",
            "存款、许可证还是委托？你今天是为哪一样来的？",
            "大湾区商会只和守信用的人做生意。说吧，需要什么？",
        };
        static const std::vector<std::string> 再见 = {
            "还有别的事吗？",
            "请继续。",
            "还需要商会为你做些什么？",
            "说吧，我听着。",
        };
        // An empty optional differs from every number, so with no quest in hand the tests quest !=
        // 1 and quest != 2 are both true and both chamber hand-ins stay hidden.
        const auto quest = 商会任务();
        const bool first_coupon_taken = 开关真("商会初次优惠券领取");
        // The item slot's condition: one item carrying the licence's code. It guards the regular
        // coupon option, while the welcome gift asks for nothing.
        const Dict licence{{"要求", Dict{{"要求_编号_真", Array{物品代码::旧金山贸易许可证}}}}, {"多选", true}, {"多选数量", 1}};
        // Only the presence of the key 再次对话 counts, not its value.
        const std::string& line = 随机句(附加数据.has("再次对话") ? 再见 : 初见, 0.001);
        // Options are hidden or disabled from the switches as they stand when the menu is built,
        // so steps must change their switches before the menu returns. The raider hand-in is
        // visible during quest 1 but disabled up to a count of 4; 5 enables it. The delivery for
        // 乌图姆 follows its own switch and can stand beside a chamber quest. Both coupon options use
        // one cooldown key, with 48 for the gift and 90 for the regular draw.
        排(Array{说(勒克莱尔, line, true),
                 选项条({
                     项("存钱", "旧金山_商会存钱"),
                     项("取钱", "旧金山_商会取钱").隐藏(开关值("旧金山商会存款") == 0),
                     项("接取任务", "大湾区商会_接取任务").隐藏(quest.has_value()).冷却("大湾区商会_接取任务", 90),
                     项("递交任务物品", "乌图姆_处理任务_3").提示("任务:运送物资").隐藏(任务号("乌图姆任务", 1, 3) != 3),
                     项("递交任务物品", "大湾区商会_处理任务_2").提示("任务:收集贵金属").隐藏(quest != 2),
                     项("递交任务", "大湾区商会_处理任务_1")
                         .提示("任务:处理掠夺者")
                         .隐藏(quest != 1)
                         .禁用(开关数("旧金山商会任务_荒野掠夺者") < 5),
                     项("购买贸易许可证", "旧金山_商会购买贸易许可证"),
                     项("获取优惠券", "旧金山_初次获取优惠券").隐藏(first_coupon_taken).冷却("对话_旧金山_获取优惠券", 48),
                     项("获取优惠券", "旧金山_获取优惠券_后续")
                         .隐藏(!first_coupon_taken)
                         .物品槽("展示贸易许可证:", licence)
                         .冷却("对话_旧金山_获取优惠券", 90),
                     项("离开", "离开"),
                 })},
           false);
    }

    // Ends in the menu without 再次对话, so the first menu after the introduction greets from the
    // first-meeting pool.
    void 初次进入() {
        排(Array{旁白("商会总部设在一栋修缮一新的银行大楼里。大理石地面擦得锃亮，几名持枪的守卫在门口来回踱步。"),
                 旁白("大厅尽头摆着一张宽大的橡木办公桌，一个西装笔挺的中年人正埋头翻阅账本。"),
                 说(主角, "打扰了，请问这里是大湾区商会吗？"),
                 旁白("那人抬起头，推了推鼻梁上的金丝眼镜，不紧不慢地打量着[^队伍:0:名称^]。"),
                 说(勒克莱尔, "我是勒克莱尔，商会的会长。长话短说。"),
                 说(勒克莱尔, "商会开设银行业务。钱存在这里，比揣在你身上安全得多，每个月还有利息。"),
                 旁白("他用钢笔敲了敲桌上的一块铜牌，上面刻着“贸易许可证”几个字。"),
                 说(勒克莱尔, "另外，商会签发贸易许可证。持证人能从商会旗下的商行买到更好的货，享受折扣，还可以在本地拍卖会上寄售物品。"),
                 说(主角, "听起来很划算。"), 说(勒克莱尔, "持证人还能定期从我这里领取优惠券。规矩就是这些。"),
                 说(主角, "明白了，多谢会长。"), 回菜单(false)});
    }

    // Returns a new Array on each call, to which the deposit and withdrawal steps append their way
    // back to the menu.
    static Array 训斥() {
        return Array{说(勒克莱尔, "……"), 说(勒克莱尔, "如果你只是来消遣我的，那就请回吧。商会不欢迎浪费时间的人。")};
    }

    eng::Task<> 存钱数额() {
        // The window's range ends at the party's funds, so no more than those can be chosen.
        // Without a Main the amount is 0 and takes the same path as choosing nothing. No money
        // moves here; the chained 存款 books it.
        const int64_t a = Main ? static_cast<int64_t>(co_await Main->呼出数值选择窗口(0, 资金(), 0)) : 0;
        if (a <= 0) {
            Array b = 训斥();
            b.push_back(回菜单(true));
            排(b);
            co_return;
        }
        排(Array{说(勒克莱尔, "明白，马上为你办理。"), 旁白("一名柜员接过钱，仔细地点了两遍，然后登记入册。"),
                 接续("旧金山_存款", Dict{{"金额", a}})});
    }

    // The booking and the ring rules: the gold ring once the balance passes 9999,
    // the chamber's ring past 29999; only deposits test them.
    void 存款(const Dict& 附加数据) {
        if (!有数据(附加数据, {"金额"}, "旧金山_存款")) return;
        const int64_t a = 附加数据.get("金额", 0).i();
        变更资金(-a);
        const int64_t balance = 开关数("旧金山商会存款") + a;
        设开关("旧金山商会存款", balance);
        Array rings;
        int64_t stage = 阶段("旧金山商会存款奖励", 0, 2, 0);
        // Both tests run in turn, so one large deposit can earn both rings: at stage 0, 4000 plus
        // 30000 makes 34000 and takes the stage to 1 and then 2. A balance of 9999 earns nothing,
        // 10000 the gold ring.
        if (stage < 1 && balance > 9999) {
            rings.push_back(新物品(物品代码::金戒指, 70));
            stage = 1;
        }
        if (stage < 2 && balance > 29999) {
            rings.push_back(新物品(物品代码::商会戒指, 90));
            stage = 2;
        }
        // The stored stage keeps a ring from being given again when money is withdrawn and paid
        // back in.
        设开关("旧金山商会存款奖励", stage);
        排(Array{旁白("勒克莱尔在存单上签了字，盖上商会的印章，把回执递了过来。"), 说(勒克莱尔, "手续已经办好，你的钱在这里很安全。"),
                 rings.empty() ? 回菜单(false) : 接续("旧金山_奖励事件", Dict{{"物品", rings}})},
           false);
    }

    eng::Task<> 取钱数额() {
        // A negative balance is raised to 0, so the window's upper end cannot fall below its lower
        // end.
        const int64_t balance = std::max<int64_t>(0, 开关数("旧金山商会存款"));
        const int64_t a = Main ? static_cast<int64_t>(co_await Main->呼出数值选择窗口(0, balance, 0)) : 0;
        if (a <= 0) {
            Array b = 训斥();
            b.push_back(回菜单(true));
            排(b);
            co_return;
        }
        排(Array{说(勒克莱尔, "好的，" + std::to_string(a) + "美元，请点收。"), 接续("旧金山_取款", Dict{{"金额", a}})});
    }

    // Paid once the thanks line has been stepped past.
    eng::Task<> 交掠夺者任务() {
        // Count and quest are cleared before the wait below, because the menu queued behind the
        // thanks reads them. A later raider quest then starts counting from 0.
        设开关("旧金山商会任务_荒野掠夺者", 0);
        设开关("旧金山商会任务", Var());
        完成任务(任务代码::处理掠夺者_勒克莱尔);
        Array thanks{说(勒克莱尔, "干得漂亮，商队总算能安心上路了。这是你的报酬。"), 回菜单(false)};
        co_await 排并等(thanks);
        变更资金(1000);
    }

    eng::Task<> 交贵金属() {
        const Dict req{{"要求_编号_真", Array{物品代码::金锭, 物品代码::银锭}}};
        // Gold and silver bars count together towards 6. Count and value are kept in the two named
        // switches, so the pieces can be brought over several visits; until the sixth, the step
        // returns to the menu without paying.
        const 递交进度 r = co_await 累计递交(req, 6, "旧金山商会任务_贵金属", "旧金山商会任务_贵金属价值");
        if (!r.完成) {
            排(Array{回菜单(false)});
            co_return;
        }
        完成任务(任务代码::收集贵金属_勒克莱尔);
        // Pays three times the value gathered over all visits, with any fraction dropped by the
        // cast.
        变更资金(static_cast<int64_t>(3 * r.价值));
        // Both totals go back to 0 along with the quest, so that a later metal quest does not
        // start with old pieces counted.
        设开关("旧金山商会任务_贵金属", 0);
        设开关("旧金山商会任务_贵金属价值", 0);
        设开关("旧金山商会任务", Var());
        排(Array{说(勒克莱尔, "成色不错，足够铸勋章了。这是约定好的报酬。"), 回菜单(false)});
    }

    eng::Task<> 交乌图姆物资() {
        const Dict req{{"要求_编号_真", Array{物品代码::撬棍, 物品代码::强酸, 物品代码::强碱, 物品代码::LCD屏幕, 物品代码::电池组,
                                               物品代码::冲击钻}},
                       {"要求_词条", Dict{{词条代码::特殊, true}}}};
        // Needs 4 pieces and keeps only a count, with no switch for value, since the reward is a
        // fixed 300 in money and 300 in experience.
        const 递交进度 r = co_await 累计递交(req, 4, "乌图姆任务_物资");
        if (!r.完成) {
            排(Array{回菜单(false)});
            co_return;
        }
        完成任务(任务代码::运送物资_乌图姆);
        变更资金(300);
        获得经验(300);
        设开关("乌图姆任务_物资", 0);
        // Emptying this switch hides the delivery option when the menu returns; the chamber's own
        // quest switch is left alone.
        设开关("乌图姆任务", Var());
        任务好感("乌图姆好感度", "乌图姆");
        排(Array{说(勒克莱尔, "乌图姆托运的货都到齐了，我会派人签收。辛苦你跑这一趟。"), 回菜单(false)});
    }
};
}  // namespace

std::shared_ptr<对话集> dialogue_Bay_Area_Chamber_of_Commerce() { return std::make_shared<商会集>(); }
