// Scavenging rooms 14 to 27: the loot rooms of the gun shop, the bookshop, the mine,
// the farm, the factory and the house, the drawer of money, the fungus basement and
// the chemical spill.
#include "content/events/Exploration.h"
#include "content/events/ExplorationKit.h"
#include "items/AttributeCodes.h"
#include "state/Global.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using namespace 探索;

namespace {
const std::string& 房 = 房间前缀;

// Every room of the range: its window and first option, which fires the room's follow-up.
const 单选房间 kRooms[] = {
    {14, "抽屉里的钞票", 47, "至少不是一无所获", "_结果",
     "[^队伍:0:名称^]在抽屉里翻出一叠美元，可惜大部分都被虫子蛀得千疮百孔，只剩几张还能用。"},
    {15, "汽油储存", 48, "汽油可是好东西啊！", "_结果",
     "车间角落里整整齐齐地码着几桶汽油，封口都还没打开过。\n[^队伍:0:名称^]晃了晃油桶，里面满满当当的。"},
    {16, "搜索卧室", 49, "找找有用的东西", "_结果",
     "这是一间卧室，衣柜门半开着，里面挂着些旧衣服，有几件已经长了霉斑。床头柜上还摆着几样小物件。"},
    {17, "院子里的草药", 1, "收集资源", "_结果",
     "院子里长着一片草药，没人打理，反倒长得格外茂盛。[^队伍:0:名称^]认出了其中几种，都是用得着的东西。"},
    {18, "地下室的真菌巢穴", 3, "(咳嗽)", "_结果",
     "[^队伍:0:名称^]刚推开地下室的门，就看见墙壁和地面上长满了暗红色的真菌，像铺了一层厚厚的地毯。"
     "一股刺鼻的恶臭扑面而来，熏得大家连连后退。"},
    {19, "子弹储存", 52, "收集", "_结果", "柜台下面藏着几个弹药箱，打开一看，里面的子弹还码得整整齐齐。"},
    {20, "遗留物资", 53, "收集", "_结果",
     "[^队伍:0:名称^]在柜台底下摸到一个隐蔽的夹层，里面藏着一些物资，大概是店主给自己留的后路。"},
    {21, "收集书籍", 186, "收集", "_结果",
     "书架上的书大多完好无损。[^队伍:0:名称^]随手抽出几本翻了翻，有几本看起来挺有用的。"},
    {22, "废弃矿石", 78, "收集", "_结果", "巷道深处堆着一堆堆开采出来却没运走的矿石，上面落满了煤灰。"},
    {23, "矿洞里的工具间", 79, "带走有用的东西", "_结果",
     "巷道旁有一间昏暗的工具间，里面的工具大多锈得不成样子了，不过兴许还有几件能用。"},
    {24, "军用品库存", 112, "收集", "_结果", "库房里堆着不少军用物资，箱子上还印着部队的编号。看来这家店和军方有些来往。"},
    {25, "废弃的农田", 131, "收集", "_结果",
     "这片农田早已荒废，杂草长得比人还高。可就在杂草中间，居然还有一些蔬菜顽强地活了下来。"},
    {26, "化学泄露", 148, "强行穿过", "_结果",
     "前方的地面上积着一大滩化学药剂，不知是从哪里漏出来的。空气里弥漫着刺鼻的气味，熏得人眼睛发酸。\n"
     "要过去的话，只能从这里穿过。"},
    {27, "遗留的工具", 149, "收集工具", "_结果",
     "工厂的角落里堆着几个木箱，里面装满了旧工具，虽然有些年头了，但大多还能用。"},
};

// The loot rooms of the range (their follow-up rolls the room's loot).
const int kLootRooms[] = {15, 16, 17, 19, 20, 21, 22, 23, 24, 25, 27};

// The second options: the spill's hint and way back, the mine's way out.
void 窗口与选项(场景& s, const 单选房间& r) {
    单选窗口(s, r);
    if (r.号 == 26) {
        s.按钮[0]["提示"] = "可能受到中毒影响";
        s.加选项("不要冒险", 结束码);
    }
    if (r.号 == 22 || r.号 == 23) s.加关闭("别浪费时间了", "null");
}
}  // namespace

void Event_Exploration::登记房间14() {
    for (const 单选房间& r : kRooms) 登记(房间码(r.号), [&r](场景& s) { 窗口与选项(s, r); });
    for (int n : kLootRooms) 登记物资房(房间码(n) + "_结果");
    登记(房 + "14_结果", [](场景& s) {
        Global->变更资金(事件集::整数(10, 200));
        接着(推进码, s.附加数据);
    });
    // The next window opens first; the stench is felt after.
    登记(房 + "18_结果", [](场景& s) {
        接着(推进码, s.附加数据);
        事件集::全队需求(Dict{{属性代码::心情, -20}, {属性代码::健康, -20}});
        事件集::全队损伤(Dict{{损伤代码::中毒, 10}});
    });
    // One dose for the whole party; room 44's gust of dust comes here too.
    登记(房 + "26_结果", [](场景& s) {
        事件集::全队损伤(Dict{{损伤代码::中毒, 事件集::整数(1, 4)}});
        接着(推进码, s.附加数据);
    });
}
