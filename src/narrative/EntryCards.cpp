#include "narrative/EntryCards.h"

#include <cmath>

#include <spdlog/spdlog.h>

#include "engine/Assets.h"
#include "engine/Button.h"
#include "engine/Container.h"
#include "engine/Label.h"
#include "engine/ProgressBar.h"
#include "engine/TextureRect.h"
#include "items/ItemObject.h"
#include "items/ItemPicture.h"
#include "main/Main.h"
#include "narrative/Party.h"
#include "narrative/Portrait.h"
#include "narrative/SpeechViews.h"
#include "narrative/TintedBox.h"
#include "state/TaskClass.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {
const eng::Color 卡片底色{0.16f, 0.17f, 0.2f, 0.95f};
const eng::Color 上升色{0.45f, 0.85f, 0.5f, 1};
const eng::Color 下降色{0.95f, 0.4f, 0.35f, 1};

eng::Label* 文字(eng::Node* 父, const char* 名称, const std::string& 文本, int 字号 = 14) {
    auto* l = 父->add<eng::Label>(名称, 文本);
    l->set_font_size(字号);
    l->set_autowrap(true);
    return l;
}
}  // namespace

// ------------------------------------------------------------------ DHRW

Var 任务卡数据(int 编号) {
    const 任务行* row = TaskClass->取任务(编号);
    if (!row) return {};
    Array req;
    for (int r : row->要求) req.push_back(r);
    Dict d{{"名称", row->名称}, {"介绍", row->介绍}, {"奖励", row->奖励}, {"要求", req}};
    // The key exists only when the task has a limit, because the card decides by has("时限") whether
    // to draw that line.
    if (row->时限) d["时限"] = *row->时限;
    return d;
}

DHRW::DHRW(NDH* 窗口, Var 数据_) : 对话视图("DHRW", 窗口), 数据(std::move(数据_)) {
    auto* box = add<色框>("框", 卡片底色, 10);
    列_ = box->add<eng::VBox>("列");
    mouse_filter = MouseFilter::Pass;
}

std::string DHRW::时限文字() const {
    Var t = 数据.get("时限", {});
    return t.is_number() ? std::to_string(t.i()) : std::string();
}

std::vector<std::pair<std::string, std::string>> DHRW::要求行() const {
    std::vector<std::pair<std::string, std::string>> out;
    const Array ids = 数据.get("要求", Array{}).arr();
    // The ids are turned into texts at each call, and titles count from 1: ids [7, 9] give 要求1 and
    // 要求2. An id whose record has no 内容 keeps its row with an empty text, so the numbering has no
    // gaps.
    for (size_t i = 0; i < ids.size(); ++i)
        out.emplace_back("要求" + std::to_string(i + 1), TaskClass->任务要求(ids[i].ii()).get("内容", "").str());
    return out;
}

void DHRW::_enter_tree() {
    对话视图::_enter_tree();
    if (已布置_) return;
    已布置_ = true;
    文字(列_, "名称", 数据.get("名称", "").str(), 16)->set_bold(true);
    if (数据.has("时限")) 文字(列_, "时限", "时限: " + 时限文字() + " 小时", 12);
    文字(列_, "介绍", 数据.get("介绍", "").str(), 13);
    文字(列_, "奖励", "奖励: " + 数据.get("奖励", "").str(), 13);
    for (const auto& [title, text] : 要求行()) 文字(列_, title.c_str(), title + ": " + text, 12);
    if (数据.has("图像")) {
        auto* pic = 列_->add<eng::TextureRect>("图片");
        pic->set_custom_minimum_size({0, 120});
        pic->set_texture(eng::Assets->held(事件图片路径(数据.get("图像"))));
    }
    播放初始动画(this);
}

// ------------------------------------------------------------------ DHSJBH

DHSJBH::DHSJBH(NDH* 窗口, Var 数据_) : 对话视图("DHSJBH", 窗口), 数据(std::move(数据_)) {
    auto* box = add<色框>("框", 卡片底色, 8);
    auto* row = box->add<eng::HBox>("行");
    auto* face = row->add<eng::VBox>("头像栏");
    face->add<NPC>("头像");
    文字(face, "名称", "", 12);
    auto* rows = row->add<eng::VBox>("变化");
    rows->size_flags_h = ExpandFill;
    mouse_filter = MouseFilter::Pass;
}

std::string DHSJBH::名字() const { return find_as<eng::Label>("框/行/头像栏/名称")->text(); }

void DHSJBH::_enter_tree() {
    对话视图::_enter_tree();
    if (已布置_) return;
    已布置_ = true;
    auto* face = find_as<NPC>("框/行/头像栏/头像");
    auto* name = find_as<eng::Label>("框/行/头像栏/名称");
    // 编号 is a party index. When no member is found there, the card warns and leaves the name
    // blank, but the change rows below are still laid out.
    if (auto h = 取队员(数据.get("编号", {}))) {
        Var view = h->取数据({});
        face->更换头像(view.get("头像", 0));
        name->set_text(view.get("名称", "").str());
    } else {
        spdlog::warn("data-change card: party member {} is not in the party", 数据.get("编号", {}).str());
        face->更换头像({});
    }
    auto* rows = find("框/行/变化");
    for (const Var& c : 数据.get("变化", Array{}).arr()) {
        // The text drops the fraction towards zero while the direction compares the full values:
        // 5.9 to 5.1 reads "5>5" in the falling colour, and 12.2 to 15.8 reads "12>15" in the
        // rising one. Equal values take the rising colour.
        double before = c.get("变化前", 0).f(), after = c.get("变化后", 0).f();
        行 r{c.get("名称", "").str(),
             std::to_string(static_cast<int64_t>(std::trunc(before))) + ">" +
                 std::to_string(static_cast<int64_t>(std::trunc(after))),
             before > after};
        auto* line = rows->add<eng::HBox>("行");
        文字(line, "名称", r.名称, 13)->set_autowrap(false);
        auto* value = 文字(line, "数值", r.文本, 13);
        value->set_autowrap(false);
        value->color = r.下降 ? 下降色 : 上升色;
        行_.push_back(std::move(r));
    }
    播放初始动画(this);
}

