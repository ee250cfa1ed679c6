// 艾薇拉, the ghostly quiz host met on the road: five questions of 问题组, each with
// four answers and a six-second bar. A right answer scores up to 5 (more the quicker),
// a wrong one costs one of two lives (the second ends the quiz without reward), a
// timeout costs nothing but uses the question up. The reward is bought with a
// budget that grows with the score and the lives left. Every line she speaks opens
// the ghost effect and never closes it, so the whole line wavers.
//
// One quiz record, made by the acceptance and handed on by reference through every
// answer, the timed bar and every chained entry: 剩余问题, 问题次数, 已提问问题,
// 剩余生命, 得分, 当前问题, and 倒计时 written by the option view.
#include "content/dialogues/DialogueSet.h"
#include "content/dialogues/DialogueSets.h"
#include "content/dialogues/DialogueTables.h"
#include "engine/Random.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using namespace 对话件;

namespace {
const 角色 艾薇拉{"艾薇拉", 46};
const char* const 鬼 = "[ghost]";

Var 她说(const std::string& 内容, bool 前进 = false) { return 说(艾薇拉, 鬼 + 内容, 前进); }

class 艾薇拉集 : public 对话集 {
public:
    艾薇拉集() : 对话集("艾薇拉") {
        登记("艾薇拉_交谈", [this](步参) {
            Dict quiz{{"剩余问题", 5}, {"问题次数", 0}, {"已提问问题", Array{}}, {"剩余生命", 2}, {"得分", 0}};
            排(Array{旁白("一阵浓雾毫无征兆地涌了过来。雾中走出一个脸色苍白的女孩，四周的空气骤然变冷。"),
                     她说("被选中的人啊……你准备好回答我的问题了吗？", true),
                     选项条({项("我准备好了。", "艾薇拉_提问").附加(quiz), 项("你是谁？你想要什么？", "艾薇拉_询问"),
                             项("无视她", "艾薇拉_离开")})});
        });
        登记("艾薇拉_询问", [this](步参) { 排(Array{她说("证明你配得上那份奖赏，仅此而已。"), 接续("艾薇拉_交谈")}); });
        登记("艾薇拉_离开", [](步参) {
            排(Array{前进(旁白("[^队伍:0:名称^]摇了摇头。女孩一言不发，慢慢退回了阴影之中。"), false)});
        });
        登记("艾薇拉_提问", [this](步参 p) { 提问(p.附加数据); });
        登记("艾薇拉_答题_正确", [this](步参 p) { 答对(p.附加数据); });
        登记("艾薇拉_答题_错误", [this](步参 p) { 答错(p.附加数据); });
        登记("艾薇拉_答题_时间结束", [this](步参 p) {
            if (!有数据(p.附加数据, {"剩余问题"}, "艾薇拉_答题_时间结束")) return;
            排(Array{她说("时间可不会等任何人。"), 接续("艾薇拉_提问", p.附加数据)});
        });
        登记("艾薇拉_失败", [](步参) {
            排(Array{她说("你还需要更多的磨炼……我们会再见面的。"), 旁白("女孩向后退了一步，身影渐渐消散在阴影里。")}, false);
        });
        // Waits until the window has handled its chained entry (the engine resumes it
        // at the end of its own batch); nothing follows in this step.
        登记等待("艾薇拉_奖励", [this](步参 p) -> eng::Task<> {
            if (!有数据(p.附加数据, {"得分", "剩余生命"}, "艾薇拉_奖励")) co_return;
            Array line{她说("你证明了自己。这些，是你应得的。"), 接续("艾薇拉_奖励计算", p.附加数据, false)};
            co_await 排并等(line, false);
        });
        登记等待("艾薇拉_奖励计算", [](步参 p) { return 奖励(p.附加数据); });
    }

private:
    void 提问(Dict quiz) {
        if (!有数据(quiz, {"剩余问题", "问题次数", "已提问问题", "剩余生命", "得分"}, "艾薇拉_提问")) return;
        const auto& rows = 对话表::取().问题组;
        if (quiz.get("剩余问题", 0).i() <= 0 || rows.empty()) {
            排(Array{接续("艾薇拉_奖励", quiz, false)});
            return;
        }
        quiz["剩余问题"] = quiz.get("剩余问题", 0).i() - 1;
        const int64_t ordinal = quiz.get("问题次数", 0).i() + 1;
        quiz["问题次数"] = ordinal;
        Array asked = quiz.get("已提问问题", Array{}).arr();
        if (asked.size() >= rows.size()) asked.clear();  // a table smaller than a quiz starts over
        int64_t at = 0;
        do {
            at = eng::Random::game().range(0, static_cast<int64_t>(rows.size()) - 1);
        } while (asked.has(Var(at)));
        asked.push_back(at);
        quiz["已提问问题"] = asked;
        quiz["当前问题"] = at;
        const 对话表::问题& row = rows[static_cast<size_t>(at)];
        std::vector<选项> answers;
        for (int i = 0; i < 4; ++i)
            answers.push_back(项(row.选项[static_cast<size_t>(i)], i == row.正确答案 ? "艾薇拉_答题_正确" : "艾薇拉_答题_错误").附加(quiz));
        排(Array{她说("第" + std::to_string(ordinal) + "个问题:" + row.文本),
                 限时选项条(answers, 6, Dict{{"对话集", 名称()}, {"编号", "艾薇拉_答题_时间结束"}}, quiz)});
    }

