// A game world with the main screen, the world map and the game's own dialogue
// sets and dialogue window, with the every-step player (fixtures/StepPlayer.h) over
// it: the windows a step waits on answer from the row 答 (trade nothing, pickers
// full, numbers at the top, check 成功, battles won, loot taken, three stars unless a
// test says otherwise). Helpers put items into the bag, start a step as an outside
// caller does, stop at its options to look, and play it to the end with a script.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/dialogues/DialogueKit.h"
#include "content/dialogues/DialogueSet.h"
#include "engine/Button.h"
#include "fixtures/StepPlayer.h"
#include "heroes/Hero.h"
#include "items/ItemCatalogue.h"
#include "items/ItemCodes.h"
#include "items/ItemObject.h"
#include "main/Qj.h"
#include "narrative/DialogueWindow.h"
#include "narrative/OptionViews.h"
#include "world/world_fixture.h"

namespace dlgtest {

using namespace worldtest;
namespace 回答 = 测试::回答;
namespace 对话窗口 = 测试::对话窗口;

class 对话测试 : public 世界 {
protected:
    测试::逐步播放器 玩家{tree};
    测试::答法 答;                    // the answers of the next play
    测试::逐步播放器::结局 结局;      // of the last play

    void SetUp() override {
        世界::SetUp();
        答.答 = {{"WPXZ", 回答::选中物品()}, {"SZXZ", 回答::最大数值()}, {"WZSJ", 回答::全部收下()}, {"NJNJD", 回答::检定("成功")},
                 {"NNZD", 回答::战胜()},    {"JYJM", 回答::交易(0, 0)},   {"GZJD", 回答::固定(3)}};
        答.选项 = -2;  // past a script: leave
        玩家.答复.安装();
        对话件::内容错误().clear();
        对话集::故障次数() = 0;
        for (auto& u : 世界地图->地图单位数组) u->移除();
        Global->地图事件.clear();
        Lord->背包.resize(60);
        for (auto [x, y] : {std::pair{4, 33}, {38, 41}, {25, 4}, {28, 33}, {31, 19}, {20, 20}, {26, 25}})
            世界地图->发现据点(x, y, false);
        步(3);
    }

    // After a play that ended the game (the main screen went): a new game's main screen.
    void 重开() {
        tree.change_scene(std::make_unique<eng::Node>());
        tree.step(0.001);
        新局准备();
        hub = static_cast<主界面*>(tree.change_scene(std::make_unique<主界面>()));
        tree.step(0.001);
        Lord->设置数据["待机时"] = 0;
        hub->主界面处理(true);
        玩家.答复.安装();
        Lord->背包.resize(60);
        步(3);
    }

    // Saves the game and loads it back by the loading screen's road: fresh state and a
    // new main screen that takes the save.
    void 存读() {
        auto t = hub->保存游戏("", Var("测试"), Var("对话测试"));
        for (int i = 0; i < 10 && !t.done(); ++i) tree.step(0.01);
        ASSERT_TRUE(t.done() && t.result());
        ASSERT_TRUE(请求读档("对话测试"));
        重开();
    }

    void 应答(const std::string& 窗口, 测试::应答 a) { 答.答[窗口] = std::move(a); }
    void 装答复() {
        for (const auto& [k, v] : 答.答) 玩家.答复.设(k, v);
    }

    // Starts a step as a page, a map event or the console does; the play that
    // follows fails when this caller never resumes.
    void 开始(const std::string& 集, const std::string& 编号, Dict 附加 = {}) {
        装答复();
        玩家.对话调用.push_back(hub->对话_触发对话(集, 编号, std::move(附加)));
        步(2);
    }
    bool 调用者已继续() const { return !玩家.对话调用.empty() && 玩家.对话调用.back().done(); }

    // Plays what is open to its end, choosing the labels of 脚本 in order ("超时"
    // lets a running bar run out), then "离开" once offered; checks the common faults.
    void 播完(std::vector<std::string> 脚本 = {}) {
        答.对话脚本 = std::move(脚本);
        结局 = 玩家.播放(测试::逐步播放器::继续(), 答);
        EXPECT_TRUE(结局.好()) << 结局.说明();
        EXPECT_EQ(玩家.脚本位置, 答.对话脚本.size()) << "the script was not played to its end";
        EXPECT_EQ(对话窗口::当前(), nullptr) << "the dialogue window is still open";
        EXPECT_TRUE(对话件::内容错误().empty()) << ::testing::PrintToString(对话件::内容错误());
        答.对话脚本.clear();
    }

    // Presses the step button until options can be chosen (true) or the window closes.
    bool 推进到选项(int 上限 = 200) { return 对话窗口::推进到选项(tree, 上限); }
    std::vector<std::string> 标签() const {
        std::vector<std::string> out;
        for (DHX* o : 对话窗口::选项()) out.push_back(对话窗口::标签(o));
        return out;
    }
    DHX* 选项(const std::string& 文本) const {
        for (DHX* o : 对话窗口::选项())
            if (对话窗口::标签(o) == 文本) return o;
        return nullptr;
    }
    bool 选(const std::string& 文本) { return 对话窗口::选(tree, 选项(文本)); }
    bool 看到(const std::string& 片段) const {
        for (const std::string& t : 结局.台词)
            if (t.find(片段) != std::string::npos) return true;
        return false;
    }

    // --- the windows' records
    int 窗口次数(const std::string& 名) const { return 玩家.答复.次数(名); }
    Var 最后输入(const std::string& 名) const { return 玩家.答复.最后输入(名); }
    void 清空记录() { 玩家.答复.记录.clear(); }

    // --- the party
    Var 放入(int 编号, double 质量 = 50, const Var& 附加 = {}) {
        Var item = Var(Item->创建物品(编号, 质量, 附加));
        for (size_t i = 0; i < Lord->背包.size(); ++i)
            if (Lord->背包[i].is_null()) {
                Lord->背包[i] = item;
                return item;
            }
        ADD_FAILURE() << "the bag is full";
        return item;
    }
    void 放入(int 编号, int 件数, double 质量) {
        for (int i = 0; i < 件数; ++i) 放入(编号, 质量);
    }
    int 件数(int 编号) const {
        int n = 0;
        for (const Var& it : Lord->背包) {
            auto obj = it.as<背包_道具基类>();
            if (obj && obj->编号() == 编号) ++n;
        }
        return n;
    }
    void 清空背包() {
        for (Var& it : Lord->背包) it = Var();
    }
    int64_t 资金() const { return Global->主数据.get("资金", 0).i(); }
    void 设资金(int64_t n) { Global->主数据["资金"] = n; }
    Var 开关值(const std::string& k) const { return Lord->全局开关.get(k, {}); }
    std::shared_ptr<英雄_数据基类> 领队() const { return Global->英雄数组.get(0, {}).as<英雄_数据基类>(); }
    bool 有提示(const std::string& 文本) const {
        for (const std::string& s : 提示文本())
            if (s == 文本) return true;
        return false;
    }
};

}  // namespace dlgtest
