// Four moments of the battle screen drawn off-screen by the SDL renderer and
// saved under the build folder (screens/): the pre-battle screen, a card held
// over the field with the information panel and the veils, a locked card in the
// hand, and the end screen.
#include <filesystem>
#include <set>

#include <fmt/format.h>

#include "BuildPaths.h"
#include "engine/CanvasDraw.h"
#include "engine/SdlRenderer.h"
#include "screen_fixture.h"

namespace battletest {
namespace {

class 截图测试 : public 画面夹具 {
public:
    std::unique_ptr<eng::SdlRenderer> r = eng::SdlRenderer::offscreen(1.5f);
    // Draws the tree twice (the background's picture is drawn off-screen on the
    // first frame) and saves the second; the picture must not be one flat colour.
    void 拍(const std::string& 名) {
        ASSERT_TRUE(r);
        eng::Image img;
        for (int i = 0; i < 2; ++i) {
            tree.step(1.0 / 60);
            r->begin_frame();
            eng::CanvasDraw::draw(tree.root(), *r);
            r->end_frame();
            img = r->read_pixels();
        }
        std::filesystem::create_directories(fmt::format("{}/screens", GAME_BUILD_DIR));
        const std::string path = fmt::format("{}/screens/{}.png", GAME_BUILD_DIR, 名);
        ASSERT_TRUE(r->save_png(path)) << path;
        std::set<uint32_t> colours;
        for (int y = 0; y < img.height; y += 7)
            for (int x = 0; x < img.width; x += 7) {
                eng::Color c = img.pixel(x, y);
                colours.insert(uint32_t(c.r8()) << 16 | uint32_t(c.g8()) << 8 | c.b8());
            }
        EXPECT_GT(colours.size(), 20u) << 名 << " looks blank";
    }
};

TEST_F(截图测试, 战前_拖牌_锁牌_结算四个画面) {
    Global->英雄数组.push_back(Var(造(英雄编号::卢卡斯)));
    Array zombies;
    for (int i = 0; i < 3; ++i) zombies.push_back(Var(造(英雄编号::普通丧尸)));
    auto* w = dynamic_cast<战斗界面*>(开窗(3, {}, Array{0, 1}, zombies));
    ASSERT_TRUE(w);
    拍("battle_prebattle");

    w->开始战斗();
    ASSERT_TRUE(步进直到([&] {
        w->部署完毕();
        return w->玩家可操作() && w->行动英雄 && !w->出牌进行中();
    }, 60));
    std::vector<Card*> hand = 换手牌(w, {卡牌号::轻拳, 卡牌号::重拳, 卡牌号::防御, 卡牌号::思考, 卡牌号::移动});
    设行动力(w, 4);
    NEWZDYX* target = w->场上(敌方).front();
    拿起(hand[0], 中心(target));
    ASSERT_TRUE(拖拽中());
    拍("battle_drag");
    松开(中心(target));
    ASSERT_TRUE(步进直到([&] { return !w->出牌进行中(); }, 10));
    // A card that cannot be played (its weapon is out of ammunition) under its padlock.
    hand[1]->锁定key.insert("装备_4_缺乏弹药");
    设行动力(w, 4);
    拍("battle_locked");

    for (NEWZDYX* z : w->场上(敌方)) {
        z->英雄->战斗数据["生命"] = 0;
        z->被击败结算();
    }
    ASSERT_TRUE(步进直到([&] { return w->结束按钮->is_visible(); }, 5));
    拍("battle_end");
}

}  // namespace
}  // namespace battletest
