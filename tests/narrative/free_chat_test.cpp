// Free chat against a stand-in transport (never the network): the request from
// the page's latest speech, the reply and the call back, each failure, a press
// while pending, and the token kept out of the log, the save and the export.
#include <gtest/gtest.h>

#include <spdlog/spdlog.h>

#include "engine/Base64.h"
#include "engine/Button.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/LineEdit.h"
#include "engine/Log.h"
#include "narrative/FreeChat.h"
#include "narrative/OptionViews.h"
#include "narrative/Portrait.h"
#include "narrative/SpeechViews.h"
#include "narrative_fixture.h"

using namespace narrtest;

namespace {

// The accepted shape is "sk-" followed by 32 lower-case hex digits; the failure table below has a
// shorter token and one with upper-case digits turned down.
const std::string kToken = "sk-0123456789abcdef0123456789abcdef";

// Takes the network's place. A test sets 答复 before speaking and reads 请求 afterwards; with 挂起 set,
// the reply waits until 放行 is emitted.
struct 替身传输 : 对话传输 {
    std::vector<eng::HttpPost> 请求;
    eng::HttpResponse 答复;
    bool 挂起 = false;
    eng::Signal<> 放行;
    eng::Task<eng::HttpResponse> 发送(eng::Node&, eng::HttpPost req) override {
        // Recorded before the wait, so a test can see the request while its reply is still
        // pending.
        请求.push_back(req);
        if (挂起) co_await 放行;
        co_return 答复;
    }
};

// Result::Ok says that the transfer worked, whatever the status; a 500 built here is a delivered
// reply that the chat itself must turn down.
eng::HttpResponse 回答(const std::string& body, long status = 200) {
    eng::HttpResponse r;
    r.result = eng::HttpResponse::Result::Ok;
    r.status = status;
    r.body = body;
    return r;
}

// Wraps a content value in the reply's JSON. It takes a Var and not a string so that a case can
// put a number where text belongs.
std::string 内容为(const Var& content) {
    return eng::to_json_text(Dict{{"choices", Array{Dict{{"message", Dict{{"role", "assistant"}, {"content", content}}}}}}},
                             eng::JsonStyle::compact())
        .value();
}

class 自由对话 : public 叙事 {
protected:
    std::shared_ptr<替身传输> 传输 = std::make_shared<替身传输>();
    // The transport is swapped after the base set-up and before any window opens. The test keeps
    // its own pointer to the same object, so it can change the answer at any time.
    void SetUp() override {
        叙事::SetUp();
        ChatService->传输 = 传输;
        传输->答复 = 回答(内容为("（擦了擦枪）找我什么事？"));
    }
    // The padding is spaces after the record, which JSON allows. An oversized file is therefore
    // still well formed, and its size alone decides that case.
    void 设置(const std::string& host, const std::string& token, size_t padding = 0) {
        std::filesystem::create_directories(目录 + "/Other");
        std::string text = eng::to_json_text(Dict{{"主机", host}, {"令牌", token}}).value() + std::string(padding, ' ');
        ASSERT_TRUE(eng::Files::write_atomic(eng::Files::user_path(自由交谈::设置文件), text));
    }
    // The option that starts a free chat. 名称 and 头像 are what the partner's speech box shows, and
    // each of the three 设定 lines becomes a system message of its own.
    static Var 闲聊选项() {
        return Dict{{"类型", "自由对话"},
                    {"内容", Dict{{"对话集", "查克"},
                                  {"编号", "自由交谈"},
                                  {"数据", Dict{{"名称", "查克"}, {"头像", 22}, {"设定", Array{"查克，枪店老板。", "店里。", "你是旅人。"}}}}}}};
    }
    static Var 闲聊列表() { return Dict{{"类型", "选项"}, {"内容", Array{闲聊选项(), 选项("不聊了", "枪店")}}}; }
    // Says one line as the player would. The last short step lets the request and, unless it is
    // held back, the reply run to their end before the test looks.
    DHS* 说出(const std::string& line) {
        tree.step(0.05);  // the page has scrolled to its newest entry
        DHS* field = 视图<DHS>().at(0);
        field->输入框()->set_text(line);
        单击(field->发送按钮());
        tree.step(0.01);
        return field;
    }
};

TEST_F(自由对话, 请求只带最近21条发言不带旁白) {
    设置("chat.example.com", kToken);
    Array batch;
    // Thirty speeches take turns, even ones on the left and odd ones on the right.
    for (int i = 0; i < 30; ++i) {
        batch.push_back(Dict{{"类型", "对话"},
                             {"内容", "第" + std::to_string(i) + "句"},
                             {"进场", i % 2 ? "右" : "左"},
                             {"头像", Dict{{"图像", 1}}},
                             {"名称", Dict{{"文本", "甲"}}},
                             {"前进", true}});
        if (i % 7 == 0) batch.push_back(Dict{{"类型", "对话"}, {"内容", "旁白" + std::to_string(i)}, {"前进", true}});
    }
    batch.push_back(闲聊列表());
    NDH* w = 开始(batch);
    DHS* field = 说出("你好");
    ASSERT_EQ(传输->请求.size(), 1u);
    const eng::HttpPost& post = 传输->请求[0];
    EXPECT_EQ(post.url, "https://chat.example.com/compatible-mode/v1/chat/completions");
    EXPECT_EQ(post.headers, (std::vector<std::string>{"Authorization: Bearer " + kToken, "Content-Type: application/json"}));
    Var body = eng::parse_json(post.body).value;
    EXPECT_EQ(body.get("model", "").s(), "qwen2-72b-instruct");
    EXPECT_EQ(body.get("stream", true), Var(false));
    EXPECT_DOUBLE_EQ(body.get("temperature", 0).f(), 0.8);
    EXPECT_EQ(body.get("parameters", {}).get("result_format", "").s(), "message");
    Array m = body.get("messages", {}).arr();
    // Two fixed instructions, three 设定 lines and 21 speeches: the last 20 of the 30 plus the line
    // just typed.
    ASSERT_EQ(m.size(), 2u + 3u + 21u);
    EXPECT_EQ(m[0].get("content", "").s(), 自由交谈::扮演说明());
    EXPECT_EQ(m[1].get("content", "").s(), 自由交谈::回复规则());
    EXPECT_EQ(m[2].get("content", "").s(), "查克，枪店老板。");
    EXPECT_EQ(m[4].get("content", "").s(), "你是旅人。");
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(m[i].get("role", "").s(), "system");
    // Lines 10 to 29, then the player's new line.
    for (int k = 0; k < 20; ++k) {
        SCOPED_TRACE(k);
        const Var& msg = m[5 + static_cast<size_t>(k)];
        int line = 10 + k;
        bool mine = line % 2 == 0;
        EXPECT_EQ(msg.get("role", "").s(), mine ? "user" : "system");
        EXPECT_EQ(msg.get("content", "").s(), (mine ? "玩家:第" : "你:第") + std::to_string(line) + "句");
    }
    EXPECT_EQ(m[25].get("role", "").s(), "user");
    EXPECT_EQ(m[25].get("content", "").s(), "玩家:你好");
    for (const Var& msg : m) EXPECT_EQ(msg.get("content", "").s().find("旁白"), std::string::npos);
    // After the exchange the input is hidden and the option list frozen, while the step button
    // works again so that the talk can go on.
    EXPECT_FALSE(field->is_visible());
    EXPECT_TRUE(视图<DHX>().at(0)->已冻结());
    EXPECT_FALSE(w->步进按钮()->disabled());
}

TEST_F(自由对话, 回复作为对方发言出现下一次点击回到闲聊分支) {
    // A host with a port is accepted as well; the failure cases cover ports out of range.
    设置("chat.example.com:8443", kToken);
    传输->答复 = 回答(内容为("[color=red]（笑）[/color]你好啊，[^队伍:0:名称^]"));
    NDH* w = 开始(Array{闲聊列表()});
    说出("[b]我[/b]来了");
    auto boxes = 视图<DH>();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0]->位置(), 0);
    EXPECT_EQ(boxes[0]->取文本(), "[b]我[/b]来了") << "the typed line shows as typed";
    EXPECT_EQ(boxes[1]->位置(), 1);
    EXPECT_EQ(boxes[1]->名称(), "查克");
    EXPECT_EQ(boxes[1]->头像()->当前帧(), 22);
    // The reply is kept as it came, with markup and placeholder unchanged in 取文本.
    EXPECT_EQ(boxes[1]->取文本(), "[color=red]（笑）[/color]你好啊，[^队伍:0:名称^]");
    EXPECT_FALSE(w->请求中());
    EXPECT_EQ(w->角色信息.get("名称", "").s(), "查克");
    EXPECT_TRUE(集->调用们.empty());
    // The reply alone calls nothing in the dialogue set. This press does, with the 编号 from the
    // chat option and the window's own 内置数据.
    w->步进按钮()->press();
    ASSERT_EQ(集->编号们(), std::vector<std::string>{"自由交谈"});
    EXPECT_TRUE(集->调用们[0].内置数据.same(w->内置数据));
}

