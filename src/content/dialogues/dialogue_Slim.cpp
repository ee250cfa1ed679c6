// 史莱姆, the cheerful pedlar of the road with a clinking backpack of clothes and
// gear. He brings fresh goods to every meeting, more of them the higher his favour,
// which grows with what the party buys. Every record he hands on carries 再次对话,
// so one meeting counts once.
#include "content/dialogues/DialogueSet.h"
#include "content/dialogues/DialogueSets.h"

using eng::Array;
using eng::Dict;
using namespace 对话件;

namespace {
const 角色 史莱姆{"史莱姆", 28};

class 史莱姆集 : public 对话集 {
public:
    史莱姆集() : 对话集("史莱姆") {
        登记("史莱姆_交谈", [this](步参) {
            const Dict again{{"再次对话", true}};
            排(Array{旁白("一个背着巨大背包的行商朝你们走了过来。背包上挂满了叮当作响的小玩意儿，每走一步都响个不停。"),
                     说(史莱姆, "嘿嘿，你好呀，朋友！今天运气不错，碰上我啦。"),
                     说(史莱姆, "来看看今天的货吧，衣服、鞋子、帽子、眼镜，应有尽有——看看又不要钱！", true),
                     选项条({项("交易", "史莱姆_交易").附加(again), 项("拒绝", "史莱姆_离开").附加(again)})});
        });
        登记等待("史莱姆_交易", [](步参) -> eng::Task<> {
            const 交易设定 trade{.角色 = "3",
                                 .类型 = true,
                                 .刷新点数 = static_cast<int>(开关值("史莱姆好感度")),
                                 .好感键 = "史莱姆好感度"};
            const eng::Var r = co_await 交易(trade);
            if (有成交(r))
                排(Array{说(史莱姆, "嘿嘿，谢谢惠顾！穿上我的东西，保准你在废土上也体体面面的。"),
                         说(史莱姆, "那就下次见啦，朋友！我会带更好的货来的。")});
            else
                排(Array{说(史莱姆, "哎呀，没有你看得上的吗？"), 说(史莱姆, "真可惜……那就下次再见吧，朋友！")});
        });
        登记("史莱姆_离开", [](步参) {
            排(Array{说(史莱姆, "不买也没关系，我懂，我懂，钱都得花在刀刃上嘛。"),
                     说(史莱姆, "等我进了新货再来找你，到时候可一定要好好看看哦！")});
        });
    }
};
}  // namespace

std::shared_ptr<对话集> dialogue_Slim() { return std::make_shared<史莱姆集>(); }
