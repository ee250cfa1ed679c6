// The places' install step: every location script of the game joins the script
// registry by name and the laboratory's event set 副本 joins the hub's event sets.
// False (logged) when a name was refused or left without a script, or a code of 副本
// doubled, so the game does not start with a place missing. The places' loot table
// (Scene/PlaceTables.h) is a table service of the install table's first step.
#pragma once

bool 安装地点脚本();
