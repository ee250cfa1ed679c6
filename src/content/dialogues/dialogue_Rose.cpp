// 蔷薇, the manager of the hotel 凯撒宫 in Las Vegas: she rents a room for a day, a
// week or a month (the hours add to what is left) and then leads the party into the
// hotel, whose show and rest need rented hours.
#include "content/dialogues/DialogueSet.h"
#include "content/dialogues/DialogueSets.h"

using eng::Array;
using namespace 对话件;

namespace {
const 角色 蔷薇{"蔷薇", 70};
const char* const 菜单 = "蔷薇_对话";
const char* const 住宿 = "拉斯维加斯_凯撒宫住宿时间";

struct 房型 {
    const char* 标签;
    const char* 提示;
    int64_t 价格;
    int64_t 小时;
    const char* 步;
};
const 房型 kRooms[] = {
    {"一天", "花费 40资金", 40, 24, "蔷薇_订房_一天"},
    {"一星期", "花费 250资金", 250, 168, "蔷薇_订房_一星期"},
    {"一个月", "花费 950资金", 950, 720, "蔷薇_订房_一个月"},
};

class 蔷薇集 : public 对话集 {
public:
    蔷薇集() : 对话集("蔷薇") {
        静默 = true;
        登记(菜单, [this](步参) {
            排(Array{说(蔷薇, "欢迎光临凯撒宫，我是这里的经理蔷薇。请问有什么可以为您效劳的吗？", true),
                     选项条({项("订房", "蔷薇_订房"), 项("询问关于凯撒宫", "蔷薇_询问关于凯撒宫"), 项("离开", "离开")})});
        });
        登记("蔷薇_订房", [this](步参) { 订房(); });
        for (const 房型& r : kRooms)
            登记(r.步, [&r](步参) {
                变更资金(-r.价格);
                设开关(住宿, 开关数(住宿) + r.小时);
                排(Array{说(蔷薇, "好的，房间已经为您准备好了，请跟我来。")});
                // The line shows over the hotel's page.
                移动(38, 41, 8);
            });
        登记("蔷薇_询问关于凯撒宫", [this](步参) {
            排(Array{说(蔷薇, "凯撒宫是大灾变前留下来的老牌酒店，我们有自己的发电机和净水系统，热水全天供应。每晚还有歌舞表演，住客可以免费观看。"),
                     接续(菜单, {}, false)});
        });
    }

private:
    void 订房() {
        const int64_t left = 开关数(住宿);
        const std::string line = left > 0 ? "您现在还有" + std::to_string(left) + "小时的租期，请问您准备再续订多长时间呢？"
                                          : "我们的客房可以按天、按周或者按月租，住得越久，每天就越划算。";
        std::vector<选项> options;
        for (const 房型& r : kRooms) options.push_back(项(r.标签, r.步).付费(r.价格, r.提示));
        options.push_back(项("\"我需要重新考虑这件事...\"", 菜单));
        排(Array{说(蔷薇, line, true), 选项条(options)});
    }
};
}  // namespace

std::shared_ptr<对话集> dialogue_Rose() { return std::make_shared<蔷薇集>(); }
