// The battle requests: the card battle with mercenaries, budgeted enemies and the
// ending a lost battle may start; the grid battle with the party as it stands.
#include <cmath>

#include <spdlog/spdlog.h>

#include "engine/Camera2D.h"
#include "heroes/Hero.h"
#include "heroes/HeroTables.h"
#include "main/Main.h"
#include "state/WindowTable.h"
#include "skills/SkillIds.h"
#include "state/CampData.h"
#include "state/Global.h"
#include "state/Lord.h"
#include "state/Statuses.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {
Var 造(int 编号) {
    auto h = ClassHero->创建英雄(编号);
    return h ? Var(h) : Var();
}

// Mercenaries by the leader's hire statuses and the 人缘 skill.
void 雇佣(主界面* hub, Array& list, const Array& 我方, const Array& 敌方) {
    auto leader = Global->英雄数组.empty() ? nullptr : Global->英雄数组.get(0, {}).as<英雄_数据基类>();
    if (!leader) return;
    bool 卡洛斯 = false, 布尔基奇 = false, 西奥多 = false;
    auto& rnd = eng::Random::game();
    for (const Var& st : leader->数据.get("状态", Array{}).arr()) {
        int id = st.is_dict() ? st.get("编号", -1).ii(-1) : st.ii(-1);
        if (id == 状态编号::雇佣_卡洛斯) {
            list.push_back(造(英雄编号::卡洛斯));
            卡洛斯 = true;
        } else if (id == 状态编号::雇佣_布尔基奇) {
            布尔基奇 = true;
            if (我方.size() < 敌方.size() && rnd.range_f(10, 100) < 10.0 * static_cast<double>(敌方.size()))
                hub->新增英雄提示("敌人太多了，这活我不干。你们自己保重吧。", {}, Dict{{"名称", "布尔基奇"}, {"头像", 38}});
            else
                list.push_back(造(英雄编号::布尔基奇));
        } else if (id == 状态编号::雇佣_西奥多) {
            list.push_back(造(英雄编号::西奥多));
            list.push_back(造(英雄编号::波奇));
            西奥多 = true;
        }
    }
    int 人缘 = leader->取技能等级().get(static_cast<int>(skills::技能编号::人缘), 0).ii();
    if (人缘 <= 0) return;
    const Dict& f = Lord->全局开关;
    if (!卡洛斯 && f.get("雇佣次数_卡洛斯", 0).f() > 0 && rnd.range_f(0, 100) > 90) {
        list.push_back(造(英雄编号::卡洛斯));
        hub->新增英雄提示("听说你们遇上麻烦了？算我一个。", {}, Dict{{"名称", "卡洛斯"}, {"头像", 2}});
    } else if (!布尔基奇 && f.get("雇佣次数_布尔基奇", 0).f() > 0 && rnd.range_f(0, 100) > 90) {
        list.push_back(造(英雄编号::布尔基奇));
        hub->新增英雄提示("老朋友，这一仗我来帮你。", {}, Dict{{"名称", "布尔基奇"}, {"头像", 38}});
    } else if (!西奥多 && f.get("雇佣次数_西奥多", 0).f() > 0 && rnd.range_f(0, 100) > 90) {
        list.push_back(造(英雄编号::西奥多));
        list.push_back(造(英雄编号::波奇));
        hub->新增英雄提示("正好路过。波奇，上！", {}, Dict{{"名称", "西奥多"}, {"头像", 124}});
        hub->新增英雄提示("汪！汪汪！", {}, Dict{{"名称", "波奇"}, {"头像", 194}});
    }
}
}  // namespace

// Enemies bought from a faction's unit pool with a strength budget.
Array 购买敌人(int 阵营, double 强度, double 最高强度) {
    Array out;
    Array pool = CampData->取单位列表(阵营);
    double left = 强度;
    while (left > 0) {
        Array cands;
        for (const Var& u : pool)
            if (u.get("花费", 0).f() <= 最高强度 && u.get("花费", 0).f() < left) cands.push_back(u);
        if (cands.empty()) break;
        Var pick = Lord->权重随机(cands);
        if (pick.is_null()) break;
        left -= pick.get("花费", 0).f();
        out.push_back(造(pick.get("编号", 0).ii()));
    }
    return out;
}

