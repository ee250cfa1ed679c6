// 地图事项脚本: what every place the party can stand in tells the location page —
// its title, text and picture (场景描述) and the actions it offers (可行动项), and
// what it does when one is pressed. The stronghold scenes, the camp pages, the
// spider cave, the void and the laboratory rooms are all scripts of this kind,
// made by name through the script registry (ScriptRegistry.h).
// A script holds no state: everything that lasts lives in the game state, so the
// page may make and drop scripts freely, and the save list may make one just to
// read its 场景数据.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Task.h"
#include "engine/Var.h"

struct 场景描述 {
    std::string 名称;               // the page title, shown as it stands
    std::string 介绍;               // the page text, shown between “ and ”; may be empty
    std::optional<int> 图像;        // a picture of gfx/event_pic; none hides the frame
};

struct 可行动项 {
    std::string 名称;               // the button shows 『名称』
    std::optional<std::string> 介绍;  // a second line; none hides it
    int 时间 = 0;                   // game minutes spent after the action ran
    std::string 事件;               // the action key, also its cooldown key
    std::optional<int> 冷却;        // hours written to 探索冷却 on the press
    bool 禁用 = false;              // greyed, cannot be pressed
    eng::Dict 附加数据;             // handed to 执行项目
};

class 地图事项脚本 {
public:
    virtual ~地图事项脚本() = default;

    // The description the save list and other readers see without loading the page.
    virtual 场景描述 场景数据() const = 0;
    // The description the page shows; most places show 场景数据 unchanged.
    virtual 场景描述 取场景描述() { return 场景数据(); }
    // Built anew on every call from the game state, in display order.
    virtual std::vector<可行动项> 取可执行项目() = 0;
    // Runs the action of key 编号; a key the script does not know only logs. An
    // action may wait for a window; the page does not wait for it.
    virtual eng::Task<> 执行项目(std::string 编号, eng::Dict 附加数据);
    // Run when the party enters from the world map: false means the script has
    // already moved the party elsewhere and the page does not show this place.
    virtual bool 有进入事件() const { return false; }
    virtual bool 进入事件() { return true; }

protected:
    // The log line of an unknown key, for scripts that override 执行项目.
    static void 空项目(const std::string& 编号);
};
