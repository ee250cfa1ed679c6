// The every-step player over the dialogue sets: every way into a set is walked to
// its end from a new game and from the flag states the sets turn on, under every
// answer of the waiting windows (trade nothing or 450 bought and 600 sold; picker
// none, one or full; number window at each bound; check 成功 or 失败; battle won,
// fled, lost, enemy fled; colour game 1 or 3 stars), with choices that rotate
// through the options; then every step id is started as the console starts it. A
// run fails on a throw, a window left open, a caller never resumed, a flag or a
// target that resolves to nothing, and a "no dialogue set" log; and the walks must
// reach every step id but the few only the console reaches.
#include <spdlog/sinks/ringbuffer_sink.h>

#include <set>

#include "content/dialogues/DialogueInstall.h"
#include "dialogue_fixture.h"
#include "heroes/HeroTables.h"
#include "state/Statuses.h"

using namespace dlgtest;

namespace {

// Forwards to a game set and notes every step it is asked for.
struct 记录代理 : 对话集基类 {
    std::shared_ptr<对话集> 真;
    std::set<std::string>* 走过;
    eng::Task<> 触发对话(std::string 编号, Dict 附加数据, Dict 内置数据) override {
        走过->insert(真->名称() + "/" + 编号);
        return 真->触发对话(std::move(编号), std::move(附加数据), std::move(内置数据));
    }
};

struct 入口 {
    const char* 集;
    const char* 编号;
    enum { 普通, 招工, 接触 } 种 = 普通;
};

const std::vector<入口> kEntries = {
    {"卡洛斯", "卡洛斯_交谈"}, {"布尔基奇", "布尔基奇_交谈"}, {"西塞罗", "西塞罗_交谈"}, {"法塔比尔", "法塔比尔_交谈"},
    {"埃米利亚诺", "埃米利亚诺_对话选项"}, {"戈麦斯", "戈麦斯_对话选项"}, {"巴比斯", "巴比斯_剧情_1"},
    {"深水巷", "旧金山_深水巷_拦路抢劫"}, {"深水巷", "旧金山_深水巷_招募劳工", 入口::招工},
    {"大湾区商会总部", "商会交互"}, {"巴克利", "巴克利_普通交流"}, {"旧金山拍卖会", "格里菲斯_普通交流"},
    {"旧金山拍卖会", "参与拍卖"}, {"艾薇拉", "艾薇拉_交谈"}, {"可乐", "可乐_对话"}, {"探索", "探索对话1", 入口::接触},
    {"埃里克", "埃里克_剧情1"}, {"埃里克", "埃里克_剧情2"}, {"埃里克", "交谈"}, {"埃里克", "兰斯剧情"},
    {"陈查理", "陈查理_进村事件"}, {"陈查理", "陈查理_交谈"},
};

// Steps that only the console reaches (no option or chained entry leads to them).
const std::set<std::string> kConsoleOnly = {
    "卡洛斯/离开", "西塞罗/离开", "巴比斯/离开", "深水巷/离开", "艾薇拉/离开", "探索/离开", "陈查理/离开",
    "大湾区商会总部/初次进入商会", "大湾区商会总部/旧金山_获取优惠券", "巴克利/巴克利_闲聊", "旧金山拍卖会/格里菲斯_初次进入",
    "可乐/自由交谈", "埃里克/修复工厂_1", "埃里克/修复工厂_1_接受", "埃里克/离开", "陈查理/陈查理_进村事件_1_结果A",
    "陈查理/陈查理_进村事件_1_结果B",
};

// The kept dead ends of the unfinished auction: chained to, answered by nobody.
std::set<std::string> 拍卖死路() {
    std::set<std::string> s;
    for (const char* p : {"中国剑", "防护服三件套", "大铠三件套"}) s.insert(std::string("旧金山拍卖会/拍卖物品_") + p);
    for (int i = 0; i < 5; ++i) s.insert("旧金山拍卖会/" + std::to_string(i) + "_叫价");
    return s;
}

struct 状态 {
    const char* 名;
    std::vector<std::pair<const char*, Var>> 开关;
};
const std::vector<状态> kStates = {
    {"新游戏", {}},
    {"任务在手",
     {{"皮特剧情阶段", 1}, {"曙光汽水_修复工厂", 1}, {"埃里克_铁锭", 4}, {"埃里克_主板", 2}, {"巴克利任务", 1},
      {"巴克利任务_树枝", 14}, {"旧金山商会任务", 2}, {"旧金山商会任务_贵金属", 5}, {"乌图姆任务", 3}, {"乌图姆任务_物资", 3},
      {"伊藤雄一任务", 2}, {"可乐_点数", 50}, {"旧金山商会存款", 40000}, {"商会初次优惠券领取", false}, {"凯兰_已击败", true}}},
    {"故事后段",
     {{"皮特剧情阶段", 3}, {"曙光汽水_修复工厂", 3}, {"埃里克_苹果", 7}, {"埃里克_梨", 3}, {"巴克利任务", 3},
      {"巴克利任务_零食数量", 7}, {"旧金山商会任务", 1}, {"旧金山商会任务_荒野掠夺者", 5}, {"月亮村_陈查理初始剧情结束", true},
      {"可乐_点数", 6}}},
    {"读回的存档", {{"曙光汽水_修复工厂", 2.0}, {"巴克利任务", 2.0}, {"巴克利任务_邪教徒", 5.0}, {"皮特剧情阶段", 3.0}}},
    {"汽水厂开工", {{"曙光汽水_修复工厂", 4}}},
    {"汽水免费", {{"曙光汽水_修复工厂", 5}}},
};

class 每一步 : public 对话测试 {
protected:
    std::set<std::string> 走过;
    Dict 新局开关;
    Var 新局主数据;

