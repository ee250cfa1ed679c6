// Salt Lake City: the town square with its daily festival roll (or the city event),
// the market, the smithy, the militia training ground with Pete's story, and the
// town hall.
#include <cmath>

#include "content/places/PlaceKit.h"
#include "content/places/Places.h"
#include "world/ScriptRegistry.h"

using eng::Dict;
using namespace 地点;

namespace {
// This cell is shared by every page of the city: each move in these classes keeps X and Y and
// changes only the third argument, the page number that the class names carry as their suffix (1
// square, 2 market, 3 smithy, 4 training ground, 11 town hall).
constexpr int X = 31, Y = 19;

// Builds the way-out entry of the inner pages, with one shared description and the fixed 10; the
// key passed in must be one the same page has registered as an action.
可行动项 离开(std::string 事件, std::string 名称) { return 项(std::move(事件), std::move(名称), 10, std::string(离开介绍)); }

// The constructor binds each key to what a press does, and 取可执行项目 decides which keys are offered.
// The two are tied by the text of the key alone, so a renamed key has to change in both places.
class SaltLakeCity_1 : public 据点页 {
public:
    SaltLakeCity_1()
        : 据点页({"盐湖城-市镇",
                  "盐湖城是这片荒原上秩序最好的城市之一。民兵在街口站岗，市场上的摊贩按时出摊，钟楼的钟声每天准点响起。"
                  "城里的人勤劳又虔诚，对外来者客气而谨慎，只要你守规矩，就能在这里好好歇上一阵。",
                  64}) {
        行动("盐湖城_前往格伦集市", [] { 移动(X, Y, 2); });
        行动("盐湖城_前往市政厅", [] { 移动(X, Y, 11); });
        行动("盐湖城_前往民兵训练场", [] {
            // The roll is drawn on every press, and only a value above 4 counts. The scene is
            // asked for only while the stage is still 0, and the move to page 4 follows whether or
            // not it played.
            if (随机(0, 5) > 4 && 开关数("皮特剧情阶段") == 0) 对话("盐湖城", "皮特_事件");
            移动(X, Y, 4);
        });
        行动("盐湖城_前往铁匠铺", [] { 移动(X, Y, 3); });
        行动("离开据点", [] { 离开据点(X, Y); });
    }
    bool 有进入事件() const override { return true; }
    bool 进入事件() override {
        if (!开关真("盐湖城_节日随机")) {
            // Raised before the roll is made, so coming back to the square while the flag stands
            // goes straight to the city event and cannot roll again.
            设开关("盐湖城_节日随机", true);
            // The truncated roll lies between 20 and 80 and the counter is added to it. With a
            // counter of 0 the festival is out of reach (80 at most), with 45 it takes a roll of
            // 55 or more, and from 80 on it is certain.
            const int64_t r = static_cast<int64_t>(std::trunc(随机(20, 80))) + 开关数("盐湖城_上次节日时间");
            if (r >= 100) 对话("盐湖城", "节日_先锋节");
            else 城市事件("盐湖城");
        } else {
            城市事件("盐湖城");
        }
        return true;
    }

    std::vector<可行动项> 取可执行项目() override {
        return {项("盐湖城_前往格伦集市", "前往格伦集市", 10, "城里最热闹的地方，吃的用的应有尽有。"),
                项("盐湖城_前往市政厅", "前往市政厅", 10, "巴克利市长和他的幕僚在那里处理城里的大小事务。"),
                项("盐湖城_前往民兵训练场", "前往民兵训练场", 10, "城外的空地上传来整齐的口令声和枪声。"),
                项("盐湖城_前往铁匠铺", "前往铁匠铺", 10, "叮叮当当的打铁声隔着两条街都能听见。"),
                离开据点项()};
    }
};

class SaltLakeCity_2 : public 据点页 {
public:
    SaltLakeCity_2()
        : 据点页({"盐湖城-格伦集市",
                  "集市设在一座老火车站的站台上，帆布棚子一个挨着一个。小贩们吆喝着新摘的蔬菜、熏肉和手工皂，"
                  "孩子们在摊位之间钻来钻去，空气里弥漫着烤玉米的香味。",
                  65}) {
        行动("盐湖城_洛奇小吃摊", [] { 对话("洛奇", "交谈"); });
        行动("盐湖城_和索菲亚交谈", [] { 对话("索菲亚", "索菲亚_对话选项"); });
        行动("盐湖城_一柳的草药铺", [] { 对话("一柳", "一柳_对话选项"); });
        // Answered, though no list offers it.
        行动("盐湖城_苏珊大妈的蔬菜摊", [] { 对话("苏珊", "苏珊_普通交流"); });
        行动("离开格伦集市", [] { 移动(X, Y, 1); });
    }

