// The places' install step: every location script of the game joins the script
// registry by name, the laboratory's event set 副本 joins the hub's event sets, and
// the places' loot table is read. False (logged) when a name was refused or left
// without a script, a code of 副本 doubled, or the table is faulty, so the game does
// not start with a place missing.
#pragma once

bool 安装地点脚本();
