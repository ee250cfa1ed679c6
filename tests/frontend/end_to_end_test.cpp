// The front end's main road, played headless as a player would: the title, a
// new game set up and loaded, a save from the page, back to the title, the page
// again, the save loaded, and the same game as before.
#include "front_fixture.h"
#include "battle/BattleScreen.h"
#include "battle/BattleWindow.h"
#include "engine/gui_helpers.h"
#include "fixtures/BattlePlay.h"
#include "fixtures/StepPlayer.h"
#include "heroes/HeroTables.h"
#include "items/InventoryCell.h"
#include "trade/Trade.h"
#include "trade/TradeWindow.h"
#include "world/ActionButton.h"
#include "world/DiscoveryPopup.h"
#include "world/LocationPage.h"
#include "world/MapView.h"
#include "world/SupplyWindow.h"
#include "world/WorldMap.h"
#include "frontend/LoadingScreen.h"
#include "frontend/SettingsPage.h"
#include "frontend/SetupScreen.h"
#include "frontend/TitleScreen.h"
#include "heroes/Hero.h"
#include "items/ItemObject.h"
#include "items/SmallWindows.h"
#include "main/Main.h"
#include "narrative/EventWindow.h"
#include "state/SaveFormat.h"
#include "state/Global.h"
#include "state/Lord.h"

using namespace fronttest;