eng::Task<Var> 主界面::生成战斗(Array 我方, Array 敌方, Dict 其他数据) {
    主界面处理(true, true);
    auto& rnd = eng::Random::game();
    Dict 战场{{"回合", 1}, {"距离", 1}, {"开始战斗", false}};
    战场["距离"] = 其他数据.has("距离") ? 其他数据.get("距离", 4) : Var(static_cast<int64_t>(rnd.range_f(4, 14)));
    for (const char* k : {"阵营", "指定地图", "指定地图名称"})
        if (其他数据.has(k)) 战场[k] = 其他数据.get(k, {});
    战场["允许逃跑"] = 其他数据.get("允许逃跑", true);
    Array 雇佣兵;
    if (!其他数据.get("禁止雇佣兵", false).truthy()) {
        if (其他数据.get("雇佣兵单位", {}).is_array()) 雇佣兵 = 其他数据.get("雇佣兵单位", {}).arr();
        雇佣(this, 雇佣兵, 我方, 敌方);
    }
    战场["掉落装备"] = 其他数据.get("掉落装备", true);
    战场["掉落道具"] = 其他数据.get("掉落道具", true);
    战场["额外数据"] = 其他数据.get("额外数据", Dict{});
    if (其他数据.has("敌方物资")) 战场["敌方物资"] = 其他数据.get("敌方物资", {});
    Array enemies = 敌方;
    if (其他数据.has("强度")) {
        if (!其他数据.has("阵营") || !CampData->取阵营(其他数据.get("阵营", 0).ii()) ||
            !CampData->取阵营(其他数据.get("阵营", 0).ii())->单位) {
            spdlog::error("生成战斗: a strength budget needs a faction with units; no enemies drawn");
            enemies = Array{};
        } else {
            enemies = 购买敌人(其他数据.get("阵营", 0).ii(), 其他数据.get("强度", 0).f(), 其他数据.get("最高强度", 999).f());
        }
    }
    Dict in{{"战场数据", 战场}, {"雇佣兵", 雇佣兵}, {"我方英雄", 我方}, {"敌方英雄", enemies}};
    // The battle window answers for itself; a game started without the card battle
    // installed gets a won battle so that content goes on.
    bool built = 窗口表::已注册("NNZD");
    Var stand_in = Dict{{"胜负", true}, {"得分", 0}};
    // Chosen before the wait, never inside it: g++ 12 destroys a temporary made by
    // ?: inside a co_await twice, which handed the caller a freed record
    // (tools/check_coroutines.py keeps such waits out of the code).
    const Var answer_if_missing = built ? Var() : stand_in;
    // The battle covers the whole screen; the hub's view comes back when it leaves.
    if (视角) 视角->clear_current();
    Var r = co_await 等待窗口("NNZD", in, "", false, true, answer_if_missing);
    if (视角) 视角->make_current();
    if (!r.is_dict()) {
        if (built) spdlog::error("生成战斗: the battle window left without a result");
        r = stand_in;
    }
    主界面处理(false, true);
    if (!r.get("胜负", false).truthy()) {
        bool fled = r.get("我方逃跑", false).truthy();
        bool end = fled ? 其他数据.get("逃跑结束", false).truthy() : 其他数据.get("失败结束", false).truthy();
        if (end) 触发事件("特殊", "特殊结束");
    }
    co_return r;
}

eng::Task<Var> 主界面::新生成战斗(Array 我方, Array 敌方, Dict 其他数据) {
    if (浮动节点 && 浮动节点->find("NewZDJD")) {
        spdlog::warn("新生成战斗: a grid battle is open already; this request gets nothing");
        co_return Dict{};
    }
    主界面处理(true, false);
    // The party's heroes take part as themselves, each knowing its index.
    Array party;
    for (const Var& i : 我方) {
        const int64_t at = i.is_number() ? i.i() : -1;
        auto hero = at >= 0 && static_cast<size_t>(at) < Global->英雄数组.size()
                        ? Global->英雄数组.get(at, {}).as<英雄_数据基类>()
                        : nullptr;
        if (!hero || party.has(Var(hero))) {
            spdlog::warn("新生成战斗: party index {} names no hero (or one named before); left out", i.str());
            continue;
        }
        if (!hero->战斗数据.is_dict()) hero->战斗数据 = Dict{};
        hero->战斗数据["编号"] = at;
        party.push_back(Var(hero));
    }
    if (视角) 视角->clear_current();
    Dict in{{"数据", 其他数据}, {"我方", party}, {"敌方", 敌方}};
    Var r = co_await 等待窗口("战斗_新战场类", in, "NewZDJD", false, true, Dict{});
    if (视角) 视角->make_current();
    主界面处理(false, true);
    co_return r.is_dict() ? r : Var(Dict{});
}
