// The hero window: opening and closing, the hero pager, the six pages and the
// equipment page's three sub-pages, the help popups and the group operations.
#include "party/HeroWindow.h"
#include "party/HeroWindowParts.h"

#include <spdlog/spdlog.h>

#include "engine/Button.h"
#include "engine/ButtonGroup.h"
#include "engine/Label.h"
#include "engine/SceneTree.h"
#include "engine/Scroll.h"
#include "engine/Tween.h"
#include "heroes/Hero.h"
#include "items/ItemFrame.h"
#include "party/NeedCells.h"
#include "state/Global.h"
#include "state/HubInterface.h"
#include "state/Lord.h"
#include "state/WindowTable.h"
#include "state/UiSounds.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {

// Slot 0 stays blank because pages count from 1, so kPageNames[i] and 界面_[i] take the same number.
const char* const kPageNames[7] = {"", "概览", "装备", "技能", "插件", "技能树", "数据"};
const char* const kSubNames[4] = {"", "装备栏", "损伤", "需求"};

// Help entries by page and sub-page: keys of the help table (详解).
const std::vector<const char*>& 帮助键(int 页, int 子页) {
    // These lists are static because the function returns a reference, which must outlive the
    // call.
    static const std::vector<const char*> 概览{"力量", "敏捷", "体质", "智慧", "幸运", "游戏建议", "英雄界面_游戏建议2"};
    static const std::vector<const char*> 装备[4] = {
        {},
        {"英雄界面_累赘度", "英雄界面_套装", "英雄界面_随机词条"},
        {"英雄界面_损伤", "英雄界面_治疗", "英雄界面_自然恢复"},
        {"英雄界面_饱腹＆饮水", "英雄界面_营养", "英雄界面_健康", "英雄界面_心情"}};
    static const std::vector<const char*> 插件{"英雄界面_生化插件"};
    static const std::vector<const char*> 技能树{"英雄界面_技能", "英雄界面_关于技能树", "英雄界面_关于后续的技能"};
    static const std::vector<const char*> 数据{"英雄界面_帮助"};
    static const std::vector<const char*> 无;
    switch (页) {
        case 1: return 概览;
        // The clamp keeps the index inside the four lists: sub-page 0 would read list 1, and the
        // empty list 0 is never returned.
        case 2: return 装备[std::clamp(子页, 1, 3)];
        case 4: return 插件;
        case 5: return 技能树;
        case 6: return 数据;
        // Page 3 has no case, so it gets the empty list and the help button opens nothing there.
        default: return 无;
    }
}

}  // namespace

NYXJD::NYXJD() : 窗口("NYXJD") {
    auto* col = 物品窗口::铺开(this, 6, 4);
    auto* top = col->add<eng::HBox>("顶栏");
    物品窗口::按钮(top, "上一个", "<", [this] { 更换页面(-1); });
    页码_ = 物品窗口::文字(top, "英雄页码", "1/1", 14, false);
    页码_->size_flags_h = ExpandFill;
    页码_->align = eng::Label::HAlign::Center;
    页码_->size_flags_v = ShrinkCenter;
    物品窗口::按钮(top, "下一个", ">", [this] { 更换页面(1); });
    物品窗口::按钮(top, "帮助", "?", [this] { 帮助(); });
    物品窗口::按钮(top, "关闭", "关闭", [this] { 退出界面(); })->add_to_group(eng::kCloseControlGroup);

    auto* tabs = col->add<eng::HBox>("页签");
    页签组_ = eng::ButtonGroup::make();
    for (int i = 1; i <= 6; ++i) {
        // The button is made with an empty callback; its press is wired below, where i is captured
        // by value so that each tab keeps its own page number.
        auto* b = 物品窗口::按钮(tabs, "英雄页面按钮" + std::to_string(i), kPageNames[i], {});
        b->toggle_mode = true;
        b->set_font_size(12);
        b->padding = 2;
        b->size_flags_h = ExpandFill;
        b->set_button_group(页签组_);
        b->pressed.connect([this, i] { 切换页面(i); });
        // The tabs are stored from index 0, so page p has its button at 页签_[p - 1], while 界面_ is
        // indexed by p itself.
        页签_.push_back(b);
    }
    英雄操作_ = col->add<eng::VBox>("英雄操作");
    英雄操作_->size_flags_v = ExpandFill;
    for (int i = 1; i <= 6; ++i) {
        auto* page = 英雄操作_->add<eng::VBox>("界面" + std::to_string(i));
        page->size_flags_v = ExpandFill;
        界面_[i] = page;
    }
    搭建概览(static_cast<eng::VBox*>(界面_[1]));
    搭建装备(static_cast<eng::VBox*>(界面_[2]));
    搭建技能(static_cast<eng::VBox*>(界面_[3]));
    搭建插件(static_cast<eng::VBox*>(界面_[4]));
    搭建技能树(static_cast<eng::VBox*>(界面_[5]));
    搭建数据(static_cast<eng::VBox*>(界面_[6]));

    auto* busy = col->add<eng::VBox>("英雄忙碌");
    busy->size_flags_v = ExpandFill;
    busy->alignment = eng::BoxContainer::Align::Center;
    // The portrait is optional: if the table makes no NPC node the panel goes without one, and
    // 刷新页面 looks the node up again before calling it.
    if (auto p = 窗口表::创建("NPC")) {
        p->set_name("头像");
        busy->add_child(std::move(p));
    }
    物品窗口::文字(busy, "名称", "", 16, false)->align = eng::Label::HAlign::Center;
    物品窗口::文字(busy, "说明", "正在外出，暂时无法操作。", 13, false)->align = eng::Label::HAlign::Center;
    busy->hide();
    英雄忙碌_ = busy;
}

