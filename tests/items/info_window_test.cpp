// The item information window, the dismantling tab and plug-in page it hosts, its
// container cells and the status popup, opened the way the hub opens them: a
// hub that puts the real windows on the tree and records the clock and item use.
#include "engine/Assets.h"
#include "engine/RichTextMarkup.h"
#include "engine/Button.h"
#include "engine/LineEdit.h"
#include "engine/TabContainer.h"
#include "items/DetailWidgets.h"
#include "items/ItemFrame.h"
#include "items/ItemInfoWindow.h"
#include "items/ItemPicture.h"
#include "items/SmallWindows.h"
#include "items/StatusPopup.h"
#include "items/WorkRows.h"
#include "skills/BattleSkillTables.h"
#include "state/Window.h"
#include "items/ui_fixture.h"

using namespace itemfx;

namespace {

// Stands in for the hub the windows call. The two popup calls build real windows under the tree's
// root, while time, item use and the supply window are only recorded or answered from a preset.
// The tree pointer must be set before a popup is asked for.
struct 窗口中枢 : 记录中枢 {
    int 分钟 = 0;
    std::vector<Dict> 使用;
    Array 收集剩余;  // what the supply window gives back
    bool 收集调用 = false;
    void 弹出信息(const Var& 信息, const Var& 其他) override {
        放上窗口(tree->root(), "WPXX", Dict{{"信息", 信息}, {"其他数据", 其他}}, "", true);
    }
    void 提示信息(const Var& a) override {
        状态信息 = a;
        放上窗口(tree->root(), "BFXX", Dict{{"信息", a}}, "", true);
    }
    void 时间流逝(int m) override { 分钟 += m; }
    eng::Task<> 使用物品(Dict d) override {
        使用.push_back(d);
        co_return;
    }
    // Only whether 收集剩余 is empty counts, not what it holds. Empty means the player took everything
    // and nothing comes back; anything else hands back the whole offered list, as if all of it had
    // been left behind.
    eng::Task<Array> 呼出物资收集界面(Array, Array 道具, bool, Dict) override {
        收集调用 = true;
        co_return 收集剩余.empty() ? Array{} : 道具;
    }
};

}  // namespace

class InfoTest : public UiTest {
public:
    窗口中枢 hub2;
    // Bound to a member of hub2, so hub2 has to stay declared above it: members are initialised in
    // declaration order.
    std::vector<std::string>& 提示 = hub2.提示;
    std::string 最后提示() const { return hub2.提示.empty() ? "" : hub2.提示.back(); }
    // The base SetUp runs first because the tree it hands over is read right after it. The hub
    // gets its tree before being installed, so a popup sent through Hub finds a root to attach to.
    void SetUp() override {
        UiTest::SetUp();
        hub2.tree = tree.get();
        Hub.安装(&hub2);
    }
    void TearDown() override {
        Hub.卸下(&hub2);
        UiTest::TearDown();
    }
    // Lists the open item windows in child order, so back() is the newest. Closed windows can
    // still be children of the root for a while, hence the filter. The pointers are borrowed from
    // the tree and may dangle after a later step.
    std::vector<WPXX*> 窗口们() {
        std::vector<WPXX*> out;
        for (const auto& c : tree->root()->children())
            if (auto* w = dynamic_cast<WPXX*>(c.get()); w && !w->已关闭()) out.push_back(w);
        return out;
    }
    // Sends the request through the installed hub, runs one short frame so the window can settle,
    // then returns the last open one. Earlier windows may still be on the tree, which is why the
    // newest is taken rather than the first. Null means that nothing is open.
    WPXX* 打开(Var 信息, Var 其他 = Dict{}) {
        Hub->弹出信息(信息, 其他);
        tree->step(0.01);
        auto all = 窗口们();
        return all.empty() ? nullptr : all.back();
    }
    WPXX* 打开背包(int 槽) { return 打开(Dict{{"来源", "仓库"}, {"位置", 槽}, {"数组", Lord->背包}}); }
    // A catalogue row of our own under a free code.
    static int 定义(int 编号, Var 行) {
        // A name given in the row is kept; otherwise one is made from the code, so 99105 becomes
        // 测试物品99105. The toast checked in TwoRecipesSwitchTheirChecks relies on that form.
        行["名称"] = 行.get("名称", "测试物品" + std::to_string(编号));
        Item->物品.set(编号, 行);
        return 编号;
    }
    // Builds the item by hand with quality 50, lets the entries of 数据 override or extend that, and
    // replaces whatever the slot held. The returned Var shares the object with the bag slot, so
    // tests can follow the same item after it moves.
    Var 放自定义(int 槽, int 编号, Dict 数据 = {}) {
        auto it = std::make_shared<背包_道具基类>();
        Var d = Dict{{"编号", 编号}, {"质量", 50}};
        for (const auto& [k, v] : 数据) d[k] = v;
        it->数据 = d;
        Lord->背包[static_cast<size_t>(槽)] = Var(it);
        return Var(it);
    }
    // Emits only the press and then lets 0.11 seconds pass, enough for the held action to fire.
    // The action may close the window, so callers should not rely on w afterwards. The ASSERT
    // leaves this helper only, and the calling test goes on.
    void 按住(WPXX* w, const std::string& 钮) {
        auto* b = w->find_as<eng::BaseButton>("窗体/列/动作/" + 钮);
        ASSERT_NE(b, nullptr);
        b->button_down.emit();
        tree->step(0.11);
    }
};

