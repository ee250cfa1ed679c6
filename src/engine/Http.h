// Http: one JSON POST at a time per HttpRequest node, through libcurl's multi
// interface polled on the tree's process_frame, so the main thread never
// blocks. The answer comes as request_completed and to a task awaiting wait().
// Certificates are checked, only http and https are spoken, redirects are not
// followed (the bearer token must not travel to another host), and headers are
// never logged. When the node leaves the tree (its window closes) the transfer
// is dropped and a task awaiting it is destroyed, never resumed.
#pragma once

#include <string>
#include <vector>

#include "engine/Node.h"

namespace eng {

struct HttpResponse {
    enum class Result { Ok, Refused, CantConnect, TimedOut, Cancelled, Failed };
    Result result = Result::Failed;
    long status = 0;       // the HTTP status, 0 when no answer came
    std::string body;
    std::string error;     // curl's reason, when it failed
    bool ok() const { return result == Result::Ok && status >= 200 && status < 300; }
};

struct HttpPost {
    std::string url;
    std::string body;                  // JSON text
    std::vector<std::string> headers;  // "Name: value"; Content-Type is added when missing
    double timeout = 30.0;             // seconds of stepped time (and of wall time, as a backstop)
};

// "<host><path>" for a host taken from a setting: [http(s)://]name[:port][/].
// A host with anything else (user info, a path, spaces) gives "" and a log line.
// Without a scheme, https is used.
std::string http_endpoint(const std::string& host, const std::string& path);

class HttpRequest : public Node {
public:
    explicit HttpRequest(std::string name = "HttpRequest") : Node(std::move(name)) {}
    ~HttpRequest() override;

    // Starts the POST. When it cannot start (not in a tree, a URL that is not
    // http or https) it answers Refused at once and returns false; while one
    // runs, a second post only returns false.
    bool post(const HttpPost& request);
    // Ends the transfer now and answers Cancelled.
    void cancel();
    bool is_busy() const { return multi_ != nullptr; }
    const HttpResponse& last_response() const { return last_; }

    Signal<HttpResponse> request_completed;

    // co_await req->wait(): the response of the running request (at once when idle).
    struct Awaiter;
    Awaiter wait();

    // Blocks up to ms for socket activity of this request (tests and idle loops
    // use it instead of spinning); returns at once when idle.
    void wait_for_io(int ms);

protected:
    void _enter_tree() override;
    void _exit_tree() override;

private:
    void poll();
    void finish(HttpResponse r);
    void cleanup();
    void abandon();  // drop the transfer and destroy a waiting task

    void* multi_ = nullptr;  // CURLM*
    void* easy_ = nullptr;   // CURL*
    void* headers_ = nullptr;  // curl_slist*
    std::string body_out_;
    std::string body_in_;
    char error_buf_[256] = {};
    double started_at_ = 0;
    double timeout_ = 0;
    HttpResponse last_;
    ScopedConnection frame_;
    Awaiter* waiter_ = nullptr;
};

struct HttpRequest::Awaiter : detail::EngineAwaiter {
    HttpRequest* req = nullptr;
    std::weak_ptr<void> req_life;
    bool registered = false;
    HttpResponse got;
    bool ready = false;

    bool await_ready() const noexcept { return ready; }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> h) {
        if (!begin_suspend(h)) return true;
        if (req_life.expired()) return false;
        registered = true;
        req->waiter_ = this;
        return true;
    }
    HttpResponse await_resume() {
        end_suspend();
        return std::move(got);
    }
    Awaiter() = default;
    Awaiter(const Awaiter&) = delete;
    Awaiter& operator=(const Awaiter&) = delete;
    Awaiter(Awaiter&& o) noexcept : req(o.req), req_life(o.req_life), got(std::move(o.got)), ready(o.ready) {}
    ~Awaiter() {
        if (registered && !req_life.expired() && req->waiter_ == this) req->waiter_ = nullptr;
    }
};

// Makes an HttpRequest under `owner`, posts, waits and frees the request node.
// The task is tied to the owner: when the owner goes the request is cancelled
// and the task (and whoever awaits it) is never resumed.
// Build the HttpPost in a named variable, not as a temporary inside the
// co_await: g++ 12 frees such temporaries wrongly when a suspended frame is
// destroyed, which is exactly what happens when the owner goes.
Task<HttpResponse> http_post_json(Node& owner, const HttpPost& request);

}  // namespace eng