void NYXJD::设置输入(const Var& in) {
    // A missing flag counts as true. 其他数据 is replaced only by a dict, so the later lookup of 页面
    // always has one to read.
    类型 = in.get("类型", true).truthy();
    播放动画 = in.get("播放动画", true).truthy();
    if (in.get("其他数据", {}).is_dict()) 其他数据 = in.get("其他数据");
}

Var NYXJD::当前英雄对象() const {
    // An index outside the party gives a null Var, which is why callers test the hero they cast
    // from it before using it.
    return 页面 >= 0 && static_cast<size_t>(页面) < Global->英雄数组.size() ? Global->英雄数组[static_cast<size_t>(页面)]
                                                                            : Var();
}

void NYXJD::_enter_tree() {
    窗口::_enter_tree();
    // Entering the tree can happen more than once; the flag keeps the groups, bindings and
    // table-built widgets from being set up twice.
    if (已搭建_) return;
    已搭建_ = true;
    // With no hero the window closes before it joins a group or calls 主界面处理(true), so nothing has
    // to be undone. 已退出_ makes a later 退出界面 return at once.
    if (Global->英雄数组.empty()) {
        spdlog::error("hero window: the party is empty; nothing to show");
        已退出_ = true;
        关闭();
        return;
    }
    add_to_group("英雄界面");
    add_to_group("需求格子");
    绑定组操作();
    // Page 1 is the one left showing, in step with the initial 当前页_ of 1 and the tab pressed
    // below.
    for (int i = 2; i <= 6; ++i) 界面_[i]->hide();
    页签_[0]->set_pressed_no_signal(true);
    Hub->播放音效(界面音效::打开);
    英雄界面搭建::建知识与需求(*this);
    英雄界面搭建::建技能栏(*this);
    // The requested index is not checked against the party here; 刷新页面 sends one past the end back
    // to 0.
    页面 = 其他数据.get("页面", 0).ii();
    新运算仓库();
    刷新页面();
    新刷新仓库();
    // This call pairs with 主界面处理(false) in 退出, which tests the same 类型. The flag must not change
    // while the window is open.
    if (类型) {
        add_to_group(弹出类提示);
        Hub->主界面处理(true);
    }
    if (播放动画) 物品窗口::弹入(find_as<eng::Control>("窗体"));
}

void NYXJD::_exit_tree() { 窗口::_exit_tree(); }

