#include "trade/TradeInstall.h"

#include "state/NeighbourHooks.h"
#include "state/Registry.h"
#include "state/WindowTable.h"
#include "trade/CasinoCommon.h"
#include "trade/CatchFood.h"
#include "trade/ColourMixing.h"
#include "trade/EquipmentRoulette.h"
#include "trade/PrizeBoard.h"
#include "trade/RouletteBoard.h"
#include "trade/ScratchCards.h"
#include "trade/SlotMachine.h"
#include "trade/StockPanel.h"
#include "trade/Trade.h"
#include "trade/TradeWindow.h"

namespace {
template <class W>
void 注册窗口(const char* 名称) {
    窗口表::注册(名称, [] { return std::make_unique<W>(); });
}
}  // namespace

void 安装交易() {
    交易接口& h = *TradeHooks;
    h.重置 = [] { Trade.replace(std::make_unique<交易服务>()); };
    h.初始化交易者 = [] { Trade->初始化交易者(); };
    h.刷新交易者库存 = [] { Trade->刷新交易者库存(); };
    h.价格初始化 = [] { Trade->价格初始化(); };
    h.价格变化 = [] { Trade->价格变化(); };
    h.卸载内存 = [] { Trade->卸载内存(); };
    注册交易存档成员();
    CL->交易窗口类.注册([] { return std::make_unique<JYJM>(); });
    // The dialogue window makes these three by name for its casino and stock entries.
    注册窗口<GPJ>("GPJ");
    注册窗口<LHJ>("LHJ");
    注册窗口<ZBLPD>("ZBLPD");
    注册窗口<LPD>("LPD");
    注册窗口<LPD_FK>("LPD_FK");
    // Using a 刮刮卡 opens the holder; the soda-factory dialogue opens the mixing game.
    注册窗口<GGK_JD>("GGK_JD");
    注册窗口<GGK>("GGK");
    注册窗口<GZJD>("GZJD");
    注册窗口<FOOD>("FOOD");
    注册窗口<XYX_food>("XYX_food");
    注册窗口<Number>("Number");
    注册窗口<BJJD>("BJJD");
    注册窗口<FWJD>("FWJD");
    注册窗口<FD>("FD");
    注册窗口<JYZY2>("JYZY2");
}
