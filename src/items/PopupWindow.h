// The window pattern every item-screen window follows: the opener sets the inputs,
// puts the window under the popup layer, awaits its leaving the tree and reads the
// typed result; the window closes itself. 弹窗 is the small base that carries the
// close and the await; each window adds its inputs and its result getter.
#pragma once

#include <memory>

#include "engine/Control.h"
#include "engine/SceneTree.h"
#include "engine/Task.h"
#include "state/HubHooks.h"

class 弹窗 : public eng::Control {
public:
    explicit 弹窗(std::string name) : eng::Control(std::move(name)) {
        set_anchors_preset(Preset::FullRect);
    }
    // Leaves the tree at the end of the frame; the opener then reads the result.
    void 关闭() {
        if (!is_queued_for_deletion()) queue_free();
    }
    bool 已关闭() const { return is_queued_for_deletion() || !is_inside_tree(); }
};

// The popup layer of the hub, or the root of `tree` when no hub runs (tests).
eng::Node* 浮动层(eng::SceneTree& tree);

// Puts the window under the popup layer and suspends until it leaves the tree;
// returns what `读结果` reads from it just before it goes.
template <class W, class R, class F>
eng::Task<R> 弹出并等待(eng::SceneTree& tree, std::unique_ptr<W> w, F 读结果) {
    W* raw = 浮动层(tree)->add_child(std::move(w));
    R out{};
    bool done = false;
    eng::ScopedConnection conn(raw->tree_exiting.connect([&] {
        out = 读结果(*raw);
        done = true;
    }));
    while (!done) co_await tree.next_frame();
    co_return out;
}
