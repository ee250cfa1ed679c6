// The base of the game's dialogue sets. A set is one character's or place's
// conversation: a table from step id to step behind 触发对话 (a step id registered
// twice is a load error that refuses the start), the step 离开 that every set
// answers, and the entry builders and common steps every set is written with
// (DialogueKit.h). The hub's dispatch is the only caller of 触发对话: location
// pages, map events, roaming units, item uses, the dialogue window's options and
// chained entries, and the developer console all go through 主界面::对话_触发对话.
//
// A set derives from 对话集, names itself in its constructor and registers its
// steps there:
//     class 卡洛斯集 : public 对话集 {
//     public:
//         卡洛斯集() : 对话集("卡洛斯") {
//             登记("卡洛斯_交谈", [this](步参 p) { 交谈(p); });          // queues and returns
//             登记等待("卡洛斯_雇佣", [this](步参 p) { return 雇佣(p); }); // waits on a window
//         }
//     };
// and the install step (DialogueInstall.cpp) registers one instance under the
// set's stem. A set keeps constant tables only; what outlasts a conversation lives
// in 全局开关, 探索冷却, the bag and the heroes.
//
// Order of effects: a step runs up to its first wait before its caller goes on, so
// what it does before a window opens (a flag, a price taken) happens first.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/dialogues/DialogueKit.h"
#include "engine/Task.h"
#include "engine/Var.h"
#include "main/ContentSets.h"

class 对话集 : public 对话集基类 {
public:
    // The two records a step receives, both shared with whoever handed them on:
    // 附加数据, the per-call record (an option's, a chained entry's, an outside
    // caller's), and 内置数据, the open window's conversation record.
    struct 步参 {
        eng::Dict 附加数据;
        eng::Dict 内置数据;
    };
    using 即时步 = std::function<void(步参)>;
    using 等待步 = std::function<eng::Task<>(步参)>;

    // 名称: the set's name in the hub's table (内容集::对话集表); the stem follows from it.
    explicit 对话集(std::string 名称);

    // Plays a step up to its first wait. An id the set does not answer queues
    // nothing and changes nothing; it is logged unless 静默 is on. A step that
    // throws is logged and counted in 故障次数, and the conversation goes on.
    eng::Task<> 触发对话(std::string 对话编号, eng::Dict 附加数据, eng::Dict 内置数据) override;

    const std::string& 名称() const { return 名称_; }
    const std::string& 词干() const { return 词干_; }
    // Every step id the set answers, 离开 included, in id order: what a validator
    // checks option targets and chained entries against.
    std::vector<std::string> 全部步骤() const;
    bool 有步骤(const std::string& 编号) const { return 表_.count(编号) > 0; }
    // Faults of the set's own table (a step id twice, a name not in the hub's table).
    const std::vector<std::string>& 载入错误() const { return 错误_; }

    // Off: an unknown step id is logged ("dialogue set X: no step Y"). A set whose
    // callers hand it ids it knows it does not answer turns it on.
    bool 静默 = false;

    // Steps that threw since the game started (all sets), for the tests.
    static int& 故障次数();

protected:
    void 登记(const std::string& 编号, 即时步 f);
    void 登记等待(const std::string& 编号, 等待步 f);
    // A trade step: the trade of 设定, then 空手 (nothing bought or sold; empty: straight
    // back) or 成交, and 回去 (the trade arm of DialogueKit.h).
    void 登记交易(const std::string& 编号, 对话件::交易设定 设定, eng::Array 空手, eng::Array 成交, eng::Var 回去);

    // An option of this set pointing at step 编号 (the window starts it when chosen).
    对话件::选项 项(std::string 文本, const std::string& 编号) const;
    // A chained entry ("事件") to step 编号 of this set. 附加数据 is handed on as the
    // very record; 前进 unset keeps the window's default (advance after the step ran).
    eng::Var 接续(const std::string& 编号, std::optional<eng::Dict> 附加数据 = {},
                  std::optional<bool> 前进 = {}) const;

private:
    std::string 名称_, 词干_;
    std::map<std::string, 等待步> 表_;
    std::vector<std::string> 错误_;
};

// A set that nothing in the game reaches but the hub's table names: it answers 离开
// only, and an unknown step does nothing and logs nothing.
std::shared_ptr<对话集> 只答离开的集(std::string 名称);
