// Task<T>: the game's coroutine. A task starts at once and runs until its first
// suspension; `co_await task` gives its result, dropping the Task lets the work
// go on by itself. A task tied to a node (Node::tie) is never resumed once the
// node's freeing began: its frame, and the frames waiting on it, are destroyed instead.
// Everything runs on the main thread.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace eng {

namespace detail {
struct TaskOwner;
}

// State shared by every task's promise: who waits on it and whether it may run.
struct PromiseBase {
    std::coroutine_handle<> self;
    PromiseBase* parent = nullptr;               // the task awaiting this one
    std::coroutine_handle<> continuation;        // its handle
    detail::TaskOwner* owner = nullptr;          // the Task object holding this frame
    std::vector<std::weak_ptr<void>> guards;     // lives of the nodes it is tied to
    bool cancelled = false;
    bool running = false;
    bool detached = false;

    // A task lives while it and every task awaiting it do: a step a tied script awaits
    // (a method of the same node) must not run on once that node is gone.
    bool alive() const {
        for (const PromiseBase* p = this; p; p = p->parent) {
            if (p->cancelled) return false;
            for (const auto& g : p->guards)
                if (g.expired()) return false;
        }
        return true;
    }
    // Destroys this frame now, then every task that awaits it.
    void cancel();
    // Cancels now, or at the next suspension when the frame is running.
    void request_cancel();
};

// A suspended coroutine plus its promise, resumed only while alive.
struct Resumer {
    std::coroutine_handle<> handle;
    PromiseBase* promise = nullptr;
    void resume() const;
};

namespace detail {

struct TaskOwner {
    std::coroutine_handle<> handle;
    PromiseBase* promise = nullptr;
    void drop() {
        handle = {};
        promise = nullptr;
    }
};

// Base of the engine's awaiters: records the resumer and keeps the running flag.
struct EngineAwaiter {
    Resumer resumer;
    PromiseBase* promise = nullptr;

    // False when the task was cancelled while running: its frame is gone.
    template <class P>
    bool begin_suspend(std::coroutine_handle<P> h) {
        resumer.handle = h;
        if constexpr (std::is_base_of_v<PromiseBase, P>) {
            promise = &h.promise();
            resumer.promise = promise;
            promise->running = false;
            if (promise->cancelled) {
                promise->cancel();
                return false;
            }
        }
        return true;
    }
    void end_suspend() {
        if (promise) promise->running = true;
    }
};

template <class T>
struct ValueHolder {
    std::optional<T> value;
    template <class U>
    void return_value(U&& v) {
        value.emplace(std::forward<U>(v));
    }
    T take() { return std::move(*value); }
};
template <>
struct ValueHolder<void> {
    void return_void() {}
    void take() {}
};

}  // namespace detail

template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : PromiseBase, detail::ValueHolder<T> {
        std::exception_ptr error;

        Task get_return_object() {
            auto h = std::coroutine_handle<promise_type>::from_promise(*this);
            self = h;
            return Task(h);
        }
        struct Initial {
            promise_type* p;
            bool await_ready() noexcept { return true; }
            void await_suspend(std::coroutine_handle<>) noexcept {}
            void await_resume() noexcept { p->running = true; }
        };
        Initial initial_suspend() noexcept { return {this}; }
        struct Final {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                promise_type& p = h.promise();
                p.running = false;
                PromiseBase* up = p.parent;
                std::coroutine_handle<> next = p.continuation;
                if (p.detached && !p.owner) {
                    h.destroy();
                } else if (up && !up->alive()) {
                    up->cancel();  // destroys us too, through its Task
                    return std::noop_coroutine();
                }
                if (up && next) {
                    up->running = true;
                    return next;
                }
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        Final final_suspend() noexcept { return {}; }
        void unhandled_exception() { error = std::current_exception(); }
    };

    Task() = default;
    explicit Task(std::coroutine_handle<promise_type> h) {
        own_.handle = h;
        own_.promise = &h.promise();
        h.promise().owner = &own_;
    }
    Task(Task&& o) noexcept { take(o); }
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            reset();
            take(o);
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { reset(); }

    bool valid() const { return static_cast<bool>(own_.handle); }
    bool done() const { return !own_.handle || own_.handle.done(); }
    PromiseBase* promise() const { return own_.promise; }

    // The result of a finished task (call only when done()).
    T result() {
        auto& p = typed();
        if (p.error) std::rethrow_exception(p.error);
        return p.take();
    }

    // Lets the task run on by itself and frees its frame when it ends.
    void detach() {
        if (!own_.handle) return;
        if (own_.handle.done()) {
            own_.handle.destroy();
        } else {
            own_.promise->owner = nullptr;
            own_.promise->detached = true;
        }
        own_.drop();
    }

    struct Awaiter : detail::EngineAwaiter {
        Task* task;
        bool await_ready() const noexcept { return task->done(); }
        template <class P>
        bool await_suspend(std::coroutine_handle<P> h) {
            if (!begin_suspend(h)) return true;
            PromiseBase* child = task->own_.promise;
            child->continuation = h;
            child->parent = promise;
            return true;
        }
        T await_resume() {
            end_suspend();
            if (!task->valid()) {
                if constexpr (!std::is_void_v<T>) return T{};
                else return;
            }
            return task->result();
        }
    };
    Awaiter operator co_await() & { return Awaiter{{}, this}; }
    Awaiter operator co_await() && { return Awaiter{{}, this}; }

private:
    promise_type& typed() { return std::coroutine_handle<promise_type>::from_address(own_.handle.address()).promise(); }
    void take(Task& o) {
        own_ = o.own_;
        if (own_.promise) own_.promise->owner = &own_;
        o.own_.drop();
    }
    void reset() {
        // Nobody waits for it any more: it runs on and frees itself.
        if (own_.handle && !own_.handle.done()) {
            own_.promise->parent = nullptr;
            own_.promise->continuation = {};
        }
        detach();
    }

    detail::TaskOwner own_;
};

// Starts a task and lets it run by itself.
template <class T>
void spawn(Task<T>&& t) {
    t.detach();
}

}  // namespace eng
