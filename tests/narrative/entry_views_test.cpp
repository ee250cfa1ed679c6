// The views of the dialogue page: speech and narration boxes, the cards, the
// item show and the option view's disabled note and item slot.
#include <gtest/gtest.h>

#include "engine/Assets.h"
#include "engine/Button.h"
#include "engine/CanvasDraw.h"
#include "engine/SdlRenderer.h"
#include "fixtures/EventPictures.h"
#include "state/Window.h"
#include "engine/Label.h"
#include "engine/RichText.h"
#include "heroes/Hero.h"
#include "items/ItemCatalogue.h"
#include "items/ItemPicture.h"
#include "narrative/EntryCards.h"
#include "narrative/ItemSlot.h"
#include "narrative/OptionViews.h"
#include "narrative/Portrait.h"
#include "narrative/SpeechViews.h"
#include "narrative_fixture.h"
#include "state/TaskClass.h"

using namespace narrtest;

namespace {

// A window the hub opens by name, answering with a fixed record and recording its input.
struct 替身窗口 : 窗口 {
    Var 答复;
    // Points at the fixture's record, which must outlive the window. Null is allowed and means the
    // input is not kept.
    Dict* 记录;
    替身窗口(Var a, Dict* rec) : 窗口("替身"), 答复(std::move(a)), 记录(rec) {}
    void 设置输入(const Var& in) override {
        // An input that is no record is stored as an empty one, so a check cannot pass on what an
        // earlier window received.
        if (记录) *记录 = in.is_dict() ? in.dict() : Dict{};
    }
    Var 取结果() const override { return 答复; }
    // Leaving as soon as it enters the tree ends the wait of whoever opened it, who then reads
    // 取结果.
    void _ready() override { queue_free(); }  // the player answers at once
};

class 条目视图 : public 叙事 {
protected:
    Dict 输入;
    // The factory keeps a pointer to this fixture's 输入, while the window table lives on between
    // tests. Any name registered here must therefore also be in the list in TearDown.
    void 替身(const char* 名称, Var 答复) {
        窗口表::注册(名称, [this, 答复] { return std::make_unique<替身窗口>(答复, &输入); });
    }
    void TearDown() override {
        for (const char* n : {"WPXZ", "WPXX"}) 窗口表::注销(n);
        叙事::TearDown();
    }
    // Read from the first hero at run time, so the expected values follow the test data instead of
    // repeating it.
    std::string 领队名() { return Global->英雄数组.get(0, {}).as<英雄_数据基类>()->取数据().get("名称", "").s(); }
    int 领队头像() { return Global->英雄数组.get(0, {}).as<英雄_数据基类>()->取数据().get("头像", 0).ii(); }
};

// Several rules may name a speaker at once. 图像 beats 队伍, and a 职位 that somebody holds beats 图像 and
// 文本; when the post is empty those two remain as the fallback. If nothing matches, the question
// mark and the error name show.
TEST_F(条目视图, 说话框的头像与名称规则) {
    struct Case {
        const char* 名;
        Dict 头像, 名称;
        bool 领队任职;
        Var 帧;  // null: the question mark
        std::string 名字;
    };
    const std::string 领队 = 领队名();
    const int 脸 = 领队头像();
    const std::vector<Case> cases = {
        {"队伍", Dict{{"队伍", 0}}, Dict{{"队伍", 0}}, false, 脸, 领队},
        {"图像与文本", Dict{{"图像", 12}}, Dict{{"文本", "查克"}}, false, 12, "查克"},
        {"职位无人", Dict{{"职位", 201}, {"图像", 9}}, Dict{{"职位", 201}, {"文本", "卫兵"}}, false, 9, "卫兵"},
        {"职位有人", Dict{{"职位", 201}, {"图像", 9}}, Dict{{"职位", 201}, {"文本", "卫兵"}}, true, 脸, 领队},
        {"后面的规则覆盖前面", Dict{{"队伍", 0}, {"图像", 7}}, Dict{{"文本", "某人"}}, false, 7, "某人"},
        {"不存在的队员", Dict{{"队伍", 9}}, Dict{{"队伍", 9}}, false, Var(), "!游戏错误!"},
        {"空记录", Dict{}, Dict{}, false, Var(), "!游戏错误!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.名);
        auto leader = Global->英雄数组.get(0, {}).as<英雄_数据基类>();
        // Set in every case, also to null, so that a post given in one case does not carry over
        // into the next.
        leader->数据["职位"] = c.领队任职 ? Var(201) : Var();
        auto* box = 放上<DH>(nullptr, Dict{{"类型", "对话"}, {"内容", "嗨"}, {"进场", "左"}, {"头像", c.头像}, {"名称", c.名称}}, 0);
        if (c.帧.is_null()) {
            EXPECT_TRUE(box->头像()->问号可见());
        } else {
            EXPECT_FALSE(box->头像()->问号可见());
            EXPECT_EQ(box->头像()->当前帧(), c.帧.ii());
        }
        EXPECT_EQ(box->名称(), c.名字);
        box->free();
    }
}

TEST_F(条目视图, 说话框两侧排列情绪与纯文本) {
    Var e = Dict{{"类型", "对话"},
                 {"内容", "[color=#ff0000]小心[/color]，[^队伍:0:名称^]！"},
                 {"进场", "右"},
                 {"头像", Dict{{"图像", 4}}},
                 {"名称", Dict{{"文本", "甲"}}},
                 {"情绪", Array{"开心", "不存在", "汗"}}};
    NDH* w = 开始(Array{e, 说("旁白")});
    DH* box = 视图<DH>().at(0);
    EXPECT_EQ(box->位置(), 1);
    // An unknown emotion is skipped without a gap, and the others keep their order.
    EXPECT_EQ(box->显示的情绪(), (std::vector<std::string>{"开心", "汗"}));
    // The plain text has lost its colour tags, and the [^队伍:0:名称^] mark has become the leader's
    // name.
    EXPECT_EQ(box->取文本(), "小心，" + 领队名() + "！");
    // The other side: text first, face last.
    auto* row = box->find("行");
    EXPECT_EQ(row->child(0)->name(), "文本框");
    EXPECT_EQ(row->child(2)->name(), "头像栏");
    w->对话流.push_back(说("我", "左"));
    w->对话前进();
    // The first call takes 旁白, which has no side and so makes a DHT; this one takes 我, the second
    // DH on the page.
    w->对话前进();
    DH* mine = 视图<DH>().at(1);
    EXPECT_EQ(mine->find("行")->child(0)->name(), "头像栏");
    EXPECT_TRUE(mine->显示的情绪().empty());
}

TEST_F(条目视图, 旁白缩进图片与无内容) {
    开始(Array{Dict{{"类型", "对话"}, {"内容", "第一段\n第二段"}}, Dict{{"类型", "对话"}, {"图像", 5}}});
    DHT* t = 视图<DHT>().at(0);
    // The indent goes before each paragraph, not just the first.
    EXPECT_EQ(t->取文本(), "\t第一段\n\t第二段");
    EXPECT_FALSE(t->有图片());
    窗口()->对话前进();
    DHT* pic = 视图<DHT>().at(1);
    EXPECT_TRUE(pic->有图片());
    // An entry without 内容 hides its text box, so no empty box stands under the picture.
    EXPECT_FALSE(pic->文本可见());
}

TEST_F(条目视图, 旁白的图片随对话窗口关闭而放下) {
    测试::事件图片 图片({5, 9});
    auto r = eng::SdlRenderer::offscreen();
    ASSERT_TRUE(r);
    auto 画 = [&] {
        r->begin_frame();
        eng::CanvasDraw::draw(tree.root(), *r);
        r->end_frame();
    };
    // Drawn once before counting, so that the textures the main screen needs are part of the
    // baseline and not charged to the narrations.
    画();
    const int64_t 之前 = r->texture_bytes();
    // Two conversations one after the other, each with narrations showing pictures.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        NDH* w = 开始(Array{Dict{{"类型", "对话"}, {"图像", 5}}, Dict{{"类型", "对话"}, {"图像", 9}},
                            Dict{{"类型", "对话"}, {"图像", 5}, {"内容", "又是这里"}}});
        // The first narration shows on opening, so two more calls bring the page to three.
        for (int i = 0; i < 2; ++i) {
            w->对话前进();
            tree.step(0.5);
        }
        画();
        ASSERT_EQ(视图<DHT>().size(), 3u);
        for (DHT* t : 视图<DHT>()) EXPECT_TRUE(t->有图片());
        // Three narrations but two pictures: 5 is shown twice and held once. In texture memory
        // that is 2 * 640 * 300 * 4 = 1536000 bytes, at four bytes a pixel.
        EXPECT_EQ(eng::Assets->held_in_use(), 2);
        EXPECT_EQ(r->texture_bytes(), 之前 + 2 * 640 * 300 * 4);
        w->步进按钮()->press();
        tree.step(1);
        tree.step(0.1);
        画();
        ASSERT_EQ(窗口(), nullptr);
        EXPECT_EQ(eng::Assets->held_in_use(), 0);
        EXPECT_EQ(r->texture_bytes(), 之前);
    }
}

