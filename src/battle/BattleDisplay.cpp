// The battle window's display hooks: each waits as long as the rules say and
// records what it was asked. The battle screen overrides the virtual ones to
// draw; the waits stay here so a drawn battle and a headless one run the same.
#include <spdlog/spdlog.h>

#include "battle/BattleSounds.h"
#include "battle/BattleWindow.h"
#include "battle/CardView.h"
#include "battle/UnitCard.h"
#include "engine/SceneTree.h"
#include "main/HubMusic.h"
#include "main/Main.h"
#include "skills/BattleSkillTables.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using namespace 战斗;

void NNZD::记录(std::string 操作, const NEWZDYX* 单位, Var 参数) {
    if (!记录显示) return;
    显示日志.push_back({std::move(操作), 单位, std::move(参数)});
}

// Matches the operation's name exactly. While 记录显示 is off nothing is added, so the count doesn't
// grow.
size_t NNZD::日志计数(const std::string& 操作) const {
    size_t n = 0;
    for (const auto& r : 显示日志)
        if (r.操作 == 操作) ++n;
    return n;
}

void NNZD::显示技能(NEWZDYX* 单位, const Dict& 数据) {
    // Works on a copy and looks up what an id leaves out. The icon lookup sits inside the
    // missing-name case, so a record with its own name and no icon is logged without one.
    Dict shown = 数据;
    if (数据.has("编号") && !数据.has("名称")) {
        int id = 数据.get("编号", -1).ii(-1);
        shown.set("名称", ClassBattleSkill->名称(id));
        if (!数据.has("图标")) shown.set("图标", ClassBattleSkill->图标(id));
    }
    记录("技能动画", 单位, shown);
}

eng::Task<> NNZD::技能动画(NEWZDYX* 单位, Dict 数据) {
    显示技能(单位, 数据);
    co_await 等待(0.01);
}

void NNZD::技能提示(NEWZDYX* 单位, int 技能) { 显示技能(单位, Dict{{"编号", 技能}}); }
void NNZD::技能提示(NEWZDYX* 单位, Dict 数据) { 显示技能(单位, 数据); }

void NNZD::创建动画(NEWZDYX* 单位, const std::string& 动画) { 记录("创建动画", 单位, 动画); }

void NNZD::刷新() { 刷新卡牌位置(); }

void NNZD::刷新其他数据() {
    回合文本 = "第 " + std::to_string(回合()) + " 回合";
    距离文本 = "距离 " + std::to_string(距离());
    记录("刷新其他数据", nullptr, 距离());
}

void NNZD::刷新英雄参数() {
    int ap = 行动英雄 && 行动英雄->英雄 ? 行动英雄->英雄->战斗数据.get("行动力", 0).ii() : 0;
    记录("刷新英雄参数", 行动英雄, ap);
}

eng::Task<> NNZD::瞄准动画(NEWZDYX* 来源, NEWZDYX* 目标, Var 卡牌) {
    记录("瞄准", 来源, Dict{{"卡牌", 卡牌.get("编号", -1)}, {"目标", 目标 ? 目标->名称() : ""}});
    // The battle screen runs its aiming tween for 0.6 * 播放倍速, so this wait and that length must be
    // changed together.
    co_await 等待_倍速(0.6);
    记录("瞄准结束", 来源);
}

void NNZD::播放音效(const std::string& 音效) {
    记录("音效", nullptr, 音效);
    // Without a scene tree the sound is skipped, but the request has already been logged.
    if (tree()) 音乐服务::播放音效(tree(), 音效);
}

void NNZD::提示(const std::string& 文本) {
    记录("提示", nullptr, 文本);
    if (Main) Main->新增提示(文本);
}

void NNZD::英雄提示(const std::string& 文本, const std::string& 名称, int 头像) {
    记录("英雄提示", nullptr, Dict{{"文本", 文本}, {"名称", 名称}, {"头像", 头像}});
    if (Main) Main->新增英雄提示(文本, Var(), Dict{{"名称", 名称}, {"头像", 头像}});
}

eng::Task<> NNZD::播放移动音效() {
    for (const char* s : 战斗音效::脚步) {
        播放音效(s);
        co_await 等待(0.2);
    }
}

eng::Task<> NNZD::地图移动(阵营) {
    // While this flag is set the window's tick leaves the scroll speed at 8; once it is cleared,
    // the tick slows the map down again.
    地图加速 = true;
    地图滚动速度 = 8;
    记录("地图移动");
    co_await 等待(1.0);
    地图加速 = false;
}

void NNZD::显示阶段(const std::string& 阶段) { 记录("阶段", nullptr, 阶段); }

void NNZD::显示结算行(const Dict& 行) { 记录("结算行", nullptr, 行); }

void NNZD::卡牌入场(Card* c) {
    // 播放倍速 scales durations and is below 1 in fast playback, so its reciprocal is a rate: 0.5
    // gives 2. It must not be zero.
    c->播放动画("入场动画", 1 / 播放倍速);
    记录("卡牌入场", nullptr, c->卡牌编号());
}

std::unique_ptr<NEWZDYX> NNZD::创建单位卡() { return std::make_unique<NEWZDYX>(); }
std::unique_ptr<Card> NNZD::创建卡牌视图() { return std::make_unique<Card>(); }
