// The casino 璀璨星光 of Las Vegas: the floor with the slot machine and the equipment
// roulette, the staff desk that changes funds and chips at 20 funds a chip (with 15
// free chips on the first talk), and the coin-operated vending machine, one chip for
// a food or a drink, which breaks down more often the longer it runs since its last
// repair (out of order for 2 to 5 days).
#include <cmath>

#include "content/dialogues/DialogueSet.h"
#include "content/dialogues/DialogueSets.h"
#include "content/dialogues/DialogueTables.h"
#include "main/Main.h"
#include "world/Collect.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using namespace 对话件;

namespace {
const 角色 职员{"赌场工作人员", 20};
const 角色 维修工{"赌场工作人员", 86};
const char* const 大厅 = "拉斯维加斯_对话选项";
const char* const 柜台步 = "拉斯维加斯_和赌场工作人员交谈";
const char* const 售货机 = "拉斯维加斯_使用投币式自动售货机";
const char* const 筹码 = "拉斯维加斯_筹码";
const char* const 使用频次 = "拉斯维加斯_自动售货机使用频次";
const char* const 维修天数 = "拉斯维加斯_自动售货机冷却";
constexpr int 汇率 = 20;
constexpr int 见面礼 = 15;

int64_t 筹码数() { return 开关数(筹码); }
void 加筹码(int64_t n) { 设开关(筹码, 筹码数() + n); }

// One way of the exchange: what the number window's upper bound counts, the lines
// and the exchange itself.
struct 兑换 {
    const char* 步;
    const char* 汇率句;
    const char* 问句;
    const char* 确认前;
    const char* 确认后;
    bool 买筹码;  // funds to chips
};
const 兑换 kExchanges[] = {
    {"拉斯维加斯_现金兑换筹码", "20资金可以兑换1枚筹码，我们不收任何手续费。", "请问您要兑换多少枚筹码？", "好的，这是您的", "枚筹码，祝您好运。",
     true},
    {"拉斯维加斯_筹码兑换现金", "1枚筹码可以换回20资金，随时为您效劳。", "您想把多少枚筹码换成现金？", "已经为您兑换了", "枚筹码，这是您的现金，请收好。",
     false},
};

// The vending machine's two buttons.
struct 货道 {
    const char* 步;
    const char* 标签;
    const char* 落下;
    bool 饮料;
};
const 货道 kSlots[] = {
    {"拉斯维加斯_自动售货机_购买食物", "购买食物", "售货机嗡嗡地响了几声，一份吃的“咚”地掉进了取物口。", false},
    {"拉斯维加斯_自动售货机_购买饮料", "购买饮料", "售货机嗡嗡地响了几声，一瓶饮料“咚”地掉进了取物口。", true},
};

class 赌场集 : public 对话集 {
public:
    赌场集() : 对话集("拉斯维加斯") {
        静默 = true;
        登记(大厅, [this](步参) {
            排(Array{带内置(旁白("璀璨星光的大厅里人声鼎沸，老虎机叮叮当当响个不停，轮盘边挤满了屏住呼吸的赌客。", 67, true),
                            Dict{{"显示筹码", true}}),
                     选项条({项("和赌场工作人员交谈", 柜台步).提示("兑换筹码"), 项("玩老虎机", "拉斯维加斯_玩老虎机"),
                             项("玩装备轮盘赌", "拉斯维加斯_玩装备轮盘赌"), 项("离开", "离开")})});
        });
        for (const char* game : {"老虎机", "装备轮盘赌"}) {
            const std::string step = std::string("拉斯维加斯_玩") + game;
            登记(step, [this, game](步参) {
                排(Array{Dict{{"类型", game}}, 选项条({项("离开", "拉斯维加斯_结束玩老虎机")})});
            });
        }
        登记("拉斯维加斯_结束玩老虎机", [this](步参) {
            排(Array{Dict{{"类型", "锁定功能"}}, 接续(大厅, {}, false)});
        });
        登记(柜台步, [this](步参 p) { 服务台(p.附加数据); });
        for (const 兑换& x : kExchanges) {
            登记(x.步, [this, &x](步参) {
                排(Array{说(职员, x.汇率句, true), 说(职员, x.问句), 接续(std::string(x.步) + "_选择数值", {}, false)});
            });
            登记等待(std::string(x.步) + "_选择数值", [this, &x](步参) { return 换(x); });
        }
        登记(售货机, [this](步参) { 售货机菜单(); });
        for (const 货道& s : kSlots) {
            登记(s.步, [this, &s](步参) { 投币(s); });
            登记(std::string(s.步) + "_后续", [this, &s](步参) {
                const auto& t = 对话表::取();
                Collect->新生成可收集物资(Dict{{"总生成次数", 1},
                                                 {"额外收集效率", 0},
                                                 {"道具列表", s.饮料 ? t.售货机饮料 : t.售货机食物},
                                                 {"探索", true}});
                排(Array{接续(售货机, {}, false)}, false);
            });
        }
    }

private:
    // The first talk announces the free chips; they are credited when the player steps
    // past that line, as the chained entry back here comes up.
    void 服务台(const Dict& 附加数据) {
        if (附加数据.get("首次筹码", false).truthy()) 加筹码(见面礼);
        if (!开关真("拉斯维加斯_赌场_初次进入")) {
            设开关("拉斯维加斯_赌场_初次进入", true);
            排(Array{说(职员, "欢迎光临璀璨星光！您是第一次来吧？按照惯例，新客人可以免费领取15枚筹码，祝您玩得尽兴。"),
                     接续(柜台步, Dict{{"首次筹码", true}}, false)});
            return;
        }
        排(Array{说(职员, "需要兑换筹码吗？现金和筹码随时都能互换。", true),
                 选项条({项("将现金兑换成筹码", "拉斯维加斯_现金兑换筹码"), 项("将筹码兑换成现金", "拉斯维加斯_筹码兑换现金"),
                         项("\"不，没事...\"", 大厅).提示("回到赌场")})});
    }