TEST_F(InfoTest, QualityBandsAndFreshnessForms) {
    // The pairs sit on the edges of the bands: 20 is the last 废弃 and 21 the first 劣质, 80 the last
    // 优秀 and 81 the first 完美.
    for (auto [q, s] : std::vector<std::pair<double, std::string>>{
             {0, "0(废弃)"}, {20, "20(废弃)"}, {21, "21(劣质)"}, {35, "35(劣质)"}, {80, "80(优秀)"}, {81, "81(完美)"}})
        EXPECT_EQ(品质文字(q), s) << q;
    // Days start only above 24 hours, so 25 is one day and one hour. Months count 30 days and
    // years 365: 8760 hours are 365 days, shown as 12 months and 5 days, and one hour more turns
    // into a year with the empty months and days left out.
    for (auto [h, s] : std::vector<std::pair<double, std::string>>{
             {24, "24小时"}, {25, "1日1小时"}, {100, "4日4小时"}, {8760, "12月5日0小时"}, {8761, "1年1小时"}})
        EXPECT_EQ(保质期文字(h), s) << h;

    Var bread = 放(0, 物品代码::面包, {{"新鲜度比例", 1}});
    WPXX* w = 打开背包(0);
    ASSERT_NE(w, nullptr);
    // The hours are read from the window's own data, so the check holds whatever shelf life the
    // catalogue gives bread.
    const double h = w->展示数据.get("新鲜度", 0).f();
    EXPECT_EQ(w->事实("新鲜度"), 保质期文字(h)) << "the date form shows first";
    w->保质期转换();
    EXPECT_EQ(w->事实("新鲜度"), 物品窗口::数(h) + "小时");
}

TEST_F(InfoTest, ValueAndTradeFacts) {
    // A value whose base is unknown shows 100 % rather than dividing by nothing.
    const int code = 定义(99101, Dict{{"类型", 类型代码::杂物}, {"价值", 40}});
    // Both the original value and the purchase price are zero. The two values then fall back to
    // 100%, while the price and the profit show 0%.
    放自定义(0, code, {{"价值", 30}, {"原始价值", 0}, {"买入价格", 0}});
    WPXX* w = 打开(Dict{{"来源", "营地仓库"}, {"位置", 0}, {"数组", Lord->背包}}, Dict{{"交易价值", 45}, {"利润", 45}});
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->事实("价值"), "30(100%)");
    EXPECT_EQ(w->事实("交易价值"), "45(100%)");
    EXPECT_EQ(w->事实("买入价格"), "0(0%)");
    EXPECT_EQ(w->事实("利润"), "45(0%)");
    EXPECT_FALSE(w->拥有的物品) << "a camp chest's item is shown, not acted on";
    EXPECT_FALSE(w->按钮可见("丢弃"));

    放(1, 物品代码::土制小手枪);
    w = 打开背包(1);
    EXPECT_EQ(w->事实("名称"), Item->物品名称(物品代码::土制小手枪));
    EXPECT_EQ(w->事实("弹药"), "0/6");
    EXPECT_EQ(w->事实("装填消耗"), Item->物品名称(物品代码::小型子弹) + "×1");
    EXPECT_FALSE(w->按钮可见("装填")) << "no rounds in the bag";
    // The durability is changed on the item behind the window, so the window is opened again to
    // read the new state.
    物品对象(Lord->背包[1])->数据["耐久度"] = 0;
    w = 打开背包(1);
    EXPECT_EQ(w->事实("耐久度"), "损坏");
}

