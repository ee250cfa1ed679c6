// The Red Spider tavern's game of twenty-one against a patron who keeps the bank:
// the rules on their own (the deck, a draw, a hand's total, the patron's choice, the
// stake's bounds) and the game's steps, which the tavern's set registers
// (dialogue_red_spider_tavern.cpp). Every card counts its face value, 1 to 13; each
// side starts with one card; the two sides draw in turn until both stand in one turn
// or one goes over 21. The table's state lives in the window's conversation record:
// 资金 (the patron's bankroll), 赌注, 牌组, 庄家牌, 闲家牌 and 本轮闲家拿牌.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "content/dialogues/DialogueSet.h"
#include "engine/Var.h"

namespace 二十一点 {

// A new deck: suits 0 to 3, values 1 to 13 each, shuffled; every card face down.
eng::Array 新牌组();
// Takes the card at int(r), r uniform in [0, n − 0.01), out of the deck and turns it
// face up or keeps it down. Null when the deck is empty.
eng::Var 抽牌(eng::Array& 牌组, bool 显示);
// A hand's total: the sum of its cards' values.
int 点数(const eng::Array& 手牌);
// The patron takes another card when 21 − his total is above r, r uniform in [0.1, 13).
bool 庄家拿牌(int 庄家点数, double r);
// The highest stake: the patron's bankroll, 500 and the party's funds, the least of them.
int64_t 赌注上限(int64_t 庄家资金, int64_t 资金);

// The game's steps by id, all beginning with 旧金山_红蜘蛛酒馆_玩21点.
std::vector<std::pair<std::string, 对话集::等待步>> 步骤();

}  // namespace 二十一点
