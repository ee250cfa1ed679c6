// The event set 社区: founding the camp on the party's world-map cell. The bottom
// bar's camp button has made its own checks (one camp at most, not near a
// stronghold); this set checks the cell, asks for a flag and a name, writes the
// camp record of Global->营地 that the camp page, the map markers and the save use,
// and enters it. Two older codes that no option offers found a camp of the older
// record shape and open the older camp window.
#include <spdlog/spdlog.h>

#include "content/events/EventSet.h"
#include "content/events/EventSets.h"
#include "engine/Control.h"
#include "items/ItemCodes.h"
#include "main/Main.h"
#include "state/Global.h"
#include "state/Lord.h"
#include "world/OldCampWindow.h"
#include "world/WorldMap.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {

// The terrain table 地块数据 by 土地类型 (0..9): name, picture and the founding text.
struct 地块 {
    const char* 名称;
    std::optional<int> 图像;
    const char* 文本;
};
const 地块 kTerrain[] = {
    {"树林", 216,
     "[^队伍:0:名称^]站在一片古老的树林里。高大的树冠遮住了大半个天空，阳光只能从枝叶的缝隙间零星地洒下来。"
     "空气里弥漫着松脂和泥土的气味，脚下是厚厚一层松软的落叶。"},
    {"丛林", 217,
     "潮湿闷热的空气裹住了[^队伍:0:名称^]。四周是密不透风的丛林，粗壮的藤蔓从树上垂落下来，齐腰高的蕨类挤满了每一寸土地，"
     "耳边不时传来虫鸣和不知名动物的叫声。"},
    {"平原", 218,
     "眼前是一望无际的平原，金黄的野草随风起伏，像一片翻涌的海浪。草丛间点缀着星星点点的野花，远处的地平线上，天和地连成了一线。"},
    {"荒原", 219,
     "[^队伍:0:名称^]脚下是一片干裂的荒原，土地泛着铁锈般的红褐色，裂缝像蛛网一样向四面八方蔓延。"
     "几棵枯死的树孤零零地立着，光秃秃的枝丫指向灰蒙蒙的天空。"},
    {"丘陵", 220,
     "连绵起伏的丘陵在[^队伍:0:名称^]面前铺展开来。山坡上长满了金黄的野草和低矮的灌木，风一吹，整片山丘都仿佛在轻轻摇晃。"},
    {"山地", 221,
     "[^队伍:0:名称^]站在陡峭的山坡上，脚下是嶙峋的岩石和稀疏的松树。抬头望去，远方的群山层层叠叠，"
     "山顶覆盖着终年不化的积雪，在阳光下闪着冷冷的光。"},
    {"沙漠", 222,
     "灼热的阳光炙烤着大地，沙丘一座连着一座，一直延伸到视线的尽头。几块被风沙磨得光滑的岩石半埋在沙里，"
     "蒸腾的热浪让远处的景物都扭曲了起来。"},
    {"沼泽", 223,
     "一股腐烂的气味钻进了[^队伍:0:名称^]的鼻子。这是一片雾气弥漫的沼泽，浑浊的水面上漂着绿色的浮萍，"
     "落羽杉和红树的根须盘根错节地扎在泥水里。"},
    {"大湖", std::nullopt, ""},
    {"海洋", std::nullopt, ""},
};
constexpr const char* kDefaultName = "流浪者营地";

const 地块* 地块行(int t) { return t >= 0 && t < static_cast<int>(std::size(kTerrain)) ? &kTerrain[t] : nullptr; }

int 坐标(int i) { return Global->主数据.get("位置", Array{}).get(i, 0).ii(); }
Var 营地键() { return Array{坐标(1), 坐标(0)}; }
int 地形() {
    return Lord->地图数据.get(坐标(1), {}).get(坐标(0), {}).get("土地类型", 0).ii();
}

class Event_Community : public 事件集 {
public:
    Event_Community() : 事件集("社区", "错误事件_社区:") {
        登记("建立营地_确认", [](场景& s) { 准备(s); });
        登记("建立营地_处理2", [](场景& s) { 运行(建立(s.附加数据, false)); });
        登记("建立营地_处理", [](场景& s) { 运行(建立(s.附加数据, true)); });
        登记("建立营地_处理_后续", [](场景&) { 呼出旧营地窗口(); });
    }

private:
    static void 准备(场景& s) {
        if (坐标(2) != 0) {
            提示("只能在野外建立营地。");
            return;
        }
        const int t = 地形();
        if (Global->营地.has(营地键())) {
            提示("此处已有一个营地。");
            return;
        }
        if (t == 8 || t == 9) {
            提示("无法在水上建立营地。");
            return;
        }
        const 地块* row = 地块行(t);
        s.窗口("建立营地:准备", row ? row->图像 : std::nullopt, row ? row->文本 : "");
        物品要求 flag;
        flag.提示 = "选择使用的工具:";
        flag.要求 = Dict{{"要求_编号_真", Array{物品代码::旗帜}}};
        flag.社区 = false;
        s.加物品选项("插下旗帜", "建立营地_处理2", flag, std::string("这将在此处建立一个新的营地"));
        s.加关闭("离开", "离开");
    }

    // Founds the camp on the party's cell with the picked flag: the live record, or
    // with 旧式 the older one and then the older camp window.
    static eng::Task<> 建立(Dict 附加数据, bool 旧式) {
        const char* code = 旧式 ? "建立营地_处理" : "建立营地_处理2";
        if (选择的物品(附加数据).empty()) {
            spdlog::warn("{}: no flag picked", code);
            co_return;
        }
        if (Global->营地.has(营地键())) {
            提示("此处已有一个营地。");
            co_return;
        }
        const Var key = 营地键();
        const int t = 地形();
        取走选择物品(附加数据);
        Hub->新刷新仓库();
        std::string name = kDefaultName;
        if (Main) {
            const std::string none, prompt = "请输入营地的名称:", placeholder = kDefaultName;
            auto typed = co_await Main->呼出文本输入窗口(none, prompt, placeholder, 0);
            if (typed && !typed->empty()) name = *typed;
        }
        if (Global->营地.has(key)) {
            提示("此处已有一个营地。");
            co_return;
        }
        if (旧式) {
            Dict building{{"编号", 整数(0, 3)}, {"等级", 1}, {"工作", Dict{}}};
            Global->营地[key] = Dict{{"建筑", Array{building}},
                                     {"日志", Array{}},
                                     {"数据", Dict{{"工作进度", 0}, {"名称", name}, {"驻扎英雄", Array{}}}}};
        } else {
            Global->营地[key] = Dict{{"名称", name}, {"等级", 0}, {"建筑", Array{}}, {"日志", Array{}}, {"驻扎英雄", Array{}}};
        }
        const 地块* row = 地块行(t);
        提示(std::string("在【") + (row ? row->名称 : "平原") + "】上建立了一个营地。");
        世界地图->刷新界面();
        if (!旧式) 世界地图->进入据点();
        if (Main)
            if (auto* b = Main->find_as<eng::Control>("固定节点/底部功能/功能10")) b->hide();
        Hub->呼叫组("地图节点", "载入营地");
        if (旧式) 接续("社区", "建立营地_处理_后续");
    }
};
}  // namespace

std::shared_ptr<事件集> 创建社区事件集() { return std::make_shared<Event_Community>(); }