    void SetUp() override {
        对话测试::SetUp();
        for (const auto& s : 已安装对话集()) {
            auto p = std::make_shared<记录代理>();
            p->真 = s;
            p->走过 = &走过;
            内容集::注册对话集(s->词干(), p);
        }
        驾驶->允许 = 拍卖死路();
        Lord->背包.resize(100);
        新局开关 = Lord->全局开关.duplicate(true);
        新局主数据 = Global->主数据.duplicate(true);
    }

    void 进入(const 状态& s) {
        Lord->全局开关 = 新局开关.duplicate(true);
        for (const auto& [k, v] : s.开关) Lord->全局开关[k] = v;
        Global->主数据 = 新局主数据.duplicate(true);
        Global->主数据["资金"] = 100000;
        Lord->探索冷却 = Dict{};
        清空背包();
        放入(物品代码::树枝, 15, 50);
        放入(物品代码::金锭, 3, 50);
        放入(物品代码::银锭, 3, 50);
        放入(物品代码::香烟蜜蜂牌, 8, 50);
        放入(物品代码::猫粮, 4, 50);
        放入(物品代码::大口黑鲈, 2, 50);
        放入(物品代码::铁锭, 5, 50);
        放入(物品代码::主板, 3, 50);
        放入(物品代码::苹果, 8, 50);
        放入(物品代码::梨, 4, 50);
        放入(物品代码::巧克力, 8, 50);
        放入(物品代码::妖刀村正, 1, 60);
        放入(物品代码::武士刀, 1, 90);
        放入(物品代码::旧金山贸易许可证, 1, 70);
        for (int code : {物品代码::撬棍, 物品代码::强酸, 物品代码::LCD屏幕, 物品代码::冲击钻})
            放入(code, 50, Dict{{"增加词条", Array{词条代码::特殊}}});
    }

    std::shared_ptr<地图单位> 掠夺者() {
        Global->地图单位.push_back(Dict{{"x", 30}, {"y", 30}, {"单位编号", 单位组编号::荒野掠夺者},
                                         {"单位", Array{英雄编号::荒野掠夺者士兵, 英雄编号::荒野掠夺者小队长}},
                                         {"强度", 3}, {"形象", 7}, {"移动时间", 3}, {"消失倒计时", 60}});
        世界地图->刷新地图单位();
        return 世界地图->地图单位数组.back();
    }

    void 开门(const 入口& e) {
        if (e.种 == 入口::接触) {
            驾驶->清空记录();
            世界地图->接触事件(掠夺者()).detach();
            调用者 = eng::Task<bool>();
            步(2);
        } else if (e.种 == 入口::招工) {
            开始(e.集, e.编号, Dict{{"招募人数", 7}});
        } else {
            开始(e.集, e.编号);
        }
    }

