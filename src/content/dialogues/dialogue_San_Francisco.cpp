// The city of San Francisco itself: the man on the bench who sells his answers on the
// party's first arrival in the outskirts; the gate between the outer city and the
// centre (three bands by the standing with the Bay Area Chamber of Commerce, the two
// passes, the search for the shark gang's stolen goods and the bribe that ends it);
// the small talk of a tax-police patrol met on the map; and the two courses of the
// Left Bank restaurant, priced per head. The gate keeps nothing between visits but
// 旧金山审查, which picks its greeting.
#include "content/dialogues/DialogueSet.h"
#include "content/dialogues/DialogueSets.h"
#include "heroes/Hero.h"
#include "items/AttributeCodes.h"
#include "items/ItemCodes.h"
#include "items/ItemObject.h"
#include "main/Main.h"
#include "state/CampData.h"
#include "state/Global.h"
#include "state/Lord.h"
#include "state/Statuses.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using namespace 对话件;

namespace {
const 角色 警察{"税务警察", 44};
const 角色 长椅男人{"路边的男人", 86};
const 角色 服务生{"服务生", 9};
constexpr int X = 4, Y = 33;
constexpr int 外城层 = 1, 中心层 = 3;
const char* const 进城 = "进入旧金山";

// A paid option's hint: the price, and while the funds fall short the note instead
// of the full stop.
std::string 价签(int64_t 价格) {
    return "花费" + std::to_string(价格) + "美元" + (资金() < 价格 ? "(持有的资金不足)" : "。");
}

// One course of the Left Bank: the option, its step, the price per head, the picture
// of the narration, what it feeds (饱腹, 饮水, 营养, 心情), its 饱餐 layers, whether
// the card shows 营养, and the step after it.
struct 菜 {
    const char* 名;
    const char* 步;
    int 单价;
    int 图像;
    int 饱腹, 饮水, 营养, 心情;
    int 层数;
    bool 显示营养;
    const char* 下一步;
    const char* 描述;
};
const 菜 kDishes[] = {
    {"法式洋葱汤", "左岸餐厅_前菜_法式洋葱汤", 65, 140, 20, 25, 5, 12, 3, false, "左岸餐厅_主菜",
     "热气腾腾的洋葱汤端上了桌，焦糖色的洋葱浸在浓汤里，上面盖着一层烤得金黄的奶酪面包。你们喝得一滴不剩。"},
    {"鹅肝酱", "左岸餐厅_前菜_鹅肝酱", 130, 143, 8, 6, 5, 22, 2, false, "左岸餐厅_主菜",
     "细腻的鹅肝酱抹在烤得酥脆的面包片上，入口即化。你们细细品尝着这份末日里难得的奢侈。"},
    {"奶油炖鸡", "左岸餐厅_主菜_奶油炖鸡", 120, 144, 50, 40, 12, 25, 2, true, "左岸餐厅_结束",
     "奶油炖鸡盛在厚重的铸铁锅里端了上来，鸡肉炖得酥烂，奶香扑鼻。你们吃得心满意足。"},
    {"红酒炖牛肉", "左岸餐厅_主菜_红酒炖牛肉", 200, 142, 75, 35, 15, 23, 3, true, "左岸餐厅_结束",
     "红酒炖牛肉色泽深红，牛肉用叉子一碰就散开，酱汁里满是红酒和香草的味道。你们连最后一点酱汁都拿面包蘸着吃光了。"},
};

// Where a stolen item was found: a worn slot of a hero, or a bag slot (英雄 −1).
struct 赃物 {
    int 英雄;
    size_t 格;
    Var 物品;
};

class 旧金山集 : public 对话集 {
public:
    旧金山集() : 对话集("旧金山") {
        静默 = true;
        登记("初次进入旧金山外围", [this](步参) { 外围收费(); });
        登记("初次进入旧金山外围_支付资金", [](步参) {
            变更资金(-50);
            排(Array{说(长椅男人, "爽快。那我就给你讲讲这座城的规矩。"),
                     说(长椅男人, "如今的旧金山，是大湾区商会说了算。水、电、粮食、药品，哪一样不从他们手里过？"),
                     说(长椅男人, "街上那些穿制服的是商会的税务警察。说是收税，其实想收什么就收什么。"),
                     说(长椅男人, "真正惹不起的是商会的特种部队。见过他们出手的人，大多没机会再讲给别人听了。"),
                     说(长椅男人, "听我一句劝，趁早离开。这座城不欢迎穷人，更不欢迎麻烦。"),
                     说(长椅男人, "……当然，你要是非留下不可，就把钱包捂紧点。")});
        });
        登记("初次进入旧金山外围_拒绝", [](步参) {
            排(Array{说(主角, "算了，这钱我不花。"), 说(长椅男人, "随你。"),
                     旁白("男人耸了耸肩，把大衣领子往上一拉，又闭上了眼睛。")});
        });
        登记("旧金山入城审查", [this](步参) { 审查(); });
        登记("旧金山入城审查_选项", [this](步参) { 审查选项(); });
        登记("旧金山入城审查_购买一次性通行证", [this](步参) {
            变更资金(-30);
            设开关("旧金山审查", true);
            const char* next = 均匀(0, 10) > 5 ? "赃物搜查" : 进城;
            排(Array{旁白("守卫接过钱，慢条斯理地数了一遍，这才挥手让人拉开闸门。"),
                     说(警察, "进去以后老实点。在中心区闹事的人，可没有第二次机会。"), 接续(next)});
        });
        登记("旧金山入城审查_购买永久通行证", [this](步参) {
            变更资金(-2000);
            设开关("旧金山审查", true);
            排(Array{旁白("[^队伍:0:名称^]掏出一卷厚厚的钞票，递了过去。"), 说(主角, "有了它，以后进出就不用再交钱了吧？"),
                     旁白("守卫把钱数了两遍，从抽屉里取出一张压过塑封的卡片，递到[^队伍:0:名称^]手上。"),
                     接续("得到通行证", {}, false)});
        });
        登记等待("得到通行证", [this](步参) -> eng::Task<> {
            排(Array{说(警察, "收好这张卡，弄丢了可不补办。下次进门直接拿给我们看。"), 旁白("守卫侧身让开了道路。"), 接续(进城)},
               false);
            // The pass is paid for: what the player leaves in the window goes to the party's pile.
            Array pass{新物品(物品代码::旧金山永久通行证, 70)};
            co_await 交付物品(pass, 留下::放到地上);
            对话前进();
        });
        登记("旧金山入城审查_展示通行证", [this](步参) {
            const char* next = 均匀(0, 10) > 9 ? "赃物搜查" : 进城;
            排(Array{旁白("守卫接过通行证，对着灯光仔细看了看，又把它还了回来。"), 说(警察, "没问题，进去吧。"),
                     旁白("守卫侧身让开了道路。"), 接续(next)});
        });
        登记("赃物搜查", [this](步参) { 搜查(); });
        登记("赃物检查_贿赂", [this](步参) {
            变更资金(-100);
            排(Array{说(主角, "（看来只能破财消灾了……）"),
                     旁白("[^队伍:0:名称^]凑上前去，不动声色地把一张百元钞票塞进了警察的口袋。"), 说(主角, "长官，您再仔细瞧瞧？"),
                     说(警察, "……嗯，是我看走眼了。这些都是正经货，不是赃物。走吧走吧。"), 接续(进城)});
        });
        登记等待("赃物检查_正常", [](步参) -> eng::Task<> {
            const Array lines{说(警察, "按照规定，所有赃物一律没收。"), 说(主角, "……")};
            co_await 排并等(lines);
            for (const 赃物& s : 找赃物()) {
                if (s.英雄 < 0) {
                    Lord->背包[s.格] = Var();
                } else if (auto h = Global->英雄数组.get(s.英雄, {}).as<英雄_数据基类>()) {
                    h->装备列表()[s.格] = Var();
                }
            }
            提示("失去了所有带有【鲨鱼帮赃物】词条的道具。");
            CampData->变更阵营关系(阵营编号::大湾区商会, -5);
        });
        登记("对峙_进攻", [](步参) {
            CampData->变更阵营关系(阵营编号::大湾区商会, -15);
            排(Array{说(警察, "顶不住了！撤，快撤回墙里去！"),
                     旁白("一阵混战过后，城里的警察丢下受伤的同伴，狼狈地退回了高墙后面。"),
                     旁白("沉重的铁门轰然关闭，墙头上的人再也不敢探出头来。")});
        });
        登记等待("对峙_离开", [](步参) -> eng::Task<> {
            const Array line{说(主角, "别冲动！这种时候跟他们硬拼不值得，先撤！")};
            co_await 排并等(line, false);
            // Back out to the outskirts, past the wall, away from the guards at the gate.
            移动(X, Y, 外城层);
        });
        登记(进城, [](步参) {
            移动(X, Y, 中心层);
            if (Main) Main->刷新探索界面();
        });
        登记("旧金山警察_交谈", [this](步参) {
            static const std::vector<std::string> lines = {
                "看什么看？税务警察执行公务，没事别在这儿瞎晃悠。",
                "最近城外不太平，你们最好早点进城——当然，进城的钱可别忘了带。",
                "站住……嗯，看着不像鲨鱼帮的人。走吧，别给自己找麻烦。",
            };
            排(Array{说(警察, 随机句(lines)), 选项条({项("离开", "离开")})}, false);
        });
        登记("左岸餐厅_前菜", [this](步参) {
            菜单("欢迎光临左岸餐厅。今天的前菜有法式洋葱汤和鹅肝酱，请问想来点什么？", kDishes[0], kDishes[1]);
        });
        登记("左岸餐厅_主菜", [this](步参) {
            菜单("前菜还合您的胃口吗？接下来是主菜：奶油炖鸡，或者红酒炖牛肉。", kDishes[2], kDishes[3]);
        });
        for (const 菜& d : kDishes) {
            登记(d.步, [this, &d](步参) {
                变更资金(-人头价(d));
                排(Array{旁白(d.描述, d.图像), 接续(std::string(d.步) + "_后续")});
            });
            登记(std::string(d.步) + "_后续", [this, &d](步参) { 用餐(d); });
        }
        登记("左岸餐厅_结束", [](步参) { 排(Array{说(主角, "好久没吃得这么舒服了……这钱花得值。")}, false); });
    }

