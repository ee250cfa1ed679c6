// Doctor 金英振 and his back-street clinic No. 8 in Deepwater Lane: surgery for the six
// kinds of wound and internal treatment of poisoning and radiation for each hero,
// priced per point of injury; the implant of a bio plug-in from the bag for 1000, up
// to the hero's limit; trade with his medicines (trader 13); and a word on his
// missing licence. The clinic keeps nothing between visits.
#include "content/dialogues/DialogueSet.h"
#include "content/dialogues/DialogueSets.h"
#include "content/dialogues/ShopPrices.h"
#include "heroes/Hero.h"
#include "items/AttributeCodes.h"
#include "items/ItemCatalogue.h"
#include "items/ItemCodes.h"
#include "items/ItemObject.h"
#include "items/ItemStacks.h"
#include "main/Main.h"
#include "state/Global.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using namespace 对话件;

namespace {
const 角色 金英振{"金英振", 79};
const char* const 主步 = "金英振_对话";
const char* const 治疗步 = "金英振_治疗";
constexpr int64_t 植入费 = 1000;
constexpr int64_t 诊断费 = 30;

// Price per point of injury, by kind, in the order the hint lists them.
struct 价目 {
    int 代码;
    double 单价;
};
constexpr 价目 kSurgical[] = {{属性代码::擦伤, 1.5}, {属性代码::小伤口, 3}, {属性代码::大伤口, 10},
                              {属性代码::骨折, 25},  {属性代码::流血, 8},  {属性代码::感染, 15}};
constexpr 价目 kInternal[] = {{属性代码::中毒, 15}, {属性代码::辐射过量, 35}};

std::string 伤名(int 代码) { return Item->属性.get(代码, Dict{}).get("名称", "").str(); }

// A hero's treatment of these kinds: the price of each kind above 0 (points × price,
// cut toward zero) added up from 起价, and the hint that lists them.
struct 账单 {
    bool 有伤 = false;
    int64_t 总价 = 0;
    std::string 提示;
};
template <size_t N>
账单 开账(const Var& 损伤, const 价目 (&表)[N], int64_t 起价, std::string 起头) {
    账单 b{false, 起价, std::move(起头)};
    for (const 价目& p : 表) {
        const std::string name = 伤名(p.代码);
        const double points = 损伤.get(name, Dict{}).get("数值", 0).f();
        if (points <= 0) continue;
        const int64_t price = 深水巷价格::治疗费(points, p.单价);
        b.有伤 = true;
        b.总价 += price;
        b.提示 += name + " " + std::to_string(price) + " ";
    }
    b.提示 += "\n 治疗费用:" + std::to_string(b.总价);
    return b;
}

// The plug-in joins the first entry of its code, adding its own stack, or goes at
// the end.
void 加入插件(Array& 列表, const Var& 插件) {
    auto placed = 物品对象(插件);
    for (Var& kept : 列表)
        if (auto k = 物品对象(kept); k && placed && k->编号() == placed->编号()) {
            k->数据["堆叠数量"] = 物品堆叠::数量(kept) + 物品堆叠::数量(插件);
            return;
        }
    列表.push_back(插件);
}

class 金英振集 : public 对话集 {
public:
    金英振集() : 对话集("金英振") {
        静默 = true;
        登记(主步, [this](步参) {
            static const std::vector<std::string> greetings = {
                "坐吧。哪里不舒服？外伤、中毒还是别的什么，我这儿都能治。",
                "又来了？放心，我的手艺在深水巷可是出了名的。",
            };
            排(Array{说(金英振, 随机句(greetings), true),
                     选项条({项("询问他的行医许可证...", "金英振_询问行医许可证"), 项("关于生化插件...", "金英振_询问生化插件"),
                             项("交易", "金英振_交易"), 项("治疗", 治疗步), 项("离开", "离开")})});
        });
        登记("金英振_询问行医许可证", [this](步参) {
            排(Array{说(主角, "说起来，你有行医执照吗？"),
                     说(金英振, "执照？大灾变以后，连发执照的人都死光了。能把人治好，就是最好的执照。"), 说(主角, "……"),
                     回去()});
        });
        登记("金英振_询问生化插件", [this](步参) {
            const Dict pick{{"要求", Dict{{"要求_词条", Dict{{词条代码::生化插件, true}}}}}};
            排(Array{说(金英振, "你要是弄到了生化插件，尽管拿来找我。我帮你植进身体里，收费很便宜。"),
                     选项条({项("植入插件", "金英振_安装生化插件").物品槽("选择要安装的生化插件:", pick, true),
                             项("\"我知道了...\"", 主步)})});
        });
        登记("金英振_安装生化插件", [this](步参 p) { 选人(p); });
        登记("金英振_安装生化插件_后续", [this](步参 p) { 植入(p); });
        登记等待("金英振_交易", [this](步参) -> eng::Task<> {
            const 交易设定 how{.角色 = 13, .类型 = false};
            const Var back = 回去();
            co_await 交易后回(how, {}, {}, back);
        });
        登记(治疗步, [this](步参) { 治疗单(); });
        登记("金英振_治疗外科", [this](步参 p) { 治疗(p, kSurgical, 104, "伤口都处理好了，这几天别乱动。"); });
        登记("金英振_治疗内科", [this](步参 p) { 治疗(p, kInternal, 105, "毒素已经清干净了，回去多喝点水。"); });
    }

private:
    Var 回去() const { return 接续(主步, {}, false); }

