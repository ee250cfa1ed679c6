// CL: the registry through which code anywhere makes the shared screens, widgets
// and the item and hero object classes by a well-known name, without including the
// subsystem that owns them. Its screen members are entries of the one window table
// (窗口表) under their short names, so a window registered there is the member here
// and the other way round. The object members are CL's own: the owning subsystem
// installs its factory from its install step (类注册表::安装); every CL, also one
// re-created for a test, runs the installers.
// CL also holds the camp tables: buildings 建筑数据 and jobs 工作数据 (tables/buildings.json).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Node.h"
#include "engine/Service.h"
#include "engine/TableReader.h"
#include "engine/Var.h"
#include "state/BattleWidgets.h"

void registry_log_missing(const char* 名称);
void registry_log_wrong_kind(const char* 名称);

// One named object factory. Calling it makes a new instance; an uninstalled member
// logs and gives null.
class 对象项 {
public:
    using 工厂 = std::function<std::shared_ptr<eng::Object>()>;
    explicit 对象项(const char* 名称) : 名称_(名称) {}
    std::shared_ptr<eng::Object> operator()() const;
    void 注册(工厂 f) { 工厂_ = std::move(f); }
    bool 已注册() const { return static_cast<bool>(工厂_); }
    const char* 名称() const { return 名称_; }

private:
    const char* 名称_;
    工厂 工厂_;
};

// A screen member: the window-table entry 窗口名. Calling it makes a new instance with
// default inputs; a name nothing makes yet logs and gives null.
class 界面项 {
public:
    using 工厂 = std::function<std::unique_ptr<eng::Node>()>;
    界面项(const char* 名称, const char* 窗口名) : 名称_(名称), 窗口名_(窗口名) {}
    std::unique_ptr<eng::Node> operator()() const;
    void 注册(工厂 f) const;
    bool 已注册() const;
    const char* 名称() const { return 名称_; }
    const char* 窗口名() const { return 窗口名_; }

private:
    const char* 名称_;
    const char* 窗口名_;
};

// A shared widget: the window-table entry of the same name, made as its shared
// class T (state/BattleWidgets.h). Null (logged) when nothing is registered, or
// when what is registered is not a T.
template <class T>
class 部件项 : public 界面项 {
public:
    explicit 部件项(const char* 名称) : 界面项(名称, 名称) {}
    std::unique_ptr<T> operator()() const {
        std::unique_ptr<eng::Node> made = 界面项::operator()();
        if (auto* t = dynamic_cast<T*>(made.get())) {
            made.release();
            return std::unique_ptr<T>(t);
        }
        if (made) registry_log_wrong_kind(名称());
        return nullptr;
    }
};

class 类注册表 {
public:
    类注册表();

    // Screens and widgets: entries of the window table under the second name.
    const 界面项 背包_存储单元类{"背包_存储单元类", "NBB"};          // item cell
    const 界面项 背包_道具信息类{"背包_道具信息类", "WPXX"};         // item information window
    const 界面项 英雄_选择窗体{"英雄_选择窗体", "YXXZ"};             // hero picker
    const 界面项 英雄_窗口基类{"英雄_窗口基类", "NYXJD"};            // hero window
    const 界面项 英雄_状态类{"英雄_状态类", "英雄_状态类"};          // status icon
    const 界面项 英雄_状态信息类{"英雄_状态信息类", "BFXX"};         // status information popup
    const 界面项 英雄_等级提升窗体类{"英雄_等级提升窗体类", "SJJM"}; // level-up window
    const 界面项 英雄_技能类{"英雄_技能类", "英雄_技能类"};          // skill cell
    const 界面项 成就类{"成就类", "CJTX"};                           // achievement widget
    const 界面项 探索_物资收集窗体类{"探索_物资收集窗体类", "WZSJ"}; // supply-collection window
    const 界面项 战斗窗口{"战斗窗口", "NNZD"};                       // card battle
    const 界面项 战斗_新战场类{"战斗_新战场类", "战斗_新战场类"};    // grid battle
    const 界面项 事件系统类{"事件系统类", "EVENT"};                  // event window
    const 界面项 交易窗口类{"交易窗口类", "JYJM"};                   // trade window
    const 界面项 选择_英雄选择列表类{"选择_英雄选择列表类", "HEROS"}; // hero picker row
    const 界面项 信息_通用内容窗口类{"信息_通用内容窗口类", "TYWBTS"}; // generic information popup
    const 界面项 检定_窗口类{"检定_窗口类", "JNJD"};                 // skill-check window
    const 界面项 词条类{"词条类", "CT"};                             // entry line
    const 界面项 词条_属性类{"词条_属性类", "SXJS"};                 // attribute line
    const 界面项 阵营_基础窗口类{"阵营_基础窗口类", "ZYCK"};         // faction row
    // The battle widgets both battles share (state/BattleWidgets.h).
    const 部件项<::KSJ> KSJ{"KSJ"};                                   // drag preview of a card
    const 部件项<::Skill_xs> Skill_xs{"Skill_xs"};                    // floating skill name
    const 部件项<::Effects> Effects{"Effects"};                       // one-shot effect
    const 部件项<::SSSZ> SSSZ{"SSSZ"};                                // tossed number
    // Object classes.
    对象项 背包_道具基类{"背包_道具基类"};              // a new item object
    对象项 英雄_数据基类{"英雄_数据基类"};              // a new hero object

    // Camp buildings by id 0..9 and jobs by id 0..11 (rows as records; never written).
    const eng::Dict& 建筑数据;
    const eng::Dict& 工作数据;
    // A deep copy of a building row, for windows that scale its counts; null when unknown.
    eng::Var 取建筑(int 编号) const;
    // Whether a building at 等级 can still be raised: fewer stages done than it has.
    bool 可升级(int 编号, int 等级) const;

    // Adds an installer that every registry, now and re-created, runs, until
    // Services::reset_all() drops the installers with the rest of the world.
    static void 安装(std::function<void(类注册表&)> 安装器);
};

inline eng::Service<类注册表> CL;

// The camp tables of tables/buildings.json through the table reader: building and
// job rows keyed by id (a building's materials and tools name items and abilities,
// its jobs name job rows). The game's tables are a service the start-up builds.
class 营地表 {
public:
    营地表() : 营地表(eng::TableSet{}) {}
    explicit 营地表(const eng::TableSet& 表格);
    const eng::TableErrors& 加载错误() const { return 错误_; }
    static eng::Service<营地表>& 服务();
    static const 营地表& 取() { return *服务(); }
    eng::Dict 建筑;
    eng::Dict 工作;

private:
    eng::TableErrors 错误_;
};