    // Every item with the shark gang's word: each hero's worn slots in party order,
    // then the bag, in slot order.
    static std::vector<赃物> 找赃物() {
        std::vector<赃物> out;
        auto stolen = [](const Var& v) {
            auto it = v.as<背包_道具基类>();
            return it && it->取词条(词条代码::鲨鱼帮赃物);
        };
        for (size_t i = 0; i < Global->英雄数组.size(); ++i) {
            auto h = Global->英雄数组[i].as<英雄_数据基类>();
            if (!h) continue;
            const Array worn = h->装备列表();
            for (size_t k = 0; k < worn.size(); ++k)
                if (stolen(worn[k])) out.push_back({static_cast<int>(i), k, worn[k]});
        }
        for (size_t k = 0; k < Lord->背包.size(); ++k)
            if (stolen(Lord->背包[k])) out.push_back({-1, k, Lord->背包[k]});
        return out;
    }

private:
    void 外围收费() {
        排(Array{旁白("倒塌的高架桥横在海湾边，锈透的汽车堆成一道道矮墙。旧金山的最外围，只剩下风在空荡荡的街道上打转。", 6),
                 旁白("路边一张掉了漆的长椅上，坐着一个裹着旧大衣的男人。他眯着眼睛晒太阳，好像周围的一切都与他无关。", 5),
                 旁白("[^队伍:0:名称^]走上前去，那人连眼皮都没抬一下。"), 说(主角, "你好，我们刚到这里，想打听一下这座城——"),
                 说(长椅男人, "打住。想知道什么都行，先拿五十块来。"), 说(主角, "……张口就要五十？"),
                 说(长椅男人, "这年头，消息可比子弹值钱。不想花钱，就自己慢慢摸索吧。"),
                 选项条({项("\"我知道了...\"", "初次进入旧金山外围_支付资金").付费(50, "花费50美元", "(持有的资金不足)"),
                         项("拒绝付钱", "初次进入旧金山外围_拒绝")})},
           false);
    }

