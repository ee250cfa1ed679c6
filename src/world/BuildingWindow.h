// YDSS: the camp's building window. One building type per page (the types the camp
// may build: 仓库, 熔炉, 测试建筑), each with its material and tool rows; on every
// page it picks matching items by itself (tools lent by the place, the heroes'
// equipment, the ground pile, then the bag), the player may change a row's picks,
// and holds the build button to build: the materials go, the tools wear, the time
// passes, and the window closes with {确认, 编号}. It records nothing in the camp;
// its opener does (the camp page, the older camp window).
// In upgrade mode (the older camp window) it shows the building's own type and
// costs the requirement row of the next level.
#pragma once

#include <string>
#include <vector>

#include "items/WorkRows.h"
#include "state/Window.h"

namespace eng {
class Button;
class HoldConfirm;
class Label;
class TextureRect;
class VBox;
}

class YDSS : public 窗口, public 制作宿主 {
public:
    YDSS();
    void 设置输入(const eng::Var& 输入) override;
    eng::Var 取结果() const override { return 建造数据; }

    // Inputs.
    bool 升级 = false;
    int 当前页面 = 0;
    int 建造等级 = 0;
    // Result: {确认, 编号 (when 确认)}.
    eng::Dict 建造数据{{"确认", false}};

    void 翻页(int 页面);
    void 翻页操作(int 方向);
    std::vector<bool> 计算可视建筑() const;
    std::vector<int> 可建类型() const;
    void 制造条件检测() override;
    std::vector<std::string> 取已选择物品数组() override;
    void 关闭窗口();
    void 建造();

    // What it shows, for screens and tests.
    const std::vector<NZZGJ*>& 材料行() const { return 材料_; }
    const std::vector<NZZGJ*>& 工具行() const { return 工具_; }
    bool 可建造() const;
    const std::string& 类型文字() const;
    const std::string& 页码() const;
    const std::string& 时间文字() const;
    const std::string& 标题() const;
    eng::Button* 建造按钮() const { return 建造_; }
    eng::HoldConfirm* 长按() const { return 长按_; }

protected:
    void _enter_tree() override;

private:
    NZZGJ* 新行(const eng::Var& 条目, eng::VBox* 区, int 损耗, bool 工具);
    eng::Var 当前行_;  // the deep copy of the page's requirement row
    eng::Array 工具间_;
    std::vector<NZZGJ*> 材料_, 工具_;
    eng::Label* 类型_;
    eng::Label* 标题_;
    eng::Label* 介绍_;
    eng::TextureRect* 图_;
    eng::Label* 材料标题_;
    eng::Label* 工具标题_;
    eng::VBox* 材料区_;
    eng::VBox* 工具区_;
    eng::Label* 时间_;
    eng::Label* 页码_;
    eng::Button* 左_;
    eng::Button* 右_;
    eng::Button* 建造_;
    eng::HoldConfirm* 长按_;
    bool 已建造_ = false;
};

// Whether a slot reference's source wears a tool: the bag, the ground pile, equipment.
bool 工具会磨损(const std::string& 来源);
