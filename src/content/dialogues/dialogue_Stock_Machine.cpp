// The self-service share terminals of the Chamber of Commerce hall in San Francisco
// and of the Las Vegas hotel: each market lists its own stocks and charges its own
// tax on a trade, halved while the party's leader has 避税专家 (a companion's
// level does not count). The tax is fixed when the panel opens.
#include "content/dialogues/DialogueSet.h"
#include "content/dialogues/DialogueSets.h"
#include "heroes/Hero.h"
#include "skills/SkillIds.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using namespace 对话件;

namespace {
struct 市场 {
    const char* 步;
    const char* 名称;
    std::vector<const char*> 股票;
    double 税;
    int 图像;
    const char* 描述;
};
const 市场 kMarkets[] = {
    {"旧金山股票", "旧金山股票市场", {"0", "1", "2", "3", "4"}, 0.05, 8,
     "大厅的一角立着一排自助交易终端，屏幕上的行情曲线不停跳动，几个商人正盯着数字低声交谈。"},
    {"拉斯维加斯股票", "拉斯维加斯股票市场", {"5", "6", "7"}, 0.1, 10,
     "酒店大堂的角落里摆着几台闪着蓝光的交易终端，旁边的赌客们一边抽烟，一边盯着屏幕上起落的价格。"},
};

class 股票机器集 : public 对话集 {
public:
    股票机器集() : 对话集("股票机器") {
        静默 = true;
        for (const 市场& m : kMarkets) 登记(m.步, [this, &m](步参) { 开市(m); });
    }

private:
    void 开市(const 市场& m) {
        double tax = m.税;
        auto leader = 领队();
        if (leader && leader->取技能等级().get(static_cast<int>(skills::技能编号::避税专家), 0).i() > 0) tax *= 0.5;
        Array stocks;
        for (const char* s : m.股票) stocks.push_back(s);
        const Var market = Dict{{"类型", "股票市场"},
                                {"内容", Dict{{"市场名称", m.名称}, {"股票序列", stocks}, {"交易税", tax}}}};
        排(Array{旁白(m.描述, m.图像), market, 选项条({项("离开", "离开")})}, false);
    }
};
}  // namespace

std::shared_ptr<对话集> dialogue_Stock_Machine() { return std::make_shared<股票机器集>(); }
