#include "world/LocationPage.h"

#include <spdlog/spdlog.h>

#include "engine/Assets.h"
#include "engine/Container.h"
#include "engine/Label.h"
#include "engine/SceneTree.h"
#include "engine/Scroll.h"
#include "engine/TextureRect.h"
#include "main/Main.h"
#include "state/Global.h"
#include "state/Lord.h"
#include "world/Dispatch.h"
#include "world/ScriptRegistry.h"
#include "world/WorldMap.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {
constexpr float kTop = 58, kHeight = 532, kWidth = 360;

// The page of a place the table names but nothing builds yet: its name, the notice
// the enter button gives for it, and the way out.
class 未完成地点 : public 地图事项脚本 {
public:
    场景描述 场景数据() const override {
        const 据点行* s = Lord->取据点(Global->主数据.get("位置", Array{}));
        return {s ? s->名称 : std::string("未知之地"), "这个据点的内容还没开发完成。", {}};
    }
    std::vector<可行动项> 取可执行项目() override { return {{"离开据点", {}, 10, "离开据点", {}, false, {}}}; }
    eng::Task<> 执行项目(std::string 编号, Dict) override {
        if (编号 != "离开据点") {
            空项目(编号);
            co_return;
        }
        Var& d = Global->主数据;
        const Var p = d.get("位置", Array{});
        // While 特殊场景 is set, the position table answers with that scene instead of the cell, so it
        // is cleared before the party moves to layer 0 of the same cell.
        d["特殊场景"] = Var();
        d["特殊场景内容"] = Var();
        世界地图->移动位置(Array{p.get(0, 0), p.get(1, 0), 0});
        if (Main) Main->停止城市主题曲();
    }
};
constexpr float kTextWidth = 312;
constexpr float kDescMax = 80;  // taller texts scroll in a box of this height
}  // namespace

行动页面::行动页面() : Panel("行动页面") {
    set_rect({0, kTop, kWidth, kHeight});
    color = {0.09f, 0.08f, 0.06f, 1.f};  // opaque: the map's labels must not show through
    mouse_filter = MouseFilter::Stop;
    名称_ = add<eng::Label>("场景名称");
    名称_->set_rect({16, 8, kWidth - 32, 28});
    名称_->set_font_size(18);
    名称_->set_bold(true);
    名称_->align = eng::Label::HAlign::Center;
    名称_->color = {1, 0.9f, 0.7f, 1};
    名称_->mouse_filter = MouseFilter::Ignore;
    图片_ = add<eng::TextureRect>("图片");
    图片_->set_rect({20, 42, kWidth - 40, 150});
    图片_->mouse_filter = MouseFilter::Ignore;
    图片_->hide();
    // The rectangles of the text and action boxes are only starting values; 显示描述 places both anew
    // for the scene it shows.
    描述滚动_ = add<eng::Scroll>("描述");
    描述滚动_->set_rect({20, 42, kWidth - 40, kDescMax});
    描述_ = 描述滚动_->add<eng::Label>("文本");
    描述_->set_autowrap(true);
    描述_->set_font_size(13);
    描述_->color = {0.9f, 0.86f, 0.78f, 1};
    描述_->set_custom_minimum_size({kTextWidth, 0});
    描述_->set_size({kTextWidth, 20});
    描述_->mouse_filter = MouseFilter::Ignore;
    行动滚动_ = add<eng::Scroll>("行动");
    行动滚动_->set_rect({20, 130, kWidth - 40, kHeight - 136});
    行动列表_ = 行动滚动_->add<eng::VBox>("行动列表");
    行动列表_->separation = 6;
    hide();
}

// The event pictures are one packaged set of JPEGs: a page, a popup and an event window
// showing picture n show the same file.
std::string 行动页面::图片路径(int 编号) { return "gfx/event_pic/" + std::to_string(编号) + ".jpg"; }

const std::string& 行动页面::名称文字() const { return 名称_->text(); }
const std::string& 行动页面::描述文字() const { return 描述_->text(); }
bool 行动页面::图片可见() const { return 图片_->is_visible(); }
float 行动页面::描述框高度() const { return 描述滚动_->size().y; }
bool 行动页面::描述可滚动() const { return 描述滚动_->vertical_enabled; }

// Null when no button carries the key, which includes an action left out because it is cooling
// down.
tsxd* 行动页面::按钮(const std::string& 事件) const {
    for (tsxd* b : 行动数组_)
        if (b->数据().事件 == 事件) return b;
    return nullptr;
}

// The number is raised before the new load starts, so an older load still in its wait finds its
// own number stale and stops.
void 行动页面::载入据点(bool 初次进入) { start(载入(初次进入, ++载入代_)); }