TEST_F(InfoTest, OwnershipOfSourcesAndDisplayMode) {
    Var pouch = 放(0, 物品代码::皮袋);
    hero->装备列表()[6] = Var(造(物品代码::皮袋));
    struct Case {
        Var 请求;
        bool 拥有;
    };
    // The source decides ownership, not the array: the third case passes the very bag the first
    // one uses, yet counts as a camp chest. A bare item with no source is display only as well.
    const std::vector<Case> cases = {
        {Dict{{"来源", "仓库"}, {"位置", 0}}, true},
        {Dict{{"来源", "装备"}, {"位置", 6}}, true},
        {Dict{{"来源", "营地仓库"}, {"位置", 0}, {"数组", Lord->背包}}, false},
        {Dict{{"来源", "展示"}, {"物品", pouch}}, false},
        {pouch, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.请求.get("来源", "item").str());
        WPXX* w = 打开(c.请求);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->拥有的物品, c.拥有);
        EXPECT_EQ(w->按钮可见("丢弃"), c.拥有);
        ASSERT_FALSE(w->储存格().empty());
        EXPECT_EQ(w->储存格().front()->可装入(), c.拥有) << "display windows neither load nor open contents";
        // Each window is closed before the next case so that 打开 cannot return one left over from
        // the case before.
        w->关闭窗口();
        tree->step(0.01);
    }
    // A rebuild keeps what the window owned.
    WPXX* w = 打开背包(0);
    w->初始准备();
    EXPECT_TRUE(w->拥有的物品);
    w->初始准备();
    EXPECT_EQ(w->储存格().size(), 4u) << "a second build leaves one set of cells";
}

TEST_F(InfoTest, SectionsShowWhatTheItemAdds) {
    const int 锋利 = 能力代码::锋利, 流血 = 能力代码::流血, 精准 = 能力代码::精准;
    const int code = 定义(99102, Dict{{"类型", 类型代码::武器},
                                      {"价值", 100},
                                      {"词条", Array{词条代码::近战武器, 词条代码::浴血}},
                                      {"能力", Array{Dict{{"编号", 锋利}, {"等级", 2}}, Dict{{"编号", 精准}, {"等级", 3}}}},
                                      {"属性", Dict{{属性代码::锋锐伤害, Array{3, 7}}, {属性代码::暴击率, 5}}},
                                      {"技能", Array{Dict{{"编号", static_cast<int>(skills::技能编号::潜力股)}, {"等级", 5}}}},
                                      {"属性_帽子", Dict{{"锋锐伤害", Array{3, 7}}, {"锋锐伤害加深", 10}}},
                                      {"覆盖属性_帽子", Dict{{"锋锐伤害加深", 12}}}});
    // Hides one of the item's two words through the shared catalogue row, so the word section must
    // skip it and still list the other.
    Item->词条[词条代码::近战武器]["可视"] = false;
    // The bonus is the item's level minus the defined one: 锋利 is 5 against 2, giving +3, and 流血
    // has no definition, so all 4 count. 精准 is 1 against 3, and a negative difference is not
    // written.
    放自定义(0, code,
             {{"增加能力", Array{Dict{{"编号", 锋利}, {"等级", 5}}, Dict{{"编号", 流血}, {"等级", 4}}, Dict{{"编号", 精准}, {"等级", 1}}}},
              {"击杀数", 7},
              {"打磨武器", 30}});
    WPXX* w = 打开背包(0);
    ASSERT_NE(w, nullptr);
    const auto 能 = w->区块行("能力");
    auto 名 = [](int a) { return Item->能力名称(a); };
    EXPECT_NE(std::find(能.begin(), 能.end(), 名(锋利) + " Lv.5 +3"), 能.end());
    EXPECT_NE(std::find(能.begin(), 能.end(), 名(流血) + " Lv.4 +4"), 能.end());
    EXPECT_NE(std::find(能.begin(), 能.end(), 名(精准) + " Lv.1"), 能.end()) << "below the definition: no extra line";
    const auto 属 = w->区块行("属性格");
    EXPECT_NE(std::find(属.begin(), 属.end(), "锋锐伤害: 3~7"), 属.end());
    EXPECT_NE(std::find(属.begin(), 属.end(), "暴击率: 5%"), 属.end());
    // The override replaces single entries, not the whole table: 锋锐伤害加深 goes from 10 to 12, while
    // 锋锐伤害 is not in the override and keeps its 3~7.
    const auto 帽 = w->区块行("属性_帽子");
    EXPECT_NE(std::find(帽.begin(), 帽.end(), "锋锐伤害: 3~7"), 帽.end());
    EXPECT_NE(std::find(帽.begin(), 帽.end(), "锋锐伤害加深: 12"), 帽.end()) << "the override wins, without a percent here";
    EXPECT_FALSE(w->区块可见("属性_面部"));
    const auto 技 = w->区块行("技能");
    ASSERT_EQ(技.size(), 1u);
    EXPECT_EQ(技[0], ClassBattleSkill->名称(skills::技能编号::潜力股) + " +1") << "capped at the skill's one level";
    const auto 词 = w->区块行("词条");
    ASSERT_EQ(词.size(), 2u) << "the hidden word is left out; the honed row follows";
    EXPECT_EQ(词[0], Item->词条名称(词条代码::浴血) + " | 当前击杀数:7");
    EXPECT_EQ(词[1], "打磨武器 |剩余攻击次数:30");
    // A word's icon comes from the words' own sheet, by the number its row gives.
    const 词条类* 浴血 = nullptr;
    // Walks the whole widget tree below the window. The lambda captures find by reference so it
    // can call itself, and it does not stop at a hit, so the last matching row would win.
    std::function<void(const eng::Node*)> find = [&](const eng::Node* n) {
        for (const auto& c : n->children()) {
            if (auto* r = dynamic_cast<const 词条类*>(c.get()); r && r->名称 == Item->词条名称(词条代码::浴血)) 浴血 = r;
            find(c.get());
        }
    };
    find(w);
    ASSERT_TRUE(浴血);
    auto* icon = dynamic_cast<const eng::TextureRect*>(浴血->图标());
    ASSERT_TRUE(icon && icon->is_visible());
    EXPECT_EQ(icon->texture(), eng::Assets->frame(物品图集::词条, Item->词条.get(词条代码::浴血, {}).get("图标", 0).ii()));
}

