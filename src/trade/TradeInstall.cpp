#include "trade/TradeInstall.h"

#include "main/NeighbourHooks.h"
#include "state/Registry.h"
#include "trade/Trade.h"
#include "trade/TradeWindow.h"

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
}
