// CanvasDraw: the draw pass. It walks the tree from a root, gathers the
// visible canvas items with their transform, modulate and clip, orders them by
// layer, then z, then tree order (parents before children), and draws them.
// Hidden items are skipped with their subtrees. The app calls it once a frame;
// tests call it on a HeadlessRenderer or an off-screen SdlRenderer.
#pragma once

#include "engine/Transform2D.h"

namespace eng {

class Node;
class Renderer;
class CanvasItem;

class CanvasDraw {
public:
    // Draws everything under `root` (usually tree.root()).
    static void draw(Node* root, Renderer& r);
    // The transform the camera applies to layer 0 of the tree holding `n`.
    static Transform2D canvas_transform(const Node* n);
};

}  // namespace eng
