/*
 * Resets the state for a new game and gives the party record its defaults and its save entry. 新局准备
 * must recreate Lord and Global before anything else, since settings and difficulty are then
 * written into the new objects.
 */
#include "state/NewGame.h"

#include "state/CampData.h"
#include "state/Global.h"
#include "state/Lord.h"
#include "state/SaveFormat.h"
#include "state/TaskClass.h"

UnitService::UnitService()
    : 队伍{{"载具", nullptr}, {"位置", eng::Array{nullptr}}, {"物品", eng::Array()}} {}

eng::Dict UnitService::存档数据() const {
    return eng::Dict{{"载具", 队伍.get("载具", eng::Var())}, {"位置", 队伍.get("位置", eng::Array{nullptr})}};
}

void 新局准备() {
    Lord.reset();
    Global.reset();
    TaskClass->清空任务();
    CampData->重建阵营关系();
    设置规则::读取设置(Lord->设置数据);
    // With no difficulty chosen, the value Global starts with stays.
    if (Achieve->难度设定.has("难度")) Global->主数据["难度"] = Achieve->难度设定.get("难度", 0);
}

void UnitService::注册存档成员() {
    using eng::Var;
    using namespace 存档格式;
    // Written, never read back: only its kind is checked.
    存档格式::注册成员("队伍", {[] { return 紧凑文本(Unit->存档数据(), false); }, nullptr, [](const Var&) {}, 形::记录({})},
                     {1, true, std::nullopt});
}
