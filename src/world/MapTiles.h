// The map screen's tile pictures. Packaged art (gfx/map/terrain.png,
// gfx/map/overlay.png, gfx/map/shadow.png, sheets of 48 × 48 frames) is used when
// present; without it the terrain tiles are flat colours (the map editor's terrain
// colours) and the overlay tiles small drawn marks (trees, peaks, cacti, reeds ...),
// so the map reads at once. Also the cloud picture of the drifting fog veils.
#pragma once

#include "engine/Texture.h"

namespace 地图瓦片 {
eng::TextureRef 地形(int 图块);   // terrain tile numbers 0..4, 60, 61
eng::TextureRef 覆盖(int 图块);   // overlay tile numbers of the map file
eng::TextureRef 阴影();           // fog shadow tile 0
eng::TextureRef 云();             // a seamless cloud picture, white in its alpha
}  // namespace 地图瓦片
