// The dialogue sets' constant tables, read once from data/tables/dialogues.json
// (reward, shop, coupon, arena, vending-machine and festival rows) and data/tables/quiz.json (the quiz merchant's
// questions), both written by tools/dialogue_tables.py; a table service of the
// install table built after the item catalogue. The reader resolves every item name
// to its catalogue code and names the file and JSON path of every fault:
// - a budget table (rewards bought with points) needs a row of cost 1, so a draw
//   always spends its budget exactly, and no cost below 1;
// - 内拉's tasks name a task of the task table, at least one accepted item and a
//   count of 1 or more, each id once;
// - 约翰逊's pitches are plain texts (no markup), at least one;
// - an arena group holds at least one opponent, a unit template of the game, at a
//   cost above 0, and the groups are numbered by their place;
// - a quiz row has a question of 6 to 34 characters, four different answers, the
//   right one's index 0 to 3 and an explanation of 22 to 89 characters, without
//   markup or pronoun tags; no question repeats; the rows come in theme blocks and
//   no theme has two blocks.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "content/dialogues/DialogueKit.h"
#include "engine/Service.h"
#include "engine/TableReader.h"
#include "engine/Var.h"

class 对话表 {
public:
    对话表() : 对话表(eng::TableSet{}) {}
    explicit 对话表(const eng::TableSet& 表格);
    static eng::Service<对话表>& 服务();
    static const 对话表& 取() { return *服务(); }
    const eng::TableErrors& 加载错误() const { return 错误_; }

    struct 问题 {
        std::string 文本;
        std::array<std::string, 4> 选项;
        int 正确答案 = 0;
        std::string 原因;
    };
    std::vector<问题> 问题组;               // in table order
    std::vector<std::string> 问题主题;       // the themes of the blocks, in order
    std::vector<对话件::预算行> 艾薇拉奖励;  // the quiz's reward, by its budget
    std::vector<对话件::预算行> 可乐商店;    // 可乐's points shop
    eng::Array 商会优惠券;                  // the chamber's coupon draw: {编号, 概率}

    // One delivery task of 内拉: its id (the flag 内拉_任务), its task code, the items
    // it accepts, how many, and the name of what it asks for.
    struct 内拉任务行 {
        int 编号 = 0;
        int 任务代码 = 0;
        std::vector<int> 物品;
        int 数量 = 0;
        std::string 名称;
    };
    std::vector<内拉任务行> 内拉任务;         // in table order: the draw's order
    std::vector<对话件::预算行> 内拉奖励;      // 内拉's reward exchange, by her points
    std::vector<std::string> 约翰逊推销;       // 约翰逊's pitches
    // The blood arena's opponent groups, by their number.
    struct 对手 {
        int 模板 = 0;   // unit template
        int 概率 = 0;
        double 花费 = 0;  // strength points
    };
    struct 对手组 {
        int 编号 = 0;
        int 概率 = 0;
        std::vector<对手> 内容;
    };
    std::vector<对手组> 凯文对手;
    std::vector<对话件::预算行> 凯文打赏;  // the audience's tips, by the tip budget
    // Loot rows of the loot roller ({内容: item code, 概率, 质量, 附加内容?}): the
    // vending machine's food and drinks (quality 60 to 99; a drink container comes
    // with two portions at 80) and the festival's gifts (quality 0 to 74).
    eng::Array 售货机食物, 售货机饮料, 先锋节礼物;

private:
    eng::TableErrors 错误_;
};
