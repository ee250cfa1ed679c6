/*
 * Sends one POST at a time through a curl multi handle, without blocking the frame. post() checks
 * the request, sets up the handles and starts the transfer; poll(), run on every process_frame,
 * moves it on and hands the result to finish(). That frees the handles, stores the answer, emits
 * the signal and then resumes the waiting coroutine. Leaving the tree takes another path,
 * abandon(), which delivers no answer. http_endpoint builds checked addresses, and http_post_json
 * wraps the whole exchange in a task.
 */
#include "engine/Http.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <vector>

#include <curl/curl.h>
#include <spdlog/spdlog.h>

#include "engine/SceneTree.h"

namespace eng {

namespace {
void global_init() {
    // The static initialiser runs once however many requests are posted.
    static bool done = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return true;
    }();
    (void)done;
}

// Returning a count other than the one received makes curl abort the transfer, which poll() then
// reports as Failed.
size_t on_body(char* data, size_t size, size_t n, void* user) {
    auto* out = static_cast<std::string*>(user);
    // Replies here are small; refuse anything absurd rather than eat memory.
    if (out->size() + size * n > 16u * 1024 * 1024) return 0;
    out->append(data, size * n);
    return size * n;
}

// Only s is folded to lower case, so the prefix must be given in lower case.
bool lower_starts(const std::string& s, const char* prefix) {
    size_t n = std::char_traits<char>::length(prefix);
    if (s.size() < n) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

// Only the scheme and authority go to the log, never a query or a header.
// User info ("user:secret@") is cut as well.
std::string loggable(const std::string& url) {
    size_t scheme = url.find("://");
    size_t from = scheme == std::string::npos ? 0 : scheme + 3;
    // The path stays in the result: u:p@host/a?k=1 comes out as host/a.
    std::string out = url.substr(0, url.find_first_of("?#", from));
    size_t at = out.find('@', from);
    if (at != std::string::npos) out.erase(from, at + 1 - from);
    return out;
}
}  // namespace

namespace {
// A host name (dot-separated labels of letters, digits and inner hyphens, 1 to 63
// long, the last one not all digits) or a dotted IPv4 address; "-", "..", "123" are
// neither.
bool host_name_form(const std::string& name) {
    if (name.empty() || name.size() > 253) return false;
    std::vector<std::string> labels;
    size_t at = 0;
    while (true) {
        const size_t dot = name.find('.', at);
        // Empty labels are kept here so the check below can refuse them; a leading, trailing or
        // doubled dot each produces one.
        labels.push_back(name.substr(at, dot == std::string::npos ? std::string::npos : dot - at));
        if (dot == std::string::npos) break;
        at = dot + 1;
    }
    bool all_digits = true;
    for (const std::string& l : labels) {
        if (l.empty() || l.size() > 63 || l.front() == '-' || l.back() == '-') return false;
        for (char c : l) {
            if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-')) return false;
            if (!std::isdigit(static_cast<unsigned char>(c))) all_digits = false;
        }
    }
    // One non-digit anywhere makes it a name rather than an address. Its last label then needs a
    // letter, so a.123 fails while 1.2.3.x passes.
    if (!all_digits) {
        const std::string& last = labels.back();
        return std::any_of(last.begin(), last.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
    }
    // All digits means IPv4: exactly four parts, each at most 255. The length test comes first, so
    // atoi sees no more than three digits.
    if (labels.size() != 4) return false;
    for (const std::string& l : labels)
        if (l.size() > 3 || std::atoi(l.c_str()) > 255) return false;
    return true;
}
}  // namespace

// Joins a host setting and a path, taking https when the setting names no scheme: host "box:8080/"
// with path "api" gives https, box:8080 and /api. A bad host yields an empty string, which post()
// refuses because it has no scheme.
std::string http_endpoint(const std::string& host, const std::string& path) {
    std::string h = host;
    std::string scheme = "https://";
    if (lower_starts(h, "https://")) {
        h = h.substr(8);
    } else if (lower_starts(h, "http://")) {
        scheme = "http://";
        h = h.substr(7);
    }
    if (!h.empty() && h.back() == '/') h.pop_back();
    size_t colon = h.rfind(':');
    std::string name = h, port;
    // A bracketed IPv6 address is not split; the brackets then fail host_name_form, so it is
    // refused.
    if (colon != std::string::npos && h.find(']') == std::string::npos) {
        name = h.substr(0, colon);
        port = h.substr(colon + 1);
    }
    bool good = host_name_form(name);
    if (colon != std::string::npos) {
        // At most five characters keeps atoi within range; the digit check and the 1 to 65535
        // bound follow.
        good = good && !port.empty() && port.size() <= 5;
        for (char c : port)
            if (!std::isdigit(static_cast<unsigned char>(c))) good = false;
        good = good && std::atoi(port.c_str()) >= 1 && std::atoi(port.c_str()) <= 65535;
    }
    if (!good) {
        spdlog::error("http: host setting '{}' is not a host name", loggable(host));
        return {};
    }
    std::string p = path.empty() || path.front() == '/' ? path : "/" + path;
    return scheme + h + p;
}

HttpRequest::~HttpRequest() { abandon(); }

void HttpRequest::_enter_tree() {
    frame_ = tree()->process_frame.connect([this] { poll(); });
}

void HttpRequest::_exit_tree() {
    frame_ = ScopedConnection();
    abandon();  // the window that asked has gone: its answer must never show
}

// Does nothing when no handles are held, so it can be called repeatedly. The order matters: the
// easy handle leaves the multi handle before either is freed, and the header list and body go last
// because curl only points at them.
void HttpRequest::cleanup() {
    auto* m = static_cast<CURLM*>(multi_);
    auto* e = static_cast<CURL*>(easy_);
    if (m && e) curl_multi_remove_handle(m, e);
    if (e) curl_easy_cleanup(e);
    if (m) curl_multi_cleanup(m);
    if (headers_) curl_slist_free_all(static_cast<curl_slist*>(headers_));
    multi_ = easy_ = headers_ = nullptr;
    body_out_.clear();
}

void HttpRequest::abandon() {
    bool was_busy = is_busy();
    cleanup();
    if (Awaiter* w = waiter_) {
        // Unhooked before the cancel, because the Awaiter lives in the frame that the cancel
        // destroys.
        waiter_ = nullptr;
        w->registered = false;
        if (w->promise) w->promise->request_cancel();  // destroys the waiting frame and its callers
    }
    if (was_busy) spdlog::info("http request dropped with its owner");
}

bool HttpRequest::post(const HttpPost& request) {
    // When idle, a refusal goes through finish() like any other result, so request_completed fires
    // inside post() and a later wait() returns it at once.
    auto refuse = [&](std::string why) {
        spdlog::warn("http: request not sent: {}", why);
        HttpResponse r;
        r.result = HttpResponse::Result::Refused;
        r.error = std::move(why);
        // A second post while one runs is only refused: the running one and its waiter go on.
        if (!is_busy()) finish(std::move(r));
        return false;
    };
    if (is_busy()) return refuse("a request is already running");
    if (!tree()) return refuse("the request node is not in a tree");
    if (!lower_starts(request.url, "https://") && !lower_starts(request.url, "http://"))
        return refuse("only http and https addresses are used");
    global_init();
    CURL* e = curl_easy_init();
    CURLM* m = curl_multi_init();
    // Neither handle is stored in a member yet, so whichever one was made must be freed here.
    if (!e || !m) {
        if (e) curl_easy_cleanup(e);
        if (m) curl_multi_cleanup(m);
        return refuse("curl could not start");
    }
    easy_ = e;
    multi_ = m;
    // CURLOPT_POSTFIELDS keeps a pointer and copies nothing, so the body must sit unchanged in
    // this member until cleanup().
    body_out_ = request.body;
    body_in_.clear();
    error_buf_[0] = 0;
    curl_slist* hl = nullptr;
    bool has_type = false;
    for (const auto& h : request.headers) {
        if (h.find('\n') != std::string::npos || h.find('\r') != std::string::npos) continue;  // no header smuggling
        if (lower_starts(h, "content-type:")) has_type = true;
        hl = curl_slist_append(hl, h.c_str());
    }
    if (!has_type) hl = curl_slist_append(hl, "Content-Type: application/json");
    headers_ = hl;

    curl_easy_setopt(e, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are not followed; a 3xx reply reaches the caller as an ordinary answer with its
    // status.
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_POST, 1L);
    curl_easy_setopt(e, CURLOPT_POSTFIELDS, body_out_.data());
    // An explicit length lets the body contain zero bytes.
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body_out_.size()));
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, hl);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, on_body);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &body_in_);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, error_buf_);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_VERBOSE, 0L);
    timeout_ = request.timeout;
    // Seconds to milliseconds: 2.5 becomes 2500. Zero or less sets no overall limit, here or in
    // poll().
    if (timeout_ > 0) curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout_ * 1000));
    started_at_ = tree()->time();
    curl_multi_add_handle(m, e);
    spdlog::info("http: POST {} ({} bytes)", loggable(request.url), body_out_.size());
    int running = 0;
    // Starts the transfer now rather than on the next frame. Even if it ends at once, only poll()
    // reads the outcome, so true means started, not answered.
    curl_multi_perform(m, &running);
    return true;
}