    eng::Task<> 换(const 兑换& x) {
        const int64_t most = x.买筹码 ? 资金() / 汇率 : 筹码数();
        int64_t n = 0;
        if (Main) n = static_cast<int64_t>(co_await Main->呼出数值选择窗口(0, std::max<int64_t>(0, most), 0));
        n = std::clamp<int64_t>(n, 0, std::max<int64_t>(0, most));
        Array beats;
        if (n > 0) {
            if (x.买筹码) {
                变更资金(-汇率 * n);
                加筹码(n);
            } else {
                变更资金(汇率 * n);
                加筹码(-n);
            }
            beats.push_back(说(职员, x.确认前 + std::to_string(n) + x.确认后));
        } else {
            beats.push_back(说(职员, "……"));
        }
        beats.push_back(接续(柜台步, {}, false));
        排(beats);
    }

    void 售货机菜单() {
        const bool broken = 开关数(维修天数) > 0;
        const std::string hint = broken ? "花费1筹码\n工作人员正在对其进行维修..." : "花费1筹码";
        std::vector<选项> options;
        for (const 货道& s : kSlots) options.push_back(项(s.标签, s.步).提示(hint).禁用(broken || 筹码数() < 1));
        options.push_back(项("离开", "离开"));
        排(Array{带内置(旁白("墙边立着一排投币式自动售货机，玻璃后面摆着零食和饮料，只收赌场的筹码。", 116), Dict{{"显示筹码", true}}),
                 选项条(options)});
    }

    // r in [20, 100) below ten times the purchases since the last repair breaks it:
    // never in the first three, always from the tenth on.
    void 投币(const 货道& s) {
        if (筹码数() < 1 || 开关数(维修天数) > 0) {
            缺少(s.步, "a chip and a working machine");
            return;
        }
        const int64_t used = 开关数(使用频次);
        if (均匀(20, 100) < 10.0 * static_cast<double>(used)) {
            设开关(维修天数, static_cast<int64_t>(均匀(2, 6)));
            设开关(使用频次, 0);
            排(Array{旁白("你投进一枚筹码，售货机发出一阵咔咔的怪响，然后就再也没有动静了。"),
                     旁白("一名工作人员快步走了过来，朝着售货机的侧面狠狠拍了几巴掌。"),
                     说(维修工, "唉，又坏了。这台老古董修起来得花上好几天，筹码已经退给您了，真是抱歉。"), 说(主角, "……"),
                     接续(售货机, {}, false)});
            return;
        }
        加筹码(-1);
        设开关(使用频次, used + 1);
        排(Array{旁白(s.落下), 接续(std::string(s.步) + "_后续")});
    }
};
}  // namespace

std::shared_ptr<对话集> dialogue_Las_Vegas() { return std::make_shared<赌场集>(); }
