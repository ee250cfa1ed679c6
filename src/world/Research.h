// Innovation: the research tree of the older camp design — technologies with a
// point cost and prerequisites, one current research that gathers points, and what
// can be researched next. Its own object, not a game-wide service and not saved;
// nothing in the game reaches it, and no technology has an effect anywhere.
#pragma once

#include <vector>

#include "engine/Var.h"
#include "world/WorldTables.h"

namespace 科技特性 {
enum : int { 农业, 牧业, 服饰, 储存, 工作, 武器, 探索, 配方, 近战武器, 远程武器 };
}

class Innovation {
public:
    Innovation();
    const std::vector<科技行>& 科技数据;
    eng::Dict 科技研究进度;                 // id → points so far, or true once finished
    eng::Dict 科技主数据{{"当前研究", {}}};

    // Adds points to the current research; its id once it is finished (more points
    // than its cost), else −1 (also with nothing being researched).
    int 研究科技(int 点数);
    void 解锁科技(int 编号);
    std::vector<int> 取可研究科技() const;
    bool 取科技是否完成(int 科技编号) const;
    const 科技行* 取科技(int 编号) const;
};
