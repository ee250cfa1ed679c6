// 主界面: the main game screen and the hub of a running game. It runs the minute
// clock with its hour, day, month and year rules, pauses and resumes it, saves by
// itself, opens every window and awaits its answer, dispatches dialogue and event
// sets by name, starts battles, adds and uses items, shows notices and plays music.
// There is one at a time, reachable as `Main` while it exists; it is also the core's
// way up (中枢接口, installed as `Hub` while it exists). Its operations are spread
// over Clock, HubStartup, HubWindows, WindowResults, ItemUse, Battle, ContentSets
// and SaveGame by the job they do.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Audio.h"
#include "engine/Button.h"
#include "engine/ButtonGroup.h"
#include "engine/Container.h"
#include "engine/Control.h"
#include "engine/Label.h"
#include "engine/LineEdit.h"
#include "engine/Panel.h"
#include "engine/Signal.h"
#include "engine/Task.h"
#include "engine/Timer.h"
#include "engine/Var.h"
#include "state/HubInterface.h"
#include "state/Window.h"

class 内容集持有者;
namespace eng {
class Camera2D;
}

class 主界面 : public eng::Control, public 中枢接口 {
public:
    主界面();
    ~主界面() override;
    // The screen is built in named stages (the world-map layer, the bars, the popup
    // and notice layers with the console, sounds and timers). The loading screen
    // builds one stage a frame so its bar follows the real work; the plain
    // constructor builds them all. Entering the tree finishes any stage left.
    struct 分阶段 {};
    explicit 主界面(分阶段);
    static int 搭建阶段数();
    static const char* 搭建阶段名称(int 阶段);
    int 已搭建阶段() const { return 已搭建_; }
    // Builds the next stage; false when every stage is built.
    bool 搭建下一阶段();

    // --- layout, named as the rest of the game reaches it
    eng::Control* 浮动节点 = nullptr;   // popup layer: every window, and the set holders
    eng::Control* 提示节点 = nullptr;   // notice layer
    eng::VBox* 排序框 = nullptr;        // toast column
    eng::Panel* 控制台 = nullptr;       // developer console
    eng::LineEdit* 输入框 = nullptr;
    eng::Control* 提示信号 = nullptr;   // tutorial hint frames 1..5
    eng::Camera2D* 视角 = nullptr;      // the hub's camera; off while a battle covers the screen
    eng::Control* 地图节点 = nullptr;   // where the world map goes
    eng::Label* 时间标题 = nullptr;
    eng::Label* 资金标题 = nullptr;
    eng::Label* 任务数字 = nullptr;     // badge 数字 of 功能4
    eng::HBox* 底部功能 = nullptr;
    eng::Button* 速度按钮[5] = {};      // 1..4
    内容集持有者* 对话系统 = nullptr;
    内容集持有者* 事件节点 = nullptr;
    eng::Timer* 时间推进 = nullptr;     // tick timer
    eng::Timer* 分钟计时器 = nullptr;   // autosave count
    eng::Timer* 昼夜计时器 = nullptr;
    eng::Node* 商品界面 = nullptr;      // the open trade window
    eng::Node* 新对话系统 = nullptr;    // the live dialogue window
    int 对话批次数 = 0;                 // batches queued by 新增对话 since the screen was made
    eng::AudioPlayer* 背景音乐 = nullptr;
    eng::AudioPlayer* 城市主题曲 = nullptr;

    // What the core tells the features (the world map listens when it lands).
    eng::Signal<> 单位变化;
    eng::Signal<> 地图刷新;
    eng::Signal<> 队伍移动;
    // The supply window closed; an opening that waited for it goes on.
    eng::Signal<> 物资收集结束;

    // --- start-up and new game
    void 游戏基础();
    void 游戏准备();
    void 开局难度();
    void 生成开局单位();
    void 英雄_经验曲线更新();
    void 教程动画(int 帧) override;
    void 移动位置(const eng::Var& 位置);
    void 刷新可执行项目();

    // --- the clock
    void 触发时间流逝();
    void 时间流逝(int 变化时间 = 1) override;
    void 刷新地图单位();
    void 探索冷却时间();
    void 减少收集物资冷却();
    void 英雄数据限制刷新() override;
    // Daily stock moves and a new game's history.
    void 初始化股票();
    void 股票每日更新();