namespace {

class 主线 : public 前端测试 {
protected:
    // Frames until the main screen stands; the bar's values on the way.
    std::vector<double> 载入() {
        std::vector<double> bar;
        double max = -1;
        for (int i = 0; i < 300 && !当前<主界面>(); ++i) {
            tree.step(1.0 / 60);
            if (auto* l = 当前<LDZZ>(); l && l->载入器()) {
                bar.push_back(l->进度条()->value());
                max = l->进度条()->max_value;
            }
        }
        EXPECT_TRUE(当前<主界面>());
        EXPECT_FALSE(bar.empty());
        for (size_t i = 1; i < bar.size(); ++i) EXPECT_GE(bar[i], bar[i - 1]);
        if (!bar.empty()) {
            EXPECT_EQ(bar.back(), max);
        }
        走(0.2);
        return bar;
    }
    State* 标题() {
        tree.step(0.01);
        tree.step(0.01);
        return 当前<State>();
    }
    // A save from the page of the bottom bar, named in its text window, then the page
    // closed; the entries the page lists after it.
    size_t 从页面保存(const std::string& name) {
        Main->功能列表(5);
        tree.step(0.01);
        SZ_BC* page = Main->浮动节点->find_as<SZ_BC>("SZ_BC");
        EXPECT_TRUE(page);
        if (!page) return 0;
        page->保存按钮()->press();
        tree.step(0.05);
        MZSR* box = nullptr;
        for (const auto& c : Main->浮动节点->children())
            if (auto* m = dynamic_cast<MZSR*>(c.get())) box = m;
        EXPECT_TRUE(box);
        if (!box) return 0;
        box->输入框()->set_text(name);
        box->确认();
        走(0.2);
        const size_t n = page->设置_保存按钮类数组.size();
        page->退出设置();
        tree.step(0.1);
        return n;
    }
    // The game left for the title, and the saves page's entry named `name` loaded from
    // there; 标题存档数: the entries the page listed.
    size_t 标题存档数 = 0;
    void 从标题读取(const std::string& name) {
        前端::回到标题(tree);
        State* t = 标题();
        ASSERT_TRUE(t);
        EXPECT_FALSE(Main);
        t->条目(1)->press();
        t->条目(1)->press();
        tree.step(0.01);
        SZ_BC* page = t->find_as<SZ_BC>("SZ_BC");
        ASSERT_TRUE(page);
        标题存档数 = page->设置_保存按钮类数组.size();
        SAVEBT* pick = nullptr;
        for (SAVEBT* b : page->设置_保存按钮类数组)
            if (b->名称()->text() == name) pick = b;
        ASSERT_TRUE(pick) << name;
        pick->press();
        page->读取按钮()->press();
        tree.step(0.01);
        ASSERT_TRUE(当前<LDZZ>());
        载入();
        ASSERT_TRUE(Main);
    }
    struct 快照 {
        std::string 首领;
        int64_t 资金 = 0;
        std::string 位置, 日;
        std::vector<int> 背包;
        bool operator==(const 快照&) const = default;
    };
    快照 拍() const {
        快照 s;
        auto h = Global->英雄数组.get(0, {}).as<英雄_数据基类>();
        s.首领 = h ? h->数据.get("名称", "").s() : "";
        s.资金 = Global->主数据.get("资金", 0).i();
        s.位置 = Global->主数据.get("位置", {}).str();
        s.日 = Global->主数据.get("日", 0).str() + "/" + Global->主数据.get("月", 0).str();
        for (const Var& v : Lord->背包) {
            auto it = v.as<背包_道具基类>();
            s.背包.push_back(it ? it->编号() : -1);
        }
        return s;
    }
};

TEST_F(主线, 新游戏保存回到标题再读取) {
    前端::回到标题(tree);
    State* t = 标题();
    ASSERT_TRUE(t);
    t->条目(0)->press();
    t->条目(0)->press();
    tree.step(0.01);

    ZDY* z = 当前<ZDY>();
    ASSERT_TRUE(z);
    z->find_as<eng::Button>("角色面板/重摇")->press();
    z->锁定标记(0)->press();
    z->find_as<eng::Button>("角色面板/重摇")->press();
    const int strength = z->角色().属性值(0);
    z->名称框()->set_text("远行者");
    z->find_as<eng::Button>("角色面板/确定按钮")->press();
    z->变异选项(0)->press();
    z->食物选项(2)->press();
    z->find_as<eng::Button>("规则面板/开始游戏")->press();
    tree.step(0.01);
    载入();
    ASSERT_TRUE(Main);
    auto leader = Global->英雄数组.get(0, {}).as<英雄_数据基类>();
    ASSERT_TRUE(leader);
    EXPECT_EQ(leader->数据.get("名称", "").s(), "远行者");
    EXPECT_EQ(leader->数据.get("力量", 0).i(), strength);
    EXPECT_EQ(Lord->全局开关.get("队友食物消耗", -1).i(), 2);

    // Some play: money, a day, an item.
    Global->变更资金(321);
    Main->时间流逝(24 * 60);
    走(0.1);
    const 快照 before = 拍();

    // Save from the page: a new save, named in the text window.
    ASSERT_EQ(从页面保存("远行之前"), 1u);
    EXPECT_EQ(拍(), before);

    // The game ends and the title returns, saving nothing more; the page lists the save.
    从标题读取("远行之前");
    EXPECT_EQ(标题存档数, 1u);
    EXPECT_EQ(拍(), before);

    // Saving again gives the text a save has after one more load.
    const std::string once = 存档格式::生成存档文本();
    从标题读取("远行之前");
    EXPECT_EQ(存档格式::生成存档文本(), once);
}


// The mercenary's first days, played through the screens' own controls: the
// origin rolled on the setup screen, a walk away from the Desert Station and back,
// a word inside it and a trade with its trader, raiders
// defied, their battle won and its loot taken, a save from the page, the title, the
// load; then an autosave and its load.
class 佣兵之路 : public 主线 {
protected:
    New_Map* 图() { return 世界地图->视图; }
    // A tap on a map cell through the GUI, as a pointer makes it.
    void 点格(格 c) {
        图()->移动视角(c);
        tree.step(0.01);
        const eng::Vec2 at = 图()->地图区()->to_global({c.x * 48 + 24.f, c.y * 48 + 24.f});
        guitest::click(tree, at);
        tree.step(0.01);
    }
    // The clock runs until the party stands on `c` or a window asks for the player.
    bool 走到(格 c) {
        点格(c);
        if (!图()->移动按钮()->is_visible()) return false;
        static_cast<eng::Button*>(图()->移动按钮())->press();
        for (int i = 0; i < 3000; ++i) {
            if (世界地图->队伍格() == c && !世界地图->旅行中()) return true;
            if (测试::对话窗口::当前() || Main->有弹出窗口()) return 世界地图->队伍格() == c;
            Main->时间流逝(1);
            tree.step(0.01);
        }
        return false;
    }
    // A land cell next to `c` with no stronghold, event or unit on it.
    格 空邻格(格 c, 格 避开) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const 格 n{c.x + dx, c.y + dy};
                if ((dx || dy) && !(n == 避开) && Global->格子空闲(n.x, n.y) && 世界地图->格子.土地类型(n.x, n.y) != 地图格::海洋)
                    return n;
            }
        ADD_FAILURE() << "no free cell next to " << c.x << "," << c.y;
        return c;
    }
    // Steps the conversation on until an option labelled `label` is offered, then takes it.
    bool 选(const std::string& label) {
        for (int i = 0; i < 200; ++i) {
            for (DHX* o : 测试::对话窗口::可选项())
                if (测试::对话窗口::标签(o) == label) return 测试::对话窗口::选(tree, o);
            测试::对话窗口::步进();
            走(0.1);
        }
        ADD_FAILURE() << "never offered: " << label;
        return false;
    }
    // Steps the dialogue window until it has gone.
    void 读完对话() {
        for (int i = 0; i < 400 && 测试::对话窗口::当前(); ++i) {
            测试::对话窗口::步进();
            走(0.1);
        }
        EXPECT_FALSE(测试::对话窗口::当前());
    }
    template <class W>
    W* 弹出() const {
        for (const auto& c : Main->浮动节点->children())
            if (auto* w = dynamic_cast<W*>(c.get())) return w;
        return nullptr;
    }
    template <class W>
    W* 等(int frames = 200) {
        for (int i = 0; i < frames; ++i) {
            if (W* w = 弹出<W>()) return w;
            tree.step(0.05);
        }
        return nullptr;
    }
    Dict 开关() const { return Lord->全局开关.duplicate(true); }
};

