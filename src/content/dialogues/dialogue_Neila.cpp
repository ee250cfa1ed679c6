// 内拉, the alien in a spacesuit at the Sweet Cherry hospital: one delivery task at
// a time (a few pieces of one kind of produce, by the table 内拉任务), 5 reward
// points for each one done, and the points spent on a bundle of snacks and cakes,
// sometimes with one of her own two things.
#include <algorithm>

#include <spdlog/spdlog.h>

#include "content/dialogues/DialogueSet.h"
#include "content/dialogues/DialogueSets.h"
#include "content/dialogues/DialogueTables.h"

using eng::Array;
using eng::Dict;
using namespace 对话件;

namespace {
const 角色 内拉{"内拉", 24};
const char* const 菜单 = "内拉_对话";

const 对话表::内拉任务行* 任务行(int64_t 编号) {
    for (const auto& row : 对话表::取().内拉任务)
        if (row.编号 == 编号) return &row;
    return nullptr;
}

// The task in hand: a saved id that names no row reads as none, logged.
const 对话表::内拉任务行* 当前任务() {
    const auto id = 任务号("内拉_任务", 12, 17);
    return id ? 任务行(*id) : nullptr;
}

// The task the draw handed on (附加数据.编号); none, logged, for a console start
// without it or with an id of no task.
const 对话表::内拉任务行* 递来的任务(const Dict& 附加数据, const std::string& 步骤) {
    if (!有数据(附加数据, {"编号"}, 步骤)) return nullptr;
    const auto* row = 任务行(附加数据.get("编号", 0).i());
    if (!row) 缺少(步骤, "a task of hers");
    return row;
}

class 内拉集 : public 对话集 {
public:
    内拉集() : 对话集("内拉") {
        登记(菜单, [this](步参) { 选项菜单(); });
        登记("内拉_接取任务", [this](步参) {
            std::vector<std::pair<int, int>> rows;
            for (const auto& row : 对话表::取().内拉任务) rows.emplace_back(row.编号, 15);
            const int id = 抽任务号(rows);
            排(Array{接续("内拉_接取任务_后续", Dict{{"编号", id}})});
        });
        登记("内拉_接取任务_后续", [this](步参 p) {
            const auto* row = 递来的任务(p.附加数据, "内拉_接取任务_后续");
            if (!row) return;
            排(Array{说(内拉, "我的研究还需要更多的地球果实。人类，你能帮我找来吗？"), 任务卡(row->任务代码),
                     选项条({项("接受", "内拉_接取任务_同意").附加(p.附加数据), 项("拒绝", "内拉_接取任务_拒绝")})},
               false);
        });
        登记("内拉_接取任务_同意", [this](步参 p) {
            const auto* row = 递来的任务(p.附加数据, "内拉_接取任务_同意");
            if (!row) return;
            接取任务("内拉_任务", row->编号, row->任务代码);
            设开关("内拉任务_数量", row->数量);
            排(Array{说(内拉, "谢谢你，1503号人类。我会记住你的。"), 回菜单()});
        });
        登记("内拉_接取任务_拒绝", [this](步参) { 排(Array{说(内拉, "好吧，那就这样吧。"), 回菜单()}); });
        登记等待("内拉_递交任务物品", [this](步参) { return 递交(); });
        登记("内拉_兑换奖励", [this](步参) {
            排(Array{说(内拉, "你已经帮我跑了这么多趟了……让我看看，我这里还剩下些什么。"), 接续("内拉_兑换奖励_后续", {}, false)});
        });
        登记等待("内拉_兑换奖励_后续", [this](步参) -> eng::Task<> {
            const int64_t points = 开关数("内拉_点数");
            const int64_t budget = std::min<int64_t>(60, points);
            if (budget <= 0) {
                缺少("内拉_兑换奖励_后续", "reward points");
                co_return;
            }
            设开关("内拉_点数", points - budget);
            Array bundle = 预算抽取(对话表::取().内拉奖励, budget);
            co_await 交付物品(bundle);
            排(Array{回菜单()});
        });
        登记("内拉_询问服装", [this](步参) {
            排(Array{说(内拉, "这个？这是宇航服呀。以人类的科技水平，应该也见过类似的东西吧？"), 回菜单()});
        });
        登记("内拉_询问居住原因", [this](步参) {
            排(Array{说(内拉, "我的飞船在降落时出了故障，醒过来的时候，我已经躺在这里的病床上了。"),
                     说(内拉, "这里的人都说我疯了，不过他们对我很好，还给了我一个房间。研究地球生物，这里再合适不过。"),
                     回菜单()});
        });
    }

private:
    // The menu advances through its greeting into the options by itself, so the way
    // back does not advance again (an empty queue would close the window).
    eng::Var 回菜单() const { return 接续(菜单, {}, false); }

    void 选项菜单() {
        static const std::vector<std::string> 问候 = {
            "你……好。今天的天气……很适合……进行光合作用？",
            "你好，1503号人类。",
            "地球的空气里全是氮气的味道。我忘记带空气清新剂了。",
            "如果你看到我身上的按钮，请千万不要按下去。",
        };
        const bool held = 当前任务() != nullptr;
        const int64_t points = 开关数("内拉_点数");
        排(Array{说(内拉, 随机句(问候), true),
                 选项条({项("你穿的是什么衣服？", "内拉_询问服装"), 项("你为什么住在这里？", "内拉_询问居住原因"),
                         项("接取任务", "内拉_接取任务").隐藏(held).冷却("内拉_接取任务", 0),
                         项("递交任务物品", "内拉_递交任务物品").隐藏(!held),
                         项("兑换奖励", "内拉_兑换奖励")
                             .提示("奖励点数:" + std::to_string(points) + " 需要至少5点来兑换")
                             .禁用(points < 5),
                         项("离开", "离开")})});
    }

    eng::Task<> 递交() {
        const auto* row = 当前任务();
        if (!row) {
            缺少("内拉_递交任务物品", "a task in hand");
            co_return;
        }
        // What is still owed; a saved count outside 1..the task's count reads as the whole count.
        int64_t owed = 开关数("内拉任务_数量");
        if (owed < 1 || owed > row->数量) {
            spdlog::warn("dialogues: flag 内拉任务_数量 holds {}, outside 1..{}; read as {}", owed, row->数量, row->数量);
            owed = row->数量;
        }
        Array ids;
        for (int code : row->物品) ids.push_back(code);
        const Dict req{{"要求_编号_真", ids}};
        const int room = static_cast<int>(owed);
        const Array given = co_await 递交物品(req, room);
        owed -= static_cast<int64_t>(given.size());
        设开关("内拉任务_数量", owed);
        if (owed > 0) {
            排(Array{回菜单()});
            co_return;
        }
        完成任务(row->任务代码);
        设开关("内拉_点数", 开关数("内拉_点数") + 5);
        设开关("内拉_任务", eng::Var());
        设开关("内拉任务_数量", 0);
        排(Array{说(内拉, "太好了，这下我终于可以继续我的实验了！"), 回菜单()});
    }
};
}  // namespace

std::shared_ptr<对话集> dialogue_Neila() { return std::make_shared<内拉集>(); }
