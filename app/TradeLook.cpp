// What --open shows of trade: "JYJM" opens a trader's window through the hub's own
// opener (input {数据: {角色}, 视图, 页签, 放入交易区, 提示: [texts]}) with a few own
// items in the bag, and the toasts of 提示 raised over it; "刮刮卡" puts scratch cards
// into the bag, uses one as the player would and scratches half of it. Called by open_for_look (OpenForLook.cpp).
#include "App.h"
#include "engine/SceneTree.h"
#include "items/ItemCatalogue.h"
#include "main/Main.h"
#include "state/Lord.h"
#include "trade/ScratchCards.h"
#include "trade/TradeWindow.h"

namespace app {

namespace {

using eng::Array;
using eng::Dict;
using eng::Var;

eng::Task<> 交易窗口(主界面* hub, Var in) {
    co_await hub->tree()->next_frame();
    for (int code : {物品代码::绳索, 物品代码::木棍, 物品代码::铁锭, 物品代码::面包, 物品代码::登山包})
        if (auto it = Item->创建物品(code, 60)) hub->新增物品(Var(it));
    auto opened = hub->呼出交易窗口(in.get("数据", in).dict());
    co_await hub->tree()->next_frame();
    auto* w = hub->浮动节点->find_as<JYJM>("交易界面");
    if (!w) co_return;
    const std::string view = in.get("视图", "").s();
    if (view == "查看利润") w->切换视图(JYJM::视图::查看利润);
    if (view == "查看价格变动") w->切换视图(JYJM::视图::查看价格变动);
    if (in.get("页签", "").s() == "交易者性格") w->切换页面(true);
    // The first good and the first own item lie in the trade area.
    if (in.get("放入交易区", false).truthy()) {
        Array area = w->交易区(), goods = w->商品();
        for (Array* from : {&goods, &Lord->背包}) {
            for (size_t i = 0; i < from->size(); ++i) {
                if ((*from)[i].is_null()) continue;
                area[from == &goods ? 0 : 1] = (*from)[i];
                (*from)[i] = Var();
                break;
            }
        }
        w->刷新所有商品();
    }
    // Toasts raised over the open window, as a trade's favour and refusals raise them.
    for (const Var& t : in.get("提示", Array{}).arr()) hub->新增提示(t.str());
    co_await opened;
}

eng::Task<> 半张刮刮卡(主界面* hub) {
    co_await hub->tree()->next_frame();
    for (int i = 0; i < 3; ++i)
        if (auto it = Item->创建物品(物品代码::刮刮卡, 50)) hub->新增物品(Var(it));
    Array bag = Lord->背包;
    for (size_t i = 0; i < bag.size(); ++i) {
        auto it = 物品对象(bag[i]);
        if (!it || it->编号() != 物品代码::刮刮卡) continue;
        hub->运行(hub->使用物品(Dict{{"数组", bag}, {"位置", static_cast<int64_t>(i)}, {"数据", it->取属性()}}));
        break;
    }
    co_await hub->tree()->wait(0.1);
    if (auto* holder = dynamic_cast<GGK_JD*>(hub->浮动节点->find_child_recursive("GGK_JD")))
        if (GGK* card = holder->当前卡())
            for (float y = 8; y < 128; y += 10)
                for (float x = 8; x < 256; x += 10) card->遮罩()->erase({x, y});
}

}  // namespace

bool 交易演示(主界面* hub, const std::string& name, const Var& in) {
    if (name == "JYJM") hub->运行(交易窗口(hub, in));
    else if (name == "刮刮卡") hub->运行(半张刮刮卡(hub));
    else return false;
    return true;
}

}  // namespace app
