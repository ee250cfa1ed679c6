/*
 * Lets the player talk freely with a character through a chat service. DHS queues the typed line
 * as a speech entry and calls 思索对话, which gathers the latest speech on the page and starts 询问 on a
 * node of its own. 询问 waits for the answer and queues it as speech, followed by an event entry.
 * One request runs at a time per window. When the settings are unusable or no valid answer comes,
 * a hint is shown and no reply is queued.
 */
#include "narrative/FreeChat.h"

#include <filesystem>
#include <regex>

#include <spdlog/spdlog.h>

#include "engine/Button.h"
#include "engine/Container.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Label.h"
#include "engine/LineEdit.h"
#include "main/Main.h"
#include "narrative/DialogueWindow.h"
#include "narrative/SpeechViews.h"
#include "narrative/TintedBox.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace 自由交谈 {

const char* 扮演说明() {
    return "你将扮演一款末日废土题材游戏中的一名非玩家角色。请根据对话历史和下面的角色设定来回复玩家，"
           "保持情感、逻辑和时间上的连贯，无论如何都不要跳出角色。让角色始终主动、有自己的想法，"
           "不要消极被动，同时缓慢地推动剧情向前发展。描写角色的动作时只用第二人称或第三人称，"
           "动作只能写在回复的最开头或最末尾，并且必须放在全角括号“（）”里。"
           "回复示例：“（他把枪往柜台上一放，眯起眼睛打量着你）这玩意儿可不便宜，你确定付得起？”"
           "“（她擦着酒杯，头也不抬）风沙这么大还往外跑，你是嫌命长了吧。”";
}

const char* 回复规则() {
    return "尽可能针对玩家刚刚说的话作出反应，不要重复或复述你之前已经说过的内容。"
           "如果实在没有合适的话可说，就换一个话题，并向玩家提一个问题。";
}

bool 令牌可用(const std::string& 令牌) {
    // Two letters, a hyphen and 32 characters from 0 to 9 and lowercase a to f, 35 in all. The
    // whole text must match, so a stray space or line break in the file never reaches the request
    // header.
    static const std::regex form("^[A-Za-z]{2}-[0-9a-f]{32}$");
    return std::regex_match(令牌, form);
}

std::optional<设置> 读取设置() {
    const std::string path = eng::Files::user_path(设置文件);
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        spdlog::info("free chat: {} is missing; the chat service is not set", 设置文件);
        return std::nullopt;
    }
    // A host and a token: anything near this size is not the file the player wrote.
    if (size > 设置文件上限) {
        spdlog::error("free chat: {} is {} bytes, over the limit of {}; the chat service is not set", 设置文件, size,
                      设置文件上限);
        return std::nullopt;
    }
    auto text = eng::Files::read_text(path);
    if (!text) {
        spdlog::info("free chat: {} cannot be read; the chat service is not set", 设置文件);
        return std::nullopt;
    }
    auto parsed = eng::parse_json(*text);
    if (!parsed.ok || !parsed.value.is_dict()) {
        spdlog::error("free chat: {} is not a JSON record", 设置文件);
        return std::nullopt;
    }
    std::string host = parsed.value.get("主机", "").str();
    const std::string token = parsed.value.get("令牌", "").str();
    // Only https: a host that names another scheme is refused, not downgraded.
    if (host.find("://") != std::string::npos) {
        if (host.rfind("https://", 0) != 0) {
            spdlog::error("free chat: the host setting must be a host name reached over https");
            return std::nullopt;
        }
        host = host.substr(8);
    }
    std::string url = host.empty() ? std::string() : eng::http_endpoint("https://" + host, 路径);
    if (url.empty()) {
        spdlog::error("free chat: the host setting is not a host name");
        return std::nullopt;
    }
    if (!令牌可用(token)) {
        spdlog::error("free chat: the token setting is not of the expected form");  // never the value
        return std::nullopt;
    }
    return 设置{url, token};
}

std::string 请求正文(const Array& messages) {
    // With stream off the answer comes as one JSON body, which 回复内容 needs. If the messages cannot
    // be written as JSON, the body is "{}" and the request still goes out.
    Dict body{{"model", 模型},
              {"messages", messages},
              {"parameters", Dict{{"result_format", "message"}}},
              {"stream", false},
              {"temperature", 0.8}};
    return eng::to_json_text(body, eng::JsonStyle::compact()).value_or("{}");
}

