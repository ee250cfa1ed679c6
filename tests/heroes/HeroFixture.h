// The hero tests' world: the game's own services and tables, started the way the
// game starts (测试::开始游戏世界), with a recorder in place of the main screen and
// the items a test defines added to the catalogue as fixture rows (codes from
// 100000 up, no type, so quality scales nothing). Attribute, word, ability and
// status ids are the generated constants; the few aliases below keep the tests short.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/TableSet.h"
#include "engine/Var.h"
#include "heroes/Hero.h"
#include "items/AttributeCodes.h"
#include "items/ItemCodes.h"
#include "items/ItemObject.h"
#include "state/HubInterface.h"
#include "state/Statuses.h"

namespace fx {

inline constexpr int 累赘度 = 属性代码::累赘度, 力量 = 属性代码::力量, 智慧 = 属性代码::智慧, 敏捷 = 属性代码::敏捷,
                     暴击率 = 属性代码::暴击率, 头部全属性抗性 = 属性代码::头部全属性抗性, 饱腹 = 属性代码::饱腹,
                     饮水 = 属性代码::饮水, 营养 = 属性代码::营养, 健康 = 属性代码::健康, 心情 = 属性代码::心情;
inline constexpr int 破甲 = 状态编号::破甲, 枪阵 = 状态编号::枪阵;
// The resistance code of a body part and a damage kind (抗性码("躯干", "钝击")).
int 抗性码(const char* part, const char* kind);

// What the hero rules tell the main screen.
struct 记录中枢 : 中枢接口 {
    std::vector<std::string> 提示;
    std::vector<std::pair<std::string, std::string>> 英雄提示;  // text, name
    void 新增提示(const std::string& t, double) override { 提示.push_back(t); }
    void 新增英雄提示(const std::string& t, const eng::Var&, const eng::Var& h) override {
        英雄提示.emplace_back(t, h.get("名称", "").s());
    }
};

struct World {
    记录中枢 hub;
    std::vector<std::string>& 提示 = hub.提示;
    std::vector<std::pair<std::string, std::string>>& 英雄提示 = hub.英雄提示;

    // Adds an item definition to the catalogue and returns its code: 属性 by attribute
    // code, words by word code, 更多 any other keys of an items.json row.
    int 定义(const std::string& name, eng::Dict 属性, std::vector<int> 词条 = {}, eng::Dict 更多 = {});
    // An item of that code (quality 50) with these keys of its saved record.
    物品指针 造(int code, eng::Dict saved = {});

private:
    int next_ = 100000;
};

// A fresh world for one test (the game generator seeded); 表格: fixture tables the
// start-up builds into the services in place of the packaged ones.
World& Bind(const eng::TableSet& 表格 = {});

// A hero with a plain record: 编号 of no template, every value zero but what the test sets.
英雄指针 空英雄();

// Gives a skill an own level.
void 学(英雄指针 h, int skill, int level);

}  // namespace fx
