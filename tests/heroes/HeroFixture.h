// A small stand-in world for the hero tests: a fixture catalogue of items with
// attribute, word and ability codes, a few status rows, a skill table of level
// counts, the game-state values the hero rules read, and recorded notices.
// Bind() installs it into the hero links; every test starts from a fresh one.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Var.h"
#include "heroes/Hero.h"

namespace fx {

// The fixture's item object: a saved record and its catalogue code.
class 测试物品 : public eng::Object {
public:
    eng::Var 数据 = eng::Dict{};
    std::vector<eng::Dict> 视图请求;  // the options of every 取属性
    double 耐久变化 = 0;
};

// Attribute codes of the fixture catalogue.
inline constexpr int
    累赘度 = 0, 力量 = 1, 智慧 = 2, 敏捷 = 3, 体质 = 4, 幸运 = 5, 生命上限 = 6, 体力上限 = 7, 生命恢复 = 8,
    暴击率 = 10, 经验值获取 = 12, 物品携带量 = 13, 范围 = 14,
    // 15..30: part × kind in the order 头部 躯干 手臂 腿脚 × 钝击 锋锐 温度 毒素
    头部钝击抗性 = 15,
    头部全属性抗性 = 31, 躯干全属性抗性 = 32, 手臂全属性抗性 = 33, 腿脚全属性抗性 = 34,
    饱腹 = 40, 饮水 = 41, 营养 = 42, 健康 = 43, 心情 = 44;
int 抗性码(const char* part, const char* kind);

// Status ids of the fixture rows beyond the named ones.
inline constexpr int 破甲 = 8;
inline constexpr int 枪阵 = 30;

struct World {
    eng::Dict 物品;        // code -> definition {名称, 属性, 词条 (names), 能力, 技能, 价值, ...}
    eng::Dict 状态;        // id -> buff row
    std::map<std::string, int> 词条;
    std::map<std::string, int> 能力;
    std::map<std::string, int> 物品名;
    eng::Dict 主数据;
    eng::Dict 全局开关;
    eng::Array 背包;
    int 英雄数量 = 1;
    std::vector<std::string> 提示;
    std::vector<std::pair<std::string, std::string>> 英雄提示;  // text, name

    // Adds an item definition and returns its code. 属性 by code, words by name.
    int 定义(const std::string& name, eng::Dict attrs, std::vector<std::string> words = {}, eng::Dict more = {});
    std::shared_ptr<测试物品> 造(int code, eng::Dict saved = {});
};

// Binds a fresh world into the hero links and resets the services.
World& Bind();

// A hero with a plain record: 编号 of an empty test template, every value zero
// but what the test sets.
英雄指针 空英雄();

// Gives a skill an own level.
void 学(英雄指针 h, int skill, int level);

}  // namespace fx
