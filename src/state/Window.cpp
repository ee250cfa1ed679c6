/*
 * Puts a named window on a layer and turns its departure into a value that a coroutine can await.
 * 放上窗口 does the making and placing. 等待离开 calls it, then listens for the window leaving the tree,
 * and 打开窗口 binds that wait to the layer's life.
 */
#include "state/Window.h"

#include <spdlog/spdlog.h>

#include "engine/Signal.h"
#include "state/WindowTable.h"

窗口::窗口(std::string name) : eng::Control(std::move(name)) { set_anchors_preset(Preset::FullRect); }

void 窗口::关闭() {
    // A repeated call before the window is gone does nothing.
    if (!is_queued_for_deletion()) queue_free();
}

窗口* 放上窗口(eng::Node* 层, const std::string& 名称, const eng::Var& 输入, const std::string& 节点名, bool 停钟) {
    std::unique_ptr<eng::Node> made = 窗口表::创建(名称);
    if (!made) {
        spdlog::info("window {} is not built yet", 名称);
        return nullptr;
    }
    // w only borrows: made owns the node until add_child takes it, so the error return below
    // destroys it.
    auto* w = dynamic_cast<窗口*>(made.get());
    if (!w || !层) {
        spdlog::error("window {}: {}", 名称, w ? "no layer to put it on" : "its maker gives no window");
        return nullptr;
    }
    w->设置输入(输入);
    if (!节点名.empty()) w->set_name(节点名);
    if (停钟) w->add_to_group(弹出类提示);
    层->add_child(std::move(made));
    return w;
}

namespace {
eng::Task<eng::Var> 等待离开(eng::Node* 层, std::string 名称, eng::Var 输入, std::string 节点名, bool 停钟,
                             eng::Var 替代) {
    窗口* w = 放上窗口(层, 名称, 输入, 节点名, 停钟);
    if (!w) {
        spdlog::info("window {}: answering {}", 名称, 替代.str());
        co_return 替代;
    }
    eng::Var result = 替代;
    bool got = false;
    // The answer is taken inside the signal, while w still exists; after the await w may be gone
    // and must not be touched.
    eng::ScopedConnection c = w->tree_exiting.connect([w, &result, &got] {
        result = w->取结果();
        got = true;
    });
    if (!got) co_await w->tree_exiting;
    co_return result;
}
}  // namespace

eng::Task<eng::Var> 打开窗口(eng::Node* 层, std::string 名称, eng::Var 输入, std::string 节点名, bool 停钟,
                             eng::Var 替代) {
    // Tied to the layer: a window that leaves because its screen goes answers nobody.
    eng::Task<eng::Var> t = 等待离开(层, std::move(名称), std::move(输入), std::move(节点名), 停钟, std::move(替代));
    return 层 ? 层->tie(std::move(t)) : std::move(t);
}
