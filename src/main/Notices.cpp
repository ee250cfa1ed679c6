#include "main/Notices.h"

#include "engine/Label.h"
#include "engine/SceneTree.h"
#include "engine/Panel.h"
#include "engine/Renderer.h"
#include "engine/RichText.h"

size_t 字符数(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

namespace {
// A name of its own for every toast: siblings with one name are renamed one probe at a time.
std::string 独有名称(const std::string& 名称) {
    static uint64_t n = 0;
    return 名称 + "_" + std::to_string(++n);
}
}  // namespace

void 收起提示栏(eng::BoxContainer& 栏, float 高度) {
    // From the newest back, sum the heights of the toasts shown until one does not fit.
    const auto& kids = 栏.children();
    float used = 0;
    bool first = true;
    size_t cut = 0;  // children before this index do not fit
    for (size_t i = kids.size(); i-- > 0;) {
        auto* c = eng::node_cast<eng::Control>(kids[i].get());
        if (!c || !c->visible() || c->is_queued_for_deletion()) continue;
        float h = c->combined_minimum_size().y + (first ? 0.0f : 栏.separation);
        if (!first && used + h > 高度) {
            cut = i + 1;
            break;
        }
        used += h;
        first = false;
    }
    // They leave at once, so the column never holds more than fits and the next
    // toast walks no further than this one did. Those already on their way out
    // (queued by their own leave animation) go at the end of the frame.
    for (size_t k = cut; k-- > 0;)
        if (!kids[k]->is_queued_for_deletion()) kids[k]->free();
}

提示基类::提示基类(std::string 名称, std::string 文本_, double 时长_)
    : VBox(独有名称(名称)), 文本(std::move(文本_)), 时长(时长_) {
    mouse_filter = MouseFilter::Ignore;
}

void 提示基类::_ready() {
    计时器_ = add<eng::Timer>("计时器", 0.1);
    计时器_->timeout.connect([this] { 计时(); });
}

void 提示基类::开始计时() {
    时长 += 长度加成();
    计时器_->start();
}

void 提示基类::计时() {
    if (离开_) return;
    时长 -= 0.1;
    if (时长 < 0) {
        计时器_->stop();
        离开_ = true;
        // The leave animation is a short fade; the toast goes at its end.
        start([](提示基类* self) -> eng::Task<> {
            for (int i = 0; i < 5; ++i) {
                self->modulate.a = 1.0f - 0.2f * static_cast<float>(i + 1);
                co_await self->tree()->wait(0.04);
            }
            self->queue_free();
        }(this));
    }
}

void TSWB::_ready() {
    提示基类::_ready();
    auto* rt = add<eng::RichText>("文本");
    rt->set_text(文本);
    rt->set_custom_minimum_size({300, 0});
    rt->mouse_filter = MouseFilter::Ignore;
}

void TSWB::_process(double dt) {
    if (进入_ > 0) {
        进入_ -= dt;
        if (进入_ <= 0) 开始计时();
    }
}

void TSWB::draw(eng::Renderer& r) {
    constexpr float 边 = 4;
    r.fill_rect({{-边, -边 / 2}, size() + eng::Vec2{2 * 边, 边}}, {0.12f, 0.12f, 0.14f, 1});
}

double TSWB::长度加成() const { return static_cast<double>(字符数(文本) / 50); }

void HETS::_ready() {
    提示基类::_ready();
    auto* panel = add<eng::Panel>("面板");
    panel->set_custom_minimum_size({300, 56});
    auto* box = panel->add<eng::VBox>("内容");
    box->set_anchors_preset(Preset::FullRect);
    auto* name = box->add<eng::Label>("名称", 名称);
    name->set_font_size(13);
    auto* rt = box->add<eng::RichText>("文本");
    rt->set_text(文本);
    rt->set_custom_minimum_size({290, 0});
    开始计时();
}

double HETS::长度加成() const { return static_cast<double>(字符数(文本)) / 15.0; }
