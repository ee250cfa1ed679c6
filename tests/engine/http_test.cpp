#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include "engine/Http.h"
#include "engine/SceneTree.h"

using namespace eng;

namespace {
// A one-connection-at-a-time HTTP server on 127.0.0.1, on a free port. It
// answers `reply` or, when hang is set, reads the request and says nothing.
// It stops by itself when the test ends (bounded waits, no outside address).
class LocalServer {
public:
    std::string reply = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 11\r\nConnection: close\r\n\r\n{\"ok\":true}";
    std::atomic<bool> hang{false};

    LocalServer() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(fd_, 4);
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { run(); });
    }
    ~LocalServer() {
        stop_ = true;
        thread_.join();
        ::close(fd_);
    }
    std::string url(const std::string& path = "/compatible-mode/v1/chat/completions") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    std::string host() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::string last_request() {
        std::lock_guard<std::mutex> l(mu_);
        return request_;
    }
    bool peer_closed() const { return peer_closed_; }

private:
    void run() {
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!stop_ && std::chrono::steady_clock::now() < until) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            int c = ::accept(fd_, nullptr, nullptr);
            if (c < 0) continue;
            serve(c, until);
            ::close(c);
        }
    }
    void serve(int c, std::chrono::steady_clock::time_point until) {
        std::string got;
        char buf[4096];
        // Read the head, then the body by Content-Length.
        while (!stop_ && std::chrono::steady_clock::now() < until) {
            pollfd p{c, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            ssize_t n = ::read(c, buf, sizeof buf);
            if (n <= 0) {
                peer_closed_ = true;
                return;
            }
            got.append(buf, size_t(n));
            size_t head = got.find("\r\n\r\n");
            if (head == std::string::npos) continue;
            size_t cl = got.find("Content-Length: ");
            size_t want = cl == std::string::npos ? 0 : std::stoul(got.substr(cl + 16));
            if (got.size() >= head + 4 + want) break;
        }
        {
            std::lock_guard<std::mutex> l(mu_);
            request_ = got;
        }
        if (hang) {
            // Wait until the client gives up or the test ends.
            while (!stop_ && std::chrono::steady_clock::now() < until) {
                pollfd p{c, POLLIN, 0};
                if (::poll(&p, 1, 20) > 0 && ::read(c, buf, sizeof buf) <= 0) {
                    peer_closed_ = true;
                    return;
                }
            }
            return;
        }
        ::write(c, reply.data(), reply.size());
    }

    int fd_ = -1;
    uint16_t port_ = 0;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> peer_closed_{false};
    std::mutex mu_;
    std::string request_;
};

// Steps frames (no stepped time passes) until `done`, blocking on the
// request's sockets between frames; gives up after a few wall seconds.
template <class F>
void pump(SceneTree& tree, HttpRequest* req, F done) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done() && std::chrono::steady_clock::now() < until) {
        if (req) req->wait_for_io(10);
        tree.step(0);
    }
}
}  // namespace

TEST(Http, PostsJsonWithHeadersAndAnswersBySignalAndTask) {
    LocalServer server;
    SceneTree tree;
    auto* owner = tree.root()->add<Node>("window");
    auto* req = owner->add<HttpRequest>();
    std::optional<HttpResponse> by_signal;
    req->request_completed.connect([&](const HttpResponse& r) { by_signal = r; });
    std::optional<HttpResponse> by_task;
    auto script = [&]() -> Task<> { by_task = co_await req->wait(); };
    ASSERT_TRUE(req->post({server.url(), R"({"model":"qwen2-72b-instruct"})",
                           {"Authorization: Bearer sk-0123456789abcdef0123456789abcdef"}, 10.0}));
    auto t = script();
    pump(tree, req, [&] { return by_task.has_value(); });
    ASSERT_TRUE(by_task);
    EXPECT_TRUE(by_task->ok()) << by_task->error;
    EXPECT_EQ(by_task->status, 200);
    EXPECT_EQ(by_task->body, R"({"ok":true})");
    ASSERT_TRUE(by_signal);
    EXPECT_EQ(by_signal->body, by_task->body);

    std::string seen = server.last_request();
    EXPECT_EQ(seen.rfind("POST /compatible-mode/v1/chat/completions HTTP/1.1\r\n", 0), 0u);
    EXPECT_NE(seen.find("\r\nAuthorization: Bearer sk-0123456789abcdef0123456789abcdef\r\n"), std::string::npos);
    EXPECT_NE(seen.find("\r\nContent-Type: application/json\r\n"), std::string::npos);
    EXPECT_NE(seen.find("\r\n\r\n{\"model\":\"qwen2-72b-instruct\"}"), std::string::npos);
    EXPECT_FALSE(req->is_busy());
}

TEST(Http, TimesOutInSteppedTimeAndRefusesOtherSchemes) {
    LocalServer server;
    server.hang = true;
    SceneTree tree;
    auto* req = tree.root()->add<HttpRequest>();
    std::optional<HttpResponse> got;
    req->request_completed.connect([&](const HttpResponse& r) { got = r; });
    ASSERT_TRUE(req->post({server.url(), "{}", {}, 2.0}));
    EXPECT_FALSE(req->post({server.url(), "{}", {}, 2.0}));  // one at a time; the first goes on
    EXPECT_FALSE(got);
    EXPECT_TRUE(req->is_busy());
    tree.step(1.0);
    EXPECT_FALSE(got);
    tree.step(1.0);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->result, HttpResponse::Result::TimedOut);
    EXPECT_FALSE(got->ok());

    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://127.0.0.1"}) {
        SCOPED_TRACE(url);
        got.reset();
        EXPECT_FALSE(req->post({url, "{}", {}, 1.0}));
        ASSERT_TRUE(got);
        EXPECT_EQ(got->result, HttpResponse::Result::Refused);
    }
}

