// Set-ups of the grid battle for the developer option --open (tools/screenshot.sh):
// "网格战斗" opens the console's first grid battle (the leader against three raiders)
// at its preparation overlay; "网格战斗-拖拽" starts the fight and holds the leader's
// move over a cell, its reach lit and the aiming line drawn; "网格战斗-结算" ends the
// fight at once and shows the settlement. False for any other name.
#pragma once

#include <string>

bool 网格战斗演示(const std::string& 名称);
