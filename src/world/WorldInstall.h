// The world map's one contact with the start-up: 安装世界地图() fills the hub's
// map hooks, registers the world's windows, save members and whole-file checks,
// and refuses (false, logged) when the location scripts did not register cleanly.
// The game runs it as one start-up step; tests run it after resetting the services.
#pragma once

bool 安装世界地图();
