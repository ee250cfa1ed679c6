// CanvasModulate: tints everything on its canvas layer (the scene, or the
// CanvasLayer it sits under) by one colour: the day-and-night tint of the
// world map. Several on one layer multiply; a hidden one does nothing.
#pragma once

#include <string>

#include "engine/Math.h"
#include "engine/Node.h"

namespace eng {

class CanvasModulate : public Node {
public:
    static constexpr Kind kKind = kCanvasModulate;
    explicit CanvasModulate(Color c = {}, std::string name = "CanvasModulate") : Node(std::move(name)), color(c) {
        add_kind(kCanvasModulate);
    }
    Color color;
    bool visible = true;
};

}  // namespace eng