void HttpRequest::poll() {
    auto* m = static_cast<CURLM*>(multi_);
    if (!m) return;
    int running = 0;
    curl_multi_perform(m, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(m, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        HttpResponse r;
        CURLcode code = msg->data.result;
        curl_easy_getinfo(static_cast<CURL*>(easy_), CURLINFO_RESPONSE_CODE, &r.status);
        // Ok means the exchange completed, not that the server agreed: a 404 or 500 also lands
        // here, so callers must check status.
        if (code == CURLE_OK) {
            r.result = HttpResponse::Result::Ok;
            r.body = std::move(body_in_);
        } else {
            r.result = code == CURLE_OPERATION_TIMEDOUT ? HttpResponse::Result::TimedOut
                       : code == CURLE_COULDNT_CONNECT || code == CURLE_COULDNT_RESOLVE_HOST
                           ? HttpResponse::Result::CantConnect
                           : HttpResponse::Result::Failed;
            r.error = error_buf_[0] ? error_buf_ : curl_easy_strerror(code);
        }
        finish(std::move(r));
        // finish() has freed the multi handle and msg with it, so the loop must not go round
        // again.
        return;
    }
    // A second limit, measured on the tree's clock beside curl's own timer; whichever is noticed
    // first ends the request.
    if (timeout_ > 0 && tree() && tree()->time() - started_at_ >= timeout_) {
        HttpResponse r;
        r.result = HttpResponse::Result::TimedOut;
        r.error = "no answer in time";
        finish(std::move(r));
    }
}

void HttpRequest::finish(HttpResponse r) {
    // Handles go first, so a request_completed handler may already post again on this node.
    cleanup();
    if (r.result != HttpResponse::Result::Ok) spdlog::warn("http: request failed: {}", r.error);
    last_ = r;
    std::weak_ptr<void> alive = life();
    request_completed.emit(r);
    // A handler may have freed this node, and waiter_ with it.
    if (alive.expired()) return;
    if (Awaiter* w = waiter_) {
        waiter_ = nullptr;
        w->registered = false;
        w->got = std::move(r);
        // Nothing may follow this: the resumed coroutine can go on to free the node.
        w->resumer.resume();
    }
}

// Unlike abandon(), this delivers a Cancelled result to both the signal and the waiter. It does
// nothing when idle.
void HttpRequest::cancel() {
    if (!is_busy()) return;
    HttpResponse r;
    r.result = HttpResponse::Result::Cancelled;
    r.error = "cancelled";
    finish(std::move(r));
}

HttpRequest::Awaiter HttpRequest::wait() {
    Awaiter a;
    a.req = this;
    a.req_life = life();
    // With nothing running, the last result is handed over without suspending; that is how a
    // refused post() reaches its waiter.
    if (!is_busy()) {
        a.ready = true;
        a.got = last_;
    }
    return a;
}

// Blocks for up to ms milliseconds until a socket has activity. It does not advance the transfer;
// poll() still has to run.
void HttpRequest::wait_for_io(int ms) {
    if (auto* m = static_cast<CURLM*>(multi_)) curl_multi_poll(m, nullptr, 0, ms, nullptr);
}

namespace {
// `request` is only read before the first suspension (post() copies what it
// needs), so a reference to the caller's record is safe here.
Task<HttpResponse> post_under(Node& owner, const HttpPost& request) {
    // Each call gets its own node, so several posts under one owner do not refuse each other.
    auto* req = owner.add<HttpRequest>("HttpRequest");
    // The return value can be ignored, since wait() yields the refusal as a result.
    req->post(request);
    HttpResponse r = co_await req->wait();
    // Queued rather than deleted on the spot, because this code may be running inside the node's
    // own finish().
    req->queue_free();
    co_return r;
}
}  // namespace

Task<HttpResponse> http_post_json(Node& owner, const HttpPost& request) { return owner.tie(post_under(owner, request)); }

}  // namespace eng
