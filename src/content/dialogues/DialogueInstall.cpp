/*
 * Builds the game's dialogue sets from a table of factories, registers each under its stem and
 * keeps the accepted ones in a shared list. 安装对话集 fills that list and 已安装对话集 reads it, so the list
 * is empty until the first has run.
 */
#include "content/dialogues/DialogueInstall.h"

#include <set>

#include <spdlog/spdlog.h>

#include "content/dialogues/DialogueSet.h"
#include "content/dialogues/DialogueSets.h"
#include "engine/Service.h"

namespace {
using 工厂 = std::shared_ptr<对话集> (*)();

// Every dialogue set of the game, one row each.
constexpr 工厂 kSets[] = {
    dialogue_Auctions,       dialogue_Bacchus, dialogue_Bay_Area_Chamber_of_Commerce,
    dialogue_Brkic,          dialogue_Buckley, dialogue_Carlos,
    dialogue_CharlieChan,    dialogue_Cicero,  dialogue_Cola,
    dialogue_Deepwater_Lane, dialogue_Elvira,  dialogue_EmilianoOrtega,
    dialogue_Eric,           dialogue_Exploration, dialogue_Fatehbir,
    dialogue_Gomez,
    // Outposts, travellers and the opening story.
    dialogue_ItoYuichi,      dialogue_Johnson, dialogue_MorishitaLei, dialogue_Neila,
    dialogue_Owen,           dialogue_Remington, dialogue_Sartre,   dialogue_ScavengerGang,
    dialogue_Slim,           dialogue_OpeningStory, dialogue_SpiderCave, dialogue_Spike,
    dialogue_Stark,          dialogue_Testor,  dialogue_Utum,       dialogue_Wood,
    dialogue_xlmz,
    // Las Vegas and Salt Lake City.
    dialogue_HuangHaiYang,   dialogue_Kevin,   dialogue_Las_Vegas,
    dialogue_Linklater,      dialogue_Rocky,   dialogue_Rose,
    dialogue_Rossini,        dialogue_Salt_Lake_City, dialogue_Sofia,
    dialogue_Theodore,       dialogue_Willow,
    // San Francisco and the stock terminals
    dialogue_San_Francisco, dialogue_SanFranciscoAuctionHouse, dialogue_Stock_Machine, dialogue_red_spider_tavern,
    dialogue_Moritz, dialogue_Viper, dialogue_chuck, dialogue_KimYoungJin, dialogue_Tabi,
    dialogue_Shark_Tale, dialogue_Jabba, dialogue_Susan,
};

struct 已装 {
    std::vector<std::shared_ptr<对话集>> 集;
};
eng::Service<已装>& 已装表() {
    // Built on the first call, so it doesn't depend on the order in which globals are initialised.
    static eng::Service<已装> s;
    return s;
}
}  // namespace

// A reference to the live list: a new installation clears and refills it, so don't hold iterators
// across one.
const std::vector<std::shared_ptr<对话集>>& 已安装对话集() { return 已装表()->集; }

// False means that something was logged, not that nothing was installed; sets already registered
// stay so.
bool 安装对话集() {
    bool ok = true;
    std::set<std::string> stems;
    auto& list = 已装表()->集;
    list.clear();
    for (工厂 make : kSets) {
        std::shared_ptr<对话集> set = make();
        // Load errors are reported but don't keep the set out.
        for (const std::string& e : set->载入错误()) {
            spdlog::error("dialogues: {}", e);
            ok = false;
        }
        // A set without a stem has no key to register under and is passed over without failing the
        // run.
        if (set->词干().empty()) continue;
        // With two sets of one stem, the earlier row of the table wins and the later is dropped.
        if (!stems.insert(set->词干()).second) {
            spdlog::error("dialogues: two sets share the stem {}", set->词干());
            ok = false;
            continue;
        }
        内容集::注册对话集(set->词干(), set);
        list.push_back(set);
    }
    return ok;
}
