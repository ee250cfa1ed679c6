// 泰斯特, the robot with failing processors that keeps the gate of the Scrap
// Terminal. Until the gate is passed (废品终点站_初始剧情) the page's entry event
// starts its questions: the owner 欧文 asks three, and a wrong answer, no drink or
// leaving puts the party back on the site's map cell; a bottle handed over lets it
// in for good. Afterwards it is a talk menu with three questions and a trade that
// only buys.
#include "content/dialogues/DialogueSet.h"
#include "content/dialogues/DialogueSets.h"
#include "items/ItemCodes.h"

using eng::Array;
using eng::Dict;
using namespace 对话件;

namespace {
const 角色 泰斯特{"泰斯特", 72};
const 角色 欧文博士{"欧文博士", 8};

// The site's map cell, where an expelled party stands.
void 赶出去() { 移动(37, 23, 0); }

class 泰斯特集 : public 对话集 {
public:
    泰斯特集() : 对话集("泰斯特") {
        登记("泰斯特_对话", [this](步参) {
            排(Array{说(泰斯特, "[cuss]错误——错误——[/cuss]检测到陌生访客。请出示你的身份证明。"),
                     说(主角, "身份证明？", true),
                     选项条({项("我可没有那种东西。", "泰斯特_没有证明"), 项("离开", "泰斯特_离开")})});
        });
        登记("泰斯特_没有证明", [this](步参) {
            排(Array{说(主角, "据我所知，我身上没有你说的那种身份证明。"),
                     说(泰斯特, "没有身份证明，禁止入内。[cuss]禁止——禁止——[/cuss]", true),
                     选项条({项("询问获得身份证明的方式", "泰斯特_询问证明获取方式"), 项("离开", "泰斯特_离开")})});
        });
        登记("泰斯特_询问证明获取方式", [this](步参) {
            排(Array{说(主角, "那我要怎样才能拿到身份证明？"), 说(泰斯特, "请稍候。[cuss]正在呼叫——呼叫——[/cuss]"),
                     旁白("机器人转身一路小跑离开了。大约五分钟后，它拖着一个打扮得颇为时髦的老头回来了。"),
                     说(泰斯特, "欧文博士，请快一点。[cuss]快——快——[/cuss]访客正在等待。"),
                     说(欧文博士, "别拽了，别拽了……我的脑袋疼得快要裂开了。"),
                     说(欧文博士, "（他点上一支烟，深深吸了一口）说吧，出什么事了？"),
                     说(主角, "你的机器人不让我进去，说我得有身份证明才行。"),
                     说(欧文博士, "哦，这个啊。简单，回答我几个问题就行。"),
                     说(欧文博士, "第一个问题：你有没有给以太公司干过活？", true),
                     选项条({项("干过。", "欧文_问题1_选项A"), 项("没有。", "欧文_问题1_选项B")})});
        });
        登记("欧文_问题1_选项A", [this](步参) { 逐出(说(欧文博士, "……")); });
        登记("欧文_问题1_选项B", [this](步参) {
            排(Array{说(欧文博士, "很好，很好。"), 说(欧文博士, "第二个问题：你是不是美国政府的雇员？", true),
                     选项条({项("是的。", "欧文_问题2_选项A"), 项("不是。", "欧文_问题2_选项B")})});
        });
        登记("欧文_问题2_选项A", [this](步参) { 逐出(说(欧文博士, "……")); });
        登记("欧文_问题2_选项B", [this](步参) {
            const Dict 要求{{"要求", Dict{{"要求_编号_真", Array{物品代码::朗姆酒瓶, 物品代码::葡萄酒瓶, 物品代码::罐装啤酒1}}}}};
            排(Array{说(欧文博士, "那帮公司的混蛋，还有那帮政府的蠢货，把世界搞成这副鬼样子，一个个全都该下地狱！"),
                     说(欧文博士, "咳……最后一个问题：你身上带酒了吗？", true),
                     选项条({项("我带了一些。", "欧文_问题3_选项A").物品槽("给出酒:", 要求),
                             项("我没带酒。", "欧文_问题3_选项B")})});
        });
        登记("欧文_问题3_选项B", [](步参) {
            排(Array{说(欧文博士, "那可真不走运。下次记得带瓶酒来，朋友。")});
            赶出去();
        });
        登记("欧文_问题3_选项A", [](步参 p) {
            auto picks = 选中物品(p.附加数据);
            if (picks.empty()) {
                缺少("欧文_问题3_选项A", "a picked bottle");
                return;
            }
            取走({picks[0]});
            排(Array{说(欧文博士, "（他一把接过酒瓶揣进了怀里）这个嘛，就当是你的门票了。"),
                     说(欧文博士, "泰斯特，把这家伙登记成合法访客。"),
                     说(泰斯特, "正在添加……[cuss]失败。[/cuss]重试……[cuss]失败。[/cuss]重试……添加成功。"),
                     说(欧文博士, "别在意它那堆破硬件。欢迎来到“废品终点站”——机器和电子产品最后的归宿。")});
            设开关("废品终点站_初始剧情", true);
        });
        登记("泰斯特_离开", [](步参) {
            赶出去();
            对话前进();
        });
        // The talk menu once the gate is passed.
        登记("泰斯特_对话选项", [this](步参) {
            static const std::vector<std::string> 问候 = {
                "[cuss]滋——滋——[/cuss]你好，[^队伍:0:名称^]。",
                "（它的脑袋嗡的一声转了过来）泰斯特，随时为您效劳。",
                "清理垃圾……分类……清理垃圾……[cuss]循环——循环——[/cuss]",
            };
            排(Array{说(泰斯特, 随机句(问候)),
                     选项条({项("交易", "泰斯特_交易"), 项("你是谁？", "泰斯特_询问身份"), 项("你是做什么用的？", "泰斯特_询问作用"),
                             项("你为什么总是喊程序出错？", "泰斯特_询问bug"), 项("离开", "离开")})});
        });
        登记("泰斯特_询问身份", [this](步参) {
            排(Array{说(泰斯特, "我是以太公司制造的人形机器人。欧文给我取名叫泰斯特。[cuss]名称——[/cuss]你想怎么叫我都可以。"),
                     回菜单()});
        });
        登记("泰斯特_询问作用", [this](步参) {
            排(Array{说(泰斯特, "我被制造出来，是为了帮助人类解决各种难题。"),
                     说(泰斯特, "现在，我负责照顾欧文，[cuss]顺便——[/cuss]把垃圾场里的垃圾分类，好让它们回收利用。"), 回菜单()});
        });
        登记("泰斯特_询问bug", [this](步参) {
            排(Array{说(泰斯特, "我的协处理器有两个核心坏掉了，[cuss]所以——所以——[/cuss]我的语言和推理经常会被打断。"),
                     说(泰斯特, "请放心，我不会因此发誓要消灭人类。[cuss]大概——[/cuss]"), 回菜单()});
        });
        登记等待("泰斯特_交易", [this](步参) -> eng::Task<> {
            const 交易设定 trade{.角色 = "22", .类型 = true};
            co_await 交易(trade);
            排(Array{回菜单()});
        });
    }

private:
    eng::Var 回菜单() const { return 接续("泰斯特_对话选项"); }

    // A wrong answer: 欧文's two lines over the map cell the party is put back on.
    static void 逐出(eng::Var 沉默) {
        排(Array{std::move(沉默), 说(欧文博士, "（他冲你比了个下流的手势）给我滚出去，不然老子一枪崩了你！")});
        赶出去();
    }
};
}  // namespace

std::shared_ptr<对话集> dialogue_Testor() { return std::make_shared<泰斯特集>(); }
