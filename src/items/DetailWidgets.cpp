/*
 * Constructors build the child labels and icons, and _enter_tree copies the public fields into
 * them, so a caller fills the fields before adding a widget to the tree. The text rows take no
 * later change until they enter again or their labels are set anew. The status icon instead polls
 * its data on a timer, and the skill cell is redrawn through 刷新. The cell also uses _process to
 * measure how long it is held. Detail texts are handed to Hub, which shows them.
 */
#include "items/DetailWidgets.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/Renderer.h"
#include "engine/Container.h"
#include "engine/Label.h"
#include "engine/TextureRect.h"
#include "items/ItemPicture.h"
#include "state/HubInterface.h"
#include "skills/BattleSkillTables.h"
#include "state/Lord.h"

using eng::Array;
using eng::Dict;
using eng::Var;

// ------------------------------------------------------------------ status icon

英雄_状态类::英雄_状态类() : eng::BaseButton("英雄_状态类") {
    action_on_press = true;
    图标_ = add<eng::TextureRect>("图标");
    图标_->set_anchors_preset(Preset::FullRect);
    图标_->mouse_filter = MouseFilter::Ignore;
    // The layer count sits on the icon's corner over a dark patch, so it reads on any picture.
    徽标底_ = add<eng::Control>("层数底");
    徽标底_->mouse_filter = MouseFilter::Ignore;
    徽标底_->draw_fn = [this](eng::Renderer& r) { r.fill_rect({{}, 徽标底_->size()}, {0.05f, 0.05f, 0.06f, 0.72f}); };
    层数_ = add<eng::Label>("层数");
    层数_->set_font_size(11);
    层数_->align = eng::Label::HAlign::Right;
    层数_->set_size({24, 15});  // a preset places the current size at the corner
    层数_->set_anchors_preset(Preset::BottomRight);
    pressed.connect([this] {
        // 可选 is read at press time, so it can be switched after the icon is built.
        if (可选) Hub->提示信息(状态数据);
    });
}

void 英雄_状态类::_enter_tree() {
    eng::BaseButton::_enter_tree();
    刷新显示();
}

// Polling picks up changes made in 状态数据 without any signal, at the latest about half a second
// later. The timer restarts from zero, so one long frame causes one redraw, not several.
void 英雄_状态类::_process(double dt) {
    计时_ += dt;
    if (计时_ < 刷新间隔) return;
    计时_ = 0;
    刷新显示();
}

void 英雄_状态类::刷新显示() {
    const int frame = 状态数据.get("图像", 0).ii();
    // The picture is loaded only when the frame number changes or no texture is set yet. The
    // second test matters for frame 0, which equals the initial 图像_ and would otherwise never
    // load. A changed name with the same frame keeps the old picture.
    if (frame != 图像_ || !图标_->texture()) 图标_->set_texture(状态图标(frame, 状态数据.get("名称", "").str()));
    图像_ = frame;
    if (状态数据.has("层数")) {
        const std::string text = 状态数据.get("层数").str();
        层数_->set_text(text);
        层数_->show();
        // The patch grows with the text, 7 per byte plus 3, up to the label's width of 24: "5"
        // gives 10, "12" gives 17, "123" gives 24, and longer texts stay at 24. The size must be
        // set before the preset, which anchors the current size.
        徽标底_->set_size({std::min(24.f, 7.f * float(text.size()) + 3), 15});
        徽标底_->set_anchors_preset(Preset::BottomRight);
        徽标底_->show();
    } else {
        层数_->hide();
        徽标底_->hide();
    }
}

bool 英雄_状态类::徽标可见() const { return 层数_->is_visible(); }
const std::string& 英雄_状态类::徽标() const { return 层数_->text(); }

// ------------------------------------------------------------------ skill cell

英雄_技能类::英雄_技能类() : eng::BaseButton("英雄_技能类") {
    toggle_mode = true;
    名称_ = add<eng::Label>("名称");
    等级_ = add<eng::Label>("等级");
    button_down.connect([this] { 显示内容(); });
    button_up.connect([this] { 长按松开(); });
}

