// "爆裂"查克 and his gun shop in Deepwater Lane: a longer greeting on the first visit,
// chat (four topics, favour +3), trade with his stock (trader 4; favour by the
// purchase, no prosperity) and the repair of a worn gun from the bag, whose fee
// grows with the durability it lacks. A repaired gun the player leaves in the
// supply window goes to the party's pile: it was the party's own.
#include "content/dialogues/DialogueSet.h"
#include "content/dialogues/DialogueSets.h"
#include "content/dialogues/ShopPrices.h"
#include "engine/RichTextMarkup.h"
#include "items/ItemCodes.h"
#include "items/ItemObject.h"
#include "main/Main.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using namespace 对话件;

namespace {
// Runs the shop as named steps that return to one options step. The repair is a chain: a short
// exchange, the appraisal in 鉴定, the payment, then the return of the gun. The object keeps nothing
// between these steps, so the gun's slot and the fee travel as data attached to the chosen option.
// The first visit and the favour are kept in game switches.
const 角色 查克{"\"爆裂\"查克", 22};
// Used both to register the options step and, through 回去, to return to it.
const char* const 选项步 = "旧金山_查克枪械店_对话选项";
const char* const 好感 = "查克好感度";
const char* const 到店 = "[^队伍:0:名称^]推开一扇沉重的铁门，门轴吱呀作响。柜台后面，一个戴着眼罩的年轻人抬起头来，冲你咧嘴一笑。";

// Turns a slot reference into plain data that an option can carry. 选中物品 later rebuilds the
// reference from it, so the keys must stay as that function expects them.
Var 槽位记录(const ItemSlotRef& r) {
    return Dict{{"类型", r.类型}, {"编号", r.编号}, {"物品", r.物品}, {"数组", r.数组}};
}

class 查克集 : public 对话集 {
public:
    查克集() : 对话集("查克") {
        静默 = true;
        登记("旧金山_进入查克枪械店", [this](步参) { 进店(); });
        登记(选项步, [this](步参) {
            排(Array{选项条({项("闲聊", "旧金山_查克枪械店_闲聊").冷却(城市冷却::查克_闲聊),
                             项("交易", "旧金山_查克枪械店_购买"), 项("修复枪支", "旧金山_查克枪械店_修复枪支"),
                             项("离开", "离开")})});
        });
        登记("旧金山_查克枪械店_闲聊", [this](步参) { 闲聊(); });
        登记等待("旧金山_查克枪械店_购买", [this](步参) -> eng::Task<> {
            // These locals live in the coroutine's frame and so last through the awaited trade.
            // One closing line is for leaving without a purchase, the other for after one.
            const 交易设定 how{.角色 = 4, .类型 = false, .好感键 = 好感};
            const Array empty{说(查克, "怎么，没有看得上眼的？")};
            const Array bought{说(查克, "多谢惠顾！用着顺手就再来，老主顾我给你打折。")};
            const Var back = 回去();
            co_await 交易后回(how, empty, bought, back);
        });
        登记("旧金山_查克枪械店_修复枪支", [this](步参) {
            排(Array{说(主角, "你这儿也修枪吗？"), 说(查克, "当然！修枪可是我的老本行。拿来我瞧瞧。"),
                     接续("旧金山_查克枪械店_修复枪支_逻辑处理", {}, false)});
        });
        // A step apart from the talk before it, so that the item window belongs to the appraisal
        // and not to the greeting lines.
        登记等待("旧金山_查克枪械店_修复枪支_逻辑处理", [this](步参) { return 鉴定(); });
        登记("旧金山_查克枪械店_修复枪支_逻辑处理_拒绝", [this](步参) {
            排(Array{说(主角, "还是算了，下次吧。"), 说(查克, "也好，我不勉强。"),
                     说(查克, "不过说真的，预算够的话，买把新枪总归更靠得住。"), 回去()});
        });
        登记("旧金山_查克枪械店_修复枪支_逻辑处理_修复", [this](步参 p) {
            // Both values come from the option built in 鉴定. The fee is taken as it was shown and
            // not worked out again, so the player pays the quoted sum; only the slot is passed on.
            if (!有数据(p.附加数据, {"编号", "价值"}, "旧金山_查克枪械店_修复枪支_逻辑处理_修复")) return;
            变更资金(-p.附加数据.get("价值", 0).i());
            排(Array{说(查克, "好嘞，交给我吧！"), 旁白("查克从柜台底下拖出一个装满零件和工具的篮子，埋头忙活起来。"),
                     旁白("过了大约半个小时，他直起腰，长长地伸了个懒腰。"), 说(查克, "搞定！跟新的一样。"),
                     旁白("查克把修好的枪递了过来。"),
                     接续("旧金山_查克枪械店_修复枪支_逻辑处理_修复_后续", Dict{{"编号", p.附加数据.get("编号", {})}}, false)});
        });
        登记等待("旧金山_查克枪械店_修复枪支_逻辑处理_修复_后续", [this](步参 p) -> eng::Task<> {
            if (!有数据(p.附加数据, {"编号"}, "旧金山_查克枪械店_修复枪支_逻辑处理_修复_后续")) co_return;
            // The record is wrapped under 选择物品, the shape of a player's own choice, so the same
            // lookup serves here. If it finds nothing, the step ends before anything is taken or
            // given.
            const std::vector<ItemSlotRef> refs = 选中物品(Dict{{"选择物品", Array{p.附加数据.get("编号", {})}}});
            if (refs.empty()) {
                缺少("旧金山_查克枪械店_修复枪支_逻辑处理_修复_后续", "the gun's slot");
                co_return;
            }
            // The gun leaves its slot before it is handed back; otherwise the party would hold it
            // twice. The reference keeps the object reachable in between, so the very same gun is
            // restored and returned.
            取走(refs);
            if (auto gun = refs[0].物品.as<背包_道具基类>()) gun->置物品耐久度(100, true, true);
            const Array gun{refs[0].物品};
            co_await 交付物品(gun, 留下::放到地上);
            排(Array{说(查克, "还有什么需要的吗？"), 回去()});
        });
    }

private:
    Var 回去() const { return 接续(选项步, {}, false); }