TEST_F(自由对话, 失败时显示提示不加入内容下一次点击离开) {
    // One way to fail. 发出 tells whether the request should reach the transport: settings faults
    // stop before it with 未设置提示, reply faults come after it with 无回应提示.
    struct Case {
        const char* 名;
        std::string 主机, 令牌;
        eng::HttpResponse 答复;
        const char* 提示;
        bool 发出;
        size_t 填充 = 0;  // bytes of padding after the record
    };
    // The text alone is 回复上限 long, so the JSON around it takes the whole body past the limit.
    const std::string big = 内容为(std::string(自由交谈::回复上限, 'a'));
    eng::HttpResponse refused;
    refused.result = eng::HttpResponse::Result::CantConnect;
    const std::vector<Case> cases = {
        {"没有设置文件", "", "", {}, 自由交谈::未设置提示, false},
        {"http 主机", "http://chat.example.com", kToken, {}, 自由交谈::未设置提示, false},
        {"带路径的主机", "chat.example.com/v2", kToken, {}, 自由交谈::未设置提示, false},
        {"令牌格式不对", "chat.example.com", "sk-ABCDEF", {}, 自由交谈::未设置提示, false},
        {"令牌大写十六进制", "chat.example.com", "sk-0123456789ABCDEF0123456789abcdef", {}, 自由交谈::未设置提示, false},
        {"端口为 0", "chat.example.com:0", kToken, {}, 自由交谈::未设置提示, false},
        {"端口 99999", "chat.example.com:99999", kToken, {}, 自由交谈::未设置提示, false},
        {"主机 -", "-", kToken, {}, 自由交谈::未设置提示, false},
        {"主机 ..", "..", kToken, {}, 自由交谈::未设置提示, false},
        {"主机 123", "123", kToken, {}, 自由交谈::未设置提示, false},
        {"设置文件过大", "chat.example.com", kToken, {}, 自由交谈::未设置提示, false, 自由交谈::设置文件上限},
        {"连不上", "chat.example.com", kToken, refused, 自由交谈::无回应提示, true},
        {"错误状态", "chat.example.com", kToken, 回答(内容为("好"), 500), 自由交谈::无回应提示, true},
        {"回复过大", "chat.example.com", kToken, 回答(big), 自由交谈::无回应提示, true},
        {"内容不是文字", "chat.example.com", kToken, 回答(内容为(3)), 自由交谈::无回应提示, true},
        {"没有 choices", "chat.example.com", kToken, 回答(R"({"error": "quota"})"), 自由交谈::无回应提示, true},
        {"不是 JSON", "chat.example.com", kToken, 回答("<html>"), 自由交谈::无回应提示, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.名);
        // The file left by the previous case is removed first. An empty host writes no new one,
        // which is how the first case comes to have no settings at all.
        std::filesystem::remove(eng::Files::user_path(自由交谈::设置文件));
        if (!c.主机.empty()) 设置(c.主机, c.令牌, c.填充);
        传输->请求.clear();
        传输->答复 = c.答复;
        NDH* w = 开始(Array{闲聊列表()});
        说出("在吗");
        EXPECT_EQ(传输->请求.size(), c.发出 ? 1u : 0u);
        auto toasts = 通知();
        ASSERT_FALSE(toasts.empty());
        EXPECT_EQ(toasts.back(), c.提示);
        // The player's line stays on the page after a failure, but no box is added for the
        // partner.
        EXPECT_EQ(视图<DH>().size(), 1u) << "only the player's own line";
        EXPECT_FALSE(w->步进按钮()->disabled());
        // The step button must still lead out. The window has to be gone before the next case
        // opens its own, which then reads the new settings.
        w->步进按钮()->press();
        tree.step(1);
        EXPECT_EQ(窗口(), nullptr);
        for (const auto& t : 通知()) EXPECT_EQ(t.find(kToken), std::string::npos);
    }
}