void 英雄_技能类::_enter_tree() {
    eng::BaseButton::_enter_tree();
    刷新();
}

void 英雄_技能类::刷新() {
    // An unknown skill or level yields no row; the name is then blank while the level text is
    // still written.
    const auto* row = ClassBattleSkill->等级行(编号, 等级);
    名称_->set_text(row ? row->名称 : "");
    等级_->set_text("LV " + std::to_string(等级));
    置等级状态();
}

// Rebuilds the pips from scratch: level 3 of at most 5 gives three filled and two empty, and level
// 7 of 5 gives five filled, because the first loop also stops at the maximum.
void 英雄_技能类::置等级状态() {
    点_.clear();
    int n = ClassBattleSkill->最大等级(编号);
    for (int i = 0; i < 等级 && i < n; ++i) 点_.push_back(true);
    for (int i = 等级; i < n; ++i) 点_.push_back(false);
}

void 英雄_技能类::显示内容() {
    计时中_ = true;
    累计_ = 0;
}

// Letting go early clears the count, so the next press starts from zero again.
void 英雄_技能类::长按松开() {
    计时中_ = false;
    计数_ = 0;
}

void 英雄_技能类::_process(double dt) {
    if (!计时中_) return;
    累计_ += dt;
    // Whole 0.05 s steps are taken out of the elapsed time and the rest is kept: a 0.12 s frame
    // makes two steps and leaves 0.02. The small tolerance keeps rounding from delaying a step
    // that is due. 计时中_ is tested on each turn because the body can end the hold.
    while (计时中_ && 累计_ + 1e-9 >= 计时间隔) {
        累计_ -= 计时间隔;
        计数_ += 10;
        // Each step adds 10, so the tenth reaches 100 and the text opens after about 0.5 s of
        // holding. Clearing 计时中_ first limits it to one popup per press.
        if (计数_ > 99) {
            计数_ = 0;
            计时中_ = false;
            const auto* row = ClassBattleSkill->等级行(编号, 等级);
            if (row)
                Hub->弹出通用信息(Array{Dict{{"类型", "长文本"}, {"名称", row->名称}, {"内容", row->介绍},
                                                     {"图标", ClassBattleSkill->图标(编号)}}});
        }
    }
}

const std::string& 英雄_技能类::名称() const { return 名称_->text(); }
const std::string& 英雄_技能类::等级文字() const { return 等级_->text(); }

// ------------------------------------------------------------------ rows

XNCT::XNCT() : eng::VBox("XNCT") {
    标题_ = add<eng::Label>("标题");
    标题_->set_bold(true);
    标题_->set_font_size(14);
    内容_ = add<eng::Label>("内容");
    内容_->set_autowrap(true);
    内容_->set_font_size(13);
    额外_ = add<eng::Label>("额外介绍");
    额外_->set_font_size(12);
}
void XNCT::_enter_tree() {
    eng::VBox::_enter_tree();
    标题_->set_text(名称 + " Lv." + std::to_string(等级));
    内容_->set_text(内容);
    额外_->set_text(额外介绍);
    // A hidden label leaves no line for an empty extra text.
    额外_->set_visible(!额外介绍.empty());
}
const std::string& XNCT::标题() const { return 标题_->text(); }
bool XNCT::额外可见() const { return 额外_->is_visible(); }

WP_ZDXD::WP_ZDXD() : eng::VBox("WP_ZDXD") {
    名称_ = add<eng::Label>("名称");
    名称_->set_bold(true);
    名称_->set_font_size(14);
    消耗_ = add<eng::Label>("消耗");
    消耗_->set_font_size(12);
    介绍_ = add<eng::Label>("介绍");
    介绍_->set_autowrap(true);
    介绍_->set_font_size(13);
}
void WP_ZDXD::_enter_tree() {
    eng::VBox::_enter_tree();
    名称_->set_text(名称);
    // A whole cost goes through an integer so that it prints without a fraction: 5.0 becomes 5,
    // while 2.5 stays a floating value.
    消耗_->set_text(Var(消耗 == std::floor(消耗) ? Var(static_cast<int64_t>(消耗)) : Var(消耗)).str());
    介绍_->set_text(介绍);
}
const std::string& WP_ZDXD::消耗文字() const { return 消耗_->text(); }