    void 治疗单() {
        std::vector<选项> options;
        for (size_t i = 0; i < Global->英雄数组.size(); ++i) {
            auto h = Global->英雄数组[i].as<英雄_数据基类>();
            if (!h) continue;
            const Var d = h->取数据({});
            const std::string name = d.get("名称", "").str();
            const Var injuries = d.get("损伤", Dict{});
            const Dict who{{"英雄编号", static_cast<int64_t>(i)}};
            auto add = [&](const 账单& b, const char* label, const char* step) {
                if (!b.有伤) return;
                Dict data = who.duplicate();
                data["花费"] = b.总价;
                options.push_back(项(std::string(label) + "【" + name + "】", step)
                                      .提示(b.提示)
                                      .禁用(资金() < b.总价)
                                      .附加(data));
            };
            add(开账(injuries, kSurgical, 0, ""), "外科治疗", "金英振_治疗外科");
            add(开账(injuries, kInternal, 诊断费, "诊断费 " + std::to_string(诊断费) + " "), "内科治疗", "金英振_治疗内科");
        }
        options.push_back(项("\"没什么...\"", 主步));
        排(Array{说(金英振, "坐下吧，我先给你们挨个检查一下。", true), 选项条(options)});
    }

    template <size_t N>
    void 治疗(const 步参& p, const 价目 (&表)[N], int 图像, const char* 说完) {
        if (!有数据(p.附加数据, {"英雄编号", "花费"}, "金英振_治疗")) return;
        auto h = Global->英雄数组.get(p.附加数据.get("英雄编号", 0).ii(), {}).as<英雄_数据基类>();
        if (!h) return 缺少("金英振_治疗", "a hero in the party");
        变更资金(-p.附加数据.get("花费", 0).i());
        Dict cured;
        for (const 价目& k : 表) cured[k.代码] = -9999;
        h->损伤变更(cured, Dict{{"显示信息", true}});
        if (Main) Main->时间流逝(30);
        排(Array{旁白("", 图像), 说(金英振, 说完), 接续(治疗步, {}, false)});
    }

    void 选人(const 步参& p) {
        const std::vector<ItemSlotRef> picked = 选中物品(p.附加数据);
        if (picked.empty()) return 缺少("金英振_安装生化插件", "a plug-in in the slot");
        const std::string plug = 物品视图(picked[0].物品).get("名称", "").str();
        const bool poor = 资金() < 植入费;
        std::vector<选项> options;
        for (size_t i = 0; i < Global->英雄数组.size(); ++i) {
            auto h = Global->英雄数组[i].as<英雄_数据基类>();
            if (!h) continue;
            const Var d = h->取数据({});
            const int64_t fitted = 物品堆叠::总数(h->数据.get("生化插件", Array{}).arr());
            const int64_t most = d.get("生化插件上限", 0).i();
            std::string hint = poor ? "花费1000资金(资金不足)" : "花费1000资金";
            hint += " 生化插件上限 " + std::to_string(fitted) + "/" + std::to_string(most);
            const bool full = fitted >= most;
            if (full) hint += "(生化插件上限不足)";
            options.push_back(项("为【" + d.get("名称", "").str() + "】安装【" + plug + "】", "金英振_安装生化插件_后续")
                                  .提示(hint)
                                  .禁用(poor || full)
                                  .附加(Dict{{"英雄编号", static_cast<int64_t>(i)}, {"选择物品", p.附加数据.get("选择物品", {})}}));
        }
        options.push_back(项("\"我还需要再考虑一下...\"", 主步));
        排(Array{说(金英振, "能弄到这玩意儿，你的运气可真不错。"), 说(金英振, "说吧，给谁装？"), 选项条(options)});
    }

    // The chosen hero's list is folded first (an entry of a code already listed adds
    // its stack to the first one), then the plug-in joins the first entry of its code
    // or goes at the end.
    void 植入(const 步参& p) {
        if (!有数据(p.附加数据, {"英雄编号", "选择物品"}, "金英振_安装生化插件_后续")) return;
        auto h = Global->英雄数组.get(p.附加数据.get("英雄编号", 0).ii(), {}).as<英雄_数据基类>();
        const std::vector<ItemSlotRef> picked = 选中物品(p.附加数据);
        if (!h || picked.empty()) return 缺少("金英振_安装生化插件_后续", "a hero and a plug-in");
        Array list = 物品堆叠::合并同类(h->数据.get("生化插件", Array{}).arr());
        加入插件(list, picked[0].物品);
        h->数据["生化插件"] = list;
        取走(picked);
        变更资金(-植入费);
        if (Main) Main->时间流逝(120);
        排(Array{旁白("", 104), 说(金英振, "醒了？手术很顺利。"), 说(金英振, "插件已经植进去了，过一阵子就会开始起作用。"),
                 说(金英振, "要是有什么副作用，可别赖我的手术——那是插件自己的毛病。"), 回去()});
    }
};
}  // namespace

std::shared_ptr<对话集> dialogue_KimYoungJin() { return std::make_shared<金英振集>(); }
