// 黄海洋, once a lawyer, now the owner of the general store of Las Vegas: his
// trade (no favour, no prosperity) and two questions about himself and his odd wares.
#include "content/dialogues/DialogueSet.h"
#include "content/dialogues/DialogueSets.h"

using eng::Array;
using namespace 对话件;

namespace {
const 角色 黄海洋{"黄海洋", 51};
const char* const 菜单 = "黄海洋_对话选项";

class 黄海洋集 : public 对话集 {
public:
    黄海洋集() : 对话集("黄海洋") {
        静默 = true;
        // Queued without advance: the greeting brings its options along.
        登记(菜单, [this](步参) {
            static const std::vector<std::string> 问候 = {"欢迎光临！随便看看，本店童叟无欺。", "哎呀，老主顾来了！今天想买点什么？",
                                                         "要是找不到想要的东西，尽管开口，说不定我仓库里就有。",
                                                         "别看店面小，好东西可不少。"};
            排(Array{说(黄海洋, 随机句(问候), true),
                     选项条({项("交易", "黄海洋_交易"), 项("\"你之前是做什么的？\"", "黄海洋_询问职业"),
                             项("\"为什么有这么多奇怪的商品？\"", "黄海洋_询问商品"), 项("离开", "离开")})},
               false);
        });
        // No favour, no prosperity, no line: straight back to the menu.
        登记交易("黄海洋_交易", {.角色 = 16, .类型 = false}, {}, {}, 接续(菜单));
        登记("黄海洋_询问职业", [this](步参) {
            排(Array{说(黄海洋, "我？大灾变之前，我是个律师，在这条街上开了间小小的事务所。"),
                     说(黄海洋, "那时候我天天西装革履，替人打官司、拟合同，日子过得还算体面。"), 说(主角, "那你怎么开起杂货铺来了？"),
                     说(黄海洋, "法律？现在谁还讲法律。拳头和子弹才是规矩，一纸合同还不如一块压缩饼干值钱。"),
                     说(黄海洋, "好在我这张嘴还算能说会道，讨价还价的本事没丢，干脆就做起了买卖。"), 接续(菜单)});
        });
        登记("黄海洋_询问商品", [this](步参) {
            排(Array{说(主角, "你这儿怎么会有这么多稀奇古怪的武器？"),
                     说(黄海洋, "这家店原先是间当铺。老板过世以后，我从他遗孀手里把铺子连同库存一起盘了下来，里头什么稀奇玩意儿都有。"),
                     接续(菜单)});
        });
    }
};
}  // namespace

std::shared_ptr<对话集> dialogue_HuangHaiYang() { return std::make_shared<黄海洋集>(); }
