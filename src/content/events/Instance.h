// The event set 副本 (the laboratory dungeon's generator and events), registered
// with the hub's content sets from the places' install step. False (logged) when a
// code of the set was registered twice.
#pragma once

bool 安装副本事件();
