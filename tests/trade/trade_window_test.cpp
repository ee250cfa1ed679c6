// The trade window on the main screen: the whole road of a trade by dragging, the
// warnings, barter, money limits, skills and achievements at trade time, reset and
// close with full lists, paging, views and the traits tab.
#include "engine/Assets.h"
#include "engine/TextureRect.h"
#include "fixtures/LayoutCheck.h"
#include "items/ItemPicture.h"
#include "skills/SkillIds.h"
#include "state/CampData.h"
#include "trade_hub_fixture.h"

using namespace tradetest;

namespace {

// Fills the bag from slot 0 with items of one code.
void 装包(int n, const char* 名称) {
    // n is not checked against the bag's size, so a caller that wants a full bag passes the size
    // itself. Slots from n on keep what they held.
    for (int i = 0; i < n; ++i) Lord->背包[static_cast<size_t>(i)] = 物(名称);
}
int 背包中(int 编号) {
    // An empty slot yields no item object and is skipped; for the others the comparison adds 1 on
    // a match and 0 otherwise.
    int n = 0;
    for (const Var& v : Lord->背包)
        if (auto it = 物品对象(v)) n += it->编号() == 编号;
    return n;
}

// One trade that buys a good and sells a rope together, then a second that only sells, so that the
// result handed over on closing has something to add up.
TEST_F(交易中枢, 打开拖入交易两次再关闭) {
    Lord->背包[0] = 物("绳索");
    Lord->背包[1] = 物("木棍");
    JYJM* w = 打开("1");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(hub->商品界面, w);
    EXPECT_EQ(w->交易区格子().size(), 5u);
    // Read before trading, because the trader's money is later checked as this amount less N.
    const int64_t 对方起 = Trade->商品["1"]["资金"].i();

    // A good and an own item into the trade area, by dragging.
    背包_存储单元类* good = 有货格(w);
    ASSERT_NE(good, nullptr);
    // The slot and the item are noted before the drag, since afterwards the trader's entry is null
    // and no longer leads to the good.
    const int slot = good->编号;
    Var picked = Trade->道具("1").get(slot, {});
    拖(good, w->交易区格子()[0]);
    拖(w->我方格子()[0], w->交易区格子()[1]);
    EXPECT_EQ(w->交易区().get(0, {}), picked);
    EXPECT_TRUE(Trade->道具("1").get(slot, {}).is_null());
    EXPECT_TRUE(Lord->背包[0].is_null());
    价值数据 R = w->上次价值();
    EXPECT_EQ(R.对方商品数, 1);
    EXPECT_EQ(R.我方商品数, 1);
    // N is the player's net gain, what he gives less what he takes. Giving goods worth 10 for one
    // worth 30 makes N -20: the label reads "-20", the player goes from 5000 to 4980 and the
    // trader gains 20.
    const int64_t N = R.我方价值 - R.对方价值;
    EXPECT_EQ(w->变动资金文字(true), (N < 0 ? "-" : "+") + std::to_string(std::abs(N)));

    w->交易按钮()->press();
    EXPECT_EQ(Global->主数据["资金"].i(), 5000 + N);
    EXPECT_EQ(hub->资金标题->text(), std::to_string(5000 + N)) << "the top bar's money follows the trade";
    EXPECT_EQ(Trade->商品["1"]["资金"].i(), 对方起 - N);
    // The item object is the same one before and after the trade, so the saved value shows what
    // the trade did to it: the 商品 mark is gone and the price paid is written in.
    auto bought = 物品对象(picked);
    EXPECT_FALSE(bought->数据.has("商品"));
    // Entry 0 of the value array belongs to trade slot 0, where the good was dropped; the rope's
    // value is in entry 1.
    EXPECT_DOUBLE_EQ(bought->数据.get("买入价格", 0).f(), R.交易区物品价值数组[0]);
    EXPECT_EQ(Lord->背包[0], picked) << "the lowest empty bag slot";
    EXPECT_EQ(背包中(码("绳索")), 0) << "sold items leave the game";
    // Only the rope counts here; the good bought in the same trade does not.
    EXPECT_EQ(Lord->全局开关.get("出售物品数", 0).i(), 1);

    // A second trade adds to the result.
    拖(w->我方格子()[1], w->交易区格子()[0]);
    // Taken before the press, while the stick still lies in the trade area and is the only item
    // there.
    const int64_t sold2 = w->上次价值().我方价值;
    w->交易按钮()->press();
    w->find_as<eng::Button>("边距/内容/对方面板/关闭")->press();
    tree.step(0.1);
    ASSERT_TRUE(任务->done());
    Var r = 结果();
    // The second trade bought nothing, so 购入 is still the first trade's value, while 卖出 adds up
    // both sales.
    EXPECT_EQ(r.get("购入", 0).i(), R.对方价值);
    EXPECT_EQ(r.get("卖出", 0).i(), R.我方价值 + sold2);
    EXPECT_EQ(r.get("我方角色", -1).i(), 0);
    EXPECT_EQ(hub->商品界面, nullptr);
    EXPECT_EQ(窗口(), nullptr);
}

// Each case brings about one warning and keeps the other conditions harmless, for instance plenty
// of money where the full bag is tested.
TEST_F(交易中枢, 三种警告禁用交易按钮) {
    struct Case {
        const char* 名;
        const char* 角色;
        int64_t 资金;
        // Only 0 has an effect: it fills the whole bag. With 5 the bag is simply left empty, not
        // cut down to five free slots.
        int 空位;
        const char* 警告;
    };
    const std::vector<Case> cases = {
        {"money short", "1", 0, 5, "资金不足"},
        {"bag full", "1", 100000, 0, "空间不足"},
        {"barter with less", "10", 100000, 5, "以物易物"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.名);
        Global->主数据["资金"] = c.资金;
        JYJM* w = 打开(c.角色);
        ASSERT_NE(w, nullptr);
        if (c.空位 == 0) 装包(static_cast<int>(Lord->背包.size()), "木板");
        拖(有货格(w), w->交易区格子()[0]);
        EXPECT_TRUE(w->警告显示(c.警告));
        EXPECT_TRUE(w->交易按钮()->disabled());
        // Closing hands the dragged good back to the trader, and the step lets the window go
        // before the next case looks for 交易界面 by name.
        w->销毁();
        tree.step(0.1);
        for (Var& s : Lord->背包) s = Var();
    }
}

TEST_F(交易中枢, 以物易物与没钱的交易者) {
    // Barter: allowed when what the player gives is worth at least as much; no money moves.
    装包(6, "铁锭");
    JYJM* w = 打开("10");
    // With no money on the trader's side the barter must still go through, as it takes none from
    // him.
    Trade->商品["10"]["资金"] = 0;
    // Five ingots are offered against nothing, which surely meets the rule of giving at least as
    // much. The sixth ingot stays in bag slot 5 for the trader below.
    for (int i = 0; i < 5; ++i) 拖(w->我方格子()[static_cast<size_t>(i)], w->交易区格子()[static_cast<size_t>(i)]);
    w->交易按钮()->press();
    EXPECT_EQ(Global->主数据["资金"].i(), 5000);
    // The value given is recorded in the result although no money moved.
    EXPECT_GT(w->交易数据.get("卖出", 0).i(), 0);
    w->销毁();
    tree.step(0.1);

    // A trader with no money: the sale goes through, both labels show a change of 0.
    Trade->商品["7"]["资金"] = 0;
    w = 打开("7");
    拖(w->我方格子()[5], w->交易区格子()[0]);
    // The signs stay at zero: "+" on the player's side and "-" on the trader's.
    EXPECT_EQ(w->变动资金文字(true), "+0");
    EXPECT_EQ(w->变动资金文字(false), "-0");
    EXPECT_FALSE(w->交易按钮()->disabled());
    w->交易按钮()->press();
    EXPECT_EQ(Global->主数据["资金"].i(), 5000);
    // Five ingots went in the barter and one to the trader without money; bartered and unpaid
    // items count as sold too.
    EXPECT_EQ(Lord->全局开关.get("出售物品数", 0).i(), 6);
}

TEST_F(交易中枢, 交易时的技能与成就) {
    置技能(技能号::大单, 2);
    置技能(技能号::人生之路, 1);
    置技能(技能号::沃尔玛之狼, 1);
    // Nine earlier sales and the six ingots below make 15, which is enough for 小批发商 but not for
    // 大供应商.
    Lord->全局开关["出售物品数"] = 9;
    // Read before the trade so that a gain can be told from the starting state.
    const Var exp0 = 主角()->数据.get("经验", 0), level0 = 主角()->数据.get("等级", 1);
    装包(7, "金锭");
    JYJM* w = 打开("7");
    // The area has five cells in the first test; with these skills it has seven, room for six
    // ingots and one good.
    EXPECT_EQ(w->交易区格子().size(), 7u);
    for (int i = 0; i < 6; ++i) 拖(w->我方格子()[static_cast<size_t>(i)], w->交易区格子()[static_cast<size_t>(i)]);
    拖(有货格(w), w->交易区格子()[6]);
    const 价值数据 R = w->上次价值();
    // The rewards checked below need a trade that ends in the player's favour, so this is settled
    // first.
    ASSERT_GT(R.我方价值, R.对方价值);
    w->交易按钮()->press();
    const Array held = Lord->全局开关.get("成就", Array{}).arr();
    EXPECT_TRUE(held.has(成就编号::小批发商));
    EXPECT_FALSE(held.has(成就编号::大供应商));
    // Integer division: a gain of 49 gives 0 and one of 120 gives 2. The check on experience below
    // means something only from 50 upwards.
    ASSERT_GE((R.我方价值 - R.对方价值) / 50, 1);
    // Either change will do, so a gain that raises the level passes even if 经验 lands on its old
    // figure.
    EXPECT_TRUE(主角()->数据.get("经验", 0) != exp0 || 主角()->数据.get("等级", 1) != level0);
    EXPECT_TRUE(有提示("心情")) << "the mood rises through the food routine's toast";
}

// The toasts of a trade sit in the free band below the party's cells, on every screen
// size, never over the trader's goods or the trade's buttons; closed, they go back at once.
TEST_F(交易中枢, 交易时的提示不盖住交易者的商品) {
    for (const auto& s : 测试::检查屏幕()) {
        SCOPED_TRACE(s.名);
        // The window is opened after the new size is set, so it is laid out for this screen.
        eng::Gui::of(&tree)->set_viewport_size(s.大小);
        JYJM* w = 打开("1");
        ASSERT_NE(w, nullptr);
        hub->新增提示("巴克利的好感度上升了。");
        hub->新增英雄提示("这笔交易不错。", {}, 主角()->取数据());
        tree.step(0.3);  // past the toasts' entry
        const eng::Rect2 goods = w->find_as<eng::Control>("边距/内容/交易页面/商品")->global_rect();
        const eng::Rect2 deal = w->find_as<eng::Control>("边距/内容/交易页面/交易区块")->global_rect();
        const eng::Rect2 own = w->find_as<eng::Control>("边距/内容/交易页面/我方")->global_rect();
        // Without this count the loop below would pass with no toasts at all.
        ASSERT_EQ(提示们().size(), 2u);
        for (const auto& c : hub->排序框->children()) {
            const eng::Rect2 t = static_cast<eng::Control*>(c.get())->global_rect();
            for (const eng::Rect2& r : {goods, deal, own}) EXPECT_FALSE(t.intersects(r)) << c->name();
            // Keeping clear of the three areas is not enough; the toast's lower edge must also
            // stay on the screen.
            EXPECT_LE(t.end().y, s.大小.y);
        }
        w->find_as<eng::Button>("边距/内容/对方面板/关闭")->press();
        tree.step(0.1);  // past the resume after the window
        ASSERT_EQ(提示们().size(), 2u);
        EXPECT_EQ(hub->排序框->rect(), 提示栏位置) << "the trade's toasts go back under the top bar";
        清提示();
        // With no window open, a new toast must leave the column at its usual place.
        hub->新增提示("回到了地图上。");
        EXPECT_EQ(hub->排序框->rect(), 提示栏位置);
        清提示();
    }
}

// Two ways back for items left in the trade area: 重置 with room on both sides, then closing while
// both lists are full.
TEST_F(交易中枢, 重置与关闭把物品放回且满了也不丢) {
    JYJM* w = 打开("1");
    背包_存储单元类* g = 有货格(w);
    const int slot = g->编号;
    Var good = Trade->道具("1").get(slot, {});
    拖(g, w->交易区格子()[0]);
    Lord->背包[0] = 物("绳索");
    拖(w->我方格子()[0], w->交易区格子()[1]);
    w->重置();
    EXPECT_EQ(Trade->道具("1").get(slot, {}), good) << "the lowest empty entry";
    EXPECT_EQ(背包中(码("绳索")), 1);

    // Full lists: the good is appended, the own item goes to the party's pile.
    拖(w->对方格子()[static_cast<size_t>(slot)], w->交易区格子()[0]);
    拖(w->我方格子()[0], w->交易区格子()[1]);
    // This array shares its entries with the trader's own list, so filling the gaps here fills his
    // list. That includes the gap the dragged good left behind, which gives the good no slot to
    // return to.
    Array goods = Trade->道具("1");
    for (Var& v : goods)
        if (v.is_null()) v = 商品物("绷带");
    // Measured after the filling, so the returned good must land at index len, one past the old
    // end.
    const size_t len = goods.size();
    // Also overwrites slot 0, which the rope left, so the rope cannot go back into the bag.
    装包(static_cast<int>(Lord->背包.size()), "木板");
    w->销毁();
    tree.step(0.1);
    EXPECT_EQ(Trade->道具("1").size(), len + 1);
    EXPECT_EQ(Trade->道具("1").get(static_cast<int64_t>(len), {}), good);
    // The pile is looked up at the party's current position, where the rope must have been
    // dropped.
    Var pile = Global->取地面堆(Global->主数据.get("位置", {}));
    bool on_ground = false;
    for (const Var& it : pile.get("物品", {}).arr())
        if (auto o = 物品对象(it)) on_ground = on_ground || o->编号() == 码("绳索");
    EXPECT_TRUE(on_ground);
    ASSERT_TRUE(任务->done());
    // Nothing was traded, so 购入 is 0; the default of -1 would betray a result without that key.
    EXPECT_EQ(结果().get("购入", -1).i(), 0);
}

TEST_F(交易中枢, 翻页首尾相接) {
    Trade->刷新可购买商品("15", 0, 10);  // 40 goods: three pages
    JYJM* w = 打开("15");
    struct Step {
        int 步;
        int 页;
    };
    // Starting on page 0, a step back wraps to page 2 and a step on returns to 0; the last step
    // wraps forward from 2.
    for (Step s : {Step{-1, 2}, Step{1, 0}, Step{1, 1}, Step{1, 2}, Step{1, 0}}) {
        w->商品翻页(s.步);
        EXPECT_EQ(w->商品页面, s.页);
    }
    w->商品翻页(-1);
    // A page has 18 cells, so page 2 starts at index 36 and its cell 3 shows 36 + 3 = 39.
    EXPECT_TRUE(w->对方格子()[3]->is_visible());   // index 39 of 40
    EXPECT_FALSE(w->对方格子()[4]->is_visible());  // past the end
    // The index of the last page for 18 cells a page: 36 slots give 35 / 18 = 1, and 37 give 36 /
    // 18 = 2.
    const int bag_last = static_cast<int>((Lord->背包.size() - 1) / 18);
    w->我方翻页(-1);
    EXPECT_EQ(w->我方页面, bag_last);
    // Called on the last page of the bag, so moving on must wrap to page 0.
    w->计时完成(3);
    EXPECT_EQ(w->我方页面, 0);
    // Eighteen goods make one page.
    w->销毁();
    tree.step(0.1);
    Trade->刷新可购买商品("22", 0);
    w = 打开("22");
    w->商品翻页(1);
    EXPECT_EQ(w->商品页面, 0);
}

TEST_F(交易中枢, 视图的箭头) {
    Lord->背包[0] = 物("绳索");
    JYJM* w = 打开("7");
    拖(有货格(w), w->交易区格子()[0]);
    w->切换视图(JYJM::视图::查看价格变动);
    // Rise and fall of the price against the base value: one arrow for anything up to 0.25.
    auto arrows = [](背包_存储单元类* c) {
        // Eight flags: the first four are the rising arrows and the last four the falling ones.
        // The pair returned counts those that are lit.
        auto a = c->价格箭头();
        int up = 0, down = 0;
        for (int i = 0; i < 4; ++i) up += a[static_cast<size_t>(i)];
        for (int i = 4; i < 8; ++i) down += a[static_cast<size_t>(i)];
        return std::pair{up, down};
    };
    EXPECT_TRUE(w->交易区格子()[0]->取浮动节点可视());
    // The sum is tested because the price may stand above or below the base value.
    EXPECT_GT(arrows(w->交易区格子()[0]).first + arrows(w->交易区格子()[0]).second, 0);
    EXPECT_FALSE(w->交易区格子()[1]->取浮动节点可视()) << "an empty slot shows none";
    // Bought at 135 % of the base, sold back at 65 %: about −0.52, three arrows down.
    Trade->价格变动种子 = std::vector<市场状态>(Trade->价格变动种子.size());  // no drift
    // Pressed after the price changes are cleared, so that the exact number of arrows below can be
    // relied on.
    w->交易按钮()->press();
    w->切换视图(JYJM::视图::查看利润);
    for (背包_存储单元类* c : w->对方格子()) EXPECT_FALSE(c->取浮动节点可视());
    背包_存储单元类* mine = nullptr;
    // The rope has no 买入价格, so the cell found is the one holding the good just bought. 编号 is the
    // index into the bag.
    for (背包_存储单元类* c : w->我方格子())
        if (auto it = 物品对象(Lord->背包.get(c->编号, {}))) mine = it->数据.has("买入价格") ? c : mine;
    ASSERT_NE(mine, nullptr);
    // 0.65 / 1.35 - 1 is about -0.519. That is just past two steps of 0.25, so a third falling
    // arrow is lit.
    EXPECT_EQ(arrows(mine), std::pair(0, 3));
    w->切换视图(JYJM::视图::正常);
    EXPECT_FALSE(mine->取浮动节点可视());
}

TEST_F(交易中枢, 交易者性格页) {
    struct Case {
        const char* 角色;
        // The trait rows expected, in order; 价格行 is the number of price rows that share the list
        // with them.
        std::vector<std::string> 行;
        size_t 价格行;
    };
    const std::vector<Case> cases = {
        {"10", {"以物易物", "拒绝相同道具"}, 6},
        {"1", {"拒绝相同道具"}, 0},
        {"19", {"仅贩卖", "拒绝相同道具"}, 0},
        {"16", {"无特殊性格"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.角色);
        JYJM* w = 打开(c.角色);
        w->切换页面(true);
        std::vector<std::string> rows;
        std::vector<JYZY2*> changes;
        // Trait rows and price rows are children of one list and are told apart by their type.
        for (const auto& ch : w->性格面板()->find("性格列表")->children()) {
            if (auto* r = dynamic_cast<词条类*>(ch.get())) rows.push_back(r->名称);
            if (auto* p = dynamic_cast<JYZY2*>(ch.get())) changes.push_back(p);
        }
        EXPECT_EQ(rows, c.行);
        EXPECT_EQ(changes.size(), c.价格行);
        if (std::string(c.角色) == "10") {
            EXPECT_EQ(changes[0]->标题文字(), "词条");
            // A word's icon comes from the words' own sheet, by the number its row gives.
            auto* icon = dynamic_cast<const eng::TextureRect*>(changes[0]->图标());
            ASSERT_TRUE(icon);
            EXPECT_EQ(icon->texture(),
                      eng::Assets->frame(物品图集::词条, Item->词条.get(changes[0]->词条, {}).get("图标", 0).ii()));
            EXPECT_EQ(changes[0]->购买文字(), "-25%");
            JYZY2* shells = nullptr;
            // The row is found by its item code, not by its position among the price rows.
            for (JYZY2* p : changes) shells = p->编号 == 码("大型子弹") ? p : shells;
            ASSERT_NE(shells, nullptr);
            EXPECT_EQ(shells->标题文字(), "物品");  // no buy change, +10 % sold
            EXPECT_EQ(shells->购买文字(), "");
            EXPECT_EQ(shells->出售文字(), "+10%");
        }
        w->销毁();
        tree.step(0.1);
    }
    // Changes are fractions of 1 and keep their sign, so 3 means three times more and reads
    // "+300%".
    EXPECT_EQ(变动百分比(0.15), "+15%");
    EXPECT_EQ(变动百分比(-0.4), "-40%");
    EXPECT_EQ(变动百分比(3), "+300%");
}

TEST_F(交易中枢, 快速出售开关跨窗口保留) {
    装包(3, "绳索");
    // Same item code as the other three, but with 未完成 added: that word alone must keep it out of
    // the quick sale.
    Lord->背包[3] = 物("绳索", 50, Dict{{"增加词条", Array{词("未完成")}}});
    JYJM* w = 打开("7");
    w->find_as<eng::Button>("边距/内容/我方面板/选项/批量选项2")->press();
    EXPECT_TRUE(Lord->临时数据.get("批量交易", false).truthy());
    拖(w->我方格子()[0], w->交易区格子()[0]);
    int in_area = 0;
    for (const Var& v : w->交易区()) in_area += 物品对象(v) != nullptr;
    EXPECT_EQ(in_area, 3) << "the other ropes follow; the unfinished one stays";
    w->销毁();
    tree.step(0.1);
    // The switch is kept in Lord->临时数据 and not in the window, so a newly opened window finds it
    // still on.
    w = 打开("7");
    EXPECT_TRUE(w->取出售状态());
}

}  // namespace

namespace {

TEST_F(交易中枢, 交易区的拒绝与交易者的台词) {
    auto 瓶 = [] {
        Var b = 物("玻璃瓶");
        // The first of the two places holds water; one filled place is enough for the refusal.
        物品对象(b)->数据["储存内容"] = Array{物("净水"), Var()};
        return b;
    };
    struct Case {
        const char* 名;
        const char* 角色;
        std::function<Var()> 物品;  // the own item in bag slot 0 (null: drag a good)
        int 去向;                   // 0 trade slot 0, 1 trader page cell 0, 2 bag slot 5
        const char* 提示;
    };
    const std::vector<Case> cases = {
        {"a good into the bag", "1", nullptr, 2, "无法这么做，因为:\n不能取走未交割的商品。"},
        {"own item onto the trader page", "1", [] { return 物("绳索"); }, 1, "不能把道具塞进交易者的背包。"},
        {"unidentified", "7", [] { return 物("绳索", 50, Dict{{"增加词条", Array{词("未鉴定")}}}); }, 0,
         "无法这么做，因为:\n不能出售未鉴定的道具。"},
        {"his own kind of goods", "1", [] { return 物("运动鞋"); }, 0, "商人拒绝收购这种物品。"},
        {"he only sells", "19", [] { return 物("绳索"); }, 0, "这名商人只贩卖，不收购物品。"},
        {"coupon outside the city", "7", [] { return 物("旧金山优惠券90"); }, 0, "这种优惠券只能在旧金山的范围内使用。"},
        {"塔比 and a coupon", "5", [] { return 物("旧金山优惠券90"); }, 0, "什么？我才不要这个呢！钞票，给我钞票！"},
        {"泰斯特 and a filled bottle", "22", 瓶, 0,
         "错误...我只需要该容器，而非其中的液体。\n这些液体的存在会影响我对这些资源进行回收。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.名);
        if (c.物品) Lord->背包[0] = c.物品();
        JYJM* w = 打开(c.角色);
        ASSERT_NE(w, nullptr);
        eng::Control* from = c.物品 ? static_cast<eng::Control*>(w->我方格子()[0]) : 有货格(w);
        eng::Control* to = c.去向 == 0 ? static_cast<eng::Control*>(w->交易区格子()[0])
                           : c.去向 == 1 ? w->对方格子()[0] : w->我方格子()[5];
        拖(from, to);
        EXPECT_TRUE(有提示(c.提示));
        // A message alone does not prove a refusal, so the trade area must also be empty after the
        // attempt.
        int in_area = 0;
        for (const Var& v : w->交易区()) in_area += 物品对象(v) != nullptr;
        EXPECT_EQ(in_area, 0) << "refused moves leave the items where they were";
        w->销毁();
        tree.step(0.1);
        // Old toasts would otherwise satisfy the next case's search for its message.
        清提示();
        for (Var& s : Lord->背包) s = Var();
    }

    // One coupon at a time in the city; 金英振 answers in his own voice, a second line 1.5 s later.
    Lord->背包[0] = 物("旧金山优惠券90");
    Lord->背包[1] = 物("旧金山优惠券50");
    JYJM* w = 打开("1");
    拖(w->我方格子()[0], w->交易区格子()[0]);
    拖(w->我方格子()[1], w->交易区格子()[1]);
    EXPECT_TRUE(有提示("每次只能使用一张优惠券。"));
    w->销毁();
    tree.step(0.1);
    清提示();
    int longs = 0;
    // Which answer comes is drawn at random, so 40 seeds are tried and the long ones counted.
    for (int seed = 0; seed < 40; ++seed) {
        eng::Random::game().seed_with(static_cast<uint64_t>(seed));
        w = 打开("13");
        Lord->背包[2] = 物("旧金山优惠券90");
        // The coupon enters the bag after the window has opened, so the cells are refreshed before
        // the drag starts from one.
        w->刷新所有商品();
        拖(w->我方格子()[2], w->交易区格子()[2]);
        // Just longer than the 1.5 seconds after which the second line of the long answer appears.
        tree.step(1.6);
        const bool long_answer = 有提示("你是认真的吗？在我这用这个？");
        longs += long_answer;
        EXPECT_TRUE(long_answer ? 有提示("搞搞清楚，你在一家非法诊所") : 有提示("你自己留着它擦屁股吧。"));
        w->销毁();
        tree.step(0.1);
        清提示();
    }
    // A wide band, 5 to 25 of 40 or 12.5 % to 62.5 %, which shows that both answers occur without
    // fixing the exact odds.
    EXPECT_GT(longs, 4);
    EXPECT_LT(longs, 26);
}

TEST_F(交易中枢, 快速出售跳过交易区不收的物品) {
    auto 瓶 = [](bool filled) {
        Var b = 物("玻璃瓶");
        物品对象(b)->数据["储存内容"] = Array{filled ? 物("净水") : Var(), Var()};
        return b;
    };
    Lord->背包[0] = 瓶(false);
    Lord->背包[1] = 瓶(true);
    Lord->背包[2] = 瓶(false);
    // The quick-sale switch is set directly in the data the window reads, with no button pressed.
    Lord->临时数据["批量交易"] = true;
    JYJM* w = 打开("22");
    拖(w->我方格子()[0], w->交易区格子()[0]);
    int in_area = 0;
    for (const Var& v : w->交易区()) in_area += 物品对象(v) != nullptr;
    // Dragging the empty bottle from slot 0 brings the one from slot 2 along and passes over slot
    // 1.
    EXPECT_EQ(in_area, 2);
    EXPECT_FALSE(Lord->背包[1].is_null()) << "the filled bottle stays";
    EXPECT_TRUE(提示们().empty()) << "silently";
}

}  // namespace

namespace {

TEST_F(交易中枢, 拖着物品停在箭头上会翻页) {
    Trade->刷新可购买商品("15", 0, 10);  // three pages
    JYJM* w = 打开("15");
    tree.step(0);
    auto centre = [](eng::Control* c) {
        const eng::Rect2 r = c->global_rect();
        return r.pos + r.size * 0.5f;
    };
    eng::Control* arrow = w->find_as<eng::Control>("边距/内容/交易页面/商品/商品下一页");
    ASSERT_NE(arrow, nullptr);
    const eng::Vec2 from = centre(有货格(w)), to = centre(arrow);
    guitest::down(tree, from);
    // Four moves of a quarter of the way each: the drag starts at the good and comes to rest on
    // the arrow.
    for (int i = 1; i <= 4; ++i) guitest::move(tree, from + (to - from) * (static_cast<float>(i) / 4));
    ASSERT_TRUE(eng::Gui::of(&tree)->is_dragging());
    // 0.65 seconds of resting turn one page, and a further 0.6 seconds turn the second.
    for (int i = 0; i < 65; ++i) tree.step(0.01);
    EXPECT_EQ(w->商品页面, 1);
    for (int i = 0; i < 60; ++i) tree.step(0.01);
    EXPECT_EQ(w->商品页面, 2) << "it keeps turning while the drag rests";
    guitest::up(tree, to);
    // Longer than the first wait. With three pages another turn would wrap to 0, so staying on 2
    // shows that the release stopped it.
    for (int i = 0; i < 70; ++i) tree.step(0.01);
    EXPECT_EQ(w->商品页面, 2);
}

TEST_F(交易中枢, 幸运折扣打折并提示) {
    置技能(技能号::幸运折扣, 2);
    // Goods are bought again and again over the seeds, so money must not run short.
    Global->主数据["资金"] = 100000;
    bool seen = false;
    for (int seed = 0; seed < 60 && !seen; ++seed) {
        JYJM* w = 打开("12");
        拖(有货格(w), w->交易区格子()[0]);
        const 价值数据 R = w->上次价值();
        const int64_t money = Global->主数据["资金"].i();
        // Seeded right before the press, so draws made while opening and dragging do not affect
        // whether the discount comes.
        eng::Random::game().seed_with(static_cast<uint64_t>(seed));
        清提示();
        w->交易按钮()->press();
        const int64_t paid = money - Global->主数据["资金"].i();
        if (有提示("因为【幸运折扣】的效果，对方商品的价值打了")) {
            seen = true;
            const bool eight = 有提示("打了8折。");
            // The cast cuts towards zero. A good worth 57 at nine tenths gives -51.3, which
            // becomes -51, so 51 is paid.
            EXPECT_EQ(paid, -static_cast<int64_t>(-static_cast<double>(R.对方价值) * (eight ? 0.8 : 0.9)));
        } else {
            EXPECT_EQ(paid, R.对方价值);
        }
        EXPECT_EQ(w->交易数据.get("购入", 0).i(), R.对方价值) << "the result keeps the full value";
        w->销毁();
        tree.step(0.1);
    }
    // Without this the test would pass even if no seed ever brought the discount.
    EXPECT_TRUE(seen);
}

}  // namespace
