// Pieces of the derived-record computation shared between its source files.
// Not for use outside src/heroes.
#pragma once

#include <vector>

#include "engine/Var.h"
#include "heroes/Hero.h"
#include "items/ItemObject.h"

namespace 英雄内部 {

// The view 取属性(内容) of the item a slot holds; null for an empty slot.
inline eng::Var 取属性(const eng::Var& 物品, const eng::Dict& 内容 = {}) {
    auto it = 物品对象(物品);
    return it ? it->取属性(eng::Var(内容)) : eng::Var();
}

// The item views of one derived-record computation, each asked once.
struct 视图集 {
    eng::Array 装备;                   // the 12 saved slots
    eng::Array 插件;                   // the plug-in list
    std::vector<eng::Var> 装备视图;    // {装备位: slot}, null for empty slots
    std::vector<eng::Var> 插件视图;    // shared per item code, null for empty entries
};

// Fills the slot views and plug-in views (one view per plug-in code).
视图集 取视图集(英雄_数据基类& hero);

// Effective skill levels from prepared views; `levels` (when given) receives
// the same levels by id for the hot paths that read many of them.
eng::Dict 计算技能等级(const eng::Var& 数据, const 视图集& views, std::vector<int>* levels = nullptr);

// The battle deck `卡牌` of a finished derived record; 逃跑位置 (when given) receives
// the place of the flee card, whose weight reads the life, or -1 when it has none.
eng::Array 构建卡牌(英雄_数据基类& hero, const eng::Var& rec, const eng::Dict& 参数, const 视图集& views,
                    int* 逃跑位置 = nullptr);
// The flee card's weight for a record's 生命上限 and 生命.
int64_t 逃跑权重(const eng::Var& 生命上限, const eng::Var& 生命);

// The level of a skill in a record's effective map.
inline int 级(const eng::Var& skills, int id) { return skills.get(id, 0).ii(); }

// A view attribute as one number: ranges [low, high] count their low end.
double 属性数值(const eng::Var& v);

// The item's range attribute `范围` of a view, 0 when absent.
double 范围(const eng::Var& view);

// Whether a view's word list holds a word code.
bool 视图有词条(const eng::Var& view, int code);

// The experience curves: Lord's, filled when the main screen starts, else built here.
const eng::Dict& 经验要求();

}  // namespace 英雄内部