    void 进店() {
        if (开关真("查克初次对话")) {
            排(Array{旁白(到店), 说(查克, "哟，又是你！欢迎回来。"), 说(查克, "最近刚到了一批新货，要不要看看？"), 回去()});
            return;
        }
        // Set as the first greeting is queued, so every later visit takes the short branch above.
        设开关("查克初次对话", true);
        排(Array{旁白(到店), 说(查克, "欢迎光临！想要什么型号？手枪、步枪，还是霰弹枪？"), 说(主角, "我先随便看看。"),
                 说(查克, "随便看！来，到柜台这边来。"),
                 旁白("墙上、柜台里、架子上，到处都摆满了枪。从锃亮的新货到握把磨得发白的老枪，应有尽有。"),
                 说(查克, "我这儿各种口径都有，从九毫米手枪弹到十二号霰弹，你要的子弹基本都能配齐。"),
                 说(查克, "有些枪是照着图纸自己仿造的，有些是收来的旧货翻新的。放心，保证比外面卖得便宜。"),
                 说(查克, "怎么样，不考虑带两把回去？在深水巷，多一把枪就多一条命。"), 回去()});
    }

    // Four topics, the last a little rarer; the favour rises before any line shows.
    void 闲聊() {
        // Yields the topic and raises the favour in one call, so the lines below only report the
        // rise.
        const int topic = 闲聊话题(好感, 4);
        auto chatted = [] { return 旁白("[^队伍:0:名称^]和查克又天南地北地聊了好一阵子。"); };
        const Var rose = 旁白("查克的好感度上升了。");
        Array lines;
        // The topics are 0 to 3, with the last under default, so lines is filled whatever number
        // comes. Topic 0 tells the chat and the rise in a single line, the others add chatted()
        // and rose.
        switch (topic) {
            case 0:
                lines = {说(主角, "最近生意怎么样？"),
                         说(查克, "还凑合吧。这世道，谁手里没把枪都睡不踏实，我这儿从来不愁没客人。"),
                         旁白("[^队伍:0:名称^]和查克又聊了一会儿，查克的好感度上升了。")};
                break;
            case 1:
                lines = {说(主角, "你最喜欢哪一款枪？"),
                         说(查克, "要我说，还是老式的左轮手枪。结构简单，皮实耐用，掉进泥坑里捞出来照样能打。"),
                         说(查克, "那些花里胡哨的新玩意儿，看着漂亮，关键时刻卡一次壳，命就没了。"),
                         说(查克, "记住，对用枪的人来说，耐久度就是生命线。枪要常擦、常上油，它才会在你需要的时候不掉链子。"),
                         chatted(), rose};
                break;
            case 2:
                lines = {说(主角, "这一带安全吗？"),
                         说(查克, "别处我不敢说，我这间店可安全得很。看见门口那扇铁门了吗？我专门找人定做的，子弹都打不穿。"),
                         说(查克, "再说了，谁敢来枪械店闹事？整个深水巷，就数我这儿最安全。"), chatted(), rose};
                break;
            default:
                lines = {说(查克, "对了，给你提个醒。深水巷里总有人兜售便宜货，价钱低得吓人——那种东西最好别碰。"),
                         说(主角, "为什么？"), 说(查克, "那些多半是鲨鱼帮的赃物。鲨鱼帮就是一伙贼，偷来抢来的东西上都留着他们的记号。"),
                         说(查克, "要是你带着那种东西进内城，被税务警察搜出来，可有你好受的。"), chatted(), rose};
                break;
        }
        // Appended once for all topics, so a new case needs no way back of its own.
        lines.push_back(回去());
        排(lines);
    }