    void 审查() {
        const int r = CampData->取阵营好感度(阵营编号::大湾区商会);
        if (r < -60) 对峙();
        else if (r < -25) 拒绝入内();
        else if (!开关真("旧金山审查")) 初次盘问();
        else 再次盘问();
    }

    // The standoff: the relation has fallen so low that the gate calls for support.
    // The outer city's page disables the way here below −50, so only a caller that
    // skips the page reaches it.
    void 对峙() {
        排(Array{旁白("刺耳的警报声骤然响起，关卡两侧的铁闸轰然落下。转眼之间，荷枪实弹的警察就把你们团团围住。"),
                 说(警察, "就是他们！商会通缉名单上的人！呼叫支援，重复，呼叫支援！"),
                 说(主角, "（看来商会已经彻底把我们当成敌人了……）"),
                 选项条({项("攻击守卫", "对峙_进攻"), 项("撤退", "对峙_离开")})},
           false);
    }

    void 拒绝入内() {
        排(Array{旁白("守卫拦下了你们，对着手里的名单看了半天，脸色越来越难看。"),
                 说(警察, "你们上了商会的黑名单。今天这道门，你们进不去。"), 说(主角, "我们只是想进去办点事。"),
                 说(警察, "我说了，进不去。趁我还客气，马上离开。")},
           false);
    }

    void 初次盘问() {
        排(Array{旁白("通往中心区的关卡前排着长长的队伍。沙袋垒成的掩体后面，几个穿着笔挺制服的警察正在逐一盘问来人。", 260),
                 说(警察, "站住。进中心区要通行证，你们有吗？"), 说(主角, "通行证？在哪儿办？"),
                 说(警察, "就在这儿办。一次性通行证30块，只管这一趟。"),
                 说(警察, "要是常来，可以买永久通行证，2000块。持证的人以后进门，一分钱都不用再交。"),
                 说(主角, "……进个门都要收钱。"), 说(警察, "这是商会的规定。不买就让开，别挡着后面的人。"),
                 接续("旧金山入城审查_选项")},
           false);
    }

