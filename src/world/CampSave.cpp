#include "world/CampSave.h"

#include "state/Global.h"
#include "state/SaveFormat.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using namespace 存档格式;

Var 营地键读回(const Var& text) {
    if (text.is_array()) return text.size() == 2 ? text : Var(Array{});
    Array key;
    std::string digits;
    bool neg = false;
    auto flush = [&] {
        if (digits.empty()) return;
        const long long n = std::stoll(digits.substr(0, 9));
        key.push_back(static_cast<int64_t>(neg ? -n : n));
        digits.clear();
        neg = false;
    };
    for (char c : text.str()) {
        if (c >= '0' && c <= '9') digits += c;
        else {
            flush();
            neg = c == '-';
        }
    }
    flush();
    return key.size() == 2 ? Var(key) : Var(Array{});
}

namespace {
std::string 键文本(const Var& key) {
    return "[" + std::to_string(key.get(0, 0).i()) + ", " + std::to_string(key.get(1, 0).i()) + "]";
}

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
    return v;
}
}  // namespace

void 注册营地存档() {
    注册成员("营地", {[] {
                     Dict out;
                     for (const auto& [k, camp] : Global->营地) out.set(键文本(k), 存档形式(camp));
                     return 美化文本(out);
                 },
                 [](const Var& v) {
                     if (!v.is_dict()) return std::string("营地 is not a record");
                     for (const auto& [k, camp] : v.dict()) {
                         if (营地键读回(k).size() != 2) return "营地 key " + k.str() + " is not [row, column]";
                         if (!camp.is_dict()) return "营地 " + k.str() + " is not a record";
                         for (const Var& b : camp.get("建筑", Array{}).arr())
                             if (std::string e = 检查物品列表(b.get("储存", Array{})); !e.empty()) return "营地: " + e;
                         if (std::string e = 检查物品列表(camp.get("仓库", Array{})); !e.empty()) return "营地.仓库: " + e;
                     }
                     return std::string();
                 },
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
                                     for (const auto& [bk, bv] : b.dict())
                                         nb.set(bk, bk.str() == "储存" ? Var(重建物品列表(bv)) : 全整数(bv));
                                     buildings.push_back(nb);
                                 }
                                 c.set(ck, buildings);
                             } else {
                                 c.set(ck, 全整数(cv));
                             }
                         }
                         Global->营地.set(营地键读回(k), c);
                     }
                 }});
}
