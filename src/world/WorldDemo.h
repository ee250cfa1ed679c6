// Set-ups of the world map for the developer option --open (tools/screenshot.sh):
// "map" (some land explored around the party), "map-tap" (a cell chosen, its move
// button up), "map-route" (a route planned), "map-moved" (the party walked it, the
// fog lifted), "map-places" (the whole map uncovered, every place marked), "camp" (a camp founded and entered) and "supply" (the supply window
// on a roll of the town's loot). False for any other name.
#pragma once

#include <string>

bool 世界演示(const std::string& 名称);
