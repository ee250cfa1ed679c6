// Transform2D: a 2D affine transform (2x2 matrix plus translation), used by
// canvas items and the renderers to place what they draw in design space.
#pragma once

#include <cmath>

#include "engine/Math.h"

namespace eng {

struct Transform2D {
    // x' = a*x + c*y + tx ; y' = b*x + d*y + ty
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Transform2D translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Transform2D scaling(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    static Transform2D rotation(float radians) {
        float cs = std::cos(radians), sn = std::sin(radians);
        return {cs, sn, -sn, cs, 0, 0};
    }
    // Position, then rotation and scale about `pivot` (a local point).
    static Transform2D make(Vec2 pos, Vec2 scale = {1, 1}, float radians = 0, Vec2 pivot = {}) {
        return translation(pos + pivot) * rotation(radians) * scaling(scale) * translation(Vec2{} - pivot);
    }

    Transform2D operator*(const Transform2D& o) const {
        return {a * o.a + c * o.b,        b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d,        a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 apply_vector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Transform2D inverse() const {
        float det = a * d - b * c;
        if (det == 0) return {};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    // True when the transform keeps rectangles axis-aligned (no rotation or skew).
    bool is_axis_aligned() const { return b == 0 && c == 0; }
    Vec2 origin() const { return {tx, ty}; }
    // The axis-aligned box around a transformed rectangle.
    Rect2 apply(const Rect2& r) const {
        Vec2 p[4] = {apply(r.pos), apply(Vec2{r.end().x, r.pos.y}), apply(r.end()), apply(Vec2{r.pos.x, r.end().y})};
        float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
        for (auto& q : p) {
            x0 = std::min(x0, q.x), x1 = std::max(x1, q.x);
            y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
    bool operator==(const Transform2D&) const = default;
};

}  // namespace eng
