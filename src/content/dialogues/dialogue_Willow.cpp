// 一柳, the herbalist of the Glen market of Salt Lake City: her trade (the city's
// prosperity, no favour) and her lessons in recipes of group 9, 200 funds each.
#include "content/dialogues/DialogueSet.h"
#include "content/dialogues/DialogueSets.h"

using eng::Array;
using namespace 对话件;

namespace {
const 角色 一柳{"一柳", 7};
const char* const 菜单 = "一柳_对话选项";
constexpr int 配方组 = 9;

class 一柳集 : public 对话集 {
public:
    一柳集() : 对话集("一柳") {
        静默 = true;
        // Queued without advance: the greeting brings its options along.
        登记(菜单, [this](步参) {
            static const std::vector<std::string> 问候 = {"欢迎光临。店里的草药都是我亲手采的，放心用。",
                                                         "哪里不舒服吗？说来听听，我帮你挑几味药。",
                                                         "草药性子慢，却最懂人心。想看点什么？"};
            排(Array{说(一柳, 随机句(问候), true),
                     选项条({项("交易", "一柳_交易"), 学配方项(名称(), "一柳_学习制作配方", 城市冷却::一柳_学习配方), 项("离开", "离开")})},
               false);
        });
        // The city's prosperity, no favour, straight back.
        登记交易("一柳_交易", {.角色 = 17, .类型 = false, .据点 = "盐湖城"}, {}, {}, 接续(菜单));
        登记("一柳_学习制作配方", [this](步参) {
            if (!配方课({配方组}, {说(一柳, "好，我教你一个调配草药的方子。记住，火候最要紧。")}, 名称(), "学习配方"))
                排(Array{说(一柳, "我会的方子都已经教给你了，剩下的就要靠你自己多试多练了。"), 接续(菜单)});
        });
        登记等待("学习配方", [this](步参) -> eng::Task<> {
            co_await 学配方(配方组);
            排(Array{接续(菜单)});
        });
    }
};
}  // namespace

std::shared_ptr<对话集> dialogue_Willow() { return std::make_shared<一柳集>(); }