    void 再次盘问() {
        排(Array{旁白("关卡前照旧排着长队，警察们懒洋洋地挨个查验证件。"),
                 说(警察, "又是你们。规矩还是老样子：一次性通行证30，永久通行证2000。"), 说(警察, "要么交钱，要么拿出通行证来。"),
                 接续("旧金山入城审查_选项")},
           false);
    }

    void 审查选项() {
        const Dict pick{{"要求", Dict{{"要求_编号_真", Array{物品代码::旧金山永久通行证}}}}};
        排(Array{选项条({项("购买一次性通行证", "旧金山入城审查_购买一次性通行证").提示(价签(30)).禁用(资金() < 30),
                         项("购买永久通行证", "旧金山入城审查_购买永久通行证").提示(价签(2000)).禁用(资金() < 2000),
                         项("展示通行证", "旧金山入城审查_展示通行证").物品槽("展示旧金山通行证:", pick, true),
                         项("离开", "离开")})},
           false);
    }

    void 搜查() {
        const std::vector<赃物> found = 找赃物();
        if (found.empty()) {
            排(Array{说(警察, "例行检查。把包打开，手举起来。"), 说(主角, "……"),
                     旁白("警察把你们从头到脚搜了一遍，什么也没找到，不耐烦地挥了挥手。"), 说(警察, "行了，走吧。"), 接续(进城)},
               false);
            return;
        }
        Array items;
        for (const 赃物& s : found) items.push_back(s.物品);
        std::vector<选项> options{项("......", "赃物检查_正常")};
        if (资金() >= 100 && 领队数据().get("社交", 0).f() > 5)
            options.push_back(项("贿赂警卫", "赃物检查_贿赂").提示("花费100美元。"));
        排(Array{说(警察, "例行检查。把包打开，手举起来。"), 说(主角, "……"),
                 旁白("警察把你们从头到脚搜了一遍，又把背包里的东西一件件翻了出来。"),
                 旁白("突然，他的手停住了。他拔出手枪，吹响了哨子，不到半分钟，十几个警察就从四面八方围了上来。"),
                 展示物品("税务警察举起了搜出来的东西：", items), 说(警察, "这些东西上都有鲨鱼帮的记号。说吧，哪儿来的？"),
                 说(主角, "这是我们自己的东西，跟鲨鱼帮没有关系。"), 说(警察, "少来这套。赃物我们见得多了，一眼就认得出来。"),
                 选项条(options)},
           false);
    }

    // --- the Left Bank

    static int64_t 人头价(const 菜& d) { return static_cast<int64_t>(d.单价) * static_cast<int64_t>(Global->英雄数组.size()); }

    void 菜单(std::string 招呼, const 菜& a, const 菜& b) {
        auto dish = [this](const 菜& d) {
            const int64_t price = 人头价(d);
            return 项(d.名, d.步).提示("花费 " + std::to_string(price) + " 资金").禁用(资金() < price);
        };
        排(Array{说(服务生, std::move(招呼)), 选项条({dish(a), dish(b), 项("离开", "离开")})}, false);
    }

    // Each hero eats the course and gains its 饱餐 once; one card of the needs before
    // and after per hero, the whole party's cards shown together.
    void 用餐(const 菜& d) {
        Array batch;
        const size_t n = Global->英雄数组.size();
        for (size_t i = 0; i < n; ++i) {
            auto h = Global->英雄数组[i].as<英雄_数据基类>();
            if (!h) continue;
            const Var before = h->数据.duplicate(true);
            h->使用食物(Dict{{属性代码::饱腹, d.饱腹}, {属性代码::饮水, d.饮水}, {属性代码::营养, d.营养}, {属性代码::心情, d.心情}},
                        true, Dict{{"显示信息", false}, {"可用", true}});
            h->新增状态(状态编号::饱餐, 1, Dict{{"层数", d.层数}});
            Array rows;
            std::vector<const char*> shown{"饱腹", "饮水", "心情"};
            if (d.显示营养) shown.push_back("营养");
            for (const char* k : shown)
                rows.push_back(Dict{{"名称", k},
                                    {"变化前", static_cast<int64_t>(before.get(k, 0).f())},
                                    {"变化后", static_cast<int64_t>(h->数据.get(k, 0).f())}});
            batch.push_back(Dict{{"类型", "数据变化"}, {"内容", Dict{{"编号", static_cast<int64_t>(i)}, {"变化", rows}}}});
        }
        // The last card waits for the step button.
        if (!batch.empty()) batch[batch.size() - 1]["前进"] = false;
        batch.push_back(接续(d.下一步));
        排(batch, false);
    }
};
}  // namespace

std::shared_ptr<对话集> dialogue_San_Francisco() { return std::make_shared<旧金山集>(); }
