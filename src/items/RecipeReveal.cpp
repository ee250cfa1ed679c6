/*
 * Builds an announcement window whose three frames start hidden, then fills them on first entering
 * the tree from the recipe that the two input numbers name. Each material, tool or product becomes
 * a row that reveals its own frame. The inputs must therefore be in place before the window is
 * added, because later changes to them do not rebuild it.
 */
#include "items/RecipeReveal.h"

#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Scroll.h"
#include "items/Crafting.h"
#include "items/ItemCatalogue.h"
#include "items/ItemFrame.h"
#include "items/ItemPicture.h"
#include "items/WorkPicks.h"
#include "items/WorkRows.h"
#include "state/Global.h"
#include "state/HubInterface.h"
#include "state/UiSounds.h"

using eng::Array;
using eng::Dict;
using eng::Var;

PFZJS::PFZJS() : 窗口("PFZJS") {
    auto* col = 物品窗口::铺开(this, 70, 20);
    auto* head = col->add<eng::HBox>("头");
    图片_ = head->add<ItemPos>("图片");
    标题_ = 物品窗口::文字(head, "标题", "", 16, false);
    标题_->set_bold(true);
    标题_->size_flags_v = ShrinkCenter;
    物品窗口::文字(col, "说明", "学会了新的制作方法:", 13, false);
    auto* scroll = col->add<eng::Scroll>("滚动");
    scroll->size_flags_v = ExpandFill;
    auto* body = scroll->add<eng::VBox>("内容");
    // Returns the inner column, not the frame, so rows are added to the column and showing or
    // testing a frame goes through the column's parent.
    auto 框 = [&](const char* n, const char* t) {
        auto* box = body->add<物品框>(n);
        auto* c = box->add<eng::VBox>("列");
        物品窗口::文字(c, "标题", t, 13, false)->color = eng::Color(0.95f, 0.78f, 0.4f, 1);
        box->hide();
        return c;
    };
    材料框_ = 框("材料", "材料");
    工具框_ = 框("工具", "工具");
    产品框_ = 框("产出", "产出");
    物品窗口::按钮(col, "确认", "确认", [this] { 确认(); });
}

void PFZJS::设置输入(const Var& in) {
    编号 = in.get("编号", 0).ii();
    配方编号 = in.get("配方编号", 0).ii();
}

void PFZJS::_enter_tree() {
    窗口::_enter_tree();
    // Entering the tree again must not add the rows a second time or unlock the recipe again.
    if (已搭建_) return;
    已搭建_ = true;
    Hub->播放音效(界面音效::打开);
    const Var recipe = 制造::配方({编号, 配方编号}).duplicate(true);
    标题_->set_text("『" + recipe.get("名称", "").str() + "』");
    图片_->置图像(Item->定义(编号).get("图片", 0), Item->物品名称(编号));
    可用工具 = Global->取可用工具();
    std::vector<std::string> keys;
    // Each row gets its own deep copy, so the 要求 written below stays out of the recipe. The same
    // keys list is passed for every row, materials before tools, so whatever 自动选取 leaves in it
    // carries over to later rows.
    auto 行 = [&](eng::VBox* box, const Var& row, bool tool, std::vector<NZZGJ*>& out) {
        auto r = std::make_unique<NZZGJ>();
        r->可用 = false;
        r->数据 = row.duplicate(true);
        // A material that wears down is handled like a tool: its requirement is rebuilt from the
        // row and its loss is kept. A tool row that names no loss counts as 1.
        if (tool || row.has("耐久度损耗")) {
            r->数据["要求"] = 工作选取::工具要求(row);
            r->耐久度损耗 = row.get("耐久度损耗", 1).ii(1);
        }
        auto picks = 工作选取::自动选取(r->数据.get("要求", Dict{}), row.get("数量", 1).ii(1), keys, 可用工具, true, false);
        if (!picks.empty()) r->编号 = picks;
        out.push_back(box->add_child(std::move(r)));
        // The frame appears with its first row, so a recipe without tools shows no empty tools
        // frame.
        static_cast<eng::Control*>(box->parent())->show();
    };
    for (const Var& row : recipe.get("材料", Array{}).arr()) 行(材料框_, row, false, 材料行_);
    for (const Var& row : recipe.get("工具", Array{}).arr()) 行(工具框_, row, true, 工具行_);
    for (const Var& p : recipe.get("产出", Array{}).arr()) {
        auto r = std::make_unique<NZZCL>();
        r->数据 = Dict{{"编号", p.get("编号", -1)}, {"数量", p.get("数量", 1)}};
        r->产品数据 = p.get("额外数据", Dict{});
        产品行_.push_back(产品框_->add_child(std::move(r)));
        static_cast<eng::Control*>(产品框_->parent())->show();
    }
    // A request naming no recipe shows an empty window and unlocks nothing.
    if (recipe.is_dict()) Global->解锁配方(编号, 配方编号, true);
    Hub->主界面处理(true);
    物品窗口::弹入(find_as<eng::Control>("窗体"));
}

void PFZJS::_exit_tree() {
    Hub->主界面处理(false);
    窗口::_exit_tree();
}

void PFZJS::确认() { 关闭(); }
bool PFZJS::材料框可见() const { return static_cast<eng::Control*>(材料框_->parent())->is_visible(); }
bool PFZJS::工具框可见() const { return static_cast<eng::Control*>(工具框_->parent())->is_visible(); }
std::string PFZJS::标题() const { return 标题_->text(); }
