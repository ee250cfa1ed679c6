// CanvasLayer: a separate drawing layer. Everything below it is drawn in
// order of the layer index (the scene itself is layer 0), with the layer's own
// offset, scale and rotation, and ignores the camera unless follow_viewport is
// set. HUDs and popups live on high layers, backdrops on negative ones.
#pragma once

#include <string>

#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/Transform2D.h"

namespace eng {

class CanvasLayer : public Node {
public:
    static constexpr Kind kKind = kCanvasLayer;
    explicit CanvasLayer(int layer = 1, std::string name = "CanvasLayer") : Node(std::move(name)), layer(layer) {
        add_kind(kCanvasLayer);
    }

    int layer = 1;
    Vec2 offset;
    Vec2 scale{1, 1};
    float rotation = 0;
    bool visible = true;
    // Moves with the current camera, as the scene on layer 0 does.
    bool follow_viewport = false;

    Transform2D transform() const { return Transform2D::make(offset, scale, rotation); }
};

}  // namespace eng
