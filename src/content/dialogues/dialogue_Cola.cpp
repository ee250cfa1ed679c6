// 可乐, the girl with grafted cat genes of Grove Town: offerings of fish and cat food
// earn points (可乐_点数), which buy a random bundle from her points shop; a free chat
// with the online language model that only the console reaches.
#include <algorithm>

#include "content/dialogues/DialogueSet.h"
#include "content/dialogues/DialogueSets.h"
#include "content/dialogues/DialogueTables.h"
#include "items/ItemCodes.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using namespace 对话件;

namespace {
const 角色 可乐{"可乐", 33};

// What an offered item is worth, by its code.
int 供品价值(int 编号) {
    switch (编号) {
    case 物品代码::大口黑鲈:
    case 物品代码::湖鳟:
        return 1;
    case 物品代码::猫粮:
        return 3;
    default:
        return 0;
    }
}

class 可乐集 : public 对话集 {
public:
    可乐集() : 对话集("可乐") {
        登记("可乐_对话", [this](步参) { 菜单(); });
        登记("可乐_给予供品", [this](步参 p) { 给予(p.附加数据); });
        // Waits until the window has handled its chained entry; nothing follows.
        登记等待("可乐_兑换奖励", [this](步参) -> eng::Task<> {
            Array line{说(可乐, "你想要奖励？喏，拿去吧。"), 接续("可乐_兑换奖励_后续", {}, false)};
            co_await 排并等(line);
        });
        登记等待("可乐_兑换奖励_后续", [this](步参) -> eng::Task<> {
            const int64_t budget = std::clamp<int64_t>(开关数("可乐_点数"), 0, 80);
            设开关("可乐_点数", 开关值("可乐_点数") - static_cast<double>(budget));
            co_await 交付物品(预算抽取(对话表::取().可乐商店, budget));
            排(Array{接续("可乐_对话", {}, false)});
        });
        登记("自由交谈", [this](步参) { 自由交谈(); });
    }

private:
    void 菜单() {
        static const std::vector<std::string> 问候 = {
            "喵？人类，你找本小姐有什么事？",
            "供品呢？快把供品交出来喵！",
        };
        const double points = 开关值("可乐_点数");
        const Dict 要求{{"要求", Dict{{"要求_编号_真", Array{物品代码::大口黑鲈, 物品代码::湖鳟, 物品代码::猫粮}}}},
                        {"多选", true},
                        {"多选数量", 10}};
        排(Array{说(可乐, 随机句(问候), true),
                 选项条({项("给予供品", "可乐_给予供品").提示("【猫粮】或各种【鱼】").物品槽("选择要给出的物品:", 要求),
                         项("兑换奖励", "可乐_兑换奖励").提示("奖励点数:" + std::to_string(static_cast<int64_t>(points))).禁用(points <= 5),
                         项("离开", "离开")})});
    }

    void 给予(const Dict& 附加数据) {
        const auto picks = 选中物品(附加数据);
        if (picks.empty()) {
            缺少("可乐_给予供品", "picked offerings");
            return;
        }
        int sum = 0;
        for (const auto& ref : picks) sum += 供品价值(物品视图(ref.物品).get("编号", -1).ii(-1));
        取走(picks);
        设开关("可乐_点数", 开关值("可乐_点数") + sum);
        const char* reply = sum > 11  ? "喵呜！这么多好吃的……哼，算你有点诚意！"
                            : sum > 5 ? "还不错嘛，本小姐就勉强收下了。"
                                      : "就这么一点？你得再努力一点才行喵。";
        排(Array{说(可乐, reply, true), 接续("可乐_对话", {}, false)});
    }

    void 自由交谈() {
        const Array persona{
            "你是可乐，一个嫁接了猫科基因的少女，住在格罗夫镇。你骄傲、任性、嘴硬心软，最爱鱼和猫粮，讨厌被人当成宠物。"
            "你有一对毛茸茸的猫耳和一条会不自觉摇晃的尾巴，自称“本小姐”，说话时偶尔会带上“喵”的口癖，回答简短俏皮。",
            "故事发生在大灾变十年后的格罗夫镇，一座在废墟上重建起来的小镇，幸存者们靠捕鱼和以物易物过活。",
            "和你说话的是一支幸存者队伍的首领，一个四处闯荡的旅人，常常带着鱼和猫粮来给你当供品。",
        };
        Dict chat{{"类型", "自由对话"},
                  {"内容", Dict{{"对话集", 名称()}, {"编号", "自由交谈"}, {"数据", Dict{{"名称", "可乐"}, {"头像", 33}, {"设定", persona}}}}}};
        Array options{chat, 项("结束自由对话", "可乐_对话").记录};
        排(Array{Dict{{"类型", "选项"}, {"内容", options}}});
    }
};
}  // namespace

std::shared_ptr<对话集> dialogue_Cola() { return std::make_shared<可乐集>(); }