TEST_F(InfoTest, SetWordsCountOnlyFromTheEquipment) {
    Var armour = 放(0, 物品代码::轻型凯夫拉盔甲);
    WPXX* w = 打开背包(0);
    const auto rows = w->区块行("套装");
    ASSERT_FALSE(rows.empty());
    EXPECT_NE(std::find(rows.begin(), rows.end(), Item->词条名称(词条代码::凯夫拉套装) + " 0/3"), rows.end());
    // The same armour object moves from the bag to an equipment slot. The count goes from 0/3 to
    // 1/3 through that move alone.
    hero->装备列表()[3] = armour;
    Lord->背包[0] = Var();
    w = 打开(Dict{{"来源", "装备"}, {"位置", 3}});
    const auto worn = w->区块行("套装");
    EXPECT_NE(std::find(worn.begin(), worn.end(), Item->词条名称(词条代码::凯夫拉套装) + " 1/3"), worn.end());
}

TEST_F(InfoTest, DiscardGivesDiscardExperienceOnce) {
    // Two extra heroes get the skill and the first one does not, so the test can tell an award by
    // skill from one paid to the whole party.
    auto h2 = ClassHero->创建英雄(0), h3 = ClassHero->创建英雄(0);
    Global->英雄数组.push_back(Var(h2));
    Global->英雄数组.push_back(Var(h3));
    for (auto& h : {h2, h3}) h->数据["技能"][static_cast<int>(skills::技能编号::断舍离)] = 1;
    const int code = 定义(99103, Dict{{"类型", 类型代码::杂物}, {"价值", 39}});
    Var junk = 放自定义(0, code, {{"价值", 39}});
    const int64_t e1 = hero->数据.get("经验", 0).i(), e2 = h2->数据.get("经验", 0).i();
    WPXX* w = 打开背包(0);
    按住(w, "丢弃");
    EXPECT_TRUE(Lord->背包[0].is_null());
    EXPECT_EQ(hero->数据.get("经验", 0).i(), e1) << "the hero without the skill gains nothing";
    EXPECT_GT(h2->数据.get("经验", 0).i(), e2);
    // The mark is stored in the item's own data, so it travels with the item through the pile and
    // back into the bag. That is what stops a second award.
    EXPECT_TRUE(物品对象(junk)->数据.get("断舍离", false).truthy());
    Var pile = Global->取地面堆(3, 4);
    ASSERT_FALSE(pile.is_null());
    EXPECT_TRUE(pile.get("物品").arr().has(junk));

    // Picked up again and thrown away again: nothing more.
    Lord->背包[0] = junk;
    // Read again after the first discard, so the baseline already includes that award and any
    // further gain would show.
    const int64_t again = h2->数据.get("经验", 0).i();
    按住(打开背包(0), "丢弃");
    EXPECT_EQ(h2->数据.get("经验", 0).i(), again);
}

