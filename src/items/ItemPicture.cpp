/*
 * Picks textures for items, skills and statuses, falling back to a lettered tile when a sheet has
 * no art, and builds the slot widget that shows them. ItemPos turns a picture number or an item
 * view into a texture and remembers the frame, the sheet and the tile's letter for its getters. JP
 * lays an ItemPos, a stack count, a caption, a flash layer and a long-press button over one
 * another; its data fields are plain, so a change shows only after 刷新. A drag preview that leaves
 * the tree sends the end-of-drag broadcast.
 */
#include "items/ItemPicture.h"

#include <cmath>
#include <unordered_map>

#include <utf8.h>

#include "engine/Assets.h"
#include "engine/Button.h"
#include "engine/HoldConfirm.h"
#include "engine/Label.h"
#include "engine/Renderer.h"
#include "engine/SceneTree.h"
#include "items/ItemCatalogue.h"
#include "skills/BattleSkillTables.h"
#include "state/HubInterface.h"

using eng::Var;

namespace {

// Cuts at a code point boundary, so a multi-byte Chinese character stays whole. Text that is not
// valid UTF-8 yields its first byte, and empty text yields empty.
std::string 首字(const std::string& s) {
    if (s.empty()) return {};
    auto it = s.begin();
    try {
        utf8::next(it, s.end());
    } catch (...) {
        return s.substr(0, 1);
    }
    return std::string(s.begin(), it);
}

// Each name and letter pair is drawn once and kept for the rest of the run, so repeated refreshes
// reuse one texture. The key for an unidentified item, for instance, is "未鉴定|?".
eng::TextureRef 占位图(const std::string& 名称, const std::string& 文字) {
    static std::unordered_map<std::string, eng::TextureRef> cache;
    auto key = 名称 + "|" + 文字;
    auto& t = cache[key];
    if (!t) t = eng::Texture::from_image(eng::AssetLibrary::placeholder_image(名称, 文字), "placeholder:item:" + key);
    return t;
}

// Truncates toward zero: 12.9 and the text "12.9" both give 12. Text that does not start with a
// number makes stod throw and gives 0, as does a value of another kind.
int 整数部分(const Var& x) {
    if (x.is_number()) return static_cast<int>(x.f());
    if (x.is_text()) {
        try {
            return static_cast<int>(std::stod(x.text_ref()));
        } catch (...) {
            return 0;
        }
    }
    return 0;
}

}  // namespace

// A skill without a name keeps the sheet's own placeholder, since there is no character to put on
// a tile.
eng::TextureRef 技能图标(int 技能编号) {
    eng::TextureRef t = eng::Assets->frame("skill_icons", ClassBattleSkill->图标(技能编号));
    if (!eng::AssetLibrary::is_placeholder(t)) return t;
    const std::string name = ClassBattleSkill->名称(技能编号);
    return name.empty() ? t : 占位图(name, 首字(name));
}

eng::TextureRef 状态图标(int 图像, const std::string& 名称) {
    eng::TextureRef t = eng::Assets->frame("状态图标", 图像);
    if (!eng::AssetLibrary::is_placeholder(t) || 名称.empty()) return t;
    return 占位图(名称, 首字(名称));
}

ItemPos::ItemPos(std::string name) : eng::TextureRect(std::move(name)) {
    mouse_filter = MouseFilter::Ignore;
    set_custom_minimum_size({48, 48});
    stretch = Stretch::KeepAspectCentered;
}

void ItemPos::置图像(const Var& x, const std::string& 名称) {
    帧_ = std::max(0, 整数部分(x));
    // The lower sheet counts its frames from 0 again: picture 1205 is its frame 5, while 1199 is
    // still frame 1199 of the upper sheet.
    下表_ = 帧_ >= 下表起点;
    const int n = 下表_ ? 帧_ - 下表起点 : 帧_;
    eng::TextureRef t = eng::Assets->frame(下表_ ? 下表 : 上表, n);
    占位_.clear();
    // Frame 0 is the empty frame: with no art packaged it draws nothing rather than a numbered tile.
    if (eng::AssetLibrary::is_placeholder(t) && 帧_ == 0 && 名称.empty()) t = nullptr;
    else if (eng::AssetLibrary::is_placeholder(t) && 帧_ != 0 && !名称.empty()) {
        占位_ = 首字(名称);
        t = 占位图(名称, 占位_);
    }
    set_texture(t);
}

void ItemPos::置图集帧(const std::string& 图集, int 帧) {
    帧_ = 帧;
    下表_ = false;
    占位_.clear();
    set_texture(eng::Assets->frame(图集, 帧));
}

void ItemPos::draw(eng::Renderer& r) {
    if (空框 && !texture()) {
        const eng::Rect2 box{{1, 1}, size() - eng::Vec2{2, 2}};
        r.fill_rect(box, {0.13f, 0.13f, 0.15f, 1});
        r.draw_rect(box, {0.3f, 0.3f, 0.34f, 1}, 1);
        return;
    }
    eng::TextureRect::draw(r);
}

void ItemPos::置物品(const Var& 视图) {
    bool 未鉴定 = Item->取物品词条(视图, 词条代码::未鉴定);
    if (未鉴定) {
        // This call resets the frame to 0 and clears the letter, so it has to come before the two
        // lines that set the question mark. It also keeps 当前帧 from giving away the real picture.
        置图像(0);
        占位_.assign(1, '?');  // assigning "?" trips a false g++ 12 overflow warning
        set_texture(占位图("未鉴定", "?"));
        return;
    }
    置图像(视图.get("图片", 0), 视图.get("名称", "").s());
}