    // One walk: the choices rotate from 起点 for a few lists, then take "离开" (or
    // the first option); 超时 lets a running bar run out instead.
    测试::对话驾驶::结果 走(int 起点, bool 超时) {
        int n = 0;
        return 驾驶->走完([&](const std::vector<DHX*>& opts) -> std::optional<size_t> {
            const int i = n++;
            if (超时 && i % 2 == 1) return std::nullopt;
            if (i < 8) return static_cast<size_t>(起点 + i) % opts.size();
            for (size_t k = 0; k < opts.size(); ++k)
                if (opts[k]->数据.get("文本", "").str() == "离开") return k;
            return 0;
        });
    }
};

std::string 说明(const 测试::对话答复& a) {
    return "trade " + std::to_string(static_cast<int>(a.购入)) + ", picker " + std::to_string(static_cast<int>(a.物品)) +
           ", check " + (a.检定成功 ? "成功" : "失败") + ", battle " + std::to_string(static_cast<int>(a.战斗));
}

TEST_F(每一步, 每个入口在每种状态和每种回答下都能走完) {
    auto ring = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(4096);
    auto old = spdlog::default_logger();
    spdlog::set_default_logger(std::make_shared<spdlog::logger>("capture", ring));

    using 挑 = 测试::对话答复::挑;
    using 战果 = 测试::对话答复::战果;
    std::vector<测试::对话答复> answers(4);
    answers[1] = {450, 600, 挑::一件, false, false, 战果::逃, false, 1};
    answers[2] = {0, 0, 挑::不选, true, true, 战果::败, true, 3};
    answers[3] = {450, 0, 挑::选满, false, false, 战果::敌逃, true, 1};

    int runs = 0;
    for (const 状态& st : kStates) {
        for (const 入口& e : kEntries) {
            for (int k = 0; k < 4; ++k) {
                SCOPED_TRACE(std::string(st.名) + " / " + e.集 + " / " + e.编号 + " / " + 说明(answers[static_cast<size_t>(k)]) +
                             " / from " + std::to_string(k));
                答复 = answers[static_cast<size_t>(k)];
                进入(st);
                开门(e);
                auto r = 走(k, k == 3);
                ++runs;
                ASSERT_TRUE(r.关闭) << r.问题;
                if (调用者.valid()) {
                    EXPECT_TRUE(调用者.done()) << "the caller never resumed";
                }
                ASSERT_EQ(对话集::故障次数(), 0);
                ASSERT_TRUE(驾驶->无主目标().empty()) << ::testing::PrintToString(驾驶->无主目标());
                ASSERT_TRUE(对话件::内容错误().empty()) << ::testing::PrintToString(对话件::内容错误());
                // A battle lost with 失败结束 leaves the game-over event behind: close it.
                for (auto& c : hub->浮动节点->children())
                    if (dynamic_cast<窗口*>(c.get())) c->queue_free();
                步(2);
            }
        }
    }
    // Every step id the console alone does not reach was played.
    std::set<std::string> missing;
    for (const auto& s : 已安装对话集())
        for (const std::string& id : s->全部步骤()) {
            const std::string key = s->名称() + "/" + id;
            if (!走过.count(key) && !kConsoleOnly.count(key)) missing.insert(key);
        }
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);

    // Every step id, as the console starts it (empty records).
    for (const auto& s : 已安装对话集())
        for (const std::string& id : s->全部步骤()) {
            SCOPED_TRACE(s->名称() + " / " + id);
            进入(kStates[0]);
            答复 = answers[0];
            开始(s->名称(), id);
            auto r = 走(0, false);
            ASSERT_TRUE(r.关闭) << r.问题;
            EXPECT_TRUE(调用者.done()) << "the caller never resumed";
            ASSERT_EQ(对话集::故障次数(), 0);
            ASSERT_TRUE(驾驶->无主目标().empty()) << ::testing::PrintToString(驾驶->无主目标());
            ASSERT_TRUE(对话件::内容错误().empty()) << ::testing::PrintToString(对话件::内容错误());
            for (auto& c : hub->浮动节点->children())
                if (dynamic_cast<窗口*>(c.get())) c->queue_free();
            步(2);
        }

    for (const auto& l : ring->last_formatted()) EXPECT_EQ(l.find("no dialogue set"), std::string::npos) << l;
    spdlog::set_default_logger(old);
    RecordProperty("walks", runs);
}

}  // namespace
