/*
 * Fills and searches the action table of a stronghold page: constructors add handlers by key, and
 * 执行项目 later runs the match, looking in 行动_ before 等待_.
 */
#include "content/places/Places.h"

#include "content/places/PlaceKit.h"

void 据点页::行动(const std::string& 键, std::function<void()> 做) {
    // A repeated key is noted, yet the later handler still replaces the earlier.
    if (行动_.count(键) || 等待_.count(键)) 地点::内容错误().push_back(描述_.名称 + " answers " + 键 + " twice");
    行动_[键] = std::move(做);
}

void 据点页::等待行动(const std::string& 键, std::function<eng::Task<>()> 做) {
    if (行动_.count(键) || 等待_.count(键)) 地点::内容错误().push_back(描述_.名称 + " answers " + 键 + " twice");
    等待_[键] = std::move(做);
}

eng::Task<> 据点页::执行项目(std::string 编号, eng::Dict) {
    if (auto it = 行动_.find(编号); it != 行动_.end()) {
        it->second();
    } else if (auto w = 等待_.find(编号); w != 等待_.end()) {
        co_await w->second();
    } else {
        空项目(编号);
    }
}
