// Inside the item information window: the property and effect sections below the
// short facts (ItemInfoSections.cpp) and the container cells (ItemContents.cpp).
// Only WPXX's own files include this.
#pragma once

#include <string>

#include "engine/Container.h"

class WPXX;

struct 物品信息搭建 {
    // Makes every section once, hidden, under the window's content column.
    static void 建区块(WPXX& w, eng::VBox* 内容);
    // Removes what the last build generated and hides every section.
    static void 清空(WPXX& w);
    // Fills the sections from the view, each shown only when its data is present.
    static void 填区块(WPXX& w);
    static void 填储存(WPXX& w);
    // The column rows go into, and the section's frame.
    static eng::VBox* 行区(const WPXX& w, const std::string& 区块);
    static eng::Control* 区(const WPXX& w, const std::string& 区块);
};
