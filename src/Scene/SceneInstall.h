// The places' install step: every location script of the game joins the script
// registry by name. False (logged) when a name was refused, so the game does not
// start with a place missing or doubled.
#pragma once

bool 安装地点脚本();
