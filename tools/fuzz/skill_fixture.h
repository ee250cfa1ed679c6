// Four small skill-table files that load clean (one skill tree, a card, a grid
// action): the loader's fuzz target swaps one of them for the fuzzer's bytes, so
// each run costs little and still reaches the resolve and check steps.
#pragma once

#include "skills/BattleSkillTables.h"

namespace fuzz {

inline skills::表文件组 small_skill_tables() {
    return {{"skills.json", R"({"技能": [
  {"编号": 0, "键": "甲", "类型": 3, "图标": 5, "前置技能": {"1": 1},
   "内容": [{"名称": "甲", "介绍": "一级。"}, {"名称": "甲", "介绍": "二级。", "强化": true}]},
  {"编号": 1, "键": "乙", "类型": 0, "图标": 6, "内容": [{"名称": "乙", "介绍": "一级。", "修正": {}}]}]})"},
            {"skill_tree.json", R"({"技能父种类": [{"编号": 0, "名称": "近战", "子类": [0]}],
  "技能种类": [{"编号": 0, "名称": "匕首", "介绍": "短刃。", "技能树": [[0]]}], "空闲技能": [1]})"},
            {"cards.json", R"({"技能目标_文本": [
  {"编号": 0, "文本": "敌方英雄"}, {"编号": 1, "文本": "我方英雄"}, {"编号": 2, "文本": "我方地块"},
  {"编号": 3, "文本": "敌方地块"}, {"编号": 4, "文本": "直接使用"}, {"编号": 5, "文本": "自身"},
  {"编号": 6, "文本": "自身之外的我方英雄"}],
  "新战斗技能": [{"编号": 10000, "键": "逃跑", "名称": "逃跑", "介绍": "离开战斗。", "主类型": 1, "子类型": [],
                  "技能目标": [4], "图标": 956, "费用": 2, "距离": 0}]})"},
            {"grid_actions.json", R"({"战斗技能": [{"编号": 3001, "名称": "正拳", "介绍": "", "类型": 1, "行动力消耗": 3,
  "距离": [[1, 0], [1, 1]], "使用范围": {"敌方": true}, "子类型": {"直接伤害": true}, "图标": 262}]})"}};
}

}  // namespace fuzz
