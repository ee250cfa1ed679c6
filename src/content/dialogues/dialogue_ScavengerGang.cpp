// 拾荒帮, the scavenger gang's convoy that a signal transmitter calls anywhere on
// the map; its spokesman 罗梅罗 trades.
#include "content/dialogues/DialogueSet.h"
#include "content/dialogues/DialogueSets.h"

using eng::Array;
using namespace 对话件;

namespace {
const 角色 罗梅罗{"罗梅罗", 89};

class 拾荒帮集 : public 对话集 {
public:
    拾荒帮集() : 对话集("拾荒帮") {
        登记("初始对话", [this](步参) {
            排(Array{旁白("[^队伍:0:名称^]按下了信号发射器。没过多久，地平线上升起一股黑烟，越来越近，渐渐显出一支长长的车队。"
                          "打头的是一辆改装过的卡车，车顶插着一面锈迹斑斑的旗子，上面画着一个巨大的齿轮。",
                          235),
                     旁白("大名鼎鼎的拾荒帮缓缓减速，在你们面前停了下来。一个穿着厚重盔甲的壮汉从车上跳下，好奇地打量着[^队伍:0:名称^]。"),
                     说(罗梅罗, "是你发的信号？怎么，遇上麻烦了？", true), 菜单条()});
        });
        登记等待("拾荒帮_交易", [this](步参) -> eng::Task<> {
            const 交易设定 trade{.角色 = 25, .类型 = false};
            co_await 交易(trade);
            // The menu shows its line and options by itself: the chained entry must not
            // advance past them (an empty queue would close the window).
            排(Array{接续("拾荒帮_对话选项", {}, false)});
        });
        登记("拾荒帮_对话选项", [this](步参) {
            static const std::vector<std::string> 闲话 = {
                "还需要点别的吗？",
                "行，随便看吧。",
                "这一路可不太平，要不要带把家伙防身？",
            };
            排(Array{说(罗梅罗, 随机句(闲话), true), 菜单条()});
        });
    }

private:
    eng::Var 菜单条() const { return 选项条({项("交易", "拾荒帮_交易"), 项("离开", "离开")}); }
};
}  // namespace

std::shared_ptr<对话集> dialogue_ScavengerGang() { return std::make_shared<拾荒帮集>(); }
