// 约翰逊, the pushy tool salesman of the road in sunglasses: refusing him brings
// another pitch and the trade window again, until he gives up or the party buys.
// The steps of one meeting share one record: 拒绝次数 counts the refusals that led
// to a new pitch, and 再次对话 (put in by the greeting) keeps the hub from counting
// the meeting again.
#include "content/dialogues/DialogueSet.h"
#include "content/dialogues/DialogueSets.h"
#include "content/dialogues/DialogueTables.h"

using eng::Array;
using eng::Dict;
using namespace 对话件;

namespace {
const 角色 约翰逊{"约翰逊", 65};

class 约翰逊集 : public 对话集 {
public:
    约翰逊集() : 对话集("约翰逊") {
        登记("约翰逊_交谈", [this](步参 p) {
            Dict rec = p.附加数据;
            rec["拒绝次数"] = 0;
            rec["再次对话"] = true;
            排(Array{旁白("一个戴着墨镜的推销员远远就看见了[^队伍:0:名称^]，整个人顿时来了精神，快步迎了上来。"),
                     说(约翰逊, "哎呀呀，朋友！欢迎欢迎！能在这种鬼地方碰上你，真是缘分！"),
                     说(约翰逊, "我叫约翰逊，专卖工具。扳手、锤子、锯子、钳子，样样都是大灾变前的正经货！"),
                     说(约翰逊, "你瞧瞧这做工，这分量！废土上想活得舒坦，靠的就是一套趁手的好工具！"),
                     说(约翰逊, "今天给你的价格绝对公道，错过了我可不敢保证下次还有！"),
                     说(主角, "（这家伙的话也太多了……）", true),
                     选项条({项("交易", "约翰逊_交易").附加(rec), 项("离开", "约翰逊_再次确认").附加(rec)})});
        });
        登记("约翰逊_再次确认", [this](步参 p) {
            Dict rec = p.附加数据;
            rec["再次对话"] = true;
            排(Array{说(约翰逊, 随机句(对话表::取().约翰逊推销)), 接续("约翰逊_交易", rec, false)});
        });
        登记等待("约翰逊_交易", [this](步参 p) -> eng::Task<> {
            Dict rec = p.附加数据;
            const 交易设定 trade{.角色 = "21", .类型 = true};
            const eng::Var r = co_await 交易(trade);
            if (有成交(r)) {
                排(Array{说(约翰逊, "好眼光！这些工具保准趁手。哪天你又缺工具了，我还会来找你的！")});
                co_return;
            }
            const int64_t refused = rec.get("拒绝次数", 0).i();
            if (均匀(20, 100) > static_cast<double>(refused * 20)) {
                rec["拒绝次数"] = refused + 1;
                排(Array{接续("约翰逊_再次确认", rec, false)});
                co_return;
            }
            排(Array{说(约翰逊, "好吧好吧，朋友，你可真是够固执的。下次，下次我一定让你心甘情愿地掏钱！")});
        });
    }
};
}  // namespace

std::shared_ptr<对话集> dialogue_Johnson() { return std::make_shared<约翰逊集>(); }
