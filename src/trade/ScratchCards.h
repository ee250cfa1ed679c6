// Scratch cards: the holder GGK_JD that using a 刮刮卡 opens, and the card GGK it
// shows. A card hides 16 prizes under a grey cover; the player rubs the cover away
// (the mask 刮刮卡遮罩 counts, per cell, the cover pixels touched), and once every
// cell is uncovered the cells whose number is the period's lucky number pay their
// prizes in money. The payout is credited when the card settles, before its coins
// fly, so closing the holder mid-flight loses nothing. The holder offers the next
// card while scratch cards remain in the bag.
#pragma once

#include <array>
#include <vector>

#include "engine/Button.h"
#include "engine/Control.h"
#include "engine/Label.h"
#include "engine/Task.h"
#include "engine/Texture.h"
#include "state/Window.h"

class GGK;

class 刮刮卡遮罩 : public eng::Control {
public:
    刮刮卡遮罩();
    static constexpr int 边长 = 256, 格边 = 64, 半径 = 18;
    static constexpr uint8_t 灰[3] = {124, 126, 128};

    // The brush at a point in mask coordinates; redraws and tells the card.
    void erase(eng::Vec2 p);
    const std::array<int, 16>& 已擦除数组() const { return 计数_; }
    const eng::Image& 图像() const { return *tex_->image(); }

    void gui_input(eng::InputEvent& ev) override;
    void draw(eng::Renderer& r) override;

private:
    eng::TextureRef tex_;
    std::array<int, 16> 计数_{};
    bool 按下_ = false;
};

// One cell of a card: its prize and its number, a reveal effect and a win highlight.
class GGK_格 : public eng::Control {
public:
    GGK_格();
    int 奖金 = 0, 数字 = 0;
    bool 已揭开 = false, 中奖 = false;
    void 揭开();
    void 高亮();

protected:
    void _enter_tree() override;

private:
    eng::Label *奖金_, *数字_;
};

class GGK : public eng::Control {
public:
    GGK();
    int 刮刮卡数字 = 15;
    bool 已结算结束 = false;
    struct 格 {
        int 奖金 = 0, 数字 = 0;
    };
    std::vector<格> 格子;   // the 16 entries in card order

    // The 16 entries of a new card for lucky number L (draws from the shared generator).
    static std::vector<格> 生成格子(int L);
    void 计算刮除(const std::array<int, 16>& 计数);
    void 退出();
    刮刮卡遮罩* 遮罩() const { return 遮罩_; }
    const std::vector<GGK_格*>& 格控件() const { return 格_; }
    int64_t 奖金合计() const { return 奖金合计_; }

    static constexpr int 揭开阈值 = 2868;  // more than 70 % of a cell's 4096 pixels

protected:
    void _enter_tree() override;

private:
    eng::Task<> 飞硬币(std::vector<size_t> 中奖格);
    刮刮卡遮罩* 遮罩_ = nullptr;
    eng::Label* 标题_ = nullptr;
    std::vector<GGK_格*> 格_;
    int64_t 奖金合计_ = 0;
    bool 已开_ = false;
};

class GGK_JD : public 窗口 {
public:
    GGK_JD();
    GGK* 当前卡() const { return 卡_; }
    void 检测可用();
    void 下一张();
    eng::Button* 下一张按钮() const { return 下一张_; }

protected:
    void _enter_tree() override;

private:
    void 换卡();
    GGK* 卡_ = nullptr;
    eng::Control* 卡位_ = nullptr;
    eng::Button* 下一张_ = nullptr;
    bool 已开_ = false;
};
