// The developer start option --open NAME [JSON]: after the main screen has started,
// opens a registered window over it with the given input, so any screen can be
// looked at (and captured by tools/screenshot.sh) before a button reaches it.
// The trade window opens through the hub's own opener; "刮刮卡" uses a scratch card
// from the bag and scratches half of it.
#include <spdlog/spdlog.h>

#include "App.h"
#include "engine/Json.h"
#include "engine/SceneTree.h"
#include "items/ItemCatalogue.h"
#include "main/Main.h"
#include "state/WindowTable.h"
#include "state/Lord.h"
#include "trade/ScratchCards.h"
#include "trade/TradeWindow.h"

namespace app {

namespace {

using eng::Array;
using eng::Dict;
using eng::Var;

eng::Task<> 打开(std::string name, Var in) {
    co_await Main->tree()->next_frame();
    if (name == "JYJM") {
        // A few own items so the bag page shows prices too.
        for (const char* n : {"绳索", "木棍", "铁锭", "面包", "登山包"})
            if (auto it = Item->创建物品(Item->物品编号(n), 60)) Main->新增物品(Var(it));
        auto t = Main->呼出交易窗口(in.get("数据", in).dict());
        co_await Main->tree()->next_frame();
        if (auto* w = Main->浮动节点->find_as<JYJM>("交易界面")) {
            const std::string view = in.get("视图", "").s();
            if (view == "查看利润") w->切换视图(JYJM::视图::查看利润);
            if (view == "查看价格变动") w->切换视图(JYJM::视图::查看价格变动);
            if (in.get("页签", "").s() == "交易者性格") w->切换页面(true);
            // "放入交易区": the first good and the first own item lie in the trade area.
            if (in.get("放入交易区", false).truthy()) {
                Array area = w->交易区(), goods = w->商品();
                for (Array* from : {&goods, &Lord->背包}) {
                    for (size_t i = 0; i < from->size(); ++i) {
                        if ((*from)[i].is_null()) continue;
                        const size_t slot = from == &goods ? 0 : 1;
                        area[slot] = (*from)[i];
                        (*from)[i] = Var();
                        break;
                    }
                }
                w->刷新所有商品();
            }
        }
        co_return;
    }
    if (name == "刮刮卡") {
        // Three cards in the bag; the first used as the player would, then half scratched.
        for (int i = 0; i < 3; ++i)
            if (auto it = Item->创建物品(物品代码::刮刮卡, 50)) Main->新增物品(Var(it));
        Array bag = Lord->背包;
        for (size_t i = 0; i < bag.size(); ++i) {
            auto it = 物品对象(bag[i]);
            if (!it || it->编号() != 物品代码::刮刮卡) continue;
            Main->运行(Main->使用物品(Dict{{"数组", bag}, {"位置", static_cast<int64_t>(i)}, {"数据", it->取属性()}}));
            break;
        }
        co_await Main->tree()->wait(0.1);
        if (auto* holder = dynamic_cast<GGK_JD*>(Main->浮动节点->find_child_recursive("GGK_JD")))
            if (GGK* card = holder->当前卡())
                for (float y = 8; y < 128; y += 10)
                    for (float x = 8; x < 256; x += 10) card->遮罩()->erase({x, y});
        co_return;
    }
    auto w = 窗口表::创建(name);
    if (!w) {
        spdlog::error("--open: nothing makes a window named {}", name);
        co_return;
    }
    if (w->has_method("设置输入")) w->call("设置输入", Array{in});
    Main->加入窗口(std::move(w), "", true);
}

}  // namespace

bool open_developer_window(App& a) {
    if (a.options.open.empty()) return true;
    if (!Main) return false;
    Var in = eng::Dict{};
    if (!a.options.open_input.empty()) {
        auto p = eng::parse_json(a.options.open_input, eng::JsonNumbers::Keep);
        if (!p.ok) {
            spdlog::error("--open: the input is not JSON: {}", p.error);
            return false;
        }
        in = p.value;
    }
    Main->运行(打开(a.options.open, in));
    return true;
}

}  // namespace app