std::optional<std::string> 回复内容(const eng::HttpResponse& r) {
    if (!r.ok()) {
        spdlog::warn("free chat: no answer (result {}, status {})", static_cast<int>(r.result), r.status);
        return std::nullopt;
    }
    if (r.body.size() > 回复上限) {
        spdlog::warn("free chat: an answer of {} bytes is refused", r.body.size());
        return std::nullopt;
    }
    auto parsed = eng::parse_json(r.body);
    // A missing level passes a null on to the next get, so the one text test below covers every
    // wrong shape. An empty text still counts as an answer.
    Var content = parsed.ok ? parsed.value.get("choices", {}).get(0, {}).get("message", {}).get("content", {}) : Var();
    if (!content.is_text()) {
        spdlog::warn("free chat: the answer holds no choices[0].message.content text");
        return std::nullopt;
    }
    return content.s();
}

}  // namespace 自由交谈

// 请求 is held by value and lasts as long as the wait; 拥有者 is only a reference, so the caller must
// keep that node alive until the task ends.
eng::Task<eng::HttpResponse> 网络传输::发送(eng::Node& 拥有者, eng::HttpPost 请求) {
    eng::HttpResponse r = co_await eng::http_post_json(拥有者, 请求);
    co_return r;
}

// ------------------------------------------------------------------ DHS

DHS::DHS(NDH* 窗口, Var 数据_, std::optional<Dict> 内置数据_)
    : 对话视图("DHS", 窗口), 数据(std::move(数据_)), 内置数据(std::move(内置数据_)) {
    auto* box = add<色框>("框", eng::Color(0.18f, 0.2f, 0.24f, 0.95f), 8);
    auto* col = box->add<eng::VBox>("列");
    auto* row = col->add<eng::HBox>("行");
    输入_ = row->add<eng::LineEdit>("输入框");
    输入_->size_flags_h = ExpandFill;
    输入_->set_custom_minimum_size({0, 36});
    输入_->placeholder = "想说点什么……";
    发送_ = row->add<eng::Button>("发送", "发送");
    发送_->pressed.connect([this] { 发送(); });
    输入_->text_submitted.connect([this](const std::string&) { 发送(); });
    标记_ = col->add<eng::Label>("禁用标记", "（无法再发送）");
    标记_->set_font_size(12);
    标记_->hide();
}

std::string DHS::取文本() const { return 输入_->text(); }

void DHS::锁定() {
    // The flag is needed besides the disabled button, because submitting the text field reaches 发送
    // too.
    锁定_ = true;
    发送_->set_disabled(true);
    标记_->show();
    输入_->editable = false;
}

void DHS::发送() {
    // A sent field hides itself, so the visibility test keeps a second press from sending the line
    // again.
    if (锁定_ || !is_visible()) return;
    NDH* w = 窗口();
    if (!w || !Main) return;
    const std::string line = 取文本();
    w->解锁按钮();
    // The typed line is outside text: shown as typed, markup and placeholders inert.
    Array mine{Dict{{"类型", "对话"},
                    {"内容", line},
                    {"纯文本", true},
                    {"头像", Dict{{"队伍", 0}}},
                    {"进场", "左"},
                    {"名称", Dict{{"队伍", 0}}}}};
    // Queueing may move the page on and remove this field, so its members are touched again only
    // if the token is still alive. It has to come before 思索对话, which takes the player's line from
    // the page and not from its argument.
    std::weak_ptr<void> life = this->life();
    auto shown = Main->新增对话(mine, true);
    shown.detach();
    if (life.expired()) return;
    Var content = 数据.get("内容", Dict{});
    Var persona = content.get("数据", Dict{});
    w->思索对话(Dict{{"事件集", content.get("对话集", "")},
                     {"编号", content.get("编号", "")},
                     {"头像", persona.get("头像", 0)},
                     {"名称", persona.get("名称", "")},
                     {"设定", persona.get("设定", Array{})},
                     {"内置数据", 内置数据 ? Var(*内置数据) : Var()}});
    w->锁定选项();
    hide();
}

// ------------------------------------------------------------------ the window's side

