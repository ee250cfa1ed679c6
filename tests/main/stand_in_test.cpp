// Every opener of the hub whose window nobody registered answers its stand-in, and
// the answer is whole when it is read: once the opener's frames have ended, from
// the opener itself and from a script awaiting it. ./test asan runs these under
// AddressSanitizer (a stand-in once reached the caller as freed memory).
#include <functional>

#include "hub_fixture.h"

using namespace hubtest;

namespace {

// The answer of an opener, as a record: what the caller reads.
using 打开者 = std::function<eng::Task<Var>(主界面*)>;

Var 可选(const std::optional<int>& v) { return v ? Var(*v) : Var("none"); }

class 替身回答 : public 中枢 {
protected:
    Var 直接(const 打开者& open) {
        eng::Task<Var> t = open(hub);
        for (int i = 0; i < 20 && !t.done(); ++i) tree.step(0.01);
        EXPECT_TRUE(t.done());
        return t.done() ? t.result() : Var();
    }
    // A script on the hub that awaits the opener and keeps the answer; read after
    // the script's own frame is gone.
    Var 脚本里(const 打开者& open) {
        Var kept;
        bool done = false;
        hub->运行([](主界面* h, 打开者 o, Var* out, bool* fin) -> eng::Task<> {
            Var r = co_await o(h);
            *out = r;
            *fin = true;
        }(hub, open, &kept, &done));
        for (int i = 0; i < 20 && !done; ++i) tree.step(0.01);
        EXPECT_TRUE(done);
        return kept;
    }
};

TEST_F(替身回答, 每个窗口未注册的打开者都回答替身) {
    struct Case {
        const char* 窗口;
        打开者 打开;
        Var 替身;
    };
    const Var won = Dict{{"胜负", true}, {"得分", 0}};
    const Var unchecked = Dict{{"结果编号", 2}, {"结果", "失败"}};
    const Var unchecked_old = Dict{{"选择英雄", Var()}, {"结果", Dict{{"内容", 1}, {"文本", "失败"}, {"数字", 0}}}, {"检定数", 0}};
    const std::vector<Case> cases = {
        {"NNZD", [](主界面* h) { return h->生成战斗(Array{0}, Array{}, Dict{}); }, won},
        {"战斗_新战场类", [](主界面* h) { return h->新生成战斗(Array{0}, Array{}, Dict{{"允许逃跑", false}}); }, Dict{}},
        {"WPXZ",
         [](主界面* h) -> eng::Task<Var> {
             Var prompt("选一件");
             auto r = co_await h->呼出物品选择窗口(false, prompt);
             co_return r ? Var("chosen") : Var("none");
         },
         "none"},
        {"SZXZ",
         [](主界面* h) -> eng::Task<Var> {
             double n = co_await h->呼出数值选择窗口(1, 10, 4);
             co_return Var(n);
         },
         4.0},
        {"QRJM",
         [](主界面* h) -> eng::Task<Var> {
             bool yes = co_await h->呼出确认界面("确定吗？");
             co_return Var(yes);
         },
         false},
        {"MZSR",
         [](主界面* h) -> eng::Task<Var> {
             auto text = co_await h->呼出文本输入窗口("", "名字：");
             co_return text ? Var(*text) : Var("none");
         },
         "none"},
        {"YXXZ",
         [](主界面* h) -> eng::Task<Var> {
             Dict in{{"提示文本", "选谁"}};
             auto who = co_await h->呼出英雄选择窗口(in);
             co_return 可选(who);
         },
         "none"},
        {"YXXZ",
         [](主界面* h) -> eng::Task<Var> {
             Dict in{{"提示文本", "谁去"}};
             auto who = co_await h->选择探索英雄(in);
             co_return 可选(who);
         },
         "none"},
        {"NJNJD", [](主界面* h) { return h->技能检定(Dict{{"检定类型", "力量"}}); }, unchecked},
        {"JNJD", [](主界面* h) { return h->呼出检定窗口(Dict{{"结果内容", Array{}}, {"检定类型", "力量"}}); }, unchecked_old},
        {"JYJM", [](主界面* h) { return h->呼出交易窗口(Dict{{"角色", 1}}); },
         Dict{{"购入", 0}, {"卖出", 0}, {"我方角色", Var()}}},
        {"WZSJ",
         [](主界面* h) -> eng::Task<Var> {
             Array items{Var(), Var()};
             Array left = co_await h->呼出物资收集界面(Array{}, items, false, Dict{});
             co_return Var(static_cast<int64_t>(left.size()));
         },
         int64_t{0}},
        {"CSJCTS",
         [](主界面* h) -> eng::Task<Var> {
             co_await h->展开提示("", "标题", "介绍");
             co_return Var("shown");
         },
         "shown"},
        {"某个窗口", [](主界面* h) { return h->等待窗口("某个窗口", Dict{}, "", true, true, Var(Dict{{"替身", 1}})); },
         Dict{{"替身", 1}}},
    };
    for (const Case& c : cases) 窗口表::注销(c.窗口);
    const size_t popups = hub->浮动节点->children().size();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.窗口);
        EXPECT_EQ(直接(c.打开), c.替身);
        EXPECT_EQ(脚本里(c.打开), c.替身);
        EXPECT_EQ(hub->浮动节点->children().size(), popups) << "nothing opened";
    }
    for (int i = 0; i < 10; ++i) tree.step(0.05);
    EXPECT_TRUE(hub->时钟运行()) << "the clock runs again once every stand-in answered";
}

}  // namespace
