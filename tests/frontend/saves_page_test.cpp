// The settings and saves page: the list as it reads GameSave/, its actions on the
// title and in a game, export and import, and the settings tab.
#include <cmath>

#include "engine/Audio.h"
#include "engine/Base64.h"
#include "engine/FilePicker.h"
#include "engine/Json.h"
#include "front_fixture.h"
#include "frontend/LoadingScreen.h"
#include "frontend/SaveTransfer.h"
#include "frontend/SettingsPage.h"
#include "frontend/TestPanel.h"
#include "frontend/TitleScreen.h"
#include "items/SmallWindows.h"
#include "main/Main.h"
#include "main/Qj.h"
#include "state/Global.h"
#include "state/Lord.h"
#include "state/Window.h"
#include "state/Settings.h"

using namespace fronttest;

namespace {

// Builds the JSON text of a list entry. 时间 and 信息 go in as raw JSON, so a test can pass an array
// of any length; 名称 is put between quotes unescaped and so must hold no quote or backslash.
std::string 条目(const std::string& 名称, const std::string& 时间, const std::string& 信息 = R"({"版本号": 0.8})") {
    return R"({"显示信息": )" + 信息 + R"(, "时间": )" + 时间 + R"(, "存档名称": ")" + 名称 + "\"}";
}

class 存档页测试 : public 前端测试 {
protected:
    void SetUp() override {
        // The base comes first because it chooses the temporary user folder that user_path
        // resolves against below.
        前端测试::SetUp();
        eng::Audio::get().reset();
        eng::Files::make_dirs(eng::Files::user_path("GameSave/Data"));
    }
    void TearDown() override {
        前端测试::TearDown();
        // The audio state is shared by the whole process, so bus volumes and mutes set by one test
        // must not reach the next.
        eng::Audio::get().reset();
    }
    // A save as the list sees it: the file (any text) and its list entry.
    void 放存档(const std::string& 词干, const std::string& 列表文本, const std::string& 存档文本 = "{}") {
        eng::Files::write_atomic(eng::Files::user_path("GameSave/" + 词干 + ".json"), 存档文本);
        // An empty 列表文本 writes no list entry, which leaves a save file that the list has nothing
        // to describe with.
        if (!列表文本.empty()) eng::Files::write_atomic(eng::Files::user_path("GameSave/Data/" + 词干 + ".json"), 列表文本);
    }
    State* 标题() {
        前端::回到标题(tree);
        tree.step(0.01);
        tree.step(0.01);
        return 当前<State>();
    }
    // Two presses, one to select entry 1 and one to open it. The page hangs under the title node,
    // and the result is null when it did not open.
    SZ_BC* 从标题打开() {
        State* t = 标题();
        t->条目(1)->press();
        t->条目(1)->press();
        tree.step(0.01);
        return t->find_as<SZ_BC>("SZ_BC");
    }
    // A running game, as the loading screen makes it.
    void 开局() {
        Achieve->难度设定 = Dict{{"难度", 1}, {"职业", 1}, {"名称", "存档者"}};
        tree.change_scene(std::make_unique<LDZZ>());
        for (int i = 0; i < 200 && !当前<主界面>(); ++i) tree.step(1.0 / 60);
        // A failed ASSERT returns from this helper only; the calling test goes on.
        ASSERT_TRUE(Main);
        // The opening windows hold the clock, and the tests that check the clock need it running
        // before the page opens.
        读完开场();
    }
    // In a game the page is a floating window of the hub, not a child of the scene as on the
    // title.
    SZ_BC* 游戏中打开() {
        Main->功能列表(5);
        tree.step(0.01);
        return Main->浮动节点->find_as<SZ_BC>("SZ_BC");
    }
    // Looks at direct children only and skips windows queued for deletion, since a closed window
    // can still hang in the tree until a later step.
    template <class W>
    W* 找窗口(eng::Node* under) {
        for (const auto& c : under->children())
            if (auto* w = dynamic_cast<W*>(c.get()); w && !w->is_queued_for_deletion()) return w;
        return nullptr;
    }
    std::vector<std::string> 列表名称(SZ_BC* p) {
        std::vector<std::string> out;
        // Broken entries all read "(坏)", so a test can check their place without depending on the
        // order among them.
        for (SAVEBT* b : p->设置_保存按钮类数组) out.push_back(b->存档错误 ? "(坏)" : b->名称()->text());
        return out;
    }
};

