// The settings tab: one slider per setting over the page's working copy, the
// volumes heard at once, the labels the player reads, and the save button.
#include <spdlog/spdlog.h>

#include "engine/Audio.h"
#include "engine/Os.h"
#include "engine/SceneTree.h"
#include "frontend/FrontUi.h"
#include "frontend/SettingsPage.h"
#include "state/Lord.h"
#include "state/Settings.h"

using eng::Color;

// A row's position here is also its index in 滑块_ and 数值_, which 搭建设置页 fills by walking this table.
// The table is a function-local static, so the references handed out stay valid.
const std::vector<SZ_BC::设置行>& SZ_BC::设置行表() {
    // The fallbacks are the page's own; they differ from those the settings file read uses.
    static const std::vector<设置行> t = {
        {"音乐大小", "音乐音量", 0, 100, 80, "BGM", true},
        {"音效大小", "音效音量", 0, 100, 80, "BE", true},
        {"自动保存", "自动保存", 0, 60, 1, nullptr, true},
        {"移动加速", "移动加速", 0, 3, 3, nullptr, false},
        {"选择速度", "确认速度", 0, 4, 0, nullptr, false},
        {"待机时", "待机时", 0, 1, 0, nullptr, false},
        {"优化模式", "优化模式", 0, 1, 0, nullptr, false},
    };
    return t;
}

std::string SZ_BC::设置标签(const std::string& 键, int 值) {
    static const char* 加速[4] = {"禁用", "2速", "3速", "4速"};
    static const char* 确认[5] = {"原速", "2倍速", "3倍速", "5倍速", "即刻"};
    if (键 == "自动保存") return 值 == 0 ? "禁用" : "每" + std::to_string(值) + "分钟";
    // The range test guards the array index: 2 reads 3速, while 0 or a stray 7 reads 禁用.
    if (键 == "移动加速") return 值 >= 1 && 值 <= 3 ? 加速[值] : "禁用";
    if (键 == "选择速度") return 确认[std::clamp(值, 0, 4)];
    if (键 == "待机时") return 值 == 1 ? "时间停止流逝" : "正常";
    if (键 == "优化模式") return 值 == 1 ? "优化" : "正常";
    return std::to_string(值);  // the volumes show the number
}

int SZ_BC::起始值(const std::string& 键) const {
    for (const 设置行& row : 设置行表())
        if (键 == row.键) {
            const eng::Var v = 设置数据.get(键, eng::Var());
            // A stored number is pulled into the row's range, e.g. 移动加速 7 becomes 3; a missing or
            // non-numeric value takes the row's fallback, and a key with no row gives 0.
            return v.is_number() ? std::clamp(v.ii(), row.最小, row.最大) : row.回退;
        }
    return 0;
}

namespace {
size_t 行号(const std::string& 键) {
    const auto& t = SZ_BC::设置行表();
    for (size_t i = 0; i < t.size(); ++i)
        if (键 == t[i].键) return i;
    // One past the end stands for an unknown key; 滑块 and 数值标签 turn it into null and 设值 into a
    // no-op.
    return t.size();
}
}  // namespace

eng::Slider* SZ_BC::滑块(const std::string& 键) const {
    size_t i = 行号(键);
    // The test is against the built sliders, not the table, so this is also null before 搭建设置页 has
    // run.
    return i < 滑块_.size() ? 滑块_[i] : nullptr;
}

eng::Label* SZ_BC::数值标签(const std::string& 键) const {
    size_t i = 行号(键);
    return i < 数值_.size() ? 数值_[i] : nullptr;
}

void SZ_BC::搭建设置页() {
    eng::Control* p = 页_[1];
    auto* scroll = p->add<eng::Scroll>("设置滚动");
    scroll->set_anchors_preset(Preset::FullRect);
    scroll->set_offset(Left, 8);
    scroll->set_offset(Right, -8);
    scroll->set_offset(Bottom, -52);
    auto* col = scroll->add<eng::VBox>("设置列");
    col->separation = 6;
    for (const 设置行& row : 设置行表()) {
        auto* box = col->add<eng::Control>(row.键);
        box->set_custom_minimum_size({344, 50});
        box->mouse_filter = MouseFilter::Pass;
        前端界面::标签(box, "名称", row.名称, {4, 2, 160, 20}, 14);
        auto* value = 前端界面::标签(box, "数值", "", {180, 2, 160, 20}, 14);
        value->align = eng::Label::HAlign::Right;
        value->color = Color::hex("#e8c48a");
        auto* slider = box->add<eng::Slider>("滑块");
        slider->min_value = row.最小;
        slider->max_value = row.最大;
        slider->step = 1;
        const std::string key = row.键;
        // With buttons the slider ends at x 266, short of the minus button at 272; without them it
        // runs on to 340.
        slider->set_rect({4, 26, row.加减 ? 262.f : 336.f, 20});
        slider->value_changed.connect([this, key](double v) { 设值(key, v); });
        if (row.加减) {
            // The volumes' buttons click; the autosave ones are silent.
            const bool sound = row.总线 != nullptr;
            前端界面::按钮(box, "减", "−", {272, 22, 32, 26}, [this, key, sound] {
                if (sound) 前端界面::点击音效(tree());
                微调(key, -1);
            });
            前端界面::按钮(box, "加", "+", {308, 22, 32, 26}, [this, key, sound] {
                if (sound) 前端界面::点击音效(tree());
                微调(key, 1);
            });
        }
        // Both lists grow together, one entry per row in table order; 设值 indexes 数值_ by table
        // position, so skipping a row here would shift every later label.
        滑块_.push_back(slider);
        数值_.push_back(value);
    }
    auto* save = 前端界面::按钮(p, "保存设置", "保存设置", {0, 0, 120, 36}, [this] { 保存设置(); });
    save->set_anchors_preset(Preset::BottomRight, true);
    save->set_offset(Left, -128);
    save->set_offset(Top, -46);
    save->set_offset(Right, -8);
    save->set_offset(Bottom, -10);
}

void SZ_BC::微调(const std::string& 键, int 步) {
    // Goes through the slider instead of calling 设值, so the handle moves too and its value_changed
    // signal does the rest.
    if (eng::Slider* s = 滑块(键)) s->set_value(s->value() + 步);
}

void SZ_BC::设值(const std::string& 键, double 值) {
    const size_t i = 行号(键);
    if (i >= 设置行表().size()) return;
    const 设置行& row = 设置行表()[i];
    // The fraction is dropped; the working copy, the bus and the label all get the same whole
    // number.
    const int v = static_cast<int>(值);
    设置数据[键] = v;
    if (row.总线) eng::Audio::get().set_bus_volume_percent(row.总线, v);  // 0 mutes
    数值_[i]->set_text(设置标签(键, v));
}

void SZ_BC::保存设置() {
    // The live settings become the working copy itself, so later changes in this
    // visit act at once; they reach the file only with another press.
    Lord->设置数据 = 设置数据;
    // On a failed write only the notice follows: the live settings keep the new values for this
    // run.
    if (!设置规则::写入设置(Lord->设置数据)) eng::Os::alert("设置没有保存：无法写入设置文件。", "保存失败");
}