TEST_F(InfoTest, DismantleRollsOutputsWearsToolsAndPassesItsTime) {
    // 玻璃瓶: no tool, 玻璃片 ×[1, 3], five minutes.
    const int cases[] = {0, 2};
    for (int L : cases) {
        SCOPED_TRACE(L);
        hero->数据["技能"][static_cast<int>(skills::技能编号::废品回收)] = L;
        // The bag is emptied each round because the count below takes every item in it as a shard;
        // leftovers from the round before would spoil it.
        for (size_t i = 0; i < Lord->背包.size(); ++i) Lord->背包[i] = Var();
        放(0, 物品代码::玻璃瓶, {{"空置", true}});
        // The quality is fixed at 100 so that the shards' range can be checked as 75 to 124.
        物品对象(Lord->背包[0])->数据["质量"] = 100;
        hub2.分钟 = 0;
        WPXX* w = 打开背包(0);
        ASSERT_EQ(w->拆解页().size(), 1u);
        EXPECT_FALSE(w->find_as<eng::TabContainer>("窗体/列/滚动/内容/拆解/列/内容/页")->tabs_visible());
        EXPECT_EQ(w->拆解页()[0]->时间文字(), "花费5分钟");
        ASSERT_TRUE(w->按钮可用("拆解"));
        按住(w, "拆解");
        EXPECT_EQ(hub2.分钟, 5);
        int shards = 0;
        // Every item left must be a shard, which also proves that the bottle itself is gone. The
        // skill level raises the upper limit only: 3 at level 0 and 5 at level 2.
        for (const Var& it : Lord->背包)
            if (auto o = 物品对象(it)) {
                EXPECT_EQ(o->编号(), 物品代码::玻璃片);
                EXPECT_GE(o->数据.get("质量", 0).f(), 75);
                EXPECT_LE(o->数据.get("质量", 0).f(), 124);
                ++shards;
            }
        EXPECT_GE(shards, 1);
        EXPECT_LE(shards, 3 + L);
    }
}

TEST_F(InfoTest, DismantleToolRowsWearWhatThePlayerPicked) {
    // 钢管 needs a cutting tool of level 2; the row's wear is 1.
    const int tool = 定义(99104, Dict{{"类型", 类型代码::工具},
                                      {"耐久度上限", 5},
                                      {"能力", Array{Dict{{"编号", 能力代码::割除}, {"等级", 2}}}}});
    放(0, 物品代码::钢管);
    auto cutter = std::make_shared<背包_道具基类>();
    // One point of durability is left and the recipe costs one, so this single use wears the tool
    // out.
    cutter->数据 = Dict{{"编号", tool}, {"质量", 50}, {"耐久度", 1}};
    Global->放到地面(Array{Var(cutter)});
    WPXX* w = 打开背包(0);
    NCJ* tab = w->拆解页().at(0);
    ASSERT_EQ(tab->工具数组.size(), 1u);
    EXPECT_FALSE(w->按钮可用("拆解")) << "every tool is picked by hand";
    Array pile = Global->取地面堆(3, 4).get("物品").arr();
    // Fills the row as the tool picker would: source, position, the item and the array it lies in.
    // 刷新物品 must follow, since the button is checked only after the row has taken up the new pick.
    tab->工具数组[0]->编号 = std::vector<ItemSlotRef>{ItemSlotRef{"地面", 0, Var(cutter), pile, std::nullopt}};
    tab->工具数组[0]->刷新物品();
    EXPECT_TRUE(w->按钮可用("拆解"));
    按住(w, "拆解");
    EXPECT_FALSE(Global->取地面堆(3, 4).get("物品").arr().has(Var(cutter))) << "a ground tool worn out leaves the pile";
}