TEST_F(存档页测试, 列表先列坏条目再按时间从新到旧) {
    放存档("早", 条目("九点零五", "[2026, 5, 3, 9, 5, 0]"));
    放存档("晚", 条目("十点", "[2026, 5, 3, 10, 0, 0]"));
    放存档("去年", 条目("", "[2025, 12, 31, 23, 59, 59]"));
    放存档("坏JSON", "{不是");
    // The time needs six numbers; this one has five and counts as broken.
    放存档("缺时间", R"({"显示信息": {}, "时间": [2026, 5, 3, 9, 5], "存档名称": "五个数"})");
    放存档("时间有字", R"({"显示信息": {}, "时间": [2026, 5, 3, 9, 5, "秒"], "存档名称": "x"})");
    放存档("信息是数", R"({"显示信息": 3, "时间": [2026, 5, 3, 9, 5, 1], "存档名称": "x"})");
    放存档("没有条目", "");
    // A leftover temporary file must not be listed: nine files lie in GameSave/, eight rows are
    // expected.
    eng::Files::write_atomic(eng::Files::user_path("GameSave/半截.json.tmp"), "{}");
    SZ_BC* p = 从标题打开();
    ASSERT_TRUE(p);
    const auto names = 列表名称(p);
    ASSERT_EQ(names.size(), 8u);
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(names[i], "(坏)") << i;
    EXPECT_EQ(names[5], "十点");
    EXPECT_EQ(names[6], "九点零五");
    EXPECT_EQ(names[7], "新存档");  // an empty name shows as a new save
    // Month, day, hour and minute are not padded with zeros and the seconds are dropped, so
    // 9:05:00 reads "9:5".
    EXPECT_EQ(p->设置_保存按钮类数组[6]->时间()->text(), "2026.5.3 9:5");
    EXPECT_EQ(p->设置_保存按钮类数组[0]->时间()->text(), "");
    EXPECT_EQ(p->设置_保存按钮类数组[0]->存档数据.size(), 1u);  // only 存档真实名
    // Nothing is selected but 新储存.
    EXPECT_TRUE(p->新储存()->is_pressed());
    EXPECT_FALSE(p->选中存档());

    struct Cmp {
        Array a, b;
        bool later;
    };
    // The first differing field decides: 10:00 is later than 9:05 although its minute is smaller,
    // and a new year beats larger months and days. Equal times give false, so the order is strict.
    const std::vector<Cmp> cmps = {{Array{2026, 5, 3, 10, 0, 0}, Array{2026, 5, 3, 9, 5, 0}, true},
                                   {Array{2026, 5, 3, 9, 5, 0}, Array{2026, 5, 3, 10, 0, 0}, false},
                                   {Array{2026, 5, 3, 9, 5, 0}, Array{2026, 5, 3, 9, 5, 0}, false},
                                   {Array{2027, 1, 1, 0, 0, 0}, Array{2026, 12, 31, 23, 59, 59}, true}};
    for (const Cmp& c : cmps) EXPECT_EQ(SZ_BC::比较(c.a, c.b), c.later);
}

