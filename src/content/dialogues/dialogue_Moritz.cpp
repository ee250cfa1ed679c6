// 莫里茨·赫尔曼 and his clothes shop TST in the centre of San Francisco: a first
// meeting once, then a greeting and trade with his stock (trader 1), which raises his
// favour by the purchase and the city's prosperity by the trade.
#include "content/dialogues/DialogueSet.h"
#include "content/dialogues/DialogueSets.h"

using eng::Array;
using namespace 对话件;

namespace {
const 角色 莫里茨{"莫里茨", 35};
const 角色 莫里茨全名{"莫里茨·赫尔曼", 35};

class 莫里茨集 : public 对话集 {
public:
    莫里茨集() : 对话集("莫里茨") {
        静默 = true;
        登记("交谈", [this](步参 p) {
            初次见面("莫里茨初次登场", 名称(), "交互",
                     Array{旁白("[^队伍:0:名称^]推门走进一家雅致的服装店。衣架上挂满了剪裁考究的大衣和西装，玻璃柜里的首饰闪闪发亮。", 9),
                     旁白("柜台后面站着一位穿羊毛衫、系着黄黑条纹领带的男人，正拿着软尺替一件外套量袖长。"),
                     说(莫里茨全名, "欢迎光临TST服装店。我是莫里茨·赫尔曼，这家店的老板，也是城里最好的裁缝。"),
                     说(主角, "我只是随便看看。"),
                           说(莫里茨全名, "请便。看中了什么尽管开口，我很乐意为您效劳。")},
                     p.内置数据);
        });
        登记("交互", [this](步参) { 交互(); });
        登记等待("交易", [this](步参) -> eng::Task<> {
            const 交易设定 how{.角色 = 1, .类型 = false, .好感键 = "莫里茨好感度", .据点 = "旧金山"};
            const Array empty{说(莫里茨, "没有合心意的也不要紧，感谢光临，欢迎常来看看。")};
            const Array bought{说(莫里茨, "好眼光！这件穿在您身上，整条街的人都会回头看。")};
            const eng::Var back = 接续("交互");
            co_await 交易后回(how, empty, bought, back);
        });
    }

private:
    void 交互() {
        static const std::vector<std::string> greetings = {
            "午安。今天想看看外套，还是来点配饰？",
            "欢迎回来。新到了一批料子，手感好得很，您不妨摸摸看。",
            "在这个年头，体面比什么都难得。今天我能为您做点什么？",
        };
        排(Array{说(莫里茨, 随机句(greetings, 0.001)), 选项条({项("交易", "交易"), 项("离开", "离开")})});
    }
};
}  // namespace

std::shared_ptr<对话集> dialogue_Moritz() { return std::make_shared<莫里茨集>(); }
