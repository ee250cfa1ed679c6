#include "items/ItemStacks.h"

#include <cmath>
#include <unordered_map>

#include "items/ItemObject.h"

namespace 物品堆叠 {

int64_t 数量(const eng::Var& 物品) {
    auto it = 物品对象(物品);
    if (!it) return 0;
    const double n = it->数据.get("堆叠数量", 1).f(1);
    return std::isfinite(n) && n >= 1 ? static_cast<int64_t>(n) : 1;
}

int64_t 总数(const eng::Array& 列表) {
    int64_t n = 0;
    for (const eng::Var& v : 列表) n += 数量(v);
    return n;
}

eng::Array 合并同类(const eng::Array& 列表) {
    eng::Array out;
    std::unordered_map<int, 物品指针> first;  // item code -> the entry that keeps it
    for (const eng::Var& v : 列表) {
        auto it = 物品对象(v);
        if (!it) continue;
        auto [at, fresh] = first.emplace(it->编号(), it);
        if (fresh) {
            out.push_back(v);
            continue;
        }
        if (at->second == it) continue;  // the same object listed twice stands for one plug-in
        at->second->数据["堆叠数量"] = 数量(eng::Var(at->second)) + 数量(v);
    }
    return out;
}

}  // namespace 物品堆叠
