// The one place where the dialogue and event screens meet the hub: installs the
// dialogue window as the hub's dialogue-window maker and as "NDH", the event
// window and the information popup in CL, the video popup, the check windows
// and the portrait widget "NPC" in the window table, and the text effects of
// dialogue text ("ghost", "cuss"). The game's start-up runs it once; tests
// run the same function. Running it again replaces what it installed.
#pragma once

void 安装对话与事件();