    // --- speed, pause, autosave, console
    void 设置游戏速度(bool 按下, int 速度);
    void 选择速度(int 速度);            // as a tap on that speed button
    int 当前速度() const { return 速度_; }
    void _修改游戏速度(int 步);
    // 暂停 true stops the clock; false resumes it after 0.05 s unless a popup is open.
    void 主界面处理(bool 暂停, const eng::Var& 音乐 = {}) override;
    bool 时钟运行() const;
    bool 有弹出窗口() const;
    void _on_分钟计时器_timeout();
    void 打开控制台();
    // Esc: presses the close control of the topmost window; with no window open it
    // shuts the console. A window that must be answered keeps Esc to itself.
    void 返回键();

    // --- notices
    void 新增提示(const std::string& x, double a = -1) override;
    void 新增英雄提示(const std::string& x, const eng::Var& a, const eng::Var& 英雄) override;
    // The achievement popup CJTX in the toast column.
    void 新增成就提示(int 成就编号) override;
    void 播放音效(const std::string& 路径) override;

    // --- top bar, experience
    void 刷新其余窗口数据() override;
    void 刷新英雄页面() override;
    void 获得经验_队伍_经验值(int 经验值, const std::string& 类型 = "");
    void 英雄升级判断() override;
    void 英雄经验修改(int 英雄id, int 经验数);
    void 修改等级(int n);
    double 计算交易好感度收益(const eng::Var& 交易对象);
    static std::string 计算卡牌图片描述(const eng::Array& 牌组, bool 全部显示 = false);
    static std::string 季节名称(int 月);

    // --- hub windows and refreshes
    void 功能列表(int 编号);
    void 呼出阵营界面();
    void 呼出任务界面();
    void 创建英雄界面(bool 类型 = true, bool 播放动画 = true, const eng::Dict& 其他数据 = {});
    void 打开探索英雄界面();
    void 变更繁荣度(const eng::Var& 数据);
    // Labourers taken on: 人数 above 0 join the community's idle adult workforce
    // (主数据.空闲成年人力); anything else changes nothing.
    void 队伍新增劳工(int64_t 人数);
    void 运算仓库() override;
    void 新刷新仓库() override;
    void 呼叫组(const std::string& 组, const std::string& 方法) override;
    void 设置组可见(const std::string& 组, bool 可见) override;
    eng::Node* 弹窗层() override { return 浮动节点; }
    eng::Node* 提示列() override { return 排序框; }
    void 资源依赖页面刷新() { 新刷新仓库(); }
    void 刷新探索界面();
    void 刷新所有英雄相关界面() { 刷新英雄页面(); }
    void 点击数据界面按钮(const std::string& 键);
    // Posts (the hero window's jobs): who holds post 职位编号.
    void 设置职位(int 英雄编号, int 职位编号);
    void 清空职位(int 职位编号);
    void 英雄界面测试();
    eng::Task<std::optional<int>> 选择探索英雄(eng::Dict 数据);
    eng::Task<> 转场(double 秒 = 0.5);  // the screen-transition fade

    // --- window results (awaited); stand-in answers for windows not built yet. The item
    // windows' typed openers (呼出物品选择窗口, 呼出数值选择窗口, 呼出确认界面,
    // 呼出文本输入窗口, 呼出英雄选择窗口) are 中枢接口's.
    eng::Task<eng::Var> 技能检定(eng::Dict 数据);
    eng::Task<eng::Var> 呼出检定窗口(eng::Dict 数据);
    eng::Task<eng::Var> 呼出交易窗口(eng::Dict 数据 = {});
    eng::Task<eng::Array> 呼出物资收集界面(eng::Array 物资, eng::Array 道具, bool 探索 = false,
                                           eng::Dict 数据 = {}) override;
    eng::Task<> 展开提示(std::string 视频, std::string 标题, std::string 介绍);
    void 提示信息(const eng::Var& a) override;
    void 弹出通用信息(const eng::Array& 内容) override;
    void 弹出信息(const eng::Var& 信息内容, const eng::Var& 其他数据 = eng::Dict{}) override;
    // The research choice of the older camp: no such window exists, so it only logs.
    void 呼出研究科技选择窗口();

