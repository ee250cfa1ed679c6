// 西奥多, a mercenary with his dog 波奇, met by chance in 黄先生's grocery in Las
// Vegas: hired for one, two or four weeks, he and the dog fight beside the party
// while the leader carries the hire status, and greet the party as old friends
// after a first hire.
#include "content/dialogues/DialogueSet.h"
#include "content/dialogues/DialogueSets.h"
#include "state/Statuses.h"

using eng::Array;
using eng::Dict;
using namespace 对话件;

namespace {
const 角色 西奥多{"西奥多", 124};
const 角色 波奇{"波奇", 194};
const 角色 黄海洋{"黄海洋", 51};
const char* const 交谈 = "西奥多_交谈";

class 西奥多集 : public 对话集 {
public:
    西奥多集() : 对话集("西奥多") {
        静默 = true;
        登记("西奥多_初始剧情", [](步参) {
            排(Array{旁白("[^队伍:0:名称^]刚走进黄先生的杂货铺，就看见一个背着长枪的男人正跟黄先生争得面红耳赤，他脚边还趴着一条大狗。", 270),
                     说(西奥多, "黄老板，这批子弹上个月还是这个价，怎么一转眼就涨了三成？"),
                     说(黄海洋, "西奥多，你也知道现在什么都缺。要怪就怪路上那些掠夺者，商队走三趟能回来一趟就算走运了。"),
                     说(西奥多, "我和波奇每天都得吃饭，照你这个价，我们俩只能去喝西北风了。"),
                     说(黄海洋, "要不这样，你在我店里多待几天，帮我盯着点那些手脚不干净的客人，子弹钱我给你打个折。"),
                     说(西奥多, "……行吧。不过说好了，要是有人出钱雇我，我随时都会走。"),
                     说(黄海洋, "随你，随你。只要别让你的狗再啃我的货架就行。")});
        });
        登记(交谈, [](步参) {
            std::vector<std::string> greetings = {"有事吗？没事的话别挡着门，我在等生意上门。", "需要人手吗？我和波奇随时可以出发。",
                                                  "别看波奇个头大，它可比很多人都靠得住。"};
            if (开关数("雇佣次数_西奥多") > 0) greetings.push_back("哟，老朋友，又来找我们了？波奇一直记着你身上的味道。");
            static const std::vector<std::string> barks = {"汪！汪汪！", "（波奇摇着尾巴凑过来，在你的鞋边嗅来嗅去。）",
                                                           "呜……（波奇懒洋洋地趴在地上，眼睛却一直盯着你。）"};
            排(Array{说(西奥多, 随机句(greetings)), 说(波奇, 随机句(barks)),
                     选项条({指向("西奥多", "西奥多_询问情况", "询问情况"), 指向("西奥多", "西奥多_询问雇佣", "关于雇佣"),
                             指向("西奥多", "离开", "离开")})});
        });
        登记("西奥多_询问情况", [](步参) {
            排(Array{说(西奥多, "我叫西奥多，以前在部队里当狙击手。大灾变以后，就靠替人干活混口饭吃。"),
                     说(西奥多, "波奇是我在废墟里捡到的，那时候它还没我的靴子大。现在嘛，咬起丧尸来比我还狠。"),
                     接续到("西奥多", 交谈, {}, false)});
        });
        登记("西奥多_询问雇佣", [](步参) {
            std::vector<选项> options = 雇佣选项("西奥多", "西奥多_雇佣", {{800, 7}, {1600, 14}, {3200, 28}});
            options.push_back(指向("西奥多", 交谈, "我再考虑一下..."));
            排(Array{说(西奥多, "雇我的话，波奇也跟着一起干活，价钱是我们俩的。放心，绝对物有所值。"), 说(波奇, "汪！"),
                     选项条(options)});
        });
        登记("西奥多_雇佣", [](步参 p) {
            if (!有数据(p.附加数据, {"价格", "时间"}, "西奥多_雇佣")) return;
            雇佣(状态编号::雇佣_西奥多, p.附加数据.get("价格", 0).i(), p.附加数据.get("时间", 0).ii());
            设开关("雇佣次数_西奥多", 开关数("雇佣次数_西奥多") + 1);
            排(Array{说(西奥多, "走了，波奇，有活干了！")});
        });
    }
};
}  // namespace

std::shared_ptr<对话集> dialogue_Theodore() { return std::make_shared<西奥多集>(); }
