// Windows that answer a question: the hub opens them, awaits their closing and
// hands the caller the answer. Windows not built yet get a stand-in answer that
// keeps the game going.
#include <spdlog/spdlog.h>

#include "engine/SceneTree.h"
#include "heroes/Hero.h"
#include "main/Main.h"
#include "state/WindowTable.h"
#include "state/Global.h"
#include "state/Lord.h"

using eng::Array;
using eng::Dict;
using eng::Var;


eng::Task<Var> 主界面::等待窗口(std::string 名称, Dict 输入, std::string 节点名, bool 暂停, bool 停钟, Var 替代) {
    return tie(中枢接口::等待窗口(std::move(名称), std::move(输入), std::move(节点名), 暂停, 停钟, std::move(替代)));
}

eng::Task<Var> 主界面::技能检定(Dict 数据) {
    Dict in{{"数据", 数据}};
    // What a check that never showed its wheel answers (the window was missing or went unread).
    Var 未检定 = Dict{{"结果编号", 2}, {"结果", "失败"}};
    Var r = co_await 等待窗口("NJNJD", in, "", true, true, 未检定);
    co_return r.is_dict() ? r : 未检定;
}

eng::Task<Var> 主界面::呼出检定窗口(Dict 数据) {
    // A request the window cannot roll is refused with this failed answer.
    Var 未检定 = Dict{{"选择英雄", Var()}, {"结果", Dict{{"内容", 1}, {"文本", "失败"}, {"数字", 0}}}, {"检定数", 0}};
    for (const char* k : {"结果内容", "检定类型"})
        if (!数据.has(k)) {
            spdlog::error("呼出检定窗口: the request lacks {}; no check is rolled", k);
            co_return 未检定;
        }
    Dict in{{"数据", 数据},
            {"行动体力", 数据.get("体力", 5)},
            {"结果内容", 数据.get("结果内容", {})},
            {"检定类型", 数据.get("检定类型", {})},
            {"检定影响", 数据.get("检定影响", Dict{})},
            {"修正", 数据.get("修正", 0)},
            {"空置成功率", 数据.get("空置成功率", 0)},
            {"强制空置", 数据.get("强制空置", false)},
            {"社区要求", 数据.get("社区", false)},
            {"次数", 数据.get("次数", 3)}};
    Var r = co_await 等待窗口("JNJD", in, "检定界面", true, true, 未检定);
    co_return r.is_dict() ? r : 未检定;
}

eng::Task<Var> 主界面::呼出交易窗口(Dict 数据) {
    Var stand_in = Dict{{"购入", 0}, {"卖出", 0}, {"我方角色", Var()}};
    auto hero = Global->英雄数组.empty() ? nullptr : Global->英雄数组.get(0, {}).as<英雄_数据基类>();
    if (!hero || !数据.has("角色")) {
        spdlog::error("呼出交易窗口: needs a hero in the party and a trader (角色)");
        co_return stand_in;
    }
    Var view = hero->取数据();
    Dict 我方{{"编号", 0}, {"头像", view.get("头像", 0)}, {"名称", view.get("名称", "")},
              {"技能", view.get("贸易", 0)}, {"类", Global->英雄数组.get(0, {})}};
    Dict in{{"我方角色", 我方}, {"数据", 数据}};
    Var r = co_await 等待窗口("JYJM", in, "交易界面", true, true, stand_in);
    商品界面 = nullptr;
    if (!r.is_dict()) r = stand_in;
    if (!r.get("我方角色").is_null()) {
        Var in_ = r.get("购入", 0), out = r.get("卖出", 0);
        int amount = in_.is_int() && out.is_int() ? static_cast<int>((in_.i() + out.i()) / 10)
                                                   : static_cast<int>((in_.f() + out.f()) / 10);
        hero->获得技能经验("贸易", amount);
    }
    co_return r;
}

eng::Task<Array> 主界面::呼出物资收集界面(Array, Array 道具, bool, Dict 数据) {
    // Every supply window works on the one list 可收集物资: a second opening waits
    // for the first to close, then shows its own list.
    while (物资收集中_) co_await 物资收集结束;
    物资收集中_ = true;
    struct 释放 {
        bool& f;
        ~释放() { f = false; }
    } release{物资收集中_};
    Lord->可收集物资["道具"] = 道具;
    Array zeros;
    for (size_t i = 0; i < Lord->资源数据.size(); ++i) zeros.push_back(0);
    Lord->可收集物资["物资"] = zeros;
    Dict in{{"数据", 数据}, {"类型", "仓库"}, {"丢弃物资", 数据.get("丢弃物资", false)}};
    co_await 等待窗口("WZSJ", in, "", false, true, Var());
    Array left;
    for (const Var& it : 道具)
        if (!it.is_null()) left.push_back(it);
    物资收集中_ = false;
    物资收集结束.emit();
    co_return left;
}

eng::Task<> 主界面::展开提示(std::string 视频, std::string 标题, std::string 介绍) {
    Dict in{{"视频", 视频}, {"标题", 标题}, {"介绍", 介绍}};
    co_await 等待窗口("CSJCTS", in, "", false, false, Var());
}

namespace {
// Fire-and-forget popups: the hub pauses, the popup resumes the clock on closing.
void 弹出(主界面* hub, const char* 名称, Dict in) {
    if (!窗口表::已注册(名称)) {
        spdlog::info("window {} is not built yet", 名称);
        return;
    }
    hub->主界面处理(true);
    窗口* w = 放上窗口(hub->浮动节点, 名称, Var(in), "", true);
    if (!w) {
        hub->主界面处理(false);
        return;
    }
    w->tree_exiting.connect([hub] { hub->主界面处理(false); });
}
}  // namespace

void 主界面::呼出研究科技选择窗口() { spdlog::info("the research choice window does not exist; nothing opens"); }

bool 主界面::取收集状态() {
    if (!tree()) return false;
    for (eng::Node* w : tree()->nodes_in_group("收集物资"))
        if (w->has_method("取收集状态")) return w->call("取收集状态").truthy();
    return false;
}

void 主界面::提示信息(const Var& a) { 弹出(this, "BFXX", Dict{{"信息", a}}); }
void 主界面::弹出通用信息(const Array& 内容) { 弹出(this, "TYWBTS", Dict{{"信息", 内容}}); }
void 主界面::弹出信息(const Var& 信息内容, const Var& 其他数据) {
    弹出(this, "WPXX", Dict{{"信息", 信息内容}, {"其他数据", 其他数据}});
}
