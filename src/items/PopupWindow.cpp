/*
 * Chooses the hub's popup node, else current scene, else tree root.
 */
#include "items/PopupWindow.h"

eng::Node* 浮动层(eng::SceneTree& tree) {
    if (HubHooks->浮动节点)
        if (eng::Node* n = HubHooks->浮动节点()) return n;
    return tree.current_scene() ? tree.current_scene() : tree.root();
}