TEST_F(InfoTest, TwoRecipesSwitchTheirChecks) {
    const int code = 定义(99105, Dict{{"类型", 类型代码::杂物},
                                      {"拆解配方", Dict{{"0", Dict{{"名称", "徒手"}, {"产出", Array{}}}},
                                                        {"1", Dict{{"名称", "用刀"},
                                                                   {"产出", Array{}},
                                                                   {"工具", Array{Dict{{"要求", Dict{{"要求_技能", Dict{{能力代码::锋利, 1}}}}},
                                                                                      {"耐久度损耗", 3}}}}}}}}});
    放自定义(0, code);
    WPXX* w = 打开背包(0);
    ASSERT_EQ(w->拆解页().size(), 2u);
    EXPECT_TRUE(w->按钮可用("拆解"));
    // The dismantle button follows the tab being shown. The second recipe needs a tool that nobody
    // picked, so switching to it disables the button and switching back enables it again.
    w->切换拆解页(1);
    EXPECT_FALSE(w->按钮可用("拆解"));
    EXPECT_EQ(w->拆解页()[1]->工具数组[0]->耐久度损耗, 3);
    // The wear becomes a strict lower bound on durability: a cost of 3 asks for more than 2, so a
    // tool with exactly 3 left still qualifies.
    EXPECT_EQ(w->拆解页()[1]->工具数组[0]->数据.get("要求").get("要求_耐久度_高于", 0).i(), 2);
    w->切换拆解页(0);
    EXPECT_TRUE(w->按钮可用("拆解"));
    EXPECT_EQ(w->拆解页()[0]->时间文字(), "花费30分钟") << "a recipe without a time takes half an hour";
    按住(w, "拆解");
    EXPECT_EQ(hub2.分钟, 30);
    EXPECT_EQ(最后提示(), "拆解了【测试物品99105】但未成功回收任何材料。");
}

TEST_F(InfoTest, ContinueCraftingTakesTwoPressesForAHundredMinutes) {
    // Renamed by the player: the toasts, which are markup, show the name as typed.
    物品对象(放(0, 物品代码::木棍, {{"完成度", 20}, {"完成度上限", 120}}))->数据["名称"] = "[b]棍";
    WPXX* w = 打开背包(0);
    EXPECT_FALSE(w->按钮可见("使用"));
    // 100 of the 120 minutes are missing and one press works at most 60. The first press leaves 40
    // for the second, which then removes 完成度 to mark the item as finished.
    w->继续制作();
    EXPECT_EQ(hub2.分钟, 60);
    EXPECT_TRUE(物品对象(Lord->背包[0])->数据.has("完成度"));
    tree->step(0.01);
    // The newest window is fetched again because the one that was pressed may have been replaced.
    w = 窗口们().back();
    w->继续制作();
    EXPECT_EQ(hub2.分钟, 100);
    EXPECT_FALSE(物品对象(Lord->背包[0])->数据.has("完成度"));
    // The brackets typed into the name must survive the conversion to plain text. Unescaped, [b]
    // would be taken as a bold tag and vanish from the toast.
    EXPECT_EQ(eng::rich_text::plain_text(提示[提示.size() - 2]), "花费了40分钟来继续制作【[b]棍】。");
    EXPECT_EQ(eng::rich_text::plain_text(提示.back()), "【[b]棍】制作完成了。");
}

TEST_F(InfoTest, ReloadTakesOneRoundItemAndRenameRestoresTheName) {
    Var gun = 放(0, 物品代码::土制小手枪);
    物品对象(gun)->数据["弹药"] = 0;
    // The shown cost is raised to 2 while two separate round items lie in the bag, so the test can
    // tell whether the cost or a single item is consumed.
    Item->物品[物品代码::土制小手枪]["装填"]["需求"]["数量"] = 2;
    放(1, 物品代码::小型子弹);
    放(2, 物品代码::小型子弹);
    WPXX* w = 打开背包(0);
    ASSERT_TRUE(w->按钮可见("装填"));
    w->装填弹药();
    EXPECT_EQ(物品对象(gun)->数据.get("弹药", 0).i(), 6);
    EXPECT_TRUE(Lord->背包[1].is_null());
    EXPECT_FALSE(Lord->背包[2].is_null()) << "one round item, whatever the cost shows";

    tree->step(0.01);
    w = 窗口们().back();
    ASSERT_TRUE(w->按钮可见("重命名"));
    // Runs the rename dialog once. Text is typed and confirmed, while nullopt closes the dialog
    // without an answer. The steps before and after let the waiting coroutine open the box and
    // then take its result. Closing keeps the name; confirming an empty text removes the custom
    // one.
    auto rename = [&](const std::optional<std::string>& text) {
        WPXX* win = 窗口们().back();
        win->start(win->重命名());
        tree->step(0.01);
        MZSR* box = nullptr;
        for (const auto& c : tree->root()->children())
            if (auto* m = dynamic_cast<MZSR*>(c.get())) box = m;
        ASSERT_NE(box, nullptr);
        if (text) {
            box->输入框()->set_text(*text);
            box->确认();
        } else {
            box->关闭窗口();
        }
        tree->step(0.02);
    };
    rename(std::string("[b]老伙计"));
    EXPECT_EQ(物品对象(gun)->数据.get("名称", "").s(), "[b]老伙计") << "kept as typed";
    rename(std::nullopt);
    EXPECT_EQ(物品对象(gun)->数据.get("名称", "").s(), "[b]老伙计");
    rename(std::string(""));
    EXPECT_FALSE(物品对象(gun)->数据.has("名称"));
}

