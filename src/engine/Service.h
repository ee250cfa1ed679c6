// Service<T>: a named, game-wide service object (Global, Lord, Item, ...)
// reachable from anywhere as `Global->主数据` and re-creatable whole.
// Services::reset_all() drops every service; each is built fresh on next use,
// so the loading screen and every test start from a clean world.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace eng {

class Services {
public:
    static void reset_all() {
        for (auto& r : resets()) r();
    }
    static void enrol(std::function<void()> reset) { resets().push_back(std::move(reset)); }

private:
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
    void replace(std::unique_ptr<T> obj) { obj_ = std::move(obj); }

private:
    std::unique_ptr<T> obj_;
};

}  // namespace eng
