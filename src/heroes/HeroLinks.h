// HeroLinks: everything the hero object needs from its neighbours — the item
// object and its catalogue, the status and skill tables, the game state and the
// hub's notices — gathered as replaceable hooks, so the hero rules compile and
// run without knowing how those services are built. The start-up binds them to
// the real services; tests bind a small fixture catalogue. An unbound hook
// answers with the empty default (no items, no rows, no notice).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Var.h"

struct HeroLinks {
    // --- the item object (`背包_道具基类`)
    // The computed view `取属性`(内容) of an item.
    std::function<eng::Var(const eng::ObjPtr&, const eng::Dict&)> 取属性;
    // The item's own saved record `数据` (shared, so writes reach the item).
    std::function<eng::Var(const eng::ObjPtr&)> 物品数据;
    // `取词条`: whether the item's view bears a word; unbound: read from 取属性.
    std::function<bool(const eng::ObjPtr&, int)> 取词条;
    // `取物品能力级别`; unbound: read from the view's `能力` list.
    std::function<int(const eng::ObjPtr&, int)> 取物品能力级别;
    // `置物品耐久度`(数值, 百分比, 赋值).
    std::function<void(const eng::ObjPtr&, double, bool, bool)> 置物品耐久度;
    // `数据化转写`: the save form. Unbound: a deep copy of 物品数据.
    std::function<eng::Var(const eng::ObjPtr&)> 数据化转写;
    // `物品重塑` then wrapped into an item object: a saved record back to an item.
    std::function<eng::ObjPtr(const eng::Var&)> 物品重塑;
    // `创建物品`(编号, 质量, 附加数据) of the catalogue.
    std::function<eng::ObjPtr(int, double, const eng::Dict&)> 创建物品;
    // The catalogue definition of an item code (`物品`[code]); null when none.
    std::function<eng::Var(int)> 物品定义;

    // --- catalogue codes
    std::function<std::string(int)> 属性名称;         // attribute code -> record key, "" when none
    std::function<int(const std::string&)> 属性代码;  // the reverse, -1 when none
    std::function<int(const std::string&)> 词条代码;  // word code by name, -1 when none
    std::function<int(const std::string&)> 能力代码;  // ability code by name, -1 when none
    std::function<int(const std::string&)> 物品代码;  // item code by name, -1 when none

    // --- tables of the other services
    std::function<eng::Var(int)> 状态行;   // `buff数据` row of a status id, null when none
    std::function<int()> 技能数量;          // skill ids run 0 .. 技能数量 − 1
    std::function<int(int)> 技能等级数;      // a skill's level count (length of its `内容`)
    std::function<int(const std::string&)> 技能代码;  // skill id by name, -1 when none

    // --- game state
    std::function<eng::Var(const std::string&)> 主数据值;    // a key of `主数据`
    std::function<eng::Var(const std::string&)> 全局开关值;  // a key of `全局开关`
    std::function<int()> 英雄数量;                            // size of `英雄数组`
    std::function<eng::Array()> 背包;                         // `背包` of `Lord`
    std::function<eng::Dict()> 经验要求;                      // `英雄_经验要求`; unbound: built here

    // --- the hub
    std::function<void(const std::string&)> 新增提示;
    std::function<void(const std::string&, const eng::Dict&)> 新增英雄提示;  // text, {名称, 头像}
    // `权重随机` of `Lord`; unbound: the same rule on the game generator.
    std::function<eng::Var(eng::Array&)> 权重随机;
};

// The one set of links the hero code reads, bound to the game's services on
// first use. Not a Service: resetting the game services must not unbind the seams.
HeroLinks& 英雄连接();
// Fills every hook with the game's own services (HeroBindings.cpp).
void 绑定英雄连接(HeroLinks& links);

// Readers that apply the unbound defaults.
namespace 连接 {
eng::Var 视图(const eng::ObjPtr& item, const eng::Dict& opts);
eng::Var 物品数据(const eng::ObjPtr& item);
bool 有词条(const eng::ObjPtr& item, int code);
int 能力级别(const eng::ObjPtr& item, int code);
void 置耐久度(const eng::ObjPtr& item, double v, bool pct, bool assign);
eng::Var 存档形式(const eng::ObjPtr& item);
eng::ObjPtr 重塑(const eng::Var& record);
eng::ObjPtr 创建物品(int code, double quality, const eng::Dict& extra = {});
eng::Var 物品定义(int code);
const std::string& 属性名称(int code);
int 属性代码(const std::string& name);
int 词条代码(const std::string& name);
int 能力代码(const std::string& name);
int 物品代码(const std::string& name);
eng::Var 状态行(int id);
int 技能数量();
int 技能等级数(int id);
int 技能代码(const std::string& name);
eng::Var 主数据值(const std::string& key, const eng::Var& def);
eng::Var 全局开关值(const std::string& key, const eng::Var& def);
int 英雄数量();
eng::Array 背包();
eng::Dict 经验要求();
void 提示(const std::string& text);
void 英雄提示(const std::string& text, const std::string& name, int portrait);
eng::Var 权重随机(eng::Array& rows);
// Drops the cached code lookups; call after rebinding a catalogue hook.
void 清除缓存();
}  // namespace 连接
