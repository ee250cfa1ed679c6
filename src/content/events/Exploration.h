// The event set 探索: the scavenging runs (the places a map event offers, the run step
// that draws the rooms of a place by weight, the rooms with their follow-ups, the ends
// of a run, the developer street event) and the wilderness events met on the map or by
// a roaming unit's contact. One instance, made by 创建探索事件集 (EventSets.h) for the
// event sets' install step; a run lives only in its payload, so a suspended branch resumes on that alone.
// The codes are registered by family, each family in its own file.
#pragma once

#include <memory>

#include "content/events/EventSet.h"

class Event_Exploration : public 事件集 {
public:
    Event_Exploration();

private:
    void 登记地点();     // place intros, the run step, the ends, the street (ScavengePlaces.cpp)
    void 登记房间0();    // rooms 0 to 13 (ScavengeRooms0.cpp)
    void 登记房间14();   // rooms 14 to 27 (ScavengeRooms14.cpp)
    void 登记房间28();   // rooms 28 to 39 (ScavengeRooms28.cpp)
    void 登记房间40();   // rooms 40 to 50 (ScavengeRooms40.cpp)
    void 登记野外1();    // wilderness events 1 to 8 (Wilderness1.cpp)
    void 登记野外9();    // wilderness events 9 to 16 (Wilderness9.cpp)
    void 登记野外17();   // wilderness events 17 to 28 (Wilderness17.cpp)
    // A loot room's follow-up: its loot, awaited, then the run step.
    void 登记物资房(const std::string& 代码);
};
