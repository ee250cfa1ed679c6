// 西岭墨舟, the odd figure at the Desert Station through whom the player changes the
// game's settings in conversation: the mutation mode and level of the monsters, the
// teammates' need of food and water, the leader's portrait, and the leader's bio
// plug-ins (cleared, kept to the first N, or merged into stacks). Nothing here costs
// money or time. A trade with the Salt Lake City herbalist's goods is reached from
// the console only.
#include <algorithm>

#include "content/dialogues/DialogueSet.h"
#include "content/dialogues/DialogueSets.h"
#include "heroes/Hero.h"
#include "items/ItemStacks.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using namespace 对话件;

namespace {
const 角色 西岭墨舟{"西岭墨舟", 61};
const char* const 菜单 = "西岭墨舟_对话选项";
const int 头像表[] = {1, 3, 129, 76};
const char* const 算了 = "“还是算了...”";

class 西岭墨舟集 : public 对话集 {
public:
    西岭墨舟集() : 对话集("西岭墨舟") {
        登记(菜单, [this](步参) {
            static const std::vector<std::string> 问候 = {"有什么想改变的吗？", "今日又有何事相托？"};
            排(Array{说(西岭墨舟, 随机句(问候), true),
                     选项条({项("修改游戏变异度", "西岭墨舟_修改游戏变异度模式").提示("变异度会影响怪的数量和血量，也会增加强力怪的刷新率"),
                             项("修改队友的食物和饮水需求", "西岭墨舟_修改游戏食物饮水需求"),
                             项("修改头像", "西岭墨舟_修改主角头像"), 项("卸载身上的生化插件", "西岭墨舟_卸载身上的生化插件"),
                             项("离开", "离开")})});
        });

        // The mutation mode, then (but for the level-based mode) its level.
        登记("西岭墨舟_修改游戏变异度模式", [this](步参) {
            auto mode = [this](const char* label, const char* hint, int m, const char* step) {
                return 项(label, step).提示(hint).附加(Dict{{"难度", m}});
            };
            const char* const 处理 = "西岭墨舟_修改游戏难度_处理";
            排(Array{说(西岭墨舟, "想让外面的怪物变成什么样子？", true),
                     选项条({mode("变异度:修改为停滞", "停滞状态下，怪的实力不会随时间增强。", 0, 处理),
                             mode("变异度:修改为正常速度", "怪的强度每天增加1%，上限300%", 1, 处理),
                             mode("变异度:修改为加快速度", "怪的强度每天增加2%，上限300%", 2, 处理),
                             mode("变异度:修改为基于等级", "你和队友的每级等级会增加0.5%的怪的强度，上限300%", 3,
                                  "西岭墨舟_修改游戏难度_处理_基于等级"),
                             mode("变异度:修改为直面地狱", "怪的强度每天增加1%，上限900%", 5, 处理), 项(算了, 菜单)})});
        });
        登记("西岭墨舟_修改游戏难度_处理", [this](步参 p) {
            if (!取模式(p.附加数据, "西岭墨舟_修改游戏难度_处理")) return;
            排(Array{说(西岭墨舟, "那么，现在的变异度要定在多少？", true), 接续("西岭墨舟_修改游戏难度_处理_后续", {}, false)});
        });
        登记等待("西岭墨舟_修改游戏难度_处理_后续", [this](步参) -> eng::Task<> {
            const int64_t top = 开关数("变异类型") == 5 ? 900 : 300;
            const int64_t now = std::clamp<int64_t>(static_cast<int64_t>(开关值("变异度")), 0, top);
            const int64_t chosen = co_await 选数值(0, top, now);
            设开关("变异度", chosen);
            提示("已将变异度切换至" + std::to_string(chosen) + "。");
            排(Array{说(西岭墨舟, "好了，已经改好了。"), 回菜单()});
        });
        登记("西岭墨舟_修改游戏难度_处理_基于等级", [this](步参 p) {
            if (!取模式(p.附加数据, "西岭墨舟_修改游戏难度_处理_基于等级")) return;
            排(Array{说(西岭墨舟, "好了，从今往后，怪物会随着你们的成长一起变强。"), 回菜单()});
        });

        // The teammates' food and water.
        登记("西岭墨舟_修改游戏食物饮水需求", [this](步参) {
            auto food = [this](const char* label, const char* hint, int n) {
                return 项(label, "西岭墨舟_修改游戏食物饮水需求_处理").提示(hint).附加(Dict{{"难度", n}});
            };
            排(Array{说(西岭墨舟, "你希望队友们吃多少、喝多少？", true),
                     选项条({food("食物需求:100%", "队友消耗正常分量的食物", 0), food("食物需求:75%", "队友消耗的食物降低25%", 1),
                             food("食物需求:50%", "队友消耗的食物降低50%", 2), food("食物需求:25%", "队友消耗的食物降低75%", 3),
                             food("食物需求:0%", "队友学会了光合作用，大自然真是神奇", 4), 项(算了, 菜单)})});
        });
        登记("西岭墨舟_修改游戏食物饮水需求_处理", [this](步参 p) {
            if (!有数据(p.附加数据, {"难度"}, "西岭墨舟_修改游戏食物饮水需求_处理")) return;
            const int64_t n = p.附加数据.get("难度", 0).i();
            if (n < 0 || n > 4) {
                缺少("西岭墨舟_修改游戏食物饮水需求_处理", "a food step of 0 to 4");
                return;
            }
            设开关("队友食物消耗", n);
            排(Array{说(西岭墨舟, "记下了，就这么办。"), 回菜单()});
        });

        // The leader's portrait, from the list 头像表.
        登记等待("西岭墨舟_修改主角头像", [this](步参) -> eng::Task<> {
            auto leader = 领队();
            if (!leader) co_return;
            const int64_t now = leader->数据.get("头像", 0).i();
            const auto* at = std::find(std::begin(头像表), std::end(头像表), now);
            const int64_t start = at == std::end(头像表) ? 0 : at - std::begin(头像表);
            const int64_t chosen = co_await 选数值(0, 3, start);
            leader->数据["头像"] = 头像表[chosen];
            排(Array{说(西岭墨舟, "看看，这样如何？"), 说(主角, "（[^队伍:0:名称^]打量着自己的新模样）嗯……还不赖。"), 回菜单()});
        });

        // The leader's plug-ins.
        登记("西岭墨舟_卸载身上的生化插件", [this](步参) {
            排(Array{说(西岭墨舟, "身上的插件，你打算怎么处理？", true),
                     选项条({项("清空所有插件", "西岭墨舟_卸载身上的生化插件_1"),
                             项("保留指定数量", "西岭墨舟_卸载身上的生化插件_其他"), 项("合并所有插件", "西岭墨舟_合并所有插件"),
                             项(算了, 菜单)})});
        });
        登记("西岭墨舟_卸载身上的生化插件_1", [this](步参) {
            if (auto leader = 领队()) leader->数据["生化插件"] = Array{};
            排(Array{说(西岭墨舟, "好了，身上的插件都已经卸干净了。"), 回菜单()});
        });
        登记等待("西岭墨舟_卸载身上的生化插件_其他", [this](步参) -> eng::Task<> {
            auto leader = 领队();
            if (!leader) co_return;
            const Array list = leader->数据.get("生化插件", Array{}).arr();
            const auto n = static_cast<int64_t>(list.size());
            const int64_t keep = co_await 选数值(0, n, n);
            Array kept;
            for (int64_t i = 0; i < keep && i < n; ++i) kept.push_back(list[static_cast<size_t>(i)]);
            leader->数据["生化插件"] = kept;
            排(Array{说(西岭墨舟, "好了，其余的都已经卸掉了。"), 回菜单()});
        });
        登记("西岭墨舟_合并所有插件", [this](步参) {
            if (auto leader = 领队())
                leader->数据["生化插件"] = 物品堆叠::合并同类(leader->数据.get("生化插件", Array{}).arr());
            排(Array{说(西岭墨舟, "好了，相同的插件已经合到一处了。"), 回菜单()});
        });

        登记等待("西岭墨舟_交易", [this](步参) -> eng::Task<> {
            const 交易设定 trade{.角色 = 17, .类型 = false, .据点 = "盐湖城"};
            co_await 交易(trade);
            排(Array{回菜单()});
        });
    }

private:
    // Every step comes back to the menu without advancing: the menu's own batch
    // advances through its greeting into the options.
    Var 回菜单() const { return 接续(菜单, {}, false); }

    // The mode the option hands on, written at once (before any number window).
    static bool 取模式(const Dict& 附加数据, const std::string& 步骤) {
        if (!有数据(附加数据, {"难度"}, 步骤)) return false;
        const int64_t m = 附加数据.get("难度", 0).i();
        if (m < 0 || m > 5) {
            缺少(步骤, "a mutation mode of 0 to 5");
            return false;
        }
        设开关("变异类型", m);
        return true;
    }
};
}  // namespace

std::shared_ptr<对话集> dialogue_xlmz() { return std::make_shared<西岭墨舟集>(); }