void ItemPos::虚化(double x) { modulate.a = static_cast<float>(x); }

void ItemPos::置居中(bool x) {
    stretch = x ? Stretch::KeepAspectCentered : Stretch::KeepAspect;
}

void ItemPos::_exit_tree() {
    eng::TextureRect::_exit_tree();
    if (拖拽预览 && tree()) 广播拖拽结束(tree());
}

// The first call passes the indices 0 to 11 as one list argument, followed by false; wrapping the
// list in a Var keeps it from being spread over the arguments.
void 广播拖拽结束(eng::SceneTree* tree) {
    if (!tree) return;
    eng::Array 全部;
    for (int i = 0; i < 12; ++i) 全部.push_back(i);
    tree->call_group("英雄界面", "处理格子", eng::Array{Var(全部), false});
    tree->call_group("英雄界面", "隐藏食物增减效果");
    tree->call_group("背包格子", "结束拿取");
    tree->call_group("损伤格子", "隐藏选中");
    tree->call_group("损伤格子", "隐藏食物增减效果");
    tree->call_group("需求格子", "隐藏食物增减效果");
    tree->call_group("垃圾节点", "隐显", eng::Array{false});
    tree->call_group("交易界面", "隐显交易区", eng::Array{false});
}

// ------------------------------------------------------------------ JP

JP::JP(std::string name) : eng::Control(std::move(name)) {
    set_custom_minimum_size({56, 56});
    图片_ = add<ItemPos>("图片");
    图片_->set_anchors_preset(Preset::FullRect);
    // The stack count sits in the picture's top corner, clear of the caption line below.
    叠加_ = add<eng::Label>("叠加数量");
    叠加_->set_font_size(11);
    叠加_->align = eng::Label::HAlign::Right;
    叠加_->set_size({40, 15});
    叠加_->set_anchors_preset(Preset::TopRight);
    叠加_->mouse_filter = MouseFilter::Ignore;
    标题_ = add<eng::Label>("标题");
    标题_->set_font_size(10);
    标题_->align = eng::Label::HAlign::Center;
    标题_->mouse_filter = MouseFilter::Ignore;
    标题_->set_anchors_preset(Preset::BottomWide);
    标题_->set_offset(Top, -kCaption);
    标题_->set_offset(Bottom, 0);
    标题_->hide();
    闪光_ = add<eng::Control>("闪光");
    闪光_->set_anchors_preset(Preset::FullRect);
    闪光_->mouse_filter = MouseFilter::Ignore;
    闪光_->modulate.a = 0;
    // The fill is constant; the flash is animated through the layer's modulate.a, which starts at
    // 0 and so hides it.
    闪光_->draw_fn = [this](eng::Renderer& r) { r.fill_rect({{}, size()}, {1, 0.95f, 0.6f, 0.55f}); };
    按钮_ = add<eng::Button>("长按按钮");
    按钮_->flat = true;
    按钮_->set_anchors_preset(Preset::FullRect);
    auto* lp = 按钮_->add<eng::LongPress>("长按");
    lp->duration = 0.5;
    // The item is read when the press completes, not when the slot is built, so the window gets
    // whatever the slot holds at that moment.
    lp->long_pressed.connect([this] {
        if (道具类.is_null()) return;
        Hub->弹出信息(eng::Dict{{"来源", "展示"}, {"物品", 道具类}}, eng::Dict{});
    });
}

// Call this after changing 道具类 or 其他数据. An empty slot hides the button and the count; a filled one
// shows the count whenever the record has 堆叠数量, even if it is 1.
void JP::刷新() {
    auto it = 物品对象(道具类);
    if (!it) {
        按钮_->hide();
        图片_->置图像(0);
        叠加_->hide();
    } else {
        按钮_->show();
        图片_->置物品(it->取属性({}));
        if (it->数据.has("堆叠数量")) {
            叠加_->set_text(it->数据.get("堆叠数量").str());
            叠加_->show();
        } else {
            叠加_->hide();
        }
    }
    // A caption takes a line under the picture, never a place over it.
    const bool 有标题 = 其他数据.has("文本");
    标题_->set_visible(有标题);
    if (有标题) 标题_->set_text(其他数据.get("文本").str());
    图片_->set_offset(Bottom, 有标题 ? -kCaption : 0);
}

// Starting again while it is flashing restarts the cycle from transparent; other names are
// ignored.
void JP::播放动画(const std::string& 名称) {
    if (名称 != "重复闪烁") return;
    闪烁_ = true;
    闪烁时间_ = 0;
}

void JP::结束闪烁() {
    闪烁_ = false;
    闪光_->modulate.a = 0;
}

float JP::闪烁透明度() const { return 闪光_->modulate.a; }

void JP::_process(double dt) {
    eng::Control::_process(dt);
    if (!闪烁_) return;
    闪烁时间_ += dt;
    // Up and down once every 0.8 s.
    const double phase = std::fmod(闪烁时间_, 0.8) / 0.8;
    // A triangle wave: at 0.2 s the phase is 0.25 and the alpha 0.5, at 0.4 s it peaks at 1, and
    // at 0.6 s it is back to 0.5.
    闪光_->modulate.a = static_cast<float>(phase < 0.5 ? phase * 2 : (1 - phase) * 2);
}

const std::string& JP::叠加文字() const { return 叠加_->text(); }
const std::string& JP::标题() const { return 标题_->text(); }
bool JP::可长按() const { return 按钮_->is_visible(); }