TEST_F(佣兵之路, 驿站_商人_强盗_战利品_存档读档_自动存档) {
    前端::回到标题(tree);
    State* t = 标题();
    ASSERT_TRUE(t);
    t->条目(0)->press();
    t->条目(0)->press();
    tree.step(0.01);
    ZDY* z = 当前<ZDY>();
    ASSERT_TRUE(z);
    for (int i = 0; i < 100 && z->角色().起源->编号 != 2; ++i) z->find_as<eng::Button>("角色面板/重摇")->press();
    ASSERT_EQ(z->角色().起源->编号, 2);
    z->名称框()->set_text("沙鹰");
    z->find_as<eng::Button>("角色面板/确定按钮")->press();
    z->find_as<eng::Button>("规则面板/开始游戏")->press();
    tree.step(0.01);
    载入();
    ASSERT_TRUE(Main);
    // The opening story is read to its option; the station's discovery popup is put
    // away with the back key, as a player on a desktop would.
    for (int i = 0; i < 10 && (!测试::打开的事件窗口(*Main).empty() || 弹出<FXJD>()); ++i) {
        if (auto open = 测试::打开的事件窗口(*Main); !open.empty()) {
            EVENT* story = open.back();
            ASSERT_FALSE(story->按钮().empty());
            // The option fires once held down long enough.
            const eng::Rect2 r = story->按钮().front()->按钮()->global_rect();
            const eng::Vec2 at = r.pos + r.size * 0.5f;
            std::weak_ptr<void> life = story->life();
            guitest::down(tree, at);
            for (int k = 0; k < 60 && !life.expired() && !story->is_queued_for_deletion(); ++k) tree.step(0.05);
            guitest::up(tree, at);
        } else {
            guitest::back(tree);
        }
        走(0.2);
    }
    ASSERT_TRUE(测试::打开的事件窗口(*Main).empty());
    ASSERT_FALSE(弹出<FXJD>());
    ASSERT_TRUE(Main->时钟运行());
    ASSERT_TRUE(图());
    // Nothing roaming stands in the way of the road.
    for (auto& u : 世界地图->地图单位数组) u->移除();
    Global->地图事件.clear();
    const 格 station{44, 10};
    ASSERT_EQ(世界地图->队伍格(), station);

    // A walk out and back to the station, and in.
    const 格 out = 空邻格(station, station);
    ASSERT_TRUE(走到(out));
    ASSERT_TRUE(走到(station));
    EXPECT_EQ(图()->框标题(), "『沙漠驿站』");
    图()->框按钮("按钮2")->press();
    走(0.2);
    ASSERT_TRUE(图()->页面()->可见());
    EXPECT_EQ(图()->页面()->名称文字(), "沙漠驿站");
    auto 按 = [&](const std::string& name) -> tsxd* {
        for (tsxd* b : 图()->页面()->行动数组())
            if (b->数据().名称 == name) return b;
        return nullptr;
    };
    ASSERT_TRUE(按("和卡洛斯交谈"));
    按("和卡洛斯交谈")->press();
    走(0.2);
    ASSERT_TRUE(测试::对话窗口::当前());
    ASSERT_TRUE(选("离开"));
    读完对话();
    // The station's trader: the talk, the trade window, one good bartered for.
    ASSERT_TRUE(按("和雷明顿交谈"));
    按("和雷明顿交谈")->press();
    走(0.2);
    ASSERT_TRUE(测试::对话窗口::当前());
    ASSERT_TRUE(选("交易"));
    JYJM* trade = 等<JYJM>();
    ASSERT_TRUE(trade);
    走(0.5);
    const int64_t money = Global->主数据.get("资金", 0).i();
    背包_存储单元类* good = nullptr;
    for (背包_存储单元类* c : trade->对方格子()) {
        const Var item = Trade->道具(trade->角色()).get(c->编号, {});
        if (物品对象(item) && trade->计算商品价格(item) <= money &&
            (!good || trade->计算商品价格(item) < trade->计算商品价格(Trade->道具(trade->角色()).get(good->编号, {}))))
            good = c;
    }
    ASSERT_TRUE(good) << "the trader has something the mercenary can afford";
    const Var bought = Trade->道具(trade->角色()).get(good->编号, {});
    tree.step(0);
    // A popup (an achievement, a notice) lies over the goods until tapped away.
    for (int i = 0; i < 5 && !Main->排序框->children().empty(); ++i) {
        auto* toast = dynamic_cast<eng::Control*>(Main->排序框->children().front().get());
        guitest::click(tree, toast->global_rect().pos + toast->global_rect().size * 0.5f);
        走(0.6);
    }
    const eng::Rect2 from = good->global_rect(), to = trade->交易区格子()[0]->global_rect();
    guitest::drag(tree, from.pos + from.size * 0.5f, to.pos + to.size * 0.5f);
    tree.step(0.01);
    ASSERT_GT(trade->上次价值().对方价值, 0);
    // He barters: the good is paid in goods from the bag, dragged in beside it.
    for (size_t slot = 1, cell = 0; slot < trade->交易区格子().size() && cell < trade->我方格子().size(); ++cell) {
        if (trade->上次价值().我方价值 >= trade->上次价值().对方价值) break;
        背包_存储单元类* own = trade->我方格子()[cell];
        if (!物品对象(Lord->背包.get(own->编号, {}))) continue;
        const eng::Rect2 a = own->global_rect(), b = trade->交易区格子()[slot++]->global_rect();
        guitest::drag(tree, a.pos + a.size * 0.5f, b.pos + b.size * 0.5f);
        tree.step(0.01);
    }
    const 价值数据 R = trade->上次价值();
    ASSERT_FALSE(trade->交易按钮()->disabled()) << R.对方价值 << " against " << R.我方价值;
    trade->交易按钮()->press();
    EXPECT_EQ(Global->主数据.get("资金", 0).i(), money + R.我方价值 - R.对方价值);
    trade->find_as<eng::Button>("边距/内容/对方面板/关闭")->press();
    走(0.2);
    ASSERT_TRUE(选("离开"));  // the talk comes back to its menu after a trade
    读完对话();
    bool has = false;
    for (const Var& v : Lord->背包) has = has || v == bought;
    EXPECT_TRUE(has) << "the good bought is in the bag";
    ASSERT_TRUE(按("离开据点"));
    按("离开据点")->press();
    走(0.2);
    EXPECT_FALSE(图()->页面()->可见());

    // Raiders next door: met through the cell's own button, defied, fought.
    const 格 camp = 空邻格(station, station);
    Global->生成单位(Dict{{"编号", 单位组编号::荒野掠夺者}, {"x范围", Array{camp.x, camp.x + 0.5}}, {"y范围", Array{camp.y, camp.y + 0.5}},
                        {"单位", Array{英雄编号::荒野掠夺者士兵}}});
    ASSERT_TRUE(世界地图->单位在格(camp.x, camp.y));
    const size_t units = 世界地图->地图单位数组.size();
    auto raider = 世界地图->地图单位数组.back();
    if (!走到(camp) && !测试::对话窗口::当前()) FAIL() << "the party never reached the raiders";
    if (!测试::对话窗口::当前()) {
        ASSERT_TRUE(图()->框按钮("按钮4")->is_visible());
        图()->框按钮("按钮4")->press();
        走(0.2);
    }
    ASSERT_TRUE(测试::对话窗口::当前());
    ASSERT_TRUE(选("想要？自己来拿！"));
    NNZD* w = nullptr;
    for (int i = 0; i < 400 && !w; ++i) {
        w = dynamic_cast<NNZD*>(Main->浮动节点->find_child_recursive("NNZD"));
        if (!w) {
            测试::对话窗口::步进();
            走(0.1);
        }
    }
    ASSERT_TRUE(w);
    auto* screen = dynamic_cast<战斗界面*>(w);
    ASSERT_TRUE(screen) << "the game's battle screen";
    走(0.2);
    ASSERT_TRUE(screen->开始按钮->is_visible_in_tree());
    screen->开始按钮->press();
    测试::打到结算(tree, w);
    ASSERT_TRUE(w->结算完成);
    ASSERT_TRUE(w->战斗结果.get("胜负", false).truthy()) << "the mercenary beats one raider: " << w->战斗结果.str();
    auto 件数 = [] {
        int n = 0;
        for (const Var& v : Lord->背包) n += 物品对象(v) != nullptr;
        return n;
    };
    const int carried = 件数();
    int loot = 0;
    for (const Var& v : w->战利品) loot += 物品对象(v) != nullptr;
    ASSERT_GT(loot, 0) << "the raiders leave something behind";
    走(0.5);
    auto* end = screen->结算界面;
    ASSERT_TRUE(end->is_visible_in_tree());
    auto* take = end->find_as<eng::Button>("战利品");
    ASSERT_TRUE(take && take->is_visible_in_tree());
    take->press();
    WZSJ* supply = 等<WZSJ>();
    ASSERT_TRUE(supply);
    supply->全部收集();
    supply->结束收集();
    走(0.2);
    EXPECT_EQ(w->战利品.size(), 0u);
    ASSERT_TRUE(screen->结束按钮->is_visible_in_tree());
    screen->结束按钮->press();
    走(0.5);
    读完对话();
    EXPECT_FALSE(raider->存活()) << "the beaten raiders leave the map";
    EXPECT_LE(世界地图->地图单位数组.size(), units);
    EXPECT_EQ(件数(), carried + loot) << "the loot went into the bag";
    for (int i = 0; i < 20; ++i) tree.step(0.05);
    ASSERT_TRUE(Main->时钟运行());

    // The save from the page, the title, the load: the same game.
    const 快照 before = 拍();
    const Dict flags = 开关();
    const Var pos = Global->主数据.get("位置", {});
    从页面保存("强盗之后");
    从标题读取("强盗之后");
    EXPECT_EQ(拍(), before);
    EXPECT_EQ(Var(开关()), Var(flags));
    EXPECT_EQ(Global->主数据.get("位置", {}), pos);

    // The autosave every minute, set on the page, then loaded from the title.
    Main->功能列表(5);
    tree.step(0.01);
    SZ_BC* page = Main->浮动节点->find_as<SZ_BC>("SZ_BC");
    ASSERT_TRUE(page);
    page->切换页面(1);
    page->微调("自动保存", 1 - page->起始值("自动保存"));
    page->保存设置();
    page->退出设置();
    tree.step(0.1);
    for (auto& u : 世界地图->地图单位数组) u->移除();
    Global->地图事件.clear();
    for (int i = 0; i < 130 && Lord->全局开关.get("自动存档", 1).i() == 1; ++i) tree.step(1.0);
    ASSERT_EQ(Lord->全局开关.get("自动存档", 1).i(), 2) << "the first autosave went to slot 1";
    const 快照 autosaved = 拍();
    从标题读取("自动保存1");
    EXPECT_EQ(拍().首领, autosaved.首领);
    EXPECT_EQ(拍().资金, autosaved.资金);
    EXPECT_EQ(拍().背包, autosaved.背包);
    EXPECT_EQ(Global->主数据.get("位置", {}), pos);
}

}  // namespace