// Values are cut toward zero, not rounded down: 80.7 becomes 80 and -3.9 becomes -3. A row counts
// as falling just when the later value is lower, so 50>50 does not.
TEST_F(条目视图, 数据变化卡取整与升降样式) {
    auto* card = 放上<DHSJBH>(nullptr, Dict{{"编号", 0},
                              {"变化", Array{Dict{{"名称", "饱腹"}, {"变化前", 80.7}, {"变化后", 65.2}},
                                             Dict{{"名称", "饮水"}, {"变化前", 50}, {"变化后", 50}},
                                             Dict{{"名称", "心情"}, {"变化前", -3.9}, {"变化后", 10}}}}});
    ASSERT_EQ(card->行们().size(), 3u);
    EXPECT_EQ(card->行们()[0].文本, "80>65");
    EXPECT_TRUE(card->行们()[0].下降);
    EXPECT_EQ(card->行们()[1].文本, "50>50");
    EXPECT_FALSE(card->行们()[1].下降);
    EXPECT_EQ(card->行们()[2].文本, "-3>10");
    EXPECT_EQ(card->名字(), 领队名());

    // No hero answers to 7, so the card still appears, with the question mark for a face.
    auto* nobody = 放上<DHSJBH>(nullptr, Dict{{"编号", 7}, {"变化", Array{}}});
    EXPECT_TRUE(nobody->find_as<NPC>("框/行/头像栏/头像")->问号可见());
}

