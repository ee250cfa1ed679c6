/*
 * Registers how the camp table is written to a save and read back. Saving turns each cell key into
 * text and each camp into its save form. Loading walks the parsed record camp by camp: item lists
 * are rebuilt as items, numbers elsewhere are made whole, and the camp is put back into the global
 * table under its array key.
 */
#include "world/CampSave.h"

#include "state/Global.h"
#include "state/SaveFormat.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using namespace 存档格式;

Var 营地键读回(const Var& text) {
    // An array key passes only with exactly two elements: [25, 26] comes back as it is, [25] as
    // the empty array.
    if (text.is_array()) return text.size() == 2 ? text : Var(Array{});
    auto key = 营地键(text);
    return key ? Var(*key) : Var(Array{});
}

namespace {
// Numbers inside the older record's parts (job workers, stationed heroes) made whole.
Var 全整数(const Var& v) {
    if (v.is_number()) return 整数(v);
    if (v.is_array()) {
        Array out;
        for (const Var& e : v.arr()) out.push_back(全整数(e));
        return out;
    }
    if (v.is_dict()) {
        Dict out;
        for (const auto& [k, e] : v.dict()) out.set(k, 全整数(e));
        return out;
    }
    // Text and null come through unchanged.
    return v;
}
}  // namespace

void 注册营地存档() {
    注册成员("营地", {[] {
                     Dict out;
                     for (const auto& [k, camp] : Global->营地) out.set(营地键文本(k), 存档形式(camp));
                     return 美化文本(out);
                 },
                 nullptr,  // the form the game state gave the member stays
                 [](const Var& v) {
                     for (const auto& [k, camp] : v.dict()) {
                         Dict c;
                         for (const auto& [ck, cv] : camp.dict()) {
                             const std::string key = ck.str();
                             if (key == "仓库") {
                                 c.set(ck, 重建物品列表(cv));
                             } else if (key == "建筑") {
                                 Array buildings;
                                 for (const Var& b : cv.arr()) {
                                     Dict nb;
                                     // The box 储存 holds items, which must be rebuilt; 全整数 would
                                     // leave them plain records.
                                     for (const auto& [bk, bv] : b.dict())
                                         nb.set(bk, bk.str() == "储存" ? Var(重建物品列表(bv)) : 全整数(bv));
                                     buildings.push_back(nb);
                                 }
                                 c.set(ck, buildings);
                             } else {
                                 c.set(ck, 全整数(cv));
                             }
                         }
                         // Map lookups use the [row, column] array, so the text key must be turned
                         // back first.
                         Global->营地.set(营地键读回(k), c);
                     }
                 }});
}
