// The map-resource editor, a developer screen started on its own (the game's
// developer option `--open BJQ`; no menu of the player leads to it). It shows the
// packaged map as a 48 × 48 grid of terrain colours (BJQDK), the numbers and
// products of a chosen cell, highlights every cell that yields a chosen product
// (BJQAN), recomputes all products, runs the water pass, and writes its copy to
// GameSave/map.json in the per-user folder. The game never reads that copy.
#pragma once

#include <string>
#include <vector>

#include "engine/BaseButton.h"
#include "engine/Random.h"
#include "state/Window.h"

namespace eng {
class Label;
class HBox;
}
class BJQ;

// One map cell of the editor: its terrain colour and a highlight block.
class BJQDK : public eng::BaseButton {
public:
    BJQDK(BJQ* 编辑器, int 行, int 列);
    int 行, 列;
    bool 高亮 = false;
    eng::Color 颜色;
    void draw(eng::Renderer& r) override;

protected:
    void on_toggled(bool on) override;

private:
    BJQ* 编辑器_;
};

// One product of the editor's tables; on, it highlights the cells that yield it.
class BJQAN : public eng::BaseButton {
public:
    BJQAN(BJQ* 编辑器, int 物品编号);
    int 物品编号;
    bool 取选中() const { return is_pressed(); }
    void draw(eng::Renderer& r) override;

protected:
    void on_toggled(bool on) override;

private:
    BJQ* 编辑器_;
};

class BJQ : public 窗口 {
public:
    BJQ();
    void 读取地图();
    void 显示信息(int 行, int 列);
    void 高亮产物(int 物品编号);
    void 重新计算();
    void 水资源();
    bool 保存();

    eng::Var 地图;                          // the editor's own copy
    eng::RandomGen 随机{20260131};          // its own generator, never the game's
    BJQDK* 格(int 行, int 列) const;
    const std::vector<BJQAN*>& 产物按钮() const { return 产物_; }
    const std::string& 数量文字(int i) const;  // 0 plants, 1 minerals, 2 animals
    size_t 图标数() const;
    int 高亮格数() const;

private:
    std::vector<BJQDK*> 格_;
    std::vector<BJQAN*> 产物_;
    eng::Label* 数量_[3];
    eng::HBox* 图标_;
};
