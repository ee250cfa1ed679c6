// CL: the registry through which code anywhere makes the shared screens, widgets
// and the item and hero object classes by a well-known name, without including the
// subsystem that owns them. The owning subsystem installs its factory at start-up
// (类注册表::安装); every CL, also one re-created for a test, runs the installers.
// CL also holds the camp tables: buildings 建筑数据 and jobs 工作数据 (tables/buildings.json).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Node.h"
#include "engine/Service.h"
#include "engine/Var.h"

void registry_log_missing(const char* 名称);

// One named factory. Calling it makes a new instance with default inputs; an
// uninstalled member logs and gives null.
template <class Made, class Ptr = std::unique_ptr<Made>>
class 注册项 {
public:
    using 工厂 = std::function<Ptr()>;
    explicit 注册项(const char* 名称) : 名称_(名称) {}
    Ptr operator()() const;
    void 注册(工厂 f) { 工厂_ = std::move(f); }
    bool 已注册() const { return static_cast<bool>(工厂_); }
    const char* 名称() const { return 名称_; }

private:
    const char* 名称_;
    工厂 工厂_;
};

using 界面项 = 注册项<eng::Node>;
using 对象项 = 注册项<eng::Object, std::shared_ptr<eng::Object>>;

class 类注册表 {
public:
    类注册表();

    // Screens and widgets.
    界面项 背包_存储单元类{"背包_存储单元类"};          // item cell (NBB)
    界面项 背包_道具信息类{"背包_道具信息类"};          // item information window (WPXX)
    界面项 英雄_选择窗体{"英雄_选择窗体"};              // hero picker (YXXZ)
    界面项 英雄_窗口基类{"英雄_窗口基类"};              // hero window (NYXJD)
    界面项 英雄_状态类{"英雄_状态类"};                  // status icon
    界面项 英雄_状态信息类{"英雄_状态信息类"};          // status information popup (BFXX)
    界面项 英雄_等级提升窗体类{"英雄_等级提升窗体类"};  // level-up window (SJJM)
    界面项 英雄_技能类{"英雄_技能类"};                  // skill cell
    界面项 成就类{"成就类"};                            // achievement widget (CJTX)
    界面项 探索_物资收集窗体类{"探索_物资收集窗体类"};  // supply-collection window (WZSJ)
    界面项 战斗窗口{"战斗窗口"};                        // card battle (NNZD)
    界面项 战斗_新战场类{"战斗_新战场类"};              // grid battle
    界面项 事件系统类{"事件系统类"};                    // event window (EVENT)
    界面项 交易窗口类{"交易窗口类"};                    // trade window (JYJM)
    界面项 选择_英雄选择列表类{"选择_英雄选择列表类"};  // hero picker row (HEROS)
    界面项 信息_通用内容窗口类{"信息_通用内容窗口类"};  // generic information popup (TYWBTS)
    界面项 检定_窗口类{"检定_窗口类"};                  // skill-check window (JNJD)
    界面项 词条类{"词条类"};                            // entry line (CT)
    界面项 词条_属性类{"词条_属性类"};                  // attribute line (SXJS)
    界面项 阵营_基础窗口类{"阵营_基础窗口类"};          // faction row (ZYCK)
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

    // Adds an installer that every registry, now and re-created, runs.
    static void 安装(std::function<void(类注册表&)> 安装器);
};

inline eng::Service<类注册表> CL;

// Reads the camp table text into building and job rows keyed by id; false on any error (logged).
bool 读入营地表(const std::string& 文本, const std::string& 文件名, eng::Dict& 建筑, eng::Dict& 工作);

template <class Made, class Ptr>
Ptr 注册项<Made, Ptr>::operator()() const {
    if (!工厂_) {
        registry_log_missing(名称_);
        return nullptr;
    }
    return 工厂_();
}