TEST_F(条目视图, 任务卡的要求行与不存在的任务) {
    auto* card = 放上<DHRW>(nullptr, Dict{{"名称", "送信"}, {"介绍", "去"}, {"奖励", "钱"}, {"要求", Array{4, 5}}, {"时限", 48}});
    // 要求 holds codes. The card looks up each text in TaskClass and numbers the rows from 1.
    auto rows = card->要求行();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].first, "要求1");
    EXPECT_EQ(rows[0].second, TaskClass->任务要求(4).get("内容", "").s());
    EXPECT_EQ(rows[1].first, "要求2");
    EXPECT_EQ(rows[1].second, TaskClass->任务要求(5).get("内容", "").s());
    EXPECT_EQ(card->时限文字(), "48");

    // 任务信息 goes on by itself, so both entries are taken on opening; the unknown code is passed
    // over and does not stop the queue.
    开始(Array{Dict{{"类型", "任务信息"}, {"内容", 99999}}, Dict{{"类型", "任务信息"}, {"内容", 任务代码::储存电力}},
               说("看")});
    auto cards = 视图<DHRW>();
    ASSERT_EQ(cards.size(), 1u) << "a code naming no task makes no card";
    EXPECT_EQ(cards[0]->数据.get("名称", "").s(), TaskClass->取任务(任务代码::储存电力)->名称);
}

// The note for a disabled option is joined to its hint on a new line. Refreshing must build the
// text afresh, since adding to what is shown would repeat the note. Without 禁用 the note stays out,
// as in the last case.
TEST_F(条目视图, 禁用说明刷新多少次都只显示一次) {
    struct Case {
        Dict 选项;
        std::string 提示;
    };
    const std::vector<Case> cases = {
        {Dict{{"文本", "买"}, {"禁用", true}, {"禁用显示", "(资金不足)"}}, "(资金不足)"},
        {Dict{{"文本", "买"}, {"提示", "要钱"}, {"禁用", true}, {"禁用显示", "(资金不足)"}}, "要钱\n(资金不足)"},
        {Dict{{"文本", "买"}, {"提示", "要钱"}, {"禁用显示", "(资金不足)"}}, "要钱"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.提示);
        auto* o = 放上<DHX>(nullptr, c.选项, Dict{});
        for (int i = 0; i < 3; ++i) o->刷新();
        EXPECT_EQ(o->提示()->text(), c.提示);
        EXPECT_EQ(o->可选(), !c.选项.has("禁用"));
        EXPECT_EQ(o->按钮()->disabled(), c.选项.has("禁用"));
    }
}