    // The gun from the bag: refused when it wears no durability or lacks none,
    // otherwise appraised with the fee and the choice to repair.
    eng::Task<> 鉴定() {
        if (!Main) co_return;
        const Dict request{{"要求", Dict{{"要求_词条", Dict{{词条代码::枪支, true}}}}}};
        const Var prompt("选择要使用的物品:");
        const auto picks = co_await Main->呼出物品选择窗口(true, prompt, request);
        // Covers both a window closed without a result and an empty choice, and makes the front()
        // below valid.
        if (!picks || picks->empty()) {
            排(Array{说(查克, "怎么，改主意了？"), 回去()});
            co_return;
        }
        const ItemSlotRef ref = picks->front();
        auto gun = ref.物品.as<背包_道具基类>();
        // An object of another type gives an empty record, whose defaults fail the durability test
        // below. Past that test gun is therefore never null.
        const Var wear = gun ? gun->取物品耐久度() : Var(Dict{});
        const double now = wear.get("耐久度", 0).f(), most = wear.get("耐久度上限", 0).f();
        // 100 of 100 is turned away, 60 of 100 goes on to the price. A limit of 0 or less is
        // stopped here too, before it can enter the fee.
        if (!wear.get("耐久物品", false).truthy() || now == most || most <= 0) {
            排(Array{旁白("查克接过枪，翻来覆去地看了一遍。"), 说(查克, "这把枪保养得不错，还用不着修。"),
                     说(查克, "拿回去吧，擦擦灰这种小事，我可不好意思收你钱。"), 回去()});
            co_return;
        }
        const Var view = gun->取属性();
        // One fee feeds the spoken price, the option's cost and the data for the payment step, so
        // the three cannot differ.
        const int64_t fee = 深水巷价格::修枪费(now, most, view.get("价值", 0).f());
        const std::string price = std::to_string(fee);
        // The gun's name is escaped because these lines carry markup, and a bracket in the name
        // could be read as a tag.
        排(Array{旁白("查克接过枪，眯起那只独眼仔细端详了一番。"),
                 说(查克, "是一把【" + eng::rich_text::escape(view.get("名称", "").str()) + "】啊。"),
                 说(查克, "磨损得有点厉害，不过问题不大。换几个新零件，再清理上油，保证跟新的一样。"), 说(主角, "要多少钱？"),
                 说(查克, "修好它要" + price + "美元。"),
                 选项条({项("修复", "旧金山_查克枪械店_修复枪支_逻辑处理_修复")
                             .付费(fee, "花费" + price + "美元", "(持有的资金不足)")
                             .附加(Dict{{"编号", 槽位记录(ref)}, {"价值", fee}}),
                         项("还是算了", "旧金山_查克枪械店_修复枪支_逻辑处理_拒绝")})});
    }
};
}  // namespace

// The set is built on the heap and shared, so its address, which the registered lambdas hold,
// stays the same.
std::shared_ptr<对话集> dialogue_chuck() { return std::make_shared<查克集>(); }
