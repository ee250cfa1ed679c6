// One frame of a busy screen: about 2,000 controls with text (a long list of
// rows, each a box with labels, a button, an icon, a bar and a rich line),
// laid out from scratch and drawn through the headless renderer.
#include <benchmark/benchmark.h>

#include "engine/Button.h"
#include "engine/CanvasDraw.h"
#include "engine/Container.h"
#include "engine/HeadlessRenderer.h"
#include "engine/Label.h"
#include "engine/Panel.h"
#include "engine/ProgressBar.h"
#include "engine/RichText.h"
#include "engine/SceneTree.h"
#include "engine/Scroll.h"
#include "engine/TextureRect.h"

using namespace eng;

namespace {

struct Screen {
    SceneTree tree;
    Scroll* view = nullptr;
    VBox* list = nullptr;
    int controls = 0;

    explicit Screen(int rows) {
        RichText::image_loader = [](const std::string&) { return TextureRef(); };
        view = tree.root()->add<Scroll>("view");
        view->set_rect({0, 0, 360, 640});
        list = view->add<VBox>("list");
        list->size_flags_h = Control::ExpandFill;
        controls = 3;
        for (int i = 0; i < rows; ++i) {
            auto* row = list->add<HBox>("row");
            auto* icon = row->add<TextureRect>("icon");
            icon->set_custom_minimum_size({32, 32});
            auto* texts = row->add<VBox>("texts");
            texts->size_flags_h = Control::ExpandFill;
            texts->add<Label>("name", "幸存者 " + std::to_string(i));
            auto* line = texts->add<RichText>("line");
            line->set_text("[color=#61a693]" + std::to_string(i * 7) + "[/color] 点生命，状态[b]良好[/b]");
            auto* bar = texts->add<ProgressBar>("hp");
            bar->set_custom_minimum_size({0, 6});
            bar->set_value(i % 100);
            auto* stats = row->add<VBox>("stats");
            stats->add<Label>("a", "力量 12");
            stats->add<Label>("b", "敏捷 9");
            row->add<Panel>("sep")->set_custom_minimum_size({2, 32});
            row->add<Button>("use", "使用");
            controls += 11;
        }
        tree.step(0);
    }
};

// Kept out of line so callgrind can count one frame (tools/callgrind_calls.py).
__attribute__((noinline)) void ui_frame_layout_and_draw(Screen& s, HeadlessRenderer& r, bool wide) {
    // A width change makes every row lay out again, texts re-wrapped.
    s.view->set_size({wide ? 361.f : 360.f, 640});
    s.tree.step(1.0 / 60);
    r.begin_frame();
    CanvasDraw::draw(s.tree.root(), r);
    r.end_frame();
}

__attribute__((noinline)) void ui_frame_draw_only(Screen& s, HeadlessRenderer& r) {
    s.tree.step(1.0 / 60);
    r.begin_frame();
    CanvasDraw::draw(s.tree.root(), r);
    r.end_frame();
}

void BM_UiFrameLayoutAndDraw(benchmark::State& st) {
    Screen s(static_cast<int>(st.range(0)));
    HeadlessRenderer r;
    r.record = false;
    bool wide = false;
    for (auto _ : st) {
        wide = !wide;
        ui_frame_layout_and_draw(s, r, wide);
        benchmark::DoNotOptimize(r.draw_calls());
    }
    st.counters["controls"] = s.controls;
    st.counters["draw_calls"] = r.draw_calls();
}
BENCHMARK(BM_UiFrameLayoutAndDraw)->Arg(180)->Unit(benchmark::kMillisecond);

void BM_UiFrameDrawOnly(benchmark::State& st) {
    Screen s(static_cast<int>(st.range(0)));
    HeadlessRenderer r;
    r.record = false;
    for (auto _ : st) ui_frame_draw_only(s, r);
    st.counters["controls"] = s.controls;
}
BENCHMARK(BM_UiFrameDrawOnly)->Arg(180)->Unit(benchmark::kMillisecond);

void BM_UiPointerMove(benchmark::State& st) {
    // Picking the control under the pointer walks the whole screen.
    Screen s(static_cast<int>(st.range(0)));
    InputEvent ev;
    ev.kind = InputEvent::Kind::PointerMove;
    float y = 0;
    for (auto _ : st) {
        y = y > 600 ? 0 : y + 7;
        ev.pos = {200, y};
        ev.handled = false;
        s.tree.input(ev);
    }
}
BENCHMARK(BM_UiPointerMove)->Arg(180)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