TEST_F(条目视图, 需要物品的选项与取消的选择) {
    Array pile;
    // An empty place at index 0, so the two items have the numbers 1 and 2 and a pick is found by
    // its 编号, not by counting items.
    pile.push_back(Var());
    pile.push_back(Var(Item->创建物品(物品代码::绷带, 50)));
    pile.push_back(Var(Item->创建物品(物品代码::钢管, 50)));
    auto ref = [&](int i) { return Var(Dict{{"类型", "地面"}, {"编号", i}, {"物品", pile[static_cast<size_t>(i)]}, {"数组", pile}}); };
    Dict extra{{"选择要求", Dict{{"要求数量", 2}, {"多选", true}}}, {"选择物品提示", "选两样"}};
    开始(Array{Dict{{"类型", "选项"}, {"内容", Array{选项("交出", "交", Dict{{"附加数据", extra}}), 选项("走", "走")}}}});
    DHX* o = 视图<DHX>().at(0);
    // Two items are required and none is chosen, so the option starts out closed.
    EXPECT_FALSE(o->可选());
    EXPECT_EQ(o->槽()->图片()->当前帧(), 0);

    struct Case {
        const char* 名;
        Var 答复;
        bool 可选;
        std::string 数量;
        bool 数量可见;
    };
    const std::vector<Case> cases = {
        {"取消", Var(), false, "", false},
        {"只选一件", Array{ref(2)}, false, "1/2", false},
        {"两件", Array{ref(2), ref(1)}, true, "2", true},
    };
    // The cases run in order on the same option. The last one leaves two items chosen, which the
    // call after the loop relies on.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.名);
        替身("WPXZ", c.答复);
        单击(o->槽());
        tree.step(0.05);
        tree.step(0.05);
        EXPECT_EQ(输入.get("提示文本", "").s(), "选两样");
        EXPECT_EQ(o->可选(), c.可选);
        EXPECT_EQ(o->槽()->数量()->text(), c.数量);
        // The count of an incomplete choice, 1/2, is written to the label but stays hidden; it
        // shows once the requirement is met.
        EXPECT_EQ(o->槽()->数量()->is_visible(), c.数量可见);
        EXPECT_EQ(o->槽()->已标记(), !c.可选);
        if (c.答复.is_null()) {
            // The default of 0 tells the two cases apart: a cancelled choice stores null under the
            // key, while a missing key would give 0.
            EXPECT_TRUE(extra.get("选择物品", 0).is_null());
            EXPECT_EQ(o->槽()->图片()->当前帧(), 0);
        } else {
            // The first pick's own list decides the picture.
            auto first = pile[static_cast<size_t>(c.答复.get(0, {}).get("编号", 0).i())].as<背包_道具基类>();
            EXPECT_EQ(o->槽()->图片()->当前帧(), first->取属性({}).get("图片", 0).ii());
        }
    }
    o->计时进度();
    ASSERT_EQ(集->调用们.size(), 1u);
    EXPECT_EQ(集->调用们[0].附加数据.get("选择物品", {}).size(), 2u);
    EXPECT_TRUE(集->调用们[0].附加数据.same(extra)) << "the option hands its own record on";
}

TEST_F(条目视图, 物品展示的图标打开物品信息) {
    Var a = Item->创建物品(物品代码::绷带, 60), b = Item->创建物品(物品代码::钢管, 60);
    开始(Array{Dict{{"类型", "展示物品"}, {"内容", Dict{{"文本", "拿到了"}, {"物品", Array{a, Var(), b}}}}, {"前进", false}}});
    DHWZ* show = 视图<DHWZ>().at(0);
    // Three places in the list but two icons: the null between the items is skipped.
    ASSERT_EQ(show->图标().size(), 2u);
    tree.step(0);
    EXPECT_GE(show->size().y, show->find_as<eng::Control>("框")->combined_minimum_size().y + 26);
    替身("WPXX", Var());
    show->图标()[1]->按下();
    // The second icon stands for b although b is third in the list, so an icon carries its own
    // item and not a position.
    EXPECT_EQ(输入.get("信息", {}), b);
}

TEST_F(条目视图, 双按钮框交替计数与锁定) {
    DHD box;
    for (int b : {1, 2, 2, 1, 1, 2}) box.按下(b);
    EXPECT_EQ(box.锻炼进度(), 3);  // 2, 1, 2 count
    box.锁定();
    // The last press was 2, so 1 would count if the box were not locked.
    box.按下(1);
    EXPECT_EQ(box.锻炼进度(), 3);
}

}  // namespace
