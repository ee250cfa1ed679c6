/*
 * Builds its layout in the constructor, then fills in text and trophy from the camp data on
 * entering the tree. A popup then plays its sound and waits before fading out, while a tap frees
 * it at once.
 */
#include "state/AchievementWidget.h"

#include <spdlog/spdlog.h>

#include "engine/Assets.h"
#include "engine/SceneTree.h"
#include "engine/Tween.h"
#include "state/CampData.h"
#include "state/HubInterface.h"

CJTX::CJTX() : eng::Panel("CJTX") {
    set_custom_minimum_size({300, 64});
    auto* row = add<eng::HBox>("行");
    row->set_anchors_and_offsets_preset(Preset::FullRect);
    row->separation = 8;
    奖杯 = row->add<eng::TextureRect>("奖杯");
    奖杯->set_custom_minimum_size({48, 48});
    auto* text = row->add<eng::VBox>("文字");
    text->set_size_flags(ExpandFill, ShrinkCenter);
    名称 = text->add<eng::Label>("名称");
    名称->set_font_size(16);
    介绍 = text->add<eng::Label>("介绍");
    介绍->set_font_size(12);
    介绍->set_autowrap(true);
}

void CJTX::_ready() {
    const auto* row = CampData->取成就(编号);
    if (!row) {
        // An unknown number only logs; a popup still plays its sound and times out.
        spdlog::warn("achievement widget: no achievement {}", 编号);
    } else {
        名称->set_text("『" + row->名称 + "』");
        介绍->set_text(row->介绍);
        奖杯->set_texture(eng::Assets->frame("成就奖杯", row->等级));
    }
    if (!类型) {
        mouse_filter = MouseFilter::Ignore;
        return;
    }
    Hub->播放音效("bgm/cj.wav");
    // The pointer is passed as a parameter because the coroutine keeps its own copy; a capture
    // would die with the temporary lambda.
    start([](CJTX* self) -> eng::Task<> {
        co_await self->tree()->wait(停留秒数);
        self->消失动画();
    }(this));
}

void CJTX::消失动画() {
    // A repeated call must not start a second fade.
    if (离开中_ || !is_inside_tree()) return;
    离开中_ = true;
    auto tween = eng::Tween::create(this);
    tween->tween_method<float>([this](float a) { modulate.a = a; }, 1.0f, 0.0f, 消失秒数);
    tween->tween_callback([this] { queue_free(); });
}

void CJTX::gui_input(eng::InputEvent& ev) {
    if (!类型) return;
    if (ev.kind == eng::InputEvent::Kind::PointerDown) queue_free();
}