void NYXJD::绑定组操作() {
    // Adapts a method without parameters to the bound form: the arguments are ignored and a null
    // Var is returned.
    auto 无参 = [this](const char* name, void (NYXJD::*f)()) {
        bind_method(name, [this, f](const Array&) {
            (this->*f)();
            return Var();
        });
    };
    无参("刷新页面", &NYXJD::刷新页面);
    // The bag's redraw and its build are each bound under two names, so group calls with either
    // name reach the same method.
    无参("刷新仓库", &NYXJD::新刷新仓库);
    无参("新刷新仓库", &NYXJD::新刷新仓库);
    无参("运算仓库", &NYXJD::新运算仓库);
    无参("新运算仓库", &NYXJD::新运算仓库);
    无参("隐藏食物增减效果", &NYXJD::隐藏食物增减效果);
    无参("取当前页面", &NYXJD::取当前页面);
    // Turns the first argument into slot numbers, with -1 as the fallback for an element that
    // gives no number. The bindings below copy this lambda because they outlive the function.
    auto 格子 = [](const Array& a) {
        std::vector<int> out;
        for (const Var& v : a.get(0, Array{}).arr()) out.push_back(v.ii(-1));
        return out;
    };
    bind_method("处理格子", [this, 格子](const Array& a) {
        处理格子(格子(a), a.get(1, true).truthy());
        return Var();
    });
    bind_method("高亮格子", [this, 格子](const Array& a) {
        高亮格子(格子(a));
        return Var();
    });
    bind_method("切换状态页面", [this](const Array& a) {
        切换状态页面(a.get(0, 0).ii());
        return Var();
    });
    bind_method("显示食物增减效果", [this](const Array& a) {
        显示食物增减效果(a.get(0, Dict{}));
        return Var();
    });
    bind_method("英雄升级", [this](const Array& a) {
        // The bound function is no coroutine and cannot await, so it starts the task and returns
        // to the group call.
        start(英雄升级(a.get(0, true).truthy()));
        return Var();
    });
    bind_method("呼出选择技能界面", [this](const Array&) {
        start(呼出选择技能界面());
        return Var();
    });
    // An item use that moves the party into another scene takes the window away at
    // once, without the animation and without giving the clock back.
    bind_method("关闭", [this](const Array&) {
        已退出_ = true;
        关闭();
        return Var();
    });
}

// ------------------------------------------------------------------ pager, pages, sub-pages

void NYXJD::更换页面(int 步) {
    const int n = static_cast<int>(Global->英雄数组.size());
    // The pager stops at both ends instead of wrapping: with 3 heroes, index 2 and a step of 1
    // stay at 2. The inner max keeps the upper bound from falling to -1 for an empty party, since
    // std::clamp needs low <= high.
    页面 = std::clamp(页面 + 步, 0, std::max(n - 1, 0));
    Hub->播放音效(界面音效::点击);
    Lord->临时数据.set("英雄页面", 页面);
    刷新页面();
    点击事件();
}

void NYXJD::刷新页面() {
    const int n = static_cast<int>(Global->英雄数组.size());
    // The party may have shrunk since the last redraw. With 2 heroes left, index 2 is greater than
    // 1 and goes back to the first hero.
    if (页面 > n - 1) 页面 = 0;
    Lord->临时数据.set("英雄页面", 页面);
    auto hero = 当前英雄对象().as<英雄_数据基类>();
    if (!hero) return;
    const Var d = hero->取数据(Dict{{"战斗", false}});
    const Var 处境 = hero->数据.get("处境", Dict{});
    // Either sign is enough: a non-zero 现状, or a 位置 that is not null.
    const bool busy = 处境.get("现状", 0).ii() != 0 || !处境.get("位置", {}).is_null();
    // The busy panel and the pages fill the same column, so they must always get opposite values.
    // The tabs follow the pages, while the pager stays usable to reach another hero.
    英雄忙碌_->set_visible(busy);
    英雄操作_->set_visible(!busy);
    find_as<eng::Control>("窗体/列/页签")->set_visible(!busy);
    升级按钮_->set_visible(hero->数据.get("待升级等级", 0).ii() != 0);
    英雄忙碌_->find_as<eng::Label>("名称")->set_text(d.get("名称", "").str());
    // The index counts from 0 and the label from 1, so index 0 of 3 heroes reads "1/3".
    页码_->set_text(std::to_string(页面 + 1) + "/" + std::to_string(n));
    if (auto* p = 英雄忙碌_->find("头像")) p->call("更换头像", Array{d.get("头像", 0)});
    // The page redraws all take the one snapshot d, so they agree with each other. They run for a
    // busy hero too, although the pages are hidden then.
    刷新概览(d);
    刷新需求(d);
    刷新知识(d);
    刷新装备格(d);
    刷新插件(d);
    刷新状态(d);
    刷新损伤(d);
    刷新数据页(d);
    刷新技能页(d);
}

void NYXJD::切换页面(int 页) {
    // This check guards both 界面_[页] and 页签_[页 - 1] below; any other number changes nothing.
    if (页 < 1 || 页 > 6) return;
    Hub->播放音效(界面音效::切换);
    for (int i = 1; i <= 6; ++i) 界面_[i]->hide();
    当前页_ = 页;
    页签_[static_cast<size_t>(页 - 1)]->set_pressed_no_signal(true);
    // Opening the skill tree goes back to its first buttons. They are pressed without a signal, so
    // 更换技能父类 has to be called here for the page to follow.
    if (页 == 5) {
        if (!技能子类按钮组_.empty()) 技能子类按钮组_.front().second->set_pressed_no_signal(true);
        if (!技能父类按钮组_.empty()) 技能父类按钮组_.front()->set_pressed_no_signal(true);
        更换技能父类();
    }
    // The tutorial moves on only from step 2, so later visits to the equipment page leave the step
    // alone.
    if (页 == 2 && Lord->全局开关.get("新手教程步骤", 0).i() == 2) {
        Lord->全局开关["新手教程步骤"] = 3;
        Hub->教程动画(0);
    }
    界面_[页]->show();
}