TEST_F(InfoTest, ContainerContentsLoadEmptyAndDiscard) {
    Var bottle = 放(0, 物品代码::玻璃瓶, {{"空置", true}});
    // This handle shares storage with the bottle's contents: writes here fill the bottle, and a
    // discard made through the window shows up here as null.
    Array c = 物品对象(bottle)->数据.get("储存内容").arr();
    c[0] = Var(造(物品代码::净水));
    // Taken after the water went in, so the view describes a bottle that already holds a liquid.
    const Var view = 物品对象(bottle)->取属性();
    Var cell = Dict{{"液体", 物品代码::净水}, {"要求", Dict{}}};
    Var req = 装入要求(cell, view);
    EXPECT_EQ(req.get("要求_编号_真"), Var(Array{物品代码::净水})) << "a liquid held takes only more of it";
    EXPECT_TRUE(req.get("要求_词条").get(词条代码::液体).truthy()) << "a liquids-only container";
    EXPECT_FALSE(装入要求(Dict{{"要求", Dict{}}}, 物品对象(放(5, 物品代码::皮袋))->取属性())
                     .get("要求_词条")
                     .get(词条代码::液体, true)
                     .truthy())
        << "no liquid without the ability to hold one";

    // Discarding the water inside the bottle reopens the bottle's window on the empty slot.
    WPXX* w = 打开背包(0);
    ASSERT_TRUE(w->储存格()[0]->可查看());
    w->储存格()[0]->查看();
    tree->step(0.01);
    WPXX* inner = 窗口们().back();
    // The source of a content item is the container's own source with 储存_ in front, which lets the
    // window find its way back to the bottle.
    EXPECT_EQ(inner->来源(), "储存_仓库");
    EXPECT_TRUE(inner->按钮可见("取出"));
    按住(inner, "丢弃");
    tree->step(0.01);
    auto open = 窗口们();
    ASSERT_EQ(open.size(), 1u) << "only the bottle's window";
    EXPECT_TRUE(c[0].is_null());
    EXPECT_EQ(open[0]->来源(), "仓库");
    EXPECT_TRUE(open[0]->储存格()[0]->可装入());

    // Emptying with a full bag puts the item on the waiting list.
    c[1] = Var(造(物品代码::净水));
    // Slot 0 holds the bottle, so filling starts at 1, and slots already taken, such as the pouch
    // in 5, are left alone.
    for (size_t i = 1; i < Lord->背包.size(); ++i)
        if (Lord->背包[i].is_null()) Lord->背包[i] = Var(造(物品代码::碎石));
    // For a content item, 位置 is the bag slot of the container, 编号 the cell inside it and 数组 the
    // contents array.
    WPXX* water = 打开(Dict{{"来源", "储存_仓库"}, {"位置", 0}, {"编号", 1}, {"数组", c}});
    water->取出();
    EXPECT_TRUE(c[1].is_null());
    EXPECT_EQ(Lord->挂起物品.size(), 1u);
}

TEST_F(InfoTest, UseFromAContainerUsesTheContentItem) {
    Var pouch = 放(0, 物品代码::皮袋, {{"空置", true}});
    Array c = 物品对象(pouch)->数据.get("储存内容").arr();
    c[2] = Var(造(物品代码::钱袋));
    WPXX* w = 打开(Dict{{"来源", "储存_仓库"}, {"位置", 0}, {"编号", 2}, {"数组", c}});
    ASSERT_TRUE(w->按钮可见("使用"));
    // Using the item may destroy the window, so its life is watched through a weak pointer. The
    // last check tests expiry first and touches w only while it still exists.
    std::weak_ptr<void> alive = w->life();
    按住(w, "使用");
    ASSERT_EQ(hub2.使用.size(), 1u);
    // The use request names the contents array and the cell, 2, not the bag and the container's
    // slot 0. With the bag's numbering the pouch itself would be used.
    EXPECT_TRUE(hub2.使用[0].get("数组", {}).arr().same(c));
    EXPECT_EQ(hub2.使用[0].get("位置", -1).i(), 2);
    EXPECT_TRUE(alive.expired() || w->已关闭());
}