    std::vector<可行动项> 取可执行项目() override {
        return {项("盐湖城_洛奇小吃摊", "洛奇小吃摊", 0, "洛奇的烤肉卷是整个集市排队最长的。"),
                项("盐湖城_和索菲亚交谈", "和索菲亚交谈", 0, "索菲亚的摊子上摆满了从各地收来的稀罕货。"),
                项("盐湖城_一柳的草药铺", "一柳的草药铺", 0, "一股淡淡的药香，柜台上晾着一排排草药。"),
                离开("离开格伦集市", "离开格伦集市")};
    }
};

class SaltLakeCity_3 : public 据点页 {
public:
    SaltLakeCity_3()
        : 据点页({"盐湖城-铁匠铺",
                  "铁匠铺里热得像个蒸笼，熔炉的火光把墙壁映得通红。墙上挂满了打好的刀剑和农具，铁砧旁堆着等待回炉的废铁。"
                  "林克莱特说，只要材料够好，他能打出这片荒野上最锋利的剑。",
                  111}) {
        行动("和林克莱特交谈", [] { 对话("林克莱特", "林克莱特_交谈"); });
        行动("打造武器", [] { 事件("铸造", "开始铸造"); });
        行动("离开铁匠铺", [] { 移动(X, Y, 1); });
    }

    std::vector<可行动项> 取可执行项目() override {
        return {项("和林克莱特交谈", "和林克莱特交谈", 0, "林克莱特放下铁锤，用围裙擦了擦满是汗水的脸。"), 项("打造武器", "打造武器", 0),
                离开("离开铁匠铺", "离开铁匠铺")};
    }
};

class SaltLakeCity_4 : public 据点页 {
public:
    SaltLakeCity_4()
        : 据点页({"盐湖城-民兵训练场",
                  "训练场用沙袋和铁丝网围成，新兵们在泥地里一遍遍地匍匐、冲锋、射击。教官的吼声此起彼伏，"
                  "场边的木板上钉着一张张写满名字的值勤表。",
                  113}) {
        行动("和戈麦斯交谈", [] { 对话("戈麦斯", "戈麦斯_对话选项"); });
        // The stage is read afresh before the second test, so one press plays one scene.
        行动("和皮特交谈", [] {
            // Only stages 2 and 4 have a scene; at any other stage a press does nothing.
            if (开关数("皮特剧情阶段") == 2) 对话("盐湖城", "皮特_剧情1");
            else if (开关数("皮特剧情阶段") == 4) 对话("盐湖城", "皮特_剧情2");
        });
        行动("离开民兵训练场", [] { 移动(X, Y, 1); });
    }

    std::vector<可行动项> 取可执行项目() override {
        std::vector<可行动项> out;
        out.push_back(项("和戈麦斯交谈", "和戈麦斯交谈", 0, "戈麦斯队长背着手站在场边，目光像鹰一样锐利。"));
        const int64_t stage = 开关数("皮特剧情阶段");
        // Offers the entry for the same two stages the action answers, so no button without effect
        // is shown. A new scene for another stage needs both this test and the action extended.
        if (stage == 2 || stage == 4) out.push_back(项("和皮特交谈", "和皮特交谈", 0));
        out.push_back(离开("离开民兵训练场", "离开民兵训练场"));
        return out;
    }
};

class SaltLakeCity_11 : public 据点页 {
public:
    SaltLakeCity_11()
        : 据点页({"盐湖城-市政厅",
                  "市政厅是城里为数不多保存完好的老建筑，门厅的彩色玻璃窗在阳光下投出斑斓的光影。"
                  "走廊里挂着历任市长的画像，最新的一幅是巴克利市长，画上的他比本人要精神得多。",
                  66}) {
        行动("盐湖城_和巴克利市长交谈", [] { 对话("巴克利", "巴克利_普通交流"); });
        行动("盐湖城_离开市政厅", [] { 移动(X, Y, 1); });
    }

    std::vector<可行动项> 取可执行项目() override {
        return {项("盐湖城_和巴克利市长交谈", "和巴克利市长交谈", 0), 离开("盐湖城_离开市政厅", "离开市政厅")};
    }
};
}  // namespace

// Ties each class to the name it is looked up by. A page added above stays unknown to the registry
// until it has its line here.
void 注册盐湖城() {
    地点脚本::注册类<SaltLakeCity_1>("SaltLakeCity_1");
    地点脚本::注册类<SaltLakeCity_2>("SaltLakeCity_2");
    地点脚本::注册类<SaltLakeCity_3>("SaltLakeCity_3");
    地点脚本::注册类<SaltLakeCity_4>("SaltLakeCity_4");
    地点脚本::注册类<SaltLakeCity_11>("SaltLakeCity_11");
}