// The chat file is read at a window's first line and kept for its next ones; the
// next window reads it again.
TEST_F(自由对话, 设置文件每个窗口只读一次) {
    设置("first.example.com", kToken);
    NDH* w = 开始(Array{闲聊列表()});
    说出("你好");
    // The file changes in the middle of the talk. The second request must still go to the first
    // host, since the window keeps what it read.
    设置("second.example.com", kToken);
    w->思索对话(w->角色信息);  // the next line of the same talk
    tree.step(0.01);
    ASSERT_EQ(传输->请求.size(), 2u);
    // rfind with position 0 looks at the start of the string alone, so this is a prefix check on
    // the address.
    EXPECT_EQ(传输->请求[1].url.rfind("https://first.example.com/", 0), 0u) << 传输->请求[1].url;
    // The window has to leave the tree before the next one opens; the new window starts with no
    // settings kept and so finds the second host.
    w->queue_free();
    tree.step(0.1);
    开始(Array{闲聊列表()});
    说出("又见面了");
    ASSERT_EQ(传输->请求.size(), 3u);
    EXPECT_EQ(传输->请求[2].url.rfind("https://second.example.com/", 0), 0u) << 传输->请求[2].url;
}

TEST_F(自由对话, 等待中按下步进按钮关闭窗口回复不会出现) {
    设置("chat.example.com", kToken);
    传输->挂起 = true;
    NDH* w = 开始(Array{闲聊列表()});
    说出("你好");
    ASSERT_TRUE(w->请求中());
    w->步进按钮()->press();
    EXPECT_FALSE(w->请求中()) << "closing ends the request at once";
    tree.step(1);
    EXPECT_EQ(窗口(), nullptr);
    // The reply is let through after the window went. Neither a new window nor the no-answer
    // notice may come of it.
    传输->放行.emit();
    tree.step(0.1);
    EXPECT_EQ(窗口(), nullptr) << "no answer reaches a window that went";
    // The list may be empty, and back() on an empty list is undefined, so that is checked first.
    EXPECT_TRUE(通知().empty() || 通知().back() != 自由交谈::无回应提示);
}

