// The trade window JYJM: the party leader trades with one trader. The hub opens it
// with the trader id (呼出交易窗口) and awaits its closing; the player drags goods
// from the trader's page and own items from the bag page into the trade area, reads
// the sums, the money that would change hands and the warnings, and trades as often
// as he likes. Goods bought go into the bag, items sold leave the game, money moves
// between the player and the trader. A second tab lists the trader's rules and price
// changes; three views lay price arrows over the cells. The cells are the inventory
// cells in trade mode: they find this window through the group 交易界面 and call back.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/ButtonGroup.h"
#include "engine/Container.h"
#include "engine/Label.h"
#include "engine/ProgressBar.h"
#include "engine/Scroll.h"
#include "engine/TextureRect.h"
#include "items/TradeWindowInterface.h"
#include "state/Window.h"
#include "trade/TradePricing.h"

class 背包_存储单元类;

class JYJM : public 窗口, public 交易窗口接口 {
public:
    JYJM();
    ~JYJM() override;

    enum class 视图 { 正常, 查看利润, 查看价格变动 };

    // Inputs, set before the window enters the screen.
    eng::Var 我方角色;   // {编号, 头像, 技能, 名称, 类}
    eng::Dict 数据;      // the request: {角色, 类型}

    // Window state.
    eng::Array 交易区暂存商品;
    int 商品页面 = 0, 我方页面 = 0;
    eng::Dict 交易数据{{"购入", 0}, {"卖出", 0}, {"我方角色", eng::Var()}};
    eng::Dict 我方角色技能数据;
    交易技能 技能;

    // {我方角色, 数据} from the hub; the answer {购入, 卖出, 我方角色}.
    void 设置输入(const eng::Var& 输入) override;
    eng::Var 取结果() const override { return 交易数据; }

    // What the cells and the item window ask (交易窗口接口).
    eng::Array 交易区() override { return 交易区暂存商品; }
    eng::Array 商品() override;
    std::string 角色() override { return 角色_; }
    eng::Var 交易者数据() override;
    bool 取出售状态() override;
    double 计算商品价格(const eng::Var& 物品) override;

    // Operations.
    价值数据 计算交易数据() const;
    int 取技能差值() const;
    void 刷新所有商品();
    void 隐显交易区(bool 开);
    // Where the hub's toasts go while this window is on top: from below the party's own
    // cells to the window's foot, or none when that is too short for a hero's toast (the
    // traits tab shows no cells: the toasts go where they usually do).
    std::optional<eng::Rect2> 提示区域() const override;
    static constexpr float 最少提示高度 = 56;
    void 交易();
    void 重置(bool 刷新 = true);
    void 销毁();
    void 商品翻页(int 步);
    void 我方翻页(int 步);
    void 计时完成(int n);  // 0 trader back, 1 trader forward, 2 bag back, 3 bag forward
    void 离开翻页按钮();
    void 整理背包();
    void 切换视图(视图 v);
    void 切换页面(bool 性格);
    void 置批量交易(bool 开);

    // For screens and tests.
    const 价值数据& 上次价值() const { return 上次_; }
    视图 当前视图() const { return 视图_; }
    const std::vector<背包_存储单元类*>& 对方格子() const { return 对方商品格子_; }
    const std::vector<背包_存储单元类*>& 我方格子() const { return 我方商品格子_; }
    const std::vector<背包_存储单元类*>& 交易区格子() const { return 交易区_; }
    eng::Button* 交易按钮() const { return 交易按钮_; }
    bool 警告显示(const char* 名称) const;
    std::string 变动资金文字(bool 我方) const;
    eng::Control* 性格面板() const { return 性格页面_; }
    const 交易者行* 行() const { return 行_; }

    static constexpr double 翻页间隔 = 0.6;  // an arrow turns the page this often while a drag rests on it

protected:
    void _enter_tree() override;
    void _exit_tree() override;
    void _process(double dt) override;

private:
    void 搭建();
    void 建格子();
    void 填写面板();
    void 填写性格();
    void 刷新其他页面(const 价值数据& R);
    void 浮动值显示(const 价值数据& R);
    void 画页(const std::vector<背包_存储单元类*>& 格, const eng::Array& 列表, int 页, const std::vector<eng::Var>& 视图,
              bool 商品页);
    int 末页(size_t 大小) const;
    void 播放(const char* 音效);
    void 放回背包(const eng::Var& 物);

    std::string 角色_;
    const 交易者行* 行_ = nullptr;
    价值数据 上次_;
    视图 视图_ = 视图::正常;
    bool 已开_ = false;
    std::array<double, 4> 计时_{-1, -1, -1, -1};

    std::vector<背包_存储单元类*> 对方商品格子_, 我方商品格子_, 交易区_;
    eng::VBox* 交易页面_ = nullptr;
    eng::Scroll* 性格页面_ = nullptr;
    eng::VBox* 性格列表_ = nullptr;
    eng::HBox* 交易区行_ = nullptr;
    eng::Grid* 对方网格_ = nullptr;
    eng::Grid* 我方网格_ = nullptr;
    eng::HBox* 我方行_ = nullptr;  // the party's own cells and their page arrows
    eng::Label *对方名称_ = nullptr, *对方技能_ = nullptr, *对方资金_ = nullptr, *对方变动_ = nullptr;
    eng::Label *我方名称_ = nullptr, *我方技能_ = nullptr, *我方资金_ = nullptr, *我方变动_ = nullptr;
    eng::Label *对方价值_ = nullptr, *我方价值_ = nullptr;
    eng::Label *资金不足_ = nullptr, *空间不足_ = nullptr, *以物易物_ = nullptr;
    eng::Label* 显示_ = nullptr;  // the quick-sell toggle's mirror
    eng::ProgressBar *对方平衡_ = nullptr, *我方平衡_ = nullptr;
    eng::TextureRect *对方头像_ = nullptr, *我方头像_ = nullptr;
    eng::Button *交易按钮_ = nullptr, *批量选项2_ = nullptr;
    eng::Button *道具页签_ = nullptr, *性格页签_ = nullptr;
    std::array<eng::Button*, 3> 视图按钮_{};
    std::shared_ptr<eng::ButtonGroup> 视图组_;
};

// A price-change row of the traits panel: a word or an item with its buy and sell changes.
class JYZY2 : public eng::HBox {
public:
    JYZY2();
    int 词条 = -1;  // a word row, or
    int 编号 = -1;  // an item row
    double 购买价格变动 = 0, 出售价格变动 = 0;
    // "+15%", "-40%", "" when the box is hidden.
    std::string 购买文字() const;
    std::string 出售文字() const;
    const std::string& 标题文字() const;
    const eng::Control* 图标() const { return 图标_; }

protected:
    void _enter_tree() override;

private:
    eng::Label *标题_, *名称_, *购买_, *出售_;
    eng::Control* 图标_;
};

// "+15%" for 0.15, "-40%" for −0.4, "+300%" for 3: the change in whole percent, cut toward zero.
std::string 变动百分比(double x);