TEST_F(存档页测试, 详情显示版本差别和问号_坏条目不能保存读取) {
    放存档("好", 条目("甲", "[2026, 1, 1, 1, 1, 1]",
                     R"({"版本号": 0.8, "主角名字": "[b]卢卡斯[/b]", "队伍大小": 2, "所处位置": "旧金山", "存活时间": 12})"));
    放存档("旧", 条目("乙", "[2026, 1, 1, 1, 1, 0]", R"({"版本号": 0.7})"));
    放存档("坏", "oops");
    // The rows come out as 坏 at 0, 好 at 1 and 旧 at 2: broken first, then 好, which is one second
    // newer than 旧.
    SZ_BC* p = 从标题打开();
    auto& list = p->设置_保存按钮类数组;
    ASSERT_EQ(list.size(), 3u);
    struct Case {
        size_t 行;
        std::string 详情;
        bool 可读;
    };
    const std::vector<Case> cases = {
        {1, "版本：0.8\n主角：[b]卢卡斯[/b]\n队伍人数：2\n所处位置：旧金山\n存活天数：12", true},
        {2, "版本：0.7(版本号不同)\n主角：???\n队伍人数：???\n所处位置：???\n存活天数：???", true},
        {0, "版本：???" "(版本号不同)\n主角：???\n队伍人数：???\n所处位置：???\n存活天数：???", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.行);
        list[c.行]->详情按钮()->press();
        EXPECT_FALSE(p->信息文本()->is_visible());
        EXPECT_TRUE(p->详情()->is_visible());
        EXPECT_EQ(p->详情()->plain_text(), c.详情);  // names stay plain text
        EXPECT_EQ(p->读取按钮()->disabled(), !c.可读);
    }
    // Going back to 新储存 must bring the plain message back and hide the details of the row shown
    // last.
    p->新储存()->press();
    EXPECT_EQ(p->信息文本()->text(), "保存为新游戏存档");
    EXPECT_FALSE(p->详情()->is_visible());
}

TEST_F(存档页测试, 标题上没有保存和成就_删除用标题自己的确认) {
    放存档("甲", 条目("甲", "[2026, 1, 1, 1, 1, 1]"));
    放存档("乙", 条目("乙", "[2026, 1, 1, 1, 1, 2]"));
    SZ_BC* p = 从标题打开();
    State* t = 当前<State>();
    ASSERT_TRUE(p->在标题());
    EXPECT_FALSE(p->保存按钮()->is_visible());
    EXPECT_FALSE(p->页签(2)->is_visible());
    EXPECT_TRUE(p->页签(1)->is_visible());

    struct Case {
        const char* 名;
        int 选中;  // -1: nothing
        bool 同意;
        size_t 剩下;
    };
    // The rows share one page and run in this order: the first two must leave both saves in place,
    // and only the third brings the count from 2 to 1.
    for (const Case& c : std::vector<Case>{{"no keeps it", 0, false, 2}, {"nothing selected", -1, true, 2},
                                           {"yes removes both files", 0, true, 1}}) {
        SCOPED_TRACE(c.名);
        if (c.选中 >= 0) p->设置_保存按钮类数组[static_cast<size_t>(c.选中)]->press();
        else p->新储存()->press();
        // Read before the deletion, because afterwards the row is gone and its file name could not
        // be asked for. In the last case row 0 is also the selected one.
        const std::string stem = p->设置_保存按钮类数组[0]->存档数据.get("存档真实名", "").str();
        p->find_as<eng::Button>("页0/按钮区/删除")->press();
        tree.step(0.01);
        // On the title the question hangs under the title node itself, as there is no hub to hold
        // it.
        QRJM* q = 找窗口<QRJM>(t);
        ASSERT_TRUE(q);
        EXPECT_EQ(q->问题(), "你确定要删除这个存档吗？");
        q->find_as<eng::Button>(std::string("居中/窗体/内容/按钮/") + (c.同意 ? "确定" : "取消"))->press();
        tree.step(0.01);
        tree.step(0.01);
        EXPECT_EQ(p->设置_保存按钮类数组.size(), c.剩下);
        // Saying yes puts the selection back on 新储存 even when no save was selected and nothing was
        // deleted.
        if (c.同意) {
            EXPECT_TRUE(p->新储存()->is_pressed());
            EXPECT_EQ(p->信息文本()->text(), "保存为新游戏存档");
        }
        if (c.剩下 == 1) {
            EXPECT_FALSE(eng::Files::exists(eng::Files::user_path("GameSave/" + stem + ".json")));
            EXPECT_FALSE(eng::Files::exists(eng::Files::user_path("GameSave/Data/" + stem + ".json")));
        }
    }
    // Closing leaves the title, where entry 1 is still selected: one press opens the page again.
    p->退出设置();
    tree.step(0.01);
    EXPECT_FALSE(t->find_as<SZ_BC>("SZ_BC"));
    t->条目(1)->press();
    tree.step(0.01);
    EXPECT_TRUE(t->find_as<SZ_BC>("SZ_BC"));
}