    static const 对话表::问题* 当前(const Dict& quiz) {
        const auto& rows = 对话表::取().问题组;
        const int64_t at = quiz.get("当前问题", -1).i(-1);
        return at >= 0 && static_cast<size_t>(at) < rows.size() ? &rows[static_cast<size_t>(at)] : nullptr;
    }

    void 答对(Dict quiz) {
        const 对话表::问题* row = 当前(quiz);
        if (!row) {
            缺少("艾薇拉_答题_正确", "a quiz record with its question");
            return;
        }
        static const std::vector<std::string> 肯定 = {"正确。", "不错，答对了。", "很好，就是这样。"};
        const double elapsed = quiz.get("倒计时", 0).f();
        quiz["得分"] = quiz.get("得分", 0).i() + static_cast<int64_t>(5 * (1 - elapsed));
        排(Array{她说(随机句(肯定) + "\n" + row->原因), 接续("艾薇拉_提问", quiz)});
    }

    void 答错(Dict quiz) {
        const 对话表::问题* row = 当前(quiz);
        if (!row) {
            缺少("艾薇拉_答题_错误", "a quiz record with its question");
            return;
        }
        const int64_t lives = quiz.get("剩余生命", 0).i() - 1;
        quiz["剩余生命"] = lives;
        const std::string& right = row->选项[static_cast<size_t>(row->正确答案)];
        排(Array{她说("真遗憾，你答错了。\n正确答案是：" + right + "。\n" + row->原因),
                 接续(lives <= 0 ? "艾薇拉_失败" : "艾薇拉_提问", quiz)});
    }

    static eng::Task<> 奖励(Dict quiz) {
        if (!有数据(quiz, {"得分", "剩余生命"}, "艾薇拉_奖励计算")) co_return;
        const double score = quiz.get("得分", 0).f();
        const double lives = quiz.get("剩余生命", 0).f();
        const auto budget = static_cast<int64_t>((3 + score) * (1 + lives * 0.5));
        co_await 交付物品(预算抽取(对话表::取().艾薇拉奖励, budget));
        排(Array{旁白("女孩轻轻点了点头，转身走进浓雾，再也看不见了。")}, false);
    }
};
}  // namespace

std::shared_ptr<对话集> dialogue_Elvira() { return std::make_shared<艾薇拉集>(); }