void NDH::思索对话(Dict 数据) {
    结束请求();
    角色信息 = 数据;
    // Read once per window: a long chat does not read the file for every line.
    if (!聊天设置已读_) {
        // Set before the read, so a failed read is not tried again either; a corrected file takes
        // effect in the next window.
        聊天设置已读_ = true;
        if (auto read = 自由交谈::读取设置()) 聊天设置_ = std::make_shared<const 自由交谈::设置>(*read);
    }
    const std::shared_ptr<const 自由交谈::设置> cfg = 聊天设置_;
    if (!cfg) {
        if (Main) Main->新增提示(自由交谈::未设置提示);
        return;
    }
    Array messages{Dict{{"role", "system"}, {"content", 自由交谈::扮演说明()}},
                   Dict{{"role", "system"}, {"content", 自由交谈::回复规则()}}};
    for (const Var& line : 数据.get("设定", Array{}).arr())
        messages.push_back(Dict{{"role", "system"}, {"content", line.str()}});
    // The latest speech lines, oldest first; narration, cards and fields stay out.
    std::vector<Var> history;
    const auto views = 对话_对话框类数组();
    // Walks back from the newest view until 历史条数 speech lines are found; the loop below turns them
    // round. With room for two, lines A, B, C are collected as C, B and sent as B, C. Position 0
    // is the player and goes out as "user"; a view with a negative position is skipped and uses up
    // no room.
    for (auto it = views.rbegin(); it != views.rend() && history.size() < 自由交谈::历史条数; ++it) {
        auto* v = dynamic_cast<对话视图*>(*it);
        if (!v || v->类别() != 视图类别::对话框 || v->位置() < 0) continue;
        bool mine = v->位置() == 0;
        history.push_back(Dict{{"role", mine ? "user" : "system"}, {"content", (mine ? "玩家:" : "你:") + v->取文本()}});
    }
    for (auto it = history.rbegin(); it != history.rend(); ++it) messages.push_back(*it);
    spdlog::info("free chat: asking {} with {} messages", cfg->地址, messages.size());
    eng::HttpPost post;
    post.url = cfg->地址;
    post.body = 自由交谈::请求正文(messages);
    post.headers = {"Authorization: Bearer " + cfg->令牌, "Content-Type: application/json"};
    // The request lives on its own node: closing the window or a new request ends it.
    请求_ = add<eng::Node>("思索");
    // Both fields must be set before the start: 询问 reads 请求_, and 结束请求 does nothing without a live
    // token.
    请求寿命_ = 请求_->life();
    请求_->start(询问(std::move(post)));
}

eng::Task<> NDH::询问(eng::HttpPost 请求) {
    std::shared_ptr<对话传输> transport = ChatService->传输;
    eng::Node* owner = 请求_;
    // The call's own temporaries end before the wait (see docs/ARCHITECTURE.md on g++ 12).
    eng::Task<eng::HttpResponse> sending = transport->发送(*owner, std::move(请求));
    eng::HttpResponse r = co_await sending;
    auto answer = 自由交谈::回复内容(r);
    // Ended before the reply is queued, so 请求中() is already false while those steps run. The node
    // running this task is only queued for deletion, which lets the task go on to its last line.
    结束请求();
    if (关闭中_ || !Main) co_return;
    if (!answer) {
        // Nothing is queued; the step button is already on, so the next press leaves.
        Main->新增提示(自由交谈::无回应提示);
        co_return;
    }
    Array reply{Dict{{"类型", "对话"},
                     {"内容", *answer},
                     {"纯文本", true},
                     {"头像", Dict{{"图像", 角色信息.get("头像", 0)}}},
                     {"进场", "右"},
                     {"名称", Dict{{"文本", 角色信息.get("名称", "").str()}}}},
                Dict{{"类型", "事件"},
                     {"内容", Dict{{"对话集", 角色信息.get("事件集", "")}, {"编号", 角色信息.get("编号", "")}}},
                     {"前进", false}}};
    auto shown = Main->新增对话(reply, true);
    shown.detach();
}

bool NDH::请求中() const { return !请求寿命_.expired(); }

void NDH::结束请求() {
    // 请求_ may point to a node that is gone, and only the token tells, so it is tested first. It is
    // reset at once, so 请求中() turns false before the node is really deleted.
    if (请求寿命_.expired()) return;
    eng::Node* n = 请求_;
    请求寿命_.reset();
    请求_ = nullptr;
    n->queue_free();
}
