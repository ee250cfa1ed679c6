// 西塞罗, the rude explosives dealer met on the road: he trades and is gone.
// Every record he hands on carries 再次对话, so one meeting counts once.
#include "content/dialogues/DialogueSet.h"
#include "content/dialogues/DialogueSets.h"

using eng::Array;
using eng::Dict;
using namespace 对话件;

namespace {
const 角色 西塞罗{"西塞罗", 39};

class 西塞罗集 : public 对话集 {
public:
    西塞罗集() : 对话集("西塞罗") {
        登记("西塞罗_交谈", [this](步参) {
            const Dict again{{"再次对话", true}};
            排(Array{说(西塞罗, "要买就赶紧挑，别磨磨蹭蹭的，老子没工夫陪你耗。", true),
                     选项条({项("交易", "西塞罗_交易").附加(again), 项("拒绝", "西塞罗_离开").附加(again)})});
        });
        登记等待("西塞罗_交易", [](步参) -> eng::Task<> {
            const 交易设定 trade{.角色 = "19", .类型 = true, .刷新点数 = 0};
            const eng::Var r = co_await 交易(trade);
            排(Array{有成交(r) ? 说(西塞罗, "哼，这点钱也就够我今晚喝上两杯。")
                                : 说(西塞罗, "不识货的蠢货。滚吧，有的是人抢着要我的货。")});
        });
        登记("西塞罗_离开", [](步参) { 排(Array{说(西塞罗, "随你便，错过了是你自己的损失。")}); });
    }
};
}  // namespace

std::shared_ptr<对话集> dialogue_Cicero() { return std::make_shared<西塞罗集>(); }