void 行动页面::离开无脚本之地(const std::string& 名称) {
    Var& d = Global->主数据;
    const Var pos = d.get("位置", Array{});
    spdlog::error("location page: no script {} for {} (special scene {}); back to the map", 名称, pos.str(),
                  d.get("特殊场景", {}).str());
    d["特殊场景"] = Var();
    d["特殊场景内容"] = Var();
    世界地图->移动位置(Array{pos.get(0, 0), pos.get(1, 0), 0});
}

eng::Task<> 行动页面::载入(bool 初次进入, int 代) {
    描述滚动_->set_scroll_v(0);
    Var 数据 = Dict{{"位置", Global->主数据["位置"]}};
    const std::string name = Dispatch::取合适脚本(数据);
    if (name.empty()) {
        离开无脚本之地(name);
        co_return;
    }
    std::shared_ptr<地图事项脚本> script = 地点脚本::已注册(name) ? 地点脚本::创建(name) : nullptr;
    if (!script) {
        spdlog::warn("location page: {} is not built yet; its stand-in page shows", name);
        script = std::make_shared<未完成地点>();
    }
    co_await tree()->wait(0.1);
    if (代 != 载入代_) co_return;  // a later load took over meanwhile
    脚本_ = script;
    脚本名_ = name;
    bool shown = true;
    // The entry event can move the party elsewhere and so bring on another load, which is why the
    // number is checked again before showing and before building buttons.
    if (初次进入 && 脚本_->有进入事件()) shown = 脚本_->进入事件();
    if (shown && 代 == 载入代_) {
        淡入_ = is_visible() ? 0.15 : 0.3;
        modulate.a = 0;
        show();
        if (Main) Main->主界面处理(true);
        显示描述(脚本_->取场景描述());
    }
    if (代 == 载入代_) 刷新可执行项目();
}

// Stacks the boxes from the top down. Without a picture, a text 120 high gets a box of 80 that
// scrolls, and the actions start at 42 + 80 + 10 = 132 with a height of 394. A picture pushes all
// this down by 156.
void 行动页面::显示描述(const 场景描述& d) {
    名称_->set_text(d.名称);
    描述_->set_text("“" + d.介绍 + "”");
    float y = 42;
    if (d.图像) {
        图片编号_ = *d.图像;
        图片_->set_texture(eng::Assets->held(图片路径(*d.图像)));
        图片_->show();
        y += 156;
    } else {
        图片编号_ = -1;
        图片_->hide();
        图片_->set_texture(nullptr);  // event pictures live only while shown
    }
    // The width is set before measuring, because the height of wrapped text depends on it.
    描述_->set_size({kTextWidth, 20});
    const float text_h = 描述_->combined_minimum_size().y;
    const float box_h = text_h > kDescMax ? kDescMax : text_h;
    描述滚动_->vertical_enabled = text_h > kDescMax;
    描述滚动_->set_rect({20, y, kWidth - 40, box_h});
    y += box_h + 10;
    行动滚动_->set_rect({20, y, kWidth - 40, std::max(60.f, kHeight - y - 6)});
}

void 行动页面::清空按钮() {
    for (tsxd* b : 行动数组_) b->queue_free();
    // The buttons are only queued for deletion, so the list is emptied at once to keep 按钮 from
    // returning one on its way out.
    行动数组_.clear();
}

void 行动页面::刷新可执行项目() {
    清空按钮();
    if (!脚本_) return;
    for (可行动项& e : 脚本_->取可执行项目()) {
        // The key is tested before the entry is moved into its button; after the move, e must not
        // be read.
        if (Lord->探索冷却.has(e.事件)) continue;
        tsxd* b = 行动列表_->add_child(std::make_unique<tsxd>(std::move(e), this));
        b->set_button_group(行动组_);
        行动数组_.push_back(b);
    }
}

// Takes its arguments by value so that the coroutine owns them: the script stays alive through a
// waiting action even if a new load replaces 脚本_.
eng::Task<> 行动页面::运行脚本(std::shared_ptr<地图事项脚本> 脚本, std::string 编号, Dict 附加数据) {
    co_await 脚本->执行项目(std::move(编号), std::move(附加数据));
}

void 行动页面::执行项目(const std::string& 项目名称, int 时间, const Dict& 附加数据) {
    if (脚本_) start(运行脚本(脚本_, 项目名称, 附加数据));
    // Time is charged as soon as start returns, even if the action is still waiting for a window.
    if (时间 > 0 && Main) Main->时间流逝(时间);
}

void 行动页面::隐藏() {
    淡入_ = 0;
    modulate.a = 1;
    hide();
    图片_->set_texture(nullptr);  // event pictures live only while shown
}

void 行动页面::_process(double dt) {
    if (淡入_ <= 0) return;
    // At dt / 0.3 a page that was hidden goes from 0 to 1 over its 0.3 s timer; the last step sets
    // exactly 1, whatever the frame times add up to.
    modulate.a = std::min(1.f, modulate.a + static_cast<float>(dt / 0.3));
    淡入_ -= dt;
    if (淡入_ <= 0) modulate.a = 1;
}
