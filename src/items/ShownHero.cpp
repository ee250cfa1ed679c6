/*
 * Turns the stored page into a valid party index, then fetches that hero.
 */
#include "items/ShownHero.h"

#include <algorithm>

#include "state/Global.h"
#include "state/Lord.h"

int 当前英雄编号() {
    const int64_t n = static_cast<int64_t>(Global->英雄数组.size());
    // An empty party returns before the clamp, whose upper bound would be -1.
    if (n == 0) return -1;
    int64_t page = Lord->临时数据.get("英雄页面", 0).i();
    page = std::clamp<int64_t>(page, 0, n - 1);
    if (page != Lord->临时数据.get("英雄页面", 0).i()) Lord->临时数据.set("英雄页面", page);
    return static_cast<int>(page);
}

eng::Var 当前英雄() {
    int i = 当前英雄编号();
    return i < 0 ? eng::Var() : Global->英雄数组[static_cast<size_t>(i)];
}
