/*
 * Builds the exploration set by running each family's registration once in the constructor; loot
 * rooms share one handler that starts 物资后推进.
 */
#include "content/events/Exploration.h"

#include "content/events/ExplorationKit.h"
#include "content/events/EventSets.h"

Event_Exploration::Event_Exploration() : 事件集("探索", "错误事件_探索:") {
    登记地点();
    登记房间0();
    登记房间14();
    登记房间28();
    登记房间40();
    登记野外1();
    登记野外9();
    登记野外17();
}

void Event_Exploration::登记物资房(const std::string& 代码) {
    // The code is captured by value because the handler runs after this call has returned.
    登记(代码, [代码](场景& s) { 运行(探索::物资后推进(代码, s.附加数据)); });
}

std::shared_ptr<事件集> 创建探索事件集() { return std::make_shared<Event_Exploration>(); }
