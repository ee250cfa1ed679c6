// 塔比, the fence of Deepwater Lane, who sells the shark gang's stolen goods cheap
// (trader 5: everything he sells carries the word 鲨鱼帮赃物). He comes up to the
// party once on its first way into the lane and offers a first trade, which pays 5
// favour whatever was traded; either way he leaves a hand-drawn map, and from then
// on the lane's page offers his home, with trade and chat.
#include "content/dialogues/DialogueSet.h"
#include "content/dialogues/DialogueSets.h"
#include "main/Main.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using namespace 对话件;

namespace {
const 角色 塔比{"塔比", 74};
const 角色 陌生人{"贼眉鼠眼的男人", 74};
const char* const 好感 = "塔比好感度";
const char* const 初见选项 = "塔比_初次登场_选项";
const char* const 普通选项 = "塔比_普通选项";
const char* const 给地图 = "塔比塞给[^队伍:0:名称^]一张皱巴巴的纸，上面用铅笔歪歪扭扭地画着一张地图。";

// The first meeting is over, however it ended: his home appears on the lane's page.
void 初见结束() {
    设开关("塔比初次登场", true);
    刷新页面();
}

class 塔比集 : public 对话集 {
public:
    塔比集() : 对话集("塔比") {
        静默 = true;
        登记("塔比_初次登场", [this](步参) {
            排(Array{旁白("深水巷的一个角落里，一个瘦小的男人凑了过来。他把[^队伍:0:名称^]上上下下打量了一番，发出一阵吱吱的怪笑。"),
                     说(陌生人, "嘿嘿……生面孔啊。新来的？"), 说(主角, "有事？"),
                     说(陌生人, "别这么紧张嘛。我叫塔比，在这条巷子里，就没有不认识我的人。"),
                     说(塔比, "我手上的东西，跟外面店里卖的一样好，价钱嘛……只要一半。"), 说(塔比, "怎么样，要不要瞧瞧？"),
                     接续(初见选项)});
        });
        登记(初见选项, [this](步参) {
            排(Array{选项条({项("\"所以价格为什么会这么便宜？\"", "塔比_初次登场_询问价格原因"), 项("交易", "塔比_初次登场_交易"),
                             项("离开", "塔比_初次登场_离开")})},
               false);
        });
        登记("塔比_初次登场_询问价格原因", [this](步参) {
            排(Array{旁白("塔比的眼珠子像老鼠一样滴溜溜地转了好几圈。"),
                     说(塔比, "这个嘛……薄利多销，薄利多销！我少赚一点，多卖一点，大家都高兴。"), 接续(初见选项)});
        });
        登记("塔比_初次登场_交易", [this](步参) {
            排(Array{旁白("塔比从怀里掏出一个脏兮兮的布袋，哗啦一声在地上摊开。"), 说(塔比, "来来来，随便挑！"),
                     接续("塔比_初次交易", {}, false)});
        });
        登记等待("塔比_初次交易", [](步参) -> eng::Task<> {
            const 交易设定 how{.角色 = "5", .类型 = false};
            const Var r = co_await 交易(how);
            if (!有成交(r)) {
                if (Main) Main->对话_触发对话("塔比", "塔比_初次登场_离开").detach();
                co_return;
            }
            // The first deal pays its 5 whatever was traded, past 100 too.
            设开关(好感, 开关值(好感) + 5);
            排(Array{旁白("塔比的好感度上升了。"), 说(塔比, "怎么样，没骗你吧？又便宜又实在！"), 旁白(给地图),
                     说(塔比, "想要更多好货，就照着这个地址来找我。嘿嘿，随时欢迎！")});
            初见结束();
        });
        登记("塔比_初次登场_离开", [](步参) {
            排(Array{说(塔比, "啊？真的什么都不买？"), 说(塔比, "好吧好吧……反正我就住在这附近。"), 旁白(给地图),
                     说(塔比, "哪天想买便宜货了，就照着这个地址来找我。")});
            初见结束();
        });
        登记("塔比_普通交流", [this](步参) {
            排(Array{旁白("[^队伍:0:名称^]照着地图上的地址，敲响了一扇破旧的木门。"), 旁白("门上的猫眼后面，一只眼睛警惕地转了转。"),
                     旁白("一看清来的是谁，门立刻就开了。"), 说(塔比, "哎呀，老朋友！快进来快进来。"),
                     说(塔比, "今天是来看新货的，还是来找我聊天的？"), 接续(普通选项)});
        });
        登记(普通选项, [this](步参) {
            排(Array{选项条({项("闲聊", "塔比_普通闲聊").冷却(城市冷却::塔比_闲聊), 项("交易", "塔比_普通交易"),
                             项("离开", "离开")})},
               false);
        });
        登记等待("塔比_普通交易", [this](步参) -> eng::Task<> {
            const 交易设定 how{.角色 = "5", .类型 = false, .好感键 = 好感};
            const Array empty{说(塔比, "一件都不买？这么好的机会，错过了可就没有了。")};
            const Array bought{旁白("塔比的好感度上升了。"), 说(塔比, "嘿嘿，祝你发大财！")};
            const Var back = 接续(普通选项);
            co_await 交易后回(how, empty, bought, back);
        });
        登记("塔比_普通闲聊", [this](步参) { 闲聊(); });
    }

private:
    // Four topics, the last a little rarer; the favour rises before any line shows.
    void 闲聊() {
        const int topic = 闲聊话题(好感, 4);
        Array lines;
        switch (topic) {
            case 0:
                lines = {说(主角, "最近生意怎么样？"),
                         说(塔比, "别提了！那帮警察三天两头来查，好不容易弄来的货，一转眼就让他们收走了。")};
                break;
            case 1:
                lines = {说(主角, "你这些货都是从哪儿弄来的？"), 说(塔比, "嘿嘿，这可是商业机密，不能说，不能说。")};
                break;
            case 2:
                lines = {说(塔比, "你听说过没有？深水巷的下水道里，住着一条三米长的大鳄鱼。"), 说(主角, "鳄鱼？然后呢？"),
                         说(塔比, "它会拦住每一个路过的人，跟人讨一根好烟。要是给的烟不够好……嘿嘿。"),
                         说(主角, "……这也太离谱了吧。")};
                break;
            default:
                lines = {说(主角, "你是从哪儿来的？"), 说(塔比, "我？我是古巴人。"),
                         说(塔比, "大灾变那会儿到处乱成一锅粥，我趁乱从古巴的监狱里逃了出来。"), 说(主角, "那你又是怎么到这儿来的？"),
                         说(塔比, "偷了条小船，在海上漂了好些天，差点喂了鲨鱼，最后总算漂到了这儿。")};
                break;
        }
        lines.push_back(旁白("[^队伍:0:名称^]和塔比又东拉西扯了一会儿，塔比的好感度上升了。"));
        lines.push_back(接续(普通选项));
        排(lines);
    }
};
}  // namespace

std::shared_ptr<对话集> dialogue_Tabi() { return std::make_shared<塔比集>(); }
