// Signal<Args...>: typed observer list. Connect a callable, emit to every
// connection in order; a slot may disconnect or destroy anything during emit.
// `co_await signal` suspends a task until the next emit and gives its arguments
// (nothing for Signal<>, the value for one argument, a tuple for several).
#pragma once

#include <algorithm>
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/Task.h"

namespace eng {

class Connection;

namespace detail {
struct SignalCore {
    virtual ~SignalCore() = default;
    virtual void disconnect(uint64_t id) = 0;
};
}  // namespace detail

// A handle to one connection; disconnects on disconnect(), not on destruction.
// ScopedConnection disconnects when it goes.
class Connection {
public:
    Connection() = default;
    Connection(std::weak_ptr<detail::SignalCore> core, uint64_t id) : core_(std::move(core)), id_(id) {}
    void disconnect() {
        if (auto c = core_.lock()) c->disconnect(id_);
        core_.reset();
    }
    bool connected() const { return !core_.expired(); }

private:
    std::weak_ptr<detail::SignalCore> core_;
    uint64_t id_ = 0;
};

class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(Connection c) : c_(std::move(c)) {}
    ScopedConnection(ScopedConnection&& o) noexcept : c_(std::move(o.c_)) { o.c_ = {}; }
    ScopedConnection& operator=(ScopedConnection&& o) noexcept {
        if (this != &o) {
            c_.disconnect();
            c_ = std::move(o.c_);
            o.c_ = {};
        }
        return *this;
    }
    ~ScopedConnection() { c_.disconnect(); }

private:
    Connection c_;
};

template <class... Args>
class Signal {
    using Fn = std::function<void(const Args&...)>;
    struct Slot {
        uint64_t id;
        Fn fn;
        bool once;
        Resumer waiter{};  // the task a `co_await` suspended here, if this slot is one
    };
    struct Core : detail::SignalCore {
        std::vector<Slot> slots;
        uint64_t next_id = 1;
        void disconnect(uint64_t id) override {
            for (auto it = slots.begin(); it != slots.end(); ++it)
                if (it->id == id) {
                    slots.erase(it);
                    return;
                }
        }
    };

public:
    Signal() : core_(std::make_shared<Core>()) {}
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    // A task still waiting here can never be woken: it is cancelled (its frame, and
    // those of the tasks awaiting it, freed) instead of left suspended for ever.
    // While an emit runs the signal lives on in it, and may still wake them.
    ~Signal() {
        if (core_.use_count() != 1) return;
        for (;;) {
            auto it = std::find_if(core_->slots.begin(), core_->slots.end(),
                                   [](const Slot& sl) { return sl.waiter.promise != nullptr; });
            if (it == core_->slots.end()) break;
            PromiseBase* p = it->waiter.promise;
            core_->slots.erase(it);  // cancelling may free other waiters' frames: look again
            p->request_cancel();
        }
    }

    Connection connect(Fn fn, bool once = false) {
        uint64_t id = core_->next_id++;
        core_->slots.push_back({id, std::move(fn), once});
        return Connection(core_, id);
    }
    // Bound extra arguments: connect_bound(fn, 3) calls fn(args..., 3).
    template <class F, class... Extra>
    Connection connect_bound(F fn, Extra... extra) {
        return connect([fn, extra...](const Args&... a) { fn(a..., extra...); });
    }
    void disconnect_all() { core_->slots.clear(); }
    size_t connection_count() const { return core_->slots.size(); }

    void emit(const Args&... args) {
        std::shared_ptr<Core> keep = core_;  // the owner may be destroyed by a slot
        std::vector<uint64_t> ids;
        ids.reserve(keep->slots.size());
        for (const Slot& s : keep->slots) ids.push_back(s.id);
        for (uint64_t id : ids) {
            Fn fn;
            bool found = false;
            for (auto it = keep->slots.begin(); it != keep->slots.end(); ++it)
                if (it->id == id) {
                    fn = it->fn;
                    found = true;
                    if (it->once) keep->slots.erase(it);
                    break;
                }
            if (found) fn(args...);
        }
    }

    using Result = std::conditional_t<sizeof...(Args) == 0, void,
                                      std::conditional_t<sizeof...(Args) == 1,
                                                         std::tuple_element_t<0, std::tuple<Args..., int>>,
                                                         std::tuple<Args...>>>;

    struct Awaiter : detail::EngineAwaiter {
        std::weak_ptr<Core> core;
        uint64_t id = 0;
        std::shared_ptr<std::optional<std::tuple<Args...>>> got =
            std::make_shared<std::optional<std::tuple<Args...>>>();

        bool await_ready() const noexcept { return false; }
        template <class P>
        bool await_suspend(std::coroutine_handle<P> h) {
            if (!begin_suspend(h)) return true;
            auto c = core.lock();
            if (!c) return false;  // the signal is gone: carry on at once
            id = c->next_id++;
            auto got_ = got;
            Resumer r = resumer;
            c->slots.push_back({id,
                                [got_, r](const Args&... a) {
                                    got_->emplace(a...);
                                    r.resume();
                                },
                                true, r});
            return true;
        }
        Result await_resume() {
            end_suspend();
            id = 0;
            if constexpr (sizeof...(Args) == 0) {
                return;
            } else if constexpr (sizeof...(Args) == 1) {
                if (*got) return std::get<0>(**got);
                return {};
            } else {
                if (*got) return **got;
                return {};
            }
        }
        ~Awaiter() {
            if (id)
                if (auto c = core.lock()) c->disconnect(id);
        }
    };
    Awaiter operator co_await() {
        Awaiter a;
        a.core = core_;
        return a;
    }

private:
    std::shared_ptr<Core> core_;
};

}  // namespace eng
