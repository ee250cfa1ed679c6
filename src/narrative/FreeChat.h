// Free chat: the player types a line to a character, the dialogue window sends
// the character's persona and the latest speech lines to an online
// chat-completions service and shows the answer as the character's speech.
// The field is DHS; the service's host and token come from Other/Chat.json
// in the player's folder ({主机, 令牌}), read at the first line a window sends and
// never written. The token travels only in the request's header: it is never
// logged, saved, exported or shown. Requests go only to https:// + host +
// the fixed path, through one transport (对话传输) that tests replace, tied
// to the window so a request dies with it and no answer reaches it after.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Http.h"
#include "engine/Service.h"
#include "engine/Var.h"
#include "narrative/DialogueView.h"

namespace eng {
class Button;
class Label;
class LineEdit;
}

namespace 自由交谈 {
inline constexpr const char* 路径 = "/compatible-mode/v1/chat/completions";
inline constexpr const char* 模型 = "qwen2-72b-instruct";
inline constexpr const char* 设置文件 = "Other/Chat.json";
inline constexpr size_t 设置文件上限 = 64 * 1024;  // as the settings file
inline constexpr int 历史条数 = 21;
inline constexpr size_t 回复上限 = 1 << 20;  // a longer body is no answer
inline constexpr const char* 无回应提示 = "对话服务没有回应，请稍后再试。";
inline constexpr const char* 未设置提示 = "未设置对话服务，无法自由交谈。";

// The two instructions that open every request.
const char* 扮演说明();
const char* 回复规则();

struct 设置 {
    std::string 地址;  // https://host[:port]/compatible-mode/v1/chat/completions
    std::string 令牌;
};
// The service settings, or nothing when the file is missing, past 64 KiB, or its
// host or token is not of the accepted form (a plain host name with an optional
// port from 1 to 65535; two letters, "-" and 32 lower-case hex digits).
std::optional<设置> 读取设置();
bool 令牌可用(const std::string& 令牌);

// The request body for these messages.
std::string 请求正文(const eng::Array& messages);
// The answer text of a reply, or nothing when the reply is not a usable one.
std::optional<std::string> 回复内容(const eng::HttpResponse& r);
}  // namespace 自由交谈

// The one way out to the chat service.
class 对话传输 {
public:
    virtual ~对话传输() = default;
    // One POST tied to 拥有者: when 拥有者 goes, the request ends and the awaiting
    // task is never resumed.
    virtual eng::Task<eng::HttpResponse> 发送(eng::Node& 拥有者, eng::HttpPost 请求) = 0;
};

class 网络传输 : public 对话传输 {
public:
    eng::Task<eng::HttpResponse> 发送(eng::Node& 拥有者, eng::HttpPost 请求) override;
};

// Holds the transport the dialogue window uses; tests put a stand-in here.
struct 对话服务 {
    std::shared_ptr<对话传输> 传输 = std::make_shared<网络传输>();
};
inline eng::Service<对话服务> ChatService;

// The free-chat field: a text input, a send button and a disabled mark.
class DHS : public 对话视图 {
public:
    // 数据: the free-chat option {类型 "自由对话", 内容 {对话集, 编号, 数据 {名称, 头像, 设定}}};
    // 内置数据: the window's conversation record, or none for a top-level entry.
    DHS(NDH* 窗口, eng::Var 数据, std::optional<eng::Dict> 内置数据);
    eng::Var 数据;
    std::optional<eng::Dict> 内置数据;

    视图类别 类别() const override { return 视图类别::自由输入; }
    void 冻结() override { hide(); }
    void 锁定() override;
    std::string 取文本() const override;

    void 发送();
    eng::LineEdit* 输入框() const { return 输入_; }
    eng::Button* 发送按钮() const { return 发送_; }
    bool 已锁定() const { return 锁定_; }

private:
    eng::LineEdit* 输入_;
    eng::Button* 发送_;
    eng::Label* 标记_;
    bool 锁定_ = false;
};
