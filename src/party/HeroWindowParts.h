// Inside the hero window: the widgets its opening builds from the tables (knowledge
// rows, condition cells, the skill-tree bars). Only the hero window's own files
// include this.
#pragma once

class NYXJD;

struct 英雄界面搭建 {
    // One knowledge row per knowledge, in its kind's box; the five need cells and one
    // injury cell per injury kind on the condition sub-page.
    static void 建知识与需求(NYXJD& w);
    // The parent-category and category buttons of the skill-tree page.
    static void 建技能栏(NYXJD& w);
};
