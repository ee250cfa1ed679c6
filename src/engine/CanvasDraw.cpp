/*
 * Flattens the node tree into a list of draw items, sorts it and paints it. The walk passes a
 * context down by value, so what one branch changes does not reach its siblings. Each item leaves
 * the walk with its final transform and clip, while the tint of its canvas is multiplied in
 * afterwards.
 */
#include "engine/CanvasDraw.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/Camera2D.h"
#include "engine/CanvasItem.h"
#include "engine/CanvasLayer.h"
#include "engine/CanvasModulate.h"
#include "engine/Renderer.h"

namespace eng {

namespace {

constexpr int kZMin = -4096, kZMax = 4096;

struct Item {
    int layer;
    int canvas;  // which layer node (0: the scene) the item belongs to
    int z;
    size_t order;
    CanvasItem* item;
    Transform2D xf;
    Color mod;
    std::optional<Rect2> clip;
};

struct Ctx {
    int layer = 0;
    int canvas = 0;
    Transform2D xf;
    Color mod;
    int z = 0;
    std::optional<Rect2> clip;
};

struct Gather {
    Transform2D camera;
    std::vector<Item> items;
    std::vector<Color> tints{Color{}};  // by canvas
};

void gather(Node* n, const Ctx& in, Gather& g) {
    const Transform2D& camera = g.camera;
    std::vector<Item>& out = g.items;
    Ctx ctx = in;
    if (auto* m = node_cast<CanvasModulate>(n)) {
        // Only collected here and applied after the walk, because a tint may stand later in the
        // tree than the items it colours.
        if (m->visible) g.tints[size_t(in.canvas)] = g.tints[size_t(in.canvas)] * m->color;
    } else if (auto* l = node_cast<CanvasLayer>(n)) {
        if (!l->visible) return;
        ctx.layer = l->layer;
        // Each layer node gets its own index, so two with the same layer number are tinted apart
        // although their items are sorted together.
        ctx.canvas = int(g.tints.size());
        g.tints.push_back(Color{});
        ctx.xf = l->follow_viewport ? l->transform() * camera : l->transform();
        // Colour, z and clip from above the layer do not carry into it, but a hidden canvas item
        // above still cuts it off, since the walk stops there.
        ctx.mod = Color{};
        ctx.z = 0;
        ctx.clip.reset();
    } else if (auto* ci = node_cast<CanvasItem>(n)) {
        if (!ci->visible()) return;
        ctx.xf = in.xf * ci->local_transform();
        // Under a parent at z 5, a relative child with z -1 lands at 4 and is drawn before its
        // parent.
        ctx.z = std::clamp(ci->z_as_relative ? in.z + ci->z_index() : ci->z_index(), kZMin, kZMax);
        // The item takes the clip it inherited, not its own child clip, and self_modulate enters
        // here but not the context its children get.
        out.push_back({ctx.layer, ctx.canvas, ctx.z, out.size(), ci, ctx.xf, in.mod * ci->modulate * ci->self_modulate,
                       in.clip});
        ctx.mod = in.mod * ci->modulate;
        if (auto c = ci->child_clip_rect()) {
            Rect2 r = ctx.xf.apply(*c);
            ctx.clip = in.clip ? in.clip->intersection(r) : r;
        }
    }
    for (auto& child : n->children()) gather(child.get(), ctx, g);
}

}  // namespace

Transform2D CanvasDraw::canvas_transform(const Node* n) {
    Camera2D* cam = n ? Camera2D::current_of(n->tree()) : nullptr;
    return cam ? cam->canvas_transform() : Transform2D{};
}

void CanvasDraw::draw(Node* root, Renderer& r) {
    if (!root) return;
    Transform2D camera = canvas_transform(root);
    Gather g;
    g.camera = camera;
    g.items.reserve(256);
    Ctx base;
    base.xf = camera;
    gather(root, base, g);
    std::vector<Item>& items = g.items;
    for (Item& it : items) it.mod = g.tints[size_t(it.canvas)] * it.mod;
    // The sort must be stable: items equal in layer and z keep the order of the walk, parents
    // before children.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        return a.z < b.z;
    });
    for (const Item& it : items) {
        if (it.clip) {
            if (it.clip->size.x <= 0 || it.clip->size.y <= 0) continue;  // clipped away entirely
            // The clip is already in design coordinates, so it is pushed before the item's
            // transform.
            r.push_clip(*it.clip);
        }
        r.push_transform(it.xf);
        r.push_modulate(it.mod);
        it.item->draw(r);
        r.pop_modulate();
        r.pop_transform();
        if (it.clip) r.pop_clip();
    }
}

}  // namespace eng