    // --- dialogue and event dispatch
    eng::Task<> 新增对话(eng::Array 对话, bool 前进 = false);
    void 对话前进();
    eng::Task<bool> 对话_触发对话(std::string 类编号, std::string 对话编号, eng::Dict 附加数据 = {},
                                  eng::Dict 内置数据 = {});
    void 触发事件(const std::string& 事件集, const std::string& 编号, const eng::Dict& 附加数据 = {}) override;
    void 新增延迟事件(const eng::Var& 事件, const eng::Var& 事件信息, int 延迟时间);
    void 延迟事件更新();

    // --- items
    void 加入挂起物品();
    eng::Task<> 使用物品(eng::Dict 数据) override;
    void 向英雄使用物品(int 英雄id, const eng::Var& 数据) override;
    eng::Task<> 解锁配方组(int 配方组);
    eng::Task<> 解锁配方(eng::Var 数据);
    void 解锁可制造项目(int 编号, bool 显示提示 = true) override;
    // The open supply window's batch toggle (the window answers by name).
    bool 取收集状态() override;
    void 移除指定物品(bool 仓库, int 编号);
    void 神器结算();
    // The item uses that wait for a pick: the hideout map and the two repair tools.
    eng::Task<> 拼凑藏身处地图(int 地图编号);
    eng::Task<> 修理武器(eng::Array 数组, int 位置, bool 修理套件);

    // --- battle
    eng::Task<eng::Var> 生成战斗(eng::Array 我方, eng::Array 敌方, eng::Dict 其他数据 = {});
    eng::Task<eng::Var> 新生成战斗(eng::Array 我方, eng::Array 敌方, eng::Dict 其他数据 = {});
    // A card or grid battle window is open.
    bool 战斗进行中() const;

    // --- music
    void 更换音乐();
    void 变更音乐播放状态(bool 状态);
    void 停止城市主题曲();

    // --- saving and loading (SaveGame.cpp)
    eng::Task<bool> 保存游戏(std::string 时间, eng::Var 预设名称 = {}, eng::Var 真实名称 = {});
    // False (with a notice) when the file is missing, foreign or damaged: nothing changed.
    bool 读取游戏(const std::string& 路径, const std::string& 替代路径 = "", bool 加密 = false);
    // A save that passed 存档格式::检查存档文件, into the state, then the screens refreshed.
    void 载入已检查存档(const eng::Var& 数据);
    void 卸载内存();

    // 中枢接口's one step, tied to this screen: freed with it, it never resumes.
    eng::Task<eng::Var> 等待窗口(std::string 名称, eng::Dict 输入, std::string 节点名, bool 暂停, bool 停钟,
                                 eng::Var 替代) override;

    // Lets a coroutine of the hub run tied to this screen.
    void 运行(eng::Task<> t) { start(std::move(t)); }
    // Puts a window on the popup layer; 暂停组 makes it a member of 弹出类提示.
    eng::Node* 加入窗口(std::unique_ptr<eng::Node> 窗口, const std::string& 名称 = "", bool 暂停组 = false);

protected:
    void _ready() override;
    void _process(double dt) override;

private:
    // Puts the toast column where the topmost window wants it (窗口::提示区域), else in
    // its usual place, and gives the height it has there.
    float 放置提示栏();
    void 搭建地图层();
    void 搭建顶栏与底栏();
    void 搭建弹出层();
    void 搭建音效与计时器();
    using 搭建步骤 = void (主界面::*)();
    static const std::vector<std::pair<const char*, 搭建步骤>>& 搭建阶段表();
    int 已搭建_ = 0;
    eng::Task<> 恢复(eng::Var 音乐);
    // Saves when the count is due and no popup holds it; otherwise leaves it waiting.
    void 自动保存检查();
    eng::Task<> 自动保存(int 槽位);
    eng::Task<> 延迟完成(double 秒);
    int 速度_ = 0;
    bool 已启动_ = false;
    bool 自动保存中_ = false;
    bool 自动保存待办_ = false;  // a due save held back by a popup, made at the next resume
    // Counts pauses, so a resume still waiting out its 0.05 s gives way to a later pause.
    uint64_t 暂停次数_ = 0;
    bool 物资收集中_ = false;
    eng::ScopedConnection 窗口出现_;
    bool cmd_按下_ = false;
    bool 返回_按下_ = false;
};

// Enemies bought with a strength budget from a faction's unit pool: a unit costs at
// most 最高强度 and strictly less than what is left.
eng::Array 购买敌人(int 阵营, double 强度, double 最高强度);

// The main screen while one exists, else null.
inline 主界面* Main = nullptr;

