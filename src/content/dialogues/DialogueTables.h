// The dialogue sets' constant tables, read once from data/tables/dialogues.json
// (reward, shop and coupon rows) and data/tables/quiz.json (the quiz merchant's
// questions), both written by tools/dialogue_tables.py; a table service of the
// install table built after the item catalogue. The reader resolves every item name
// to its catalogue code and names the file and JSON path of every fault:
// - a budget table (rewards bought with points) needs a row of cost 1, so a draw
//   always spends its budget exactly, and no cost below 1;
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

private:
    eng::TableErrors 错误_;
};
