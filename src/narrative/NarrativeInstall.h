// The one place where the dialogue and event screens meet the hub: installs the
// dialogue window as the hub's dialogue-window maker and as "NDH", the event
// window, the information and check windows in CL and the window table, and
// the text effects of dialogue text. The game's start-up runs it once; tests
// run the same function. Running it again replaces what it installed.
#pragma once

void 安装对话与事件();
