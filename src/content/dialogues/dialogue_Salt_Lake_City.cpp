// The town of Salt Lake City: the story of the deserter 皮特 (stages 0 to 5 of
// 皮特剧情阶段; 戈麦斯 moves 1 → 2 and 3 → 4), which ends with him joining the party,
// and the pioneer festival that now and then greets the party on arrival with one
// to four gifts. No menu: each step plays once through from its place.
#include "content/dialogues/DialogueSet.h"
#include "content/dialogues/DialogueSets.h"
#include "content/dialogues/DialogueTables.h"
#include "heroes/HeroTables.h"
#include "world/Collect.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using namespace 对话件;

namespace {
const 角色 皮特{"皮特", 12};
const 角色 戈麦斯{"戈麦斯", 10};

class 盐湖城集 : public 对话集 {
public:
    盐湖城集() : 对话集("盐湖城") {
        静默 = true;
        登记("皮特_事件", [](步参) {
            排(Array{
                旁白("训练场上尘土飞扬，一队民兵正在戈麦斯的皮鞭下一圈又一圈地跑着，落在后面的人背上挨了好几鞭子。", 196),
                说(戈麦斯, "快点！再快点！你们这群软脚虾，丧尸可不会停下来等你们喘气！"),
                说(主角, "（戈麦斯正忙着训人，还是别去打扰他了。）"),
                旁白("[^队伍:0:名称^]正打算离开，却瞥见训练场边的一棵大树后面露出了一双靴子。"), 说(主角, "喂！醒醒！"),
                旁白("树后躺着一个年轻的民兵，正抱着步枪睡得口水直流。被这么一喊，他一个激灵跳了起来。", 197),
                说(皮特, "教官！我没偷懒！我、我只是在检查这棵树有没有被虫蛀！"), 说(主角, "别紧张，我不是戈麦斯。"),
                说(皮特, "呼……吓死我了。你不是民兵吧？我叫皮特。"), 说(主角, "你怎么躲在这儿睡觉？"),
                说(皮特, "说实话，我加入民兵只是为了每天能领两顿饭。谁知道训练这么要命，我真的撑不下去了。"),
                说(主角, "那就退出啊。"),
                说(皮特, "退出？你没见过戈麦斯发火的样子。在他眼里，想走的人就是逃兵，逃兵是要按军法处置的。"),
                说(主角, "听起来确实挺吓人。"),
                说(皮特, "求求你了，你看起来是个有本事的人。能不能帮我去跟戈麦斯说说，让他放我走？"),
                说(主角, "我为什么要帮你？"),
                说(皮特, "只要你能让我离开这儿，以后我就跟着你干！我会用枪，也能扛东西，绝对不给你添麻烦！"),
                说(主角, "……好吧，我去试试。"),
            });
            设开关("皮特剧情阶段", 1);
        });
        登记("皮特_剧情1", [](步参) {
            排(Array{说(主角, "我去找过戈麦斯了，可他根本不听我说话。"), 说(皮特, "那……那可怎么办？我真的一天都待不下去了。"),
                     说(主角, "你就没有别的办法吗？"), 说(皮特, "让我想想……让我想想……"),
                     说(皮特, "对了！戈麦斯最喜欢抽墨西哥的烟草，可这年头根本弄不到。听说蜜蜂牌香烟的味道跟那个很像。"),
                     说(皮特, "要是你能弄几包蜜蜂牌香烟送给他，他一高兴，说不定就肯松口了。"),
                     说(主角, "用香烟收买他？……好吧，值得一试。"), 说(皮特, "太好了！拜托你了，我就指望你了！")});
            设开关("皮特剧情阶段", 3);
            刷新页面();
        });
        登记("皮特_剧情2", [](步参) {
            排(Array{说(主角, "事情办妥了，戈麦斯同意放你走了。"), 说(皮特, "真的吗？太好了！我终于自由了！"),
                     接续到("盐湖城", "皮特_剧情2_后续")});
            设开关("皮特剧情阶段", 5);
            招募(英雄编号::皮特);
        });
        登记("皮特_剧情2_后续", [](步参) { 新成员提示("以后我就跟着你混了，老大！我保证不偷懒……尽量吧。"); });
        登记("节日_先锋节", [](步参) {
            排(Array{旁白("今天是盐湖城的先锋节。街道两旁挂满了彩旗，居民们穿着拓荒年代的旧式衣裳，赶着马车在城里游行，纪念第一批来到这里的先驱者。",
                          199),
                     旁白("入夜后，烟花在钟楼上空一朵接一朵地绽开。一个提着篮子的小女孩跑到[^队伍:0:名称^]面前，笑着递上了几份节日礼物。",
                          198),
                     接续到("盐湖城", "节日_先锋节_后续")});
            设开关("盐湖城_上次节日时间", 0);
        });
        // The chained entry that starts this advances past the end of the queue: the
        // dialogue window closes while the gifts are on offer.
        登记等待("节日_先锋节_后续", [](步参) -> eng::Task<> {
            const Dict request{{"总生成次数", static_cast<int64_t>(均匀(1, 5))},
                               {"额外收集效率", 0},
                               {"直接生成", false},
                               {"道具列表", 对话表::取().先锋节礼物}};
            const Var gifts = Collect->新生成可收集物资(request);
            const Array items = gifts.is_array() ? gifts.arr() : Array{};
            if (!items.empty()) co_await 交付物品(items);
        });
    }
};
}  // namespace

std::shared_ptr<对话集> dialogue_Salt_Lake_City() { return std::make_shared<盐湖城集>(); }
