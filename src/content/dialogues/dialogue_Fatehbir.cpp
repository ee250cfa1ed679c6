// 法塔比尔, the weapon seller of the road who speaks broken Chinese and calls the
// leader his friend: he trades, and hones a melee weapon so that it hits harder for
// its next 30 attacks. Every record he hands on carries 再次对话, so one meeting
// counts once; the honed weapon comes back through the supply window, and one the
// player leaves there goes to the party's pile.
#include <optional>

#include "content/dialogues/DialogueSet.h"
#include "content/dialogues/DialogueSets.h"
#include "items/ItemCodes.h"
#include "items/ItemObject.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using namespace 对话件;

namespace {
const 角色 法塔比尔{"法塔比尔", 34};

enum class 品相 { 妖刀, 神器, 好货, 废物 };
struct 报价 {
    品相 种;
    int64_t 价格 = 0;
};

// The honing price of a weapon, by the first rule that holds.
报价 估价(const Var& 武器) {
    auto obj = 武器.as<背包_道具基类>();
    const Var view = 物品视图(武器);
    const int64_t value = view.get("价值", 0).i();
    if (view.get("编号", -1).i() == 物品代码::妖刀村正) return {品相::妖刀, static_cast<int64_t>(value * 0.13)};
    if (obj && obj->取词条(词条代码::神器)) return {品相::神器, static_cast<int64_t>(value * 0.07)};
    if (value > 1500) return {品相::好货, static_cast<int64_t>(value * 0.03)};
    return {品相::废物, 0};
}

class 法塔比尔集 : public 对话集 {
public:
    法塔比尔集() : 对话集("法塔比尔") {
        登记("法塔比尔_交谈", [this](步参) { 交谈(); });
        登记("法塔比尔_打磨武器", [this](步参 p) { 定价(p.附加数据); });
        登记等待("法塔比尔_打磨武器_处理", [this](步参 p) { return 打磨(p.附加数据); });
        登记等待("法塔比尔_交易", [](步参) -> eng::Task<> {
            const 交易设定 trade{.角色 = "20", .类型 = true, .刷新点数 = 0};
            const Var r = co_await 交易(trade);
            排(Array{有成交(r) ? 说(法塔比尔, "谢谢你，朋友！愿真神保佑你。") : 说(法塔比尔, "再见，朋友，再见。")});
        });
        登记("法塔比尔_离开", [](步参) { 排(Array{说(法塔比尔, "好吧，好吧。朋友，再见。")}); });
    }

private:
    void 交谈() {
        static const std::vector<std::string> 问候 = {
            "朋友，朋友！你要买武器吗？我这里，好武器，很多很多！",
            "武器，是为了保护自己。朋友，你需要的，我这里都有。",
        };
        Dict again{{"再次对话", true}};
        const Dict 要求{{"要求", Dict{{"要求_词条", Dict{{词条代码::近战武器, true}}}}}, {"装备", true}};
        排(Array{说(法塔比尔, 随机句(问候), true),
                 选项条({项("交易", "法塔比尔_交易").附加(again),
                         项("打磨武器", "法塔比尔_打磨武器")
                             .提示("打磨后的武器会在战斗时提供10%的暴击率和10%的全伤害修正，持续30次攻击。")
                             .附加(Dict{{"再次对话", true}})
                             .物品槽("选择打磨的武器:", 要求),
                         项("拒绝", "法塔比尔_离开").附加(again)})});
    }

    // The price beat, or the refusal of junk; the offer hands the very record on, so
    // the pick reaches the honing.
    void 定价(Dict 附加数据) {
        auto picks = 选中物品(附加数据);
        if (picks.empty()) {
            缺少("法塔比尔_打磨武器", "a picked weapon");
            return;
        }
        const 报价 q = 估价(picks[0].物品);
        if (q.种 == 品相::废物) {
            排(Array{说(法塔比尔, "朋友，这个，是垃圾。不要浪费钱，不值得。"),
                     接续("法塔比尔_交谈", Dict{{"再次对话", true}}, false)});
            return;
        }
        const std::string price = "这是我的价格：" + std::to_string(q.价格) + "资金。";
        Array beat;
        switch (q.种) {
        case 品相::妖刀:
            beat = {说(法塔比尔, "朋友……这把刀，被诅咒了。它会带来厄运，很不好，很不好。"),
                    说(法塔比尔, "你一定要打磨？好吧，好吧。" + price, true)};
            break;
        case 品相::神器:
            beat = {说(法塔比尔, "哦！神器！非常强大，非常少见！我很多年没见过了。"),
                    说(法塔比尔, "这样的东西，打磨很费功夫。" + price, true)};
            break;
        default:
            beat = {说(法塔比尔, "好武器，朋友，真正的好武器！我会把它磨得闪闪发亮。"), 说(法塔比尔, price + "很公道。", true)};
            break;
        }
        beat.push_back(选项条({项("打磨武器", "法塔比尔_打磨武器_处理")
                                   .提示("需要花费" + std::to_string(q.价格) + "资金")
                                   .禁用(资金() < q.价格)
                                   .附加(附加数据),
                               项("还是算了吧。", "法塔比尔_交谈").附加(Dict{{"再次对话", true}})}));
        排(beat);
    }

    eng::Task<> 打磨(Dict 附加数据) {
        auto picks = 选中物品(附加数据);
        if (picks.empty() || 估价(picks[0].物品).种 == 品相::废物) {
            缺少("法塔比尔_打磨武器_处理", "a weapon worth honing");
            co_return;
        }
        const Var weapon = picks[0].物品;
        变更资金(-估价(weapon).价格);
        if (auto obj = weapon.as<背包_道具基类>()) obj->数据["打磨武器"] = 30;
        取走({picks[0]});
        排(Array{说(法塔比尔, "好了，朋友，完成了！你看，多么锋利！")}, false);
        Array back{weapon};
        co_await 交付物品(back, 留下::放到地上);
        排(Array{说(法塔比尔, "今天就到这里，朋友。下次再见，愿真神保佑你。"), 接续("离开", 附加数据)});
    }
};
}  // namespace

std::shared_ptr<对话集> dialogue_Fatehbir() { return std::make_shared<法塔比尔集>(); }
