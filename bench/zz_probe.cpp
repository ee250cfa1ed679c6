/*
 * Lets the world run for 24 rounds, then prints how many leaf values and nested containers one
 * hero's record holds, stored first and derived by 取数据 second.
 */
#include <cstdio>
#include "LivingWorld.h"
static size_t leaves(const eng::Var& v, size_t& conts) {
    if (v.is_dict()) { ++conts; size_t n=0; for (const auto& [k,x] : v.dict()) n += leaves(x, conts); return n; }
    if (v.is_array()) { ++conts; size_t n=0; for (const auto& x : v.arr()) n += leaves(x, conts); return n; }
    return 1;
}
int main() {
    基准::活着的世界 w;
    for (int i = 0; i < 24; ++i) { w.hub->时间流逝(120); w.照料(); w.tree.step(0.25); w.应答窗口(); }
    auto h = Global->英雄数组.get(1, {}).as<英雄_数据基类>();
    size_t c = 0;
    // The container count is printed by a separate call because C++ leaves argument order open: c
    // could be read before leaves has filled it.
    printf("数据 keys %zu leaves %zu containers ", h->数据.dict().size(), leaves(h->数据, c)); printf("%zu\n", c);
    for (const auto& [k, x] : h->数据.dict()) { size_t cc=0; size_t l = leaves(x, cc); if (cc) printf("  %s: leaves %zu conts %zu\n", k.str().c_str(), l, cc); }
    eng::Var r = h->取数据();
    c = 0; printf("rec keys %zu leaves %zu containers ", r.dict().size(), leaves(r, c)); printf("%zu\n", c);
    for (const auto& [k, x] : r.dict()) { size_t cc=0; size_t l = leaves(x, cc); if (cc) printf("  %s: leaves %zu conts %zu\n", k.str().c_str(), l, cc); }
    printf("bag %zu\n", Lord->背包.size());
}
