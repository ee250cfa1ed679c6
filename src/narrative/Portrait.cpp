/*
 * Lays a face and a question mark over the same rectangle and shows or hides each according to the
 * value passed to 更换头像.
 */
#include "narrative/Portrait.h"

#include "engine/Assets.h"
#include "engine/TextureRect.h"

NPC::NPC(std::string name) : eng::Control(std::move(name)) {
    set_custom_minimum_size({56, 56});
    mouse_filter = MouseFilter::Ignore;
    头像_ = add<eng::TextureRect>("头像");
    头像_->set_anchors_preset(Preset::FullRect);
    头像_->mouse_filter = MouseFilter::Ignore;
    问号_ = add<eng::TextureRect>("问号");
    问号_->set_anchors_preset(Preset::FullRect);
    问号_->mouse_filter = MouseFilter::Ignore;
    问号_->set_texture(eng::Assets->texture("gfx/npc/question.png"));
    问号_->hide();
    更换头像(0);
    // Screens of other features make the widget by name and call it by name.
    bind_method("更换头像", [this](const eng::Array& a) {
        // Arguments left out of a call by name count as 0, so a bare call shows frame 0.
        更换头像(a.get(0, 0), a.get(1, 0));
        return eng::Var();
    });
}

void NPC::更换头像(const eng::Var& 头像, const eng::Var&) {
    if (头像.is_null()) {
        头像_->hide();
        问号_->show();
        return;
    }
    int f = 头像.ii();
    if (f == 隐藏头像) {
        头像_->hide();
        return;
    }
    // Stored only when a face is shown, so 当前帧 keeps the last frame number while the face is
    // hidden.
    帧_ = f;
    头像_->set_texture(eng::Assets->frame(头像表, f));
    头像_->show();
}

bool NPC::头像可见() const { return 头像_->is_visible(); }
bool NPC::问号可见() const { return 问号_->is_visible(); }
