#include "engine/CanvasDraw.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/Camera2D.h"
#include "engine/CanvasItem.h"
#include "engine/CanvasLayer.h"
#include "engine/Renderer.h"

namespace eng {

namespace {

constexpr int kZMin = -4096, kZMax = 4096;

struct Item {
    int layer;
    int z;
    size_t order;
    CanvasItem* item;
    Transform2D xf;
    Color mod;
    std::optional<Rect2> clip;
};

struct Ctx {
    int layer = 0;
    Transform2D xf;
    Color mod;
    int z = 0;
    std::optional<Rect2> clip;
};

void gather(Node* n, const Ctx& in, const Transform2D& camera, std::vector<Item>& out) {
    Ctx ctx = in;
    if (auto* l = dynamic_cast<CanvasLayer*>(n)) {
        if (!l->visible) return;
        ctx.layer = l->layer;
        ctx.xf = l->follow_viewport ? l->transform() * camera : l->transform();
        ctx.mod = Color{};
        ctx.z = 0;
        ctx.clip.reset();
    } else if (auto* ci = dynamic_cast<CanvasItem*>(n)) {
        if (!ci->visible()) return;
        ctx.xf = in.xf * ci->local_transform();
        ctx.z = std::clamp(ci->z_as_relative ? in.z + ci->z_index() : ci->z_index(), kZMin, kZMax);
        out.push_back({ctx.layer, ctx.z, out.size(), ci, ctx.xf, in.mod * ci->modulate * ci->self_modulate, in.clip});
        ctx.mod = in.mod * ci->modulate;
        if (auto c = ci->child_clip_rect()) {
            Rect2 r = ctx.xf.apply(*c);
            ctx.clip = in.clip ? in.clip->intersection(r) : r;
        }
    }
    for (auto& child : n->children()) gather(child.get(), ctx, camera, out);
}

}  // namespace

Transform2D CanvasDraw::canvas_transform(const Node* n) {
    Camera2D* cam = n ? Camera2D::current_of(n->tree()) : nullptr;
    return cam ? cam->canvas_transform() : Transform2D{};
}

void CanvasDraw::draw(Node* root, Renderer& r) {
    if (!root) return;
    Transform2D camera = canvas_transform(root);
    std::vector<Item> items;
    items.reserve(256);
    Ctx base;
    base.xf = camera;
    gather(root, base, camera, items);
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        return a.z < b.z;
    });
    for (const Item& it : items) {
        if (it.clip) {
            if (it.clip->size.x <= 0 || it.clip->size.y <= 0) continue;  // clipped away entirely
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
