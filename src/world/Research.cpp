/*
 * Runs one research at a time over a progress table where a number means points gathered and the
 * boolean true means finished.
 */
#include "world/Research.h"

using eng::Var;

Innovation::Innovation() : 科技数据(世界表::取().科技) {}

const 科技行* Innovation::取科技(int 编号) const {
    for (const 科技行& t : 科技数据)
        if (t.编号 == 编号) return &t;
    return nullptr;
}

int Innovation::研究科技(int 点数) {
    const Var current = 科技主数据.get("当前研究", {});
    if (current.is_null()) return -1;
    const int id = current.ii();
    const 科技行* t = 取科技(id);
    if (!t) return -1;
    const double now = 科技研究进度.get(id, 0).f() + 点数;
    科技研究进度[id] = now;
    // The cost must be exceeded: at a cost of 100, 100 points are not enough and 101 finish it.
    if (now > t->点数) {
        科技研究进度[id] = true;
        科技主数据["当前研究"] = Var();
        return id;
    }
    return -1;
}

void Innovation::解锁科技(int 编号) { 科技研究进度[编号] = true; }

bool Innovation::取科技是否完成(int 科技编号) const {
    const Var v = 科技研究进度.get(科技编号, {});
    // The type test keeps a numeric progress of 1 from passing as finished.
    return v.is_bool() && v.b();
}

std::vector<int> Innovation::取可研究科技() const {
    std::vector<int> out;
    for (const 科技行& t : 科技数据) {
        if (取科技是否完成(t.编号)) continue;
        bool ready = true;
        for (int p : t.前置科技) ready = ready && 取科技是否完成(p);
        if (ready) out.push_back(t.编号);
    }
    return out;
}
