// Wild scavenging: the result of a finished timed scavenge.
#include "world/WorldMap.h"

eng::Task<> 世界地图服务::新搜刮() { co_return; }
