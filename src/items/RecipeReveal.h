// The recipe reveal window PFZJS: announces a recipe the party has just learnt and
// unlocks it as it opens. It shows the recipe's name and picture, its materials and
// tools as rows that only show (with the player's items that would serve), and its
// products. The hub opens it from 解锁配方 {编号, 配方编号} and waits for it.
#pragma once

#include "engine/Var.h"
#include "state/Window.h"

namespace eng {
class Label;
class VBox;
}  // namespace eng
class ItemPos;
class NZZGJ;
class NZZCL;

class PFZJS : public 窗口 {
public:
    PFZJS();
    // {编号: item code, 配方编号: recipe key}.
    void 设置输入(const eng::Var& 输入) override;
    int 编号 = 0;
    int 配方编号 = 0;
    eng::Array 可用工具;
    std::vector<NZZGJ*> 材料行() const { return 材料行_; }
    std::vector<NZZGJ*> 工具行() const { return 工具行_; }
    std::vector<NZZCL*> 产品行() const { return 产品行_; }
    bool 材料框可见() const;
    bool 工具框可见() const;
    std::string 标题() const;
    void 确认();

protected:
    void _enter_tree() override;
    void _exit_tree() override;

private:
    bool 已搭建_ = false;
    eng::Label* 标题_;
    ItemPos* 图片_;
    eng::VBox *材料框_, *工具框_, *产品框_;
    std::vector<NZZGJ*> 材料行_, 工具行_;
    std::vector<NZZCL*> 产品行_;
};
