// The world map's one contact with the start-up: 安装世界地图() fills the hub's
// map hooks, registers the world's windows, save members and whole-file checks.
// It is one step of the game's install table, which the tests run too.
#pragma once

bool 安装世界地图();