void NYXJD::切换背包页面(bool, int 页) {
    if (页 < 1 || 页 > 3) return;
    Hub->播放音效(界面音效::切换);
    for (int i = 1; i <= 3; ++i) 子页_[i]->hide();
    // 帮助条目 reads this number as well, so the help entries follow the sub-page.
    当前子页_ = 页;
    子页签_[static_cast<size_t>(页 - 1)]->set_pressed_no_signal(true);
    子页_[页]->show();
}

// The number counts from 0 and sub-pages from 1: 2 opens sub-page 3, and anything outside 0 to 2
// is dropped by the check in 切换背包页面.
void NYXJD::切换状态页面(int 编号) { 切换背包页面(true, 编号 + 1); }

// ------------------------------------------------------------------ help

void NYXJD::属性介绍(int 属性) {
    static const char* const 名[5] = {"力量", "敏捷", "体质", "智慧", "幸运"};
    if (属性 < 0 || 属性 > 4) return;
    Var row = Lord->取详解(名[属性]);
    if (!row.is_null()) Hub->弹出通用信息(Array{row});
}

Array NYXJD::帮助条目() const {
    Array out;
    for (const char* k : 帮助键(当前页_, 当前子页_)) {
        Var row = Lord->取详解(k);
        // A key without a row in the help table is skipped, so the popup gets real entries only.
        if (!row.is_null()) out.push_back(row);
    }
    return out;
}

void NYXJD::帮助() {
    const Array entries = 帮助条目();
    if (!entries.empty()) Hub->弹出通用信息(entries);
}

// ------------------------------------------------------------------ closing

void NYXJD::退出界面() {
    // The closing animation leaves the buttons in place for 0.12 seconds; the flag stops a second
    // press from starting another close.
    if (已退出_) return;
    已退出_ = true;
    if (!播放动画) {
        // Opened over the battle's preparation: the clock stays with whoever holds it.
        关闭();
        return;
    }
    auto* frame = find_as<eng::Control>("窗体");
    auto tw = frame ? eng::Tween::create(frame) : nullptr;
    // Without a frame or a tween there is no finished signal to wait for, so the window leaves at
    // once instead of staying open.
    if (!tw) return 退出();
    // The pivot goes to the middle first, so that the frame shrinks towards its centre.
    frame->set_pivot(frame->size() * 0.5f);
    tw->tween_property<eng::Vec2>([frame](eng::Vec2 s) { frame->set_scale(s); }, [frame] { return frame->scale(); },
                                  {0.9f, 0.9f}, 0.12);
    tw->finished.connect([this] { 退出(); });
}

void NYXJD::退出() {
    if (类型) Hub->主界面处理(false);
    关闭();
}

void NYXJD::_process(double dt) {
    // Index 0 is the previous-page button and steps by -1; index 1 is the next-page button and
    // steps by +1.
    for (int 方向 : {0, 1}) {
        auto& b = 翻页钮_[方向];
        if (!b.计时) continue;
        b.累计 += dt;
        // Ticks come every 0.1 seconds whatever the frame time: a frame of 0.25 gives two ticks
        // and carries 0.05 over. The 1e-9 lets a sum that rounding left just under 0.1 count. 计时
        // is tested before every tick, so a tick that clears it ends the loop.
        while (b.计时 && b.累计 + 1e-9 >= 0.1) {
            b.累计 -= 0.1;
            翻页计时(方向 == 1 ? 1 : -1);
        }
    }
}

std::string NYXJD::文字(const std::string& 路径) const {
    auto* l = find_as<eng::Label>(路径);
    return l ? l->text() : "";
}

bool NYXJD::忙碌面板可见() const { return 英雄忙碌_->is_visible(); }
// Both flags are needed because 刷新页面 sets them separately: a busy hero with a pending level-up has
// the button switched on inside a hidden panel.
bool NYXJD::升级按钮可见() const { return 升级按钮_->is_visible() && 英雄操作_->is_visible(); }
