// A quest offer shows the task card between the giver's lines and the options: every
// offer step of every set, played as the draw chains into it, keeps its lines, its
// card and its options inside the conversation's column with every text wrapped in
// its box, at each screen size, and so does the menu the conversation goes back to.
#include <regex>

#include "content/dialogues/DialogueInstall.h"
#include "dialogue_fixture.h"
#include "engine/Gui.h"
#include "fixtures/LayoutCheck.h"
#include "narrative/EntryCards.h"

using namespace dlgtest;

namespace {

using 任务卡布局 = 对话测试;

TEST_F(任务卡布局, 每个任务提议在三种屏幕上都不撑出对话栏) {
    const std::regex offer(".*_接取任务_[0-9]+");
    std::vector<std::pair<std::string, std::string>> 提议;
    for (const auto& set : 已安装对话集())
        for (const std::string& step : set->全部步骤())
            if (std::regex_match(step, offer)) 提议.emplace_back(set->名称(), step);
    ASSERT_FALSE(提议.empty());
    for (const auto& screen : 测试::检查屏幕()) {
        eng::Gui::of(&tree)->set_viewport_size(screen.大小);
        for (const auto& [set, step] : 提议) {
            SCOPED_TRACE(std::string(screen.名) + " " + set + " " + step);
            开始(set, step);
            ASSERT_TRUE(推进到选项());
            NDH* w = 对话窗口::当前();
            ASSERT_NE(w, nullptr);
            bool card = false;
            for (eng::Node* v : w->对话_对话框类数组()) card = card || dynamic_cast<DHRW*>(v);
            EXPECT_TRUE(card) << "the offer shows its task card";
            步(1);  // past the card's pop-in
            for (const std::string& p : 测试::布局问题(w, screen.大小)) ADD_FAILURE() << p;
            // Refused, the talk goes back to the giver's menu on the same page.
            ASSERT_TRUE(选("拒绝"));
            if (推进到选项()) {
                步(1);
                for (const std::string& p : 测试::布局问题(对话窗口::当前(), screen.大小)) ADD_FAILURE() << "back at the menu: " << p;
            }
            播完();
        }
    }
}

}  // namespace