TEST_F(自由对话, 令牌不进日志存档与导出) {
    eng::init_logging(eng::LogOptions{false, true, false});
    // The lowest level lets every message reach the log, so a token written at trace level would
    // be found too.
    spdlog::set_level(spdlog::level::trace);
    设置("chat.example.com", kToken);
    NDH* w = 开始(Array{闲聊列表()});
    说出("你好");
    ASSERT_EQ(传输->请求.size(), 1u);
    w->步进按钮()->press();  // back into the set's branch
    // With the flow emptied there is nothing left to show, and the second that follows gives the
    // dialogue time to finish before the game is saved.
    w->对话流.clear();
    w->对话前进();
    tree.step(1);
    auto save = hub->保存游戏("", Var("测试"), Var("S"));
    // Saving is a task that moves on as the tree steps; the loop gives it ten steps at most, so a
    // stuck save fails the test and does not hang it.
    for (int i = 0; i < 10 && !save.done(); ++i) tree.step(0.01);
    ASSERT_TRUE(save.done() && save.result());
    const std::string saved = eng::Files::read_text(目录 + "/GameSave/S.json").value_or("");
    // An empty text would pass every search below, so the save must have content first; the log is
    // checked in the same way.
    ASSERT_FALSE(saved.empty());
    const std::string exported = eng::base64_encode(saved);
    spdlog::default_logger()->flush();
    const std::string log = eng::Files::read_text(eng::log_file_path()).value_or("");
    ASSERT_FALSE(log.empty());
    EXPECT_NE(log.find("free chat: asking https://chat.example.com"), std::string::npos) << "the chat did log";
    for (const auto& [what, text] : {std::pair{"log", log}, {"save", saved}, {"export", exported}}) {
        SCOPED_TRACE(what);
        EXPECT_EQ(text.find(kToken), std::string::npos);
        // Searched again without its first three characters, to catch a token that was written
        // without its prefix.
        EXPECT_EQ(text.find(kToken.substr(3)), std::string::npos);
    }
    // The spdlog level holds for the whole process, so it is put back for the tests that follow.
    spdlog::set_level(spdlog::level::info);
}

}  // namespace