TEST_F(InfoTest, PlugInNeedsEveryPickAndARemovedOneStaysWithTheParty) {
    Item->插件类型.set("测试", Dict{{"插件", Array{Dict{{"名称", "枪口"},
                                                        {"介绍", "装一个枪口。"},
                                                        {"插件", Dict{{"要求", Dict{{"要求_编号_真", Array{物品代码::碎石}}}},
                                                                      {"数量", 2}}}}}}});
    const int gun = 定义(99106, Dict{{"类型", 类型代码::武器}, {"插件类型", "测试"}});
    Var g = 放自定义(0, gun);
    Var s1 = 放(1, 物品代码::碎石), s2 = 放(2, 物品代码::碎石);
    WPXX* w = 打开背包(0);
    ASSERT_EQ(w->插件页().size(), 1u);
    NCJJM* page = w->插件页()[0];
    ASSERT_FALSE(page->已安装());
    NZZGJ* row = page->材料数组.at(0);
    // One stone is picked although the plug-in asks for two, so installing stays blocked until the
    // second pick is added and the row refreshed.
    row->编号 = std::vector<ItemSlotRef>{ItemSlotRef{"背包", 1, s1, Lord->背包, std::nullopt}};
    row->刷新物品();
    EXPECT_FALSE(page->安装可用());
    row->编号->push_back(ItemSlotRef{"背包", 2, s2, Lord->背包, std::nullopt});
    row->刷新物品();
    ASSERT_TRUE(page->安装可用());
    page->安装插件();
    tree->step(0.01);
    // The plug-in slot holds the very object that was picked first, not a copy. The later checks
    // on the pile depend on that identity.
    EXPECT_EQ(物品对象(g)->数据.get("插件").get(0), s1);
    EXPECT_TRUE(Lord->背包[1].is_null());
    EXPECT_EQ(Lord->背包[2], s2) << "further picks stay where they are";

    WPXX* again = 窗口们().back();
    ASSERT_TRUE(again->插件页()[0]->已安装());
    hub2.收集剩余 = Array{Var(1)};  // the player leaves it in the supply window
    // Removal waits for the supply window, so it runs as a detached task and the step gives it
    // time to finish.
    again->插件页()[0]->拆解插件().detach();
    tree->step(0.01);
    EXPECT_TRUE(hub2.收集调用);
    EXPECT_TRUE(物品对象(g)->数据.get("插件").get(0).is_null());
    EXPECT_TRUE(Global->取地面堆(3, 4).get("物品").arr().has(s1)) << "left behind, it lies on the party's pile";
}

TEST_F(InfoTest, StatusPopupShowsTimeStacksAndSkills) {
    EXPECT_EQ(状态时间文字(-1), "∞(永久)");
    EXPECT_EQ(状态时间文字(0.5), "即将消失");
    EXPECT_EQ(状态时间文字(3), "3");
    const int hp = 属性代码::生命上限, crit = 属性代码::暴击率;
    // With three layers each total is three times the value per layer: 2 gives 6, and the battle
    // value 4 gives 12. There is no description in the record, so that part of the popup stays
    // hidden.
    Var rec = Dict{{"名称", "测试状态"},
                   {"时间", 5},
                   {"层数", 3},
                   {"属性", Dict{{hp, 2}, {crit, 2}, {"技能", Dict{{static_cast<int>(skills::技能编号::潜力股), 1}}}}},
                   {"战斗属性", Dict{{crit, 4}}},
                   {"战斗转换", true}};
    Hub->提示信息(rec);
    tree->step(0.01);
    BFXX* p = nullptr;
    for (const auto& c : tree->root()->children())
        if (auto* b = dynamic_cast<BFXX*>(c.get())) p = b;
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->名称文字(), "测试状态");
    EXPECT_FALSE(p->介绍可见());
    EXPECT_TRUE(p->转换说明可见());
    const std::string H = Item->属性.get(hp, {}).get("名称", "").s(), C = Item->属性.get(crit, {}).get("名称", "").s();
    EXPECT_EQ(p->行文字(), (std::vector<std::string>{"已叠加层数: 3", H + ": 每层:2|总计:6", C + ": 每层:2%|总计:6%",
                                                   C + "(战斗): 每层:4|总计:12"}));
    ASSERT_EQ(p->技能().size(), 1u);
    // Pressing the skill does not open a window here; the hub records the request, which must
    // carry the name from the skill's level 1 row.
    p->技能()[0]->press();
    ASSERT_EQ(hub2.通用信息.size(), 1u);
    EXPECT_EQ(hub2.通用信息[0].get("名称", "").s(), ClassBattleSkill->等级行(static_cast<int>(skills::技能编号::潜力股), 1)->名称);
}
