/*
 * Answers, by walking up the parents, whether an item is shown and where its local space lies in
 * its layer and on screen.
 */
#include "engine/CanvasItem.h"

#include "engine/CanvasDraw.h"
#include "engine/CanvasLayer.h"
#include "engine/Renderer.h"

namespace eng {

CanvasItem::CanvasItem(std::string name) : Node(std::move(name)) { add_kind(kCanvasItem); }

CanvasItem::~CanvasItem() = default;

bool CanvasItem::visible_in_tree() const {
    for (const Node* n = this; n; n = n->parent()) {
        if (auto* ci = node_cast<CanvasItem>(n); ci && !ci->visible()) return false;
        if (auto* l = node_cast<CanvasLayer>(n); l && !l->visible) return false;
    }
    return true;
}

Transform2D CanvasItem::world_transform() const {
    Transform2D t = local_transform();
    for (const Node* n = parent(); n; n = n->parent()) {
        // Stops at the nearest layer, whose own transform is left to global_transform. Plain nodes
        // in between are passed over without breaking the chain.
        if (node_cast<CanvasLayer>(n)) break;
        if (auto* ci = node_cast<CanvasItem>(n)) t = ci->local_transform() * t;
    }
    return t;
}

Transform2D CanvasItem::global_transform() const {
    Transform2D t = world_transform();
    for (const Node* n = parent(); n; n = n->parent())
        if (auto* l = node_cast<CanvasLayer>(n)) {
            Transform2D lt = l->transform();
            // Applied right to left, in the order the draw pass uses: item, then camera if
            // followed, then layer. With a layer offset of (0, 100), an item at (10, 20) shows at
            // (10, 120).
            return l->follow_viewport ? lt * CanvasDraw::canvas_transform(this) * t : lt * t;
        }
    return CanvasDraw::canvas_transform(this) * t;
}

void CanvasItem::draw(Renderer& r) {
    if (draw_fn) draw_fn(r);
}

}  // namespace eng
