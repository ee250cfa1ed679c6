// Service<T>: a named, game-wide service object (Global, Lord, Item, ...)
// reachable from anywhere as `Global->主数据` and re-creatable whole.
// Services::reset_all() drops every service; each is built fresh on next use,
// so the loading screen and every test start from a clean world.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace eng {

class Services {
public:
    static void reset_all() {
        ++counter();
        for (auto& r : resets()) r();
    }
    static void enrol(std::function<void()> reset) { resets().push_back(std::move(reset)); }
    // Changes whenever services are dropped or replaced: values cached from their
    // tables are stale from then on.
    static uint64_t generation() { return counter(); }
    static void replaced() { ++counter(); }

private:
    static uint64_t& counter() {
        static uint64_t n = 0;
        return n;
    }
    static std::vector<std::function<void()>>& resets() {
        static std::vector<std::function<void()>> r;
        return r;
    }
};

template <class T>
class Service {
public:
    Service() {
        Services::enrol([this] { reset(); });
    }
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    T* operator->() { return &get(); }
    T& operator*() { return get(); }
    T& get() {
        if (!obj_) obj_ = std::make_unique<T>();
        return *obj_;
    }
    bool exists() const { return static_cast<bool>(obj_); }
    // Drops the object; the next use builds a fresh one.
    void reset() { obj_.reset(); }
    // Puts a prepared object in place (tests, loading).
    void replace(std::unique_ptr<T> obj) {
        Services::replaced();
        obj_ = std::move(obj);
    }

private:
    std::unique_ptr<T> obj_;
};

}  // namespace eng