// ------------------------------------------------------------------ DHWZ, DHWP

DHWP::DHWP(Var 数据_) : eng::Control("DHWP"), 数据(std::move(数据_)) {
    set_custom_minimum_size({48, 48});
    auto* b = add<eng::Button>("按钮");
    b->set_anchors_preset(Preset::FullRect);
    b->flat = true;
    auto* pic = b->add<ItemPos>("图片");
    pic->set_anchors_preset(Preset::FullRect);
    // The picture covers the whole button, so it has to ignore the mouse or presses would stop at
    // it.
    pic->mouse_filter = MouseFilter::Ignore;
    // Data that is no 背包_道具基类 leaves the picture empty, yet a press still hands it to 弹出信息 as long
    // as it is not null.
    if (auto item = 数据.as<背包_道具基类>()) pic->置物品(item->取属性({}));
    b->pressed.connect([this] { 按下(); });
}

void DHWP::按下() {
    if (Main && !数据.is_null()) Main->弹出信息(数据);
}

DHWZ::DHWZ(NDH* 窗口, Var 数据_) : 对话视图("DHWZ", 窗口), 数据(std::move(数据_)) {
    auto* box = add<色框>("框", 卡片底色, 8);
    auto* col = box->add<eng::VBox>("列");
    文字(col, "文本", "", 14);
    auto* grid = col->add<eng::Grid>("物品");
    grid->set_columns(6);
    mouse_filter = MouseFilter::Pass;
}

void DHWZ::_enter_tree() {
    对话视图::_enter_tree();
    if (已布置_) return;
    已布置_ = true;
    find_as<eng::Label>("框/列/文本")->set_text(数据.get("文本", "").str());
    auto* grid = find("框/列/物品");
    // Null entries are skipped, so [a, null, b] makes two icons and 图标() may return fewer than 物品
    // holds.
    for (const Var& it : 数据.get("物品", Array{}).arr())
        if (!it.is_null()) grid->add<DHWP>(it);
}

eng::Vec2 DHWZ::get_minimum_size() const {
    eng::Vec2 m = 对话视图::get_minimum_size();
    // Adds 26 to the height the base works out and leaves the width alone: 80 by 100 becomes 80 by
    // 126.
    m.y += 26;
    return m;
}

std::vector<DHWP*> DHWZ::图标() const {
    std::vector<DHWP*> out;
    if (auto* grid = find("框/列/物品"))
        for (const auto& c : grid->children())
            if (auto* p = dynamic_cast<DHWP*>(c.get())) out.push_back(p);
    return out;
}

// ------------------------------------------------------------------ DHD

DHD::DHD(NDH* 窗口) : 对话视图("DHD", 窗口) {
    auto* box = add<色框>("框", 卡片底色, 8);
    auto* col = box->add<eng::VBox>("列");
    进度_ = col->add<eng::ProgressBar>("锻炼进度");
    进度_->set_custom_minimum_size({0, 12});
    auto* row = col->add<eng::HBox>("按钮");
    for (int i = 0; i < 2; ++i) {
        按钮_[i] = row->add<eng::Button>(i == 0 ? "按钮1" : "按钮2", i == 0 ? "左" : "右");
        按钮_[i]->size_flags_h = ExpandFill;
        按钮_[i]->pressed.connect([this, i] { 按下(i + 1); });
    }
}

void DHD::按下(int 按钮) {
    if (锁定_) return;
    // Only a change of button counts, and from the starting value 0 only button 2 does. Presses 1,
    // 2, 2, 1 therefore add two steps, for the second press and the last. A press that does not
    // count leaves 上次按钮 as it was.
    const int64_t last = 数据.get("上次按钮", 0).i();
    bool counts = 按钮 == 2 ? (last == 1 || last == 0) : (按钮 == 1 && last == 2);
    if (!counts) return;
    数据["上次按钮"] = 按钮;
    进度_->set_value(进度_->value() + 1);
}

void DHD::锁定() {
    // The flag stops direct calls of 按下 too, which disabled buttons alone would not.
    锁定_ = true;
    for (eng::Button* b : 按钮_) b->set_disabled(true);
}

double DHD::锻炼进度() const { return 进度_->value(); }

// ------------------------------------------------------------------ stand-in widget

可操作替身::可操作替身(NDH* 窗口, const std::string& 名称) : 对话视图("可操作替身", 窗口), 名称_(名称) {
    auto* box = add<色框>("框", 卡片底色, 10);
    auto* l = box->add<eng::Label>("名称", 名称);
    l->align = eng::Label::HAlign::Center;
}

void 可操作替身::锁定() {
    已锁定_ = true;
    modulate.a = 0.5f;
}