TEST(Http, OwnerLeavingDropsTheRequestAndTheTaskNeverResumes) {
    LocalServer server;
    server.hang = true;
    SceneTree tree;
    auto* window = tree.root()->add<Node>("DHS");
    bool resumed = false;
    auto chat = [&](Node& w) -> Task<> {
        HttpPost post{server.url(), "{}", {}, 30.0};
        HttpResponse r = co_await http_post_json(w, post);
        resumed = true;
        (void)r;
    };
    window->start(chat(*window));
    auto* req = window->find_as<HttpRequest>("HttpRequest");
    ASSERT_NE(req, nullptr);
    pump(tree, req, [&] { return !server.last_request().empty(); });
    ASSERT_FALSE(server.last_request().empty());
    window->free();
    tree.step(1.0);
    EXPECT_FALSE(resumed);
    // The connection was closed, not left hanging.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!server.peer_closed() && std::chrono::steady_clock::now() < until) std::this_thread::yield();
    EXPECT_TRUE(server.peer_closed());

    // An explicit cancel answers Cancelled to whoever waits.
    auto* other = tree.root()->add<HttpRequest>();
    std::optional<HttpResponse> got;
    auto wait = [&]() -> Task<> { got = co_await other->wait(); };
    ASSERT_TRUE(other->post({server.url(), "{}", {}, 30.0}));
    auto t = wait();
    other->cancel();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->result, HttpResponse::Result::Cancelled);
}

TEST(Http, HelperAnswersAndAFailedConnectionIsReportedNotThrown) {
    LocalServer server;
    server.reply = "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}";
    SceneTree tree;
    auto* window = tree.root()->add<Node>("window");
    std::optional<HttpResponse> got;
    auto run = [&]() -> Task<> {
        HttpPost post{server.url(), "{}", {}, 10.0};
        got = co_await http_post_json(*window, post);
    };
    auto t = run();
    pump(tree, window->find_as<HttpRequest>("HttpRequest"), [&] { return got.has_value(); });
    ASSERT_TRUE(got);
    EXPECT_EQ(got->result, HttpResponse::Result::Ok);
    EXPECT_EQ(got->status, 500);
    EXPECT_FALSE(got->ok());
    tree.step(0);
    EXPECT_EQ(window->find("HttpRequest"), nullptr);  // the helper frees its request

    // Nothing listens on a port we just closed.
    int port;
    {
        LocalServer gone;
        port = std::stoi(gone.host().substr(gone.host().rfind(':') + 1));
    }
    got.reset();
    auto run2 = [&]() -> Task<> {
        HttpPost post{"http://127.0.0.1:" + std::to_string(port) + "/x", "{}", {}, 10.0};
        got = co_await http_post_json(*window, post);
    };
    auto t2 = run2();
    pump(tree, window->find_as<HttpRequest>("HttpRequest"), [&] { return got.has_value(); });
    ASSERT_TRUE(got);
    EXPECT_EQ(got->result, HttpResponse::Result::CantConnect);
}

TEST(Http, TheTokenNeverReachesTheLog) {
    auto ring = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(256);
    auto old = spdlog::default_logger();
    spdlog::set_default_logger(std::make_shared<spdlog::logger>("capture", ring));
    {
        LocalServer server;
        server.hang = true;
        SceneTree tree;
        auto* req = tree.root()->add<HttpRequest>();
        const std::string token = "sk-feedfacefeedfacefeedfacefeedface";
        req->post({server.url() + "?key=" + token, "{}", {"Authorization: Bearer " + token}, 1.0});
        tree.step(1.0);  // times out, which logs
        req->post({"ftp://x", "{}", {"Authorization: Bearer " + token}, 1.0});
        EXPECT_EQ(http_endpoint("https://user:" + token + "@evil.example", "/p"), "");
        auto lines = ring->last_formatted();
        ASSERT_FALSE(lines.empty());
        for (const auto& l : lines) EXPECT_EQ(l.find(token), std::string::npos) << l;
    }
    spdlog::set_default_logger(old);
}

TEST(Http, EndpointFromTheHostSetting) {
    struct Case {
        std::string host, want;
    };
    const std::string path = "/compatible-mode/v1/chat/completions";
    std::vector<Case> cases = {
        {"dashscope.example.com", "https://dashscope.example.com" + path},
        {"https://dashscope.example.com/", "https://dashscope.example.com" + path},
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080" + path},
        {"HTTPS://Api.Example.com:443", "https://Api.Example.com:443" + path},
        {"", ""},
        {"evil.com/steal?x=", ""},
        {"user@host.com", ""},
        {"host.com:", ""},
        {"host.com:80a", ""},
        {"two words.com", ""},
        {"ftp://host.com", ""},
        // Host forms: no empty or hyphen-edged labels, no all-digit top label unless
        // a whole IPv4 address, a port from 1 to 65535.
        {"-", ""},
        {"..", ""},
        {"123", ""},
        {"host..com", ""},
        {"-host.com", ""},
        {"host-.com", ""},
        {"1.2.3", ""},
        {"1.2.3.256", ""},
        {"host.com:0", ""},
        {"host.com:99999", ""},
        {"host.com:65536", ""},
        {"localhost:65535", "https://localhost:65535" + path},
        {"a-b.example.org:1", "https://a-b.example.org:1" + path},
        {"10.0.0.1", "https://10.0.0.1" + path},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.host);
        EXPECT_EQ(http_endpoint(c.host, path), c.want);
    }
}