词条类::词条类() : eng::VBox("词条类") {
    separation = 1;
    auto* head = add<eng::HBox>("标题行");
    auto* icon = head->add<ItemPos>("图标");
    icon->set_custom_minimum_size({24, 24});
    图标_ = icon;
    名称_ = head->add<eng::Label>("名称");
    名称_->set_bold(true);
    名称_->set_autowrap(true);
    名称_->size_flags_h = ExpandFill;
    名称_->size_flags_v = ShrinkCenter;
    内容_ = add<eng::Label>("内容");
    内容_->set_font_size(12);
    内容_->set_autowrap(true);
    额外_ = add<eng::Label>("额外介绍");
    额外_->set_font_size(12);
    额外_->set_autowrap(true);
}
void 词条类::_enter_tree() {
    eng::VBox::_enter_tree();
    名称_->set_text(名称);
    内容_->set_text(内容);
    额外_->set_text(额外介绍);
    额外_->set_visible(!额外介绍.empty());
    // The cast relies on the constructor having stored an ItemPos in 图标_; another widget type
    // there would break it.
    auto* icon = static_cast<ItemPos*>(图标_);
    icon->set_visible(图像 != 0);
    if (图像 != 0 && !图集.empty()) icon->置图集帧(图集, 图像);
    else if (图像 != 0) icon->置图像(图像, 名称);
}
bool 词条类::额外可见() const { return 额外_->is_visible(); }
const std::string& 词条类::名称文字() const { return 名称_->text(); }
const std::string& 词条类::内容文字() const { return 内容_->text(); }

词条_属性类::词条_属性类() : eng::Control("词条_属性类") {
    set_custom_minimum_size({0, 20});
    名称_ = add<eng::Label>("名称");
    名称_->set_font_size(13);
    名称_->set_anchors_preset(Preset::FullRect);
    数值_ = add<eng::Label>("数值");
    数值_->set_font_size(13);
    // Both labels fill the same rectangle; aligning this one right lets name and value share one
    // line.
    数值_->set_anchors_preset(Preset::FullRect);
    数值_->align = eng::Label::HAlign::Right;
}
// The number format is chosen by attribute name: a share such as 0.125 in 经验值获取 is multiplied by
// 100 and shows 12.5%, while 12.5 in 正面状态持续时间 is already a percent and also shows 12.5%. Other
// names show the value unchanged.
void 词条_属性类::_enter_tree() {
    eng::Control::_enter_tree();
    // The suffix goes only into the label; the format choice and the help lookup use the bare 名称.
    名称_->set_text(名称 + 内容附加);
    // Rates are stored as shares or plain percents; a text the caller made is shown as it is.
    if (!内容.is_number())
        数值_->set_text(内容.is_text() ? 内容.s() : 内容.str());
    else if (名称 == "经验值获取" || 名称 == "大地图移动速度" || 名称 == "技能经验值获取")
        数值_->set_text(fmt::format("{:.1f}%", 内容.f() * 100));
    else if (名称 == "正面状态持续时间" || 名称 == "负面状态持续时间")
        数值_->set_text(fmt::format("{:.1f}%", 内容.f()));
    else
        数值_->set_text(内容.is_text() ? 内容.s() : 内容.str());
}
const std::string& 词条_属性类::名称文字() const { return 名称_->text(); }
const std::string& 词条_属性类::数值文字() const { return 数值_->text(); }
void 词条_属性类::数据按钮() {
    // The long help table is keyed by attribute name; a name without help opens nothing.
    Var row = Lord->取详解(名称);
    if (!row.is_dict() || row.dict().empty()) return;
    Hub->弹出通用信息(Array{Dict{{"类型", "长文本"}, {"名称", row.get("名称", 名称)}, {"内容", row.get("内容", "")}}});
}