TEST_F(存档页测试, 游戏中暂停时钟_列出成就_保存与覆盖) {
    开局();
    // Two unlocked achievements, hence "2/34" and two rows in the list below.
    Lord->全局开关["成就"] = Array{0, 3};
    ASSERT_TRUE(Main->时钟运行());
    SZ_BC* p = 游戏中打开();
    ASSERT_TRUE(p);
    EXPECT_FALSE(p->在标题());
    EXPECT_FALSE(Main->时钟运行());
    EXPECT_EQ(p->成就信息()->text(), "已解锁成就:2/34");
    EXPECT_EQ(p->成就列表()->child_count(), 2u);

    // A new save asks for its name.
    eng::Os::set_clock([] { return int64_t{1'780'000'000}; });
    p->保存按钮()->press();
    tree.step(0.05);
    MZSR* name = 找窗口<MZSR>(Main->浮动节点);
    ASSERT_TRUE(name);
    // The tags must survive as typed: the row shows them as plain text both now and after the
    // overwrite.
    name->输入框()->set_text("第一个[color=red]存档[/color]");
    name->确认();
    走(0.2);
    ASSERT_EQ(p->设置_保存按钮类数组.size(), 1u);
    SAVEBT* b = p->设置_保存按钮类数组[0];
    EXPECT_EQ(b->名称()->text(), "第一个[color=red]存档[/color]");
    const std::string stem = b->存档数据.get("存档真实名", "").str();
    const eng::DateTime now = eng::Os::local_datetime();
    EXPECT_EQ(stem, fmt::format("{}.{}.{} {}-{}-{}", now.year, now.month, now.day, now.hour, now.minute, now.second));

    // Overwriting keeps the stem and the name and asks nothing but the question.
    b->press();
    p->保存按钮()->press();
    tree.step(0.05);
    QRJM* q = 找窗口<QRJM>(Main->浮动节点);
    ASSERT_TRUE(q);
    EXPECT_EQ(q->问题(), "你确定要覆盖保存这个存档吗？");
    q->确认();
    走(0.2);
    EXPECT_FALSE(找窗口<MZSR>(Main->浮动节点));
    ASSERT_EQ(p->设置_保存按钮类数组.size(), 1u);
    // The row is fetched from the array again instead of through b, as saving may have rebuilt the
    // list and its buttons.
    EXPECT_EQ(p->设置_保存按钮类数组[0]->存档数据.get("存档真实名", "").str(), stem);
    EXPECT_EQ(p->设置_保存按钮类数组[0]->名称()->text(), "第一个[color=red]存档[/color]");

    p->退出设置();
    走(0.2);
    EXPECT_TRUE(Main->时钟运行());
}

TEST_F(存档页测试, 坏存档被拒绝_玩家留在原地) {
    // On the title the page says why, in the words of the refusal.
    struct Case {
        std::string 文本;
        bool 过大;  // made so without writing it: a sparse file
        std::string 说;
    };
    // The first text is cut-off JSON. The second is valid and is refused for its size alone.
    for (const Case& c : std::vector<Case>{{"{\"截断", false, 读档失败提示},
                                            {"{}", true, 存档格式::拒绝提示(存档格式::拒绝原因::过大)}}) {
        SCOPED_TRACE(c.说);
        提示.clear();
        放存档("坏掉的", 条目("坏掉的", "[2026, 1, 1, 1, 1, 1]"), c.文本);
        // One byte over the limit is the smallest size that must be refused.
        if (c.过大) std::filesystem::resize_file(eng::Files::user_path("GameSave/坏掉的.json"), 存档格式::最大文件字节 + 1);
        SZ_BC* p = 从标题打开();
        p->设置_保存按钮类数组[0]->press();
        p->读取按钮()->press();
        tree.step(0.01);
        EXPECT_TRUE(当前<State>());
        // A refused save must not stay pending, or a later loading screen could pick it up.
        EXPECT_TRUE(Qj->待载入存档.is_null());
        ASSERT_EQ(提示.size(), 1u);
        EXPECT_EQ(提示[0].文本, c.说);
    }

    // In a game the hub says it in its toast column, and the game goes on.
    提示.clear();
    // The oversized file of the last round is still in the user folder, so the same save is tried
    // from inside a game.
    开局();
    SZ_BC* p = 游戏中打开();
    p->设置_保存按钮类数组[0]->press();
    p->读取按钮()->press();
    tree.step(0.01);
    EXPECT_TRUE(当前<主界面>());
    EXPECT_TRUE(提示.empty());
    EXPECT_GT(Main->排序框->child_count(), 0u);  // the notice
    EXPECT_TRUE(Qj->待载入存档.is_null());
}

TEST_F(存档页测试, 导出的文本逐字节还原存档) {
    // Real line feeds, an escaped one, a control byte and a byte that is not valid UTF-8: the
    // export has to carry bytes, not parsed or re-formatted JSON.
    const std::string text = "{\n    \"资金\": 12,\n    \"名字\": \"卢卡斯\\n\"\n}\n\x01\xff";
    放存档("导出", 条目("导出", "[2026, 1, 1, 1, 1, 1]"), text);
    SZ_BC* p = 从标题打开();
    p->导出到剪贴板();  // nothing selected: nothing happens
    EXPECT_EQ(eng::Os::clipboard(), "");
    p->设置_保存按钮类数组[0]->press();
    p->导出到剪贴板();
    // Copying to the clipboard succeeds silently, while the export to the downloads folder
    // announces itself.
    EXPECT_TRUE(提示.empty());
    const std::string clip = eng::Os::clipboard();
    EXPECT_EQ(clip.find('\n'), std::string::npos);
    EXPECT_EQ(eng::base64_decode(clip), text);

    p->导出到下载目录();
    EXPECT_EQ(提示, (std::vector<提示框>{{"已成功复制该存档至Download目录下。", "提示"}}));
    EXPECT_EQ(eng::Files::read_text(存档导出::下载目录文件()), clip);

    // A write that fails is said, even with an older export of that name lying there:
    // here the downloads "folder" is a file.
    提示.clear();
    // The argument is evaluated before the setting changes, so it is the path of the export just
    // written, a regular file.
    eng::Files::set_downloads_dir(存档导出::下载目录文件());
    eng::Files::write_atomic(存档导出::下载目录文件() + "/" + 存档导出::导出文件名, "old");
    p->导出到下载目录();
    ASSERT_EQ(提示.size(), 1u);
    EXPECT_EQ(提示[0].标题, "导出失败");
}

// The buttons about the downloads folder read in Chinese, and the help names the folder of
// this machine the export is written to.
TEST_F(存档页测试, 下载文件夹的按钮说中文_说明写出真实的文件夹) {
    // The folder's own name holds no "Download", and the help text must follow this setting
    // instead of a fixed name.
    eng::Files::set_downloads_dir(eng::Files::user_path("我的下载"));
    SZ_BC* p = 从标题打开();
    ASSERT_TRUE(p);
    std::vector<std::string> captions;
    // A std::function, so that the lambda can call itself by name. It visits hidden children too,
    // which covers tabs that are not open.
    std::function<void(eng::Node*)> walk = [&](eng::Node* n) {
        if (auto* b = dynamic_cast<eng::Button*>(n)) captions.push_back(b->text());
        for (const auto& c : n->children()) walk(c.get());
    };
    walk(p);
    // The test panel's captions come from its table, so the panel need not be opened.
    for (const auto& b : 测试面板::按钮表()) captions.push_back(b.标题);
    for (const std::string& c : captions) EXPECT_EQ(c.find("Download"), std::string::npos) << c;
    EXPECT_NE(std::find(captions.begin(), captions.end(), "导出到下载"), captions.end());
    auto* help = dynamic_cast<eng::Control*>(p->find_child_recursive("复制介绍"));
    ASSERT_TRUE(help);
    const std::string text = help->find_as<eng::Label>("内容")->text();
    EXPECT_NE(text.find("（" + eng::Files::user_path("我的下载") + "）"), std::string::npos) << text;
}

TEST_F(存档页测试, 导入经过文件窗口和检查) {
    SZ_BC* p = 从标题打开();
    // Nothing chosen: the page says where the file should be.
    p->find_as<eng::Button>("页0/按钮区/导入")->press();
    tree.step(0.01);
    auto* picker = p->find_as<eng::FilePicker>("导入存档");
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->folder(), 下载目录);
    EXPECT_EQ(picker->anchor(eng::Control::Left), 0.5f);
    // Cancelling counts as "no export found" and gives a message instead of closing silently.
    picker->cancel();
    tree.step(0.01);
    tree.step(0.01);
    EXPECT_EQ(提示, (std::vector<提示框>{{存档导出::未找到导出, "提示"}}));

    // A file that is no export: refused, the title stays.
    提示.clear();
    eng::Files::write_atomic(存档导出::下载目录文件(), "这不是Base64");
    p->find_as<eng::Button>("页0/按钮区/导入")->press();
    tree.step(0.01);
    // The first picker was cancelled and frames have passed, so its pointer is not reused; the
    // second press has to provide a picker to look up.
    picker = p->find_as<eng::FilePicker>("导入存档");
    picker->tap_row(存档导出::导出文件名);
    picker->confirm();
    tree.step(0.01);
    tree.step(0.01);
    EXPECT_TRUE(当前<State>());
    EXPECT_EQ(提示, (std::vector<提示框>{{读档失败提示, "读取失败"}}));
}

TEST_F(存档页测试, 下载目录列表逐个提示) {
    eng::Files::write_atomic(下载目录 + "/a.json", "1");
    eng::Files::write_atomic(下载目录 + "/b.txt", "2");
    eng::Files::write_atomic(下载目录 + "/.hidden", "3");
    SZ_BC* p = 从标题打开();
    p->列出下载目录();
    // One alert per file, with the file name as the title; the name that begins with a dot is left
    // out.
    EXPECT_EQ(提示, (std::vector<提示框>{{"找到文件：", "a.json"}, {"找到文件：", "b.txt"}}));
    提示.clear();
    eng::Files::set_downloads_dir(下载目录 + "/不在");
    p->列出下载目录();
    ASSERT_EQ(提示.size(), 1u);
    EXPECT_EQ(提示[0].文本, "无法打开目录，错误码：");
    // The error code is not pinned to a value; the title just has to say something.
    EXPECT_FALSE(提示[0].标题.empty());
}

TEST_F(存档页测试, 设置标签_音量分贝_不保存就关闭) {
    struct Label {
        const char* 键;
        int 值;
        const char* 文本;
    };
    // Several values have words of their own. 移动加速 shows its value plus one, so 2 reads "3速", with
    // 0 meaning disabled; 音乐大小 shows the bare number.
    const std::vector<Label> labels = {
        {"自动保存", 0, "禁用"},   {"自动保存", 7, "每7分钟"},  {"移动加速", 0, "禁用"},
        {"移动加速", 2, "3速"},    {"选择速度", 0, "原速"},     {"选择速度", 4, "即刻"},
        {"待机时", 1, "时间停止流逝"}, {"优化模式", 0, "正常"}, {"优化模式", 1, "优化"},
        {"音乐大小", 35, "35"},
    };
    for (const Label& l : labels) EXPECT_EQ(SZ_BC::设置标签(l.键, l.值), l.文本) << l.键 << l.值;

    // The page's fallbacks for a settings file whose record lacks the keys.
    eng::Files::make_dirs(eng::Files::user_path("Other"));
    eng::Files::write_atomic(eng::Files::user_path(设置规则::设置文件), R"({"设置数据": {"音效大小": 30}})");
    SZ_BC* p = 从标题打开();
    // The record is taken as the file has it: no defaults are merged into Lord, and the page
    // supplies its own fallbacks through 起始值.
    EXPECT_EQ(Lord->设置数据, (Dict{{"音效大小", 30}}));
    struct Start {
        const char* 键;
        int 值;
    };
    for (const Start& s : std::vector<Start>{{"音乐大小", 80}, {"音效大小", 30}, {"自动保存", 1}, {"移动加速", 3},
                                              {"选择速度", 0}, {"待机时", 0}, {"优化模式", 0}})
        EXPECT_EQ(p->起始值(s.键), s.值) << s.键;

    auto& audio = eng::Audio::get();
    p->滑块("音乐大小")->set_value(50);
    // Half volume is 20 * log10(0.5), about -6.02 dB.
    EXPECT_NEAR(audio.bus_volume_db("BGM"), 20 * std::log10(0.5), 1e-9);
    EXPECT_EQ(p->数值标签("音乐大小")->text(), "50");
    // The button lowers the page's value by one, from the file's 30 to 29.
    p->find_as<eng::Button>("页1/设置滚动/设置列/音效大小/减")->press();
    EXPECT_EQ(p->设置数据.get("音效大小", 0).i(), 29);
    p->滑块("音效大小")->set_value(0);
    // Zero has no finite decibel value, as log10(0) is minus infinity, so the bus is muted
    // instead.
    EXPECT_TRUE(audio.is_bus_mute("BE"));
    p->滑块("自动保存")->set_value(12);
    EXPECT_EQ(p->数值标签("自动保存")->text(), "每12分钟");

    // Closing unsaved: the buses keep what was heard, the settings keep their values.
    p->退出设置();
    tree.step(0.01);
    EXPECT_NEAR(audio.bus_volume_db("BGM"), 20 * std::log10(0.5), 1e-9);
    EXPECT_TRUE(audio.is_bus_mute("BE"));
    // The page's own copy went to 29 and then 0, but Lord keeps the file's 30 because 保存设置 was not
    // called.
    EXPECT_EQ(Lord->设置数据.get("音效大小", 0).i(), 30);
    EXPECT_FALSE(Lord->设置数据.has("自动保存"));
}

TEST_F(存档页测试, 保存设置后同一次打开的修改立即生效但要再按才写入文件) {
    SZ_BC* p = 从标题打开();
    p->滑块("选择速度")->set_value(2);
    p->保存设置();
    // After saving, Lord holds the very dictionary the page edits. That is why the next slider
    // move shows in Lord at once while the file still has 2.
    EXPECT_TRUE(Lord->设置数据.same(p->设置数据));
    auto file = [] {
        auto t = eng::Files::read_text(eng::Files::user_path(设置规则::设置文件));
        // The fallback -1 is neither of the values expected below, so a missing key cannot pass
        // for a saved one.
        return eng::parse_json(t.value_or("")).value.get("设置数据", {}).get("选择速度", -1).i();
    };
    EXPECT_EQ(file(), 2);
    // Pins the start of the file character for character, blank line included; rfind with position
    // 0 tests the prefix.
    EXPECT_EQ(eng::Files::read_text(eng::Files::user_path(设置规则::设置文件)).value_or("").rfind("{\n\n\"设置数据\":", 0), 0u);
    p->滑块("选择速度")->set_value(4);
    EXPECT_EQ(Lord->设置数据.get("选择速度", 0).i(), 4);
    EXPECT_EQ(file(), 2);
    p->保存设置();
    EXPECT_EQ(file(), 4);
}

}  // namespace

// The two help panels of the page: their text was laid out as one long line per
// paragraph and ran off the panel and the screen.
TEST_F(存档页测试, 说明面板的文字在面板内折行) {
    SZ_BC* p = 从标题打开();
    ASSERT_TRUE(p);
    // Both panels are opened before either is measured, so opening the second must not hide the
    // first.
    for (const char* 按钮 : {"导出说明", "反馈"}) {
        SCOPED_TRACE(按钮);
        auto* b = dynamic_cast<eng::Button*>(p->find_child_recursive(按钮));
        ASSERT_TRUE(b);
        b->press();
        tree.step(0.01);
    }
    for (const char* 面板 : {"复制介绍", "QQ"}) {
        SCOPED_TRACE(面板);
        auto* box = dynamic_cast<eng::Control*>(p->find_child_recursive(面板));
        ASSERT_TRUE(box && box->is_visible());
        auto* text = box->find_as<eng::Label>("内容");
        ASSERT_TRUE(text);
        const eng::Rect2 inner = box->global_rect(), at = text->global_rect();
        // Measures the laid-out text, not the label's rectangle: a label can fit its panel while
        // its text runs past the edge.
        EXPECT_LE(at.pos.x + text->layout().size().x, inner.pos.x + inner.size.x);
        EXPECT_LE(at.pos.y + text->layout().size().y, inner.pos.y + inner.size.y);
        // More than four lines shows that the text really is spread over several lines, not merely
        // short enough to fit.
        EXPECT_GT(text->layout().lines().size(), 4u);
    }
}
