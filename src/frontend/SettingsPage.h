// The settings and saves page SZ_BC: three tabs, the saves (list; save,
// overwrite, load, delete; export and import), the player settings and the
// achievements. It is a child of the screen that opened it and learns from the
// parent's name whether that was the title (主节点: no saving, no achievements)
// or a running game (the clock stays paused while the page is open). Loading
// and importing go through the checked load road and then the loading screen.
// The saves tab lives in SavesTab.cpp, the settings tab in SettingsTab.cpp.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/AnimationPlayer.h"
#include "engine/Button.h"
#include "engine/ButtonGroup.h"
#include "engine/Container.h"
#include "engine/Label.h"
#include "engine/Panel.h"
#include "engine/RichText.h"
#include "engine/Scroll.h"
#include "engine/Slider.h"
#include "engine/Task.h"
#include "frontend/SaveList.h"

class SZ_BC;
struct 读档请求结果;

// One save in the list: its name and time, and a button for its details.
class SAVEBT : public eng::Button {
public:
    SAVEBT(SZ_BC* 页面, 存档条目 条目, std::shared_ptr<eng::ButtonGroup> 组);
    bool 存档错误;
    eng::Dict 存档数据;
    // The entry while this save is selected, else null.
    eng::Var 返回名称() const;
    eng::Label* 名称() const { return 名称_; }
    eng::Label* 时间() const { return 时间_; }
    eng::Button* 详情按钮() const { return 详情_; }

private:
    eng::Label* 名称_;
    eng::Label* 时间_;
    eng::Button* 详情_;
};

class SZ_BC : public eng::Control {
public:
    SZ_BC();
    ~SZ_BC() override;

    // --- the page's operations
    void 刷新保存文件();
    void 显示信息(const eng::Dict& 信息);
    static bool 比较(const eng::Array& a, const eng::Array& b) { return 存档列表::比较(a, b); }
    eng::Task<> 保存游戏按钮();
    void 读取游戏按钮();
    eng::Task<> 删除存档按钮();
    void 切换页面(int 序号);
    void 退出设置();
    void 导出到剪贴板();
    void 导出到下载目录();
    eng::Task<> 导入存档();
    void 列出下载目录();
    void 保存设置();

    // --- the settings tab: one row per setting
    struct 设置行;
    static const std::vector<设置行>& 设置行表();
    // The label a setting's value shows.
    static std::string 设置标签(const std::string& 键, int 值);
    // The value a slider starts from: the working copy's, else the page's fallback.
    int 起始值(const std::string& 键) const;
    eng::Slider* 滑块(const std::string& 键) const;
    eng::Label* 数值标签(const std::string& 键) const;
    void 微调(const std::string& 键, int 步);

    // --- what tests look at
    bool 在标题() const;
    eng::Dict 设置数据;  // the working copy
    std::vector<SAVEBT*> 设置_保存按钮类数组;
    eng::Button* 新储存() const { return 新储存_; }
    // The first list button that returns a record: the selected save.
    SAVEBT* 选中存档() const;
    eng::Label* 信息文本() const { return 信息文本_; }
    eng::RichText* 详情() const { return 详情_; }
    eng::Button* 保存按钮() const { return 保存_; }
    eng::Button* 读取按钮() const { return 读取_; }
    eng::Button* 页签(int i) const { return 页签_[i]; }
    eng::Control* 页(int i) const { return 页_[i]; }
    eng::Label* 成就信息() const { return 成就信息_; }
    eng::VBox* 成就列表() const { return 成就列表_; }
    eng::Panel* 联系面板() const { return 联系_; }
    eng::Panel* 导出说明面板() const { return 导出说明_; }

protected:
    void _ready() override;

private:
    void 搭建存档页();
    void 搭建设置页();
    void 搭建成就页();
    void 填成就();
    void 显示说明文本(const std::string& 文本);
    void 设值(const std::string& 键, double 值);
    // Replaces the whole scene by the loading screen; the save waits checked in Qj.
    void 前往载入();
    // The refusal of a load, with its reason: the hub says it in a game; on the title
    // the page does.
    void 读档失败(const 读档请求结果& 答复);
    eng::Task<bool> 询问(std::string 问题);

    eng::Button* 页签_[3] = {};
    eng::Control* 页_[3] = {};
    eng::AnimationPlayer* 故障_ = nullptr;
    // saves tab
    std::shared_ptr<eng::ButtonGroup> 列表组_;
    eng::Scroll* 列表滚动_ = nullptr;
    eng::VBox* 列表_ = nullptr;
    eng::Button* 新储存_ = nullptr;
    eng::Label* 信息文本_ = nullptr;
    eng::RichText* 详情_ = nullptr;
    eng::Button* 保存_ = nullptr;
    eng::Button* 读取_ = nullptr;
    eng::Panel* 联系_ = nullptr;
    eng::Panel* 导出说明_ = nullptr;
    // settings tab
    std::vector<eng::Slider*> 滑块_;
    std::vector<eng::Label*> 数值_;
    // achievements tab
    eng::Label* 成就信息_ = nullptr;
    eng::VBox* 成就列表_ = nullptr;
    bool 暂停了_ = false;
};

struct SZ_BC::设置行 {
    const char* 键;
    const char* 名称;
    int 最小, 最大;
    int 回退;          // what the page shows when the record lacks the key
    const char* 总线;  // the audio bus a volume drives, or null
    bool 加减;         // has minus and plus buttons
};
