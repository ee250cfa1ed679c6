// The unfinished auction of San Francisco run by the auctioneer 格里菲斯: his
// greeting and explanation, and an auction that draws three pieces, presents the
// first and stops before any bidding. Its page is one no move reaches. The steps
// it chains to without answering them (the other pieces' presentations and the
// bidders' "_叫价") are kept as dead ends: the conversation ends there.
#include <cmath>

#include <fmt/format.h>

#include "content/dialogues/DialogueSet.h"
#include "content/dialogues/DialogueSets.h"
#include "engine/Random.h"
#include "items/ItemCodes.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using namespace 对话件;

namespace {
const 角色 格里菲斯{"格里菲斯", 35};
const char* const 选项步 = "格里菲斯_选项";

class 拍卖会集 : public 对话集 {
public:
    拍卖会集() : 对话集("旧金山拍卖会") {
        登记("格里菲斯_初次进入", [this](步参) {
            排(Array{说(格里菲斯, "欢迎光临旧金山拍卖会！我是格里菲斯，这家拍卖行由我负责。"),
                     说(格里菲斯, "不管你是来淘宝的，还是来出手宝贝的，都来对地方了。"), 说(主角, "这里的拍卖是怎么进行的？"),
                     说(格里菲斯, "每隔十五天，我们会举办一场拍卖会。"), 说(格里菲斯, "所有拍品公开竞价，谁出的价最高，东西就归谁。"),
                     说(格里菲斯, "还有什么想了解的，尽管来问我。"), 接续(选项步)});
        });
        登记("格里菲斯_普通交流", [this](步参) {
            排(Array{说(格里菲斯, "啊，[^队伍:0:名称^][^队伍:0:指代^]，又见面了。今天想了解点什么？"), 接续(选项步)});
        });
        登记(选项步, [this](步参) { 排(Array{选项条({项("询问业务", "格里菲斯_询问业务"), 项("离开", "离开")})}, false); });
        登记("格里菲斯_询问业务", [this](步参) {
            排(Array{说(主角, "你们这里都提供哪些服务？"), 说(格里菲斯, "本行每十五天举办一次拍卖会，公开竞价，价高者得。"),
                     说(格里菲斯, "如果还有什么疑问，随时可以来问我。"), 接续(选项步)});
        });
        登记("参与拍卖", [this](步参) {
            排(Array{旁白("[^队伍:0:名称^]在大厅后排找了个位置坐下。"), 旁白("没过多久，拍卖师格里菲斯整了整领结，走上了台。"),
                     说(格里菲斯, "女士们，先生们，欢迎各位光临本期拍卖会！"), 旁白("嘈杂的大厅渐渐安静下来，所有人的目光都聚到了台上。"),
                     说(格里菲斯, "闲话少叙，让我们来看看今天的拍品。"), 接续("拍卖开始")});
        });
        登记("拍卖开始", [this](步参 p) { 开拍(p.内置数据); });
        登记("拍卖物品_武士刀", [this](步参 p) { 展示武士刀(p.内置数据); });
        登记("初次竞价", [this](步参) {
            std::vector<int> seats = {0, 1, 2, 3, 4};
            eng::Random::game().shuffle(seats);
            排(Array{接续(std::to_string(seats[0]) + "_叫价")}, false);
        });
    }

private:
    // Three distinct pieces by weight; the first one is presented.
    void 开拍(Dict 内置) {
        Array table;
        for (const char* k : {"武士刀", "中国剑", "防护服三件套", "大铠三件套"}) table.push_back(Dict{{"内容", k}, {"概率", 10}});
        Array pieces{权重抽(table).get("内容", "")};
        while (pieces.size() < 3) {
            const Var k = 权重抽(table).get("内容", "");
            if (!pieces.has(k)) pieces.push_back(k);
        }
        内置["拍卖物品"] = pieces;
        内置["轮次"] = 0;
        内置["最高价格"] = 0;
        内置["倒数"] = 0;
        排(Array{接续("拍卖物品_" + pieces[0].str())}, false);
    }

    void 展示武士刀(Dict 内置) {
        const Var sword = 新物品(物品代码::武士刀, std::floor(均匀(80, 100)));
        const double price = 0.8 * 物品视图(sword).get("价值", 0).f();
        if (!内置.has("物品")) {
            内置["物品"] = sword;
            内置["最高价值"] = price;
            内置["物品原价值"] = price;
        }
        const std::string p = fmt::format("{:.10g}", price);
        排(Array{说(格里菲斯, "第一件拍品，是一把货真价实的日本武士刀。它出自名匠之手，经过千百次折叠锻打，刃纹如同流水。"),
                 展示物品("格里菲斯展示了那件拍卖品:", Array{sword}),
                 说(格里菲斯, "这样的藏品本该陈列在博物馆里，今天却有机会归在座的各位所有。"),
                 说(格里菲斯, "起拍价，" + p + "！" + p + "！有没有人出价？"), 接续("初次竞价")},
           false);
    }
};
}  // namespace

std::shared_ptr<对话集> dialogue_Auctions() { return std::make_shared<拍卖会集>(); }
