/*
 * Counts a kill by the template number of the victim, using a fixed table of rows. The matching
 * row may advance a quest counter, a general kill counter and up to three achievements, with the
 * counts kept in Lord's global flags.
 */
#include "heroes/KillCounts.h"

#include <array>
#include <initializer_list>

#include "heroes/HeroTables.h"
#include "state/CampData.h"
#include "state/Global.h"
#include "state/Lord.h"

namespace {

// The counter names are null where a row has no such counter, and 任务 needs 任务计数 beside it.
struct 计数行 {
    std::initializer_list<int> 模板;
    const char* 计数;                  // the flag that counts every kill
    std::array<int, 3> 成就;           // unlocked at 5, 50 and 500; -1 none
    const char* 任务 = nullptr;        // a quest whose counter grows while it stands at 阶段
    int 阶段 = 0;
    const char* 任务计数 = nullptr;
};

namespace 英 = 英雄编号;
const 计数行 kRows[] = {
    {{英::邪教信徒}, nullptr, {-1, -1, -1}, "巴克利任务", 2, "巴克利任务_邪教徒"},
    {{英::荒野掠夺者士兵, 英::荒野掠夺者小队长},
     "杀死荒野掠夺者",
     {成就编号::谁抢我, 成就编号::谁抢谁, 成就编号::我抢谁},
     "旧金山商会任务",
     1,
     "旧金山商会任务_荒野掠夺者"},
    {{英::疾行丧尸, 英::爆炸丧尸, 英::大嘴丧尸, 英::强壮丧尸, 英::普通丧尸, 英::毒素丧尸},
     "杀死丧尸",
     {成就编号::丧尸清理者, 成就编号::丧尸屠夫, 成就编号::不死人的死神}},
    {{英::黑熊}, "杀死黑熊", {-1, -1, -1}},
};

// A flag not yet set starts from 0. Returns the new count.
int64_t 加一(const char* k) {
    eng::Dict& f = Lord->全局开关;
    f.set(k, f.get(k, 0).i() + 1);
    return f.get(k, 0).i();
}

}  // namespace

// The first matching row ends the search, so a template belongs in one row only.
void 记录击杀(int 模板编号) {
    const eng::Dict& f = Lord->全局开关;
    for (const 计数行& row : kRows) {
        bool match = false;
        for (int t : row.模板) match |= t == 模板编号;
        if (!match) continue;
        // An untaken quest (null) stands at no stage.
        if (row.任务 && f.get(row.任务, {}).is_number() && f.get(row.任务, 0).i() == row.阶段) 加一(row.任务计数);
        // A row without a general counter has no achievements to check either.
        if (!row.计数) return;
        const int64_t n = 加一(row.计数);
        // Reached bounds are tested again at each later kill: the 60th calls 解锁成就 for both 5 and
        // 50.
        const int64_t bounds[] = {5, 50, 500};
        for (size_t i = 0; i < 3; ++i)
            if (row.成就[i] >= 0 && n >= bounds[i]) Global->解锁成就(row.成就[i]);
        return;
    }
}
