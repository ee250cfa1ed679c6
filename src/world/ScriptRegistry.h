// The location-script registry: the only way a script name becomes a script.
// Content registers each place once, by name, from its install step
// (安装地点脚本, src/content/places); that step refuses to start the game when a name was
// registered twice or is not one of the game's place names. An unknown name asked
// for logs and gives nothing. The table is a service, so a fresh world starts
// empty and the install table fills it again.
// Tests may stand a script in for a place with 替身, which lasts while it lives.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "world/LocationScript.h"

namespace 地点脚本 {
using 工厂 = std::function<std::unique_ptr<地图事项脚本>()>;

// Every name the position table and the pages can ask for (60).
const std::vector<std::string>& 全部名称();
bool 是地点名称(const std::string& 名称);

// One table of makers; the game has one (the functions below), tests may make more.
class 表 {
public:
    // A second registration of a name, or a name that is not a place name, is
    // kept as a load error and changes nothing.
    bool 注册(const std::string& 名称, 工厂 f);
    const std::vector<std::string>& 载入错误() const { return 错误_; }
    bool 已注册(const std::string& 名称) const;
    std::vector<std::string> 已注册名称() const;
    // A new script, or null (logged) when nothing makes that name.
    std::shared_ptr<地图事项脚本> 创建(const std::string& 名称) const;
    void 替换(const std::string& 名称, 工厂 f) { 替_[名称] = std::move(f); }
    void 撤销替换(const std::string& 名称) { 替_.erase(名称); }

private:
    std::map<std::string, 工厂> 真_, 替_;
    std::vector<std::string> 错误_;
};
表& 游戏表();
template <class T>
bool 注册类(const std::string& 名称);

inline bool 注册(const std::string& 名称, 工厂 f) { return 游戏表().注册(名称, std::move(f)); }
inline const std::vector<std::string>& 载入错误() { return 游戏表().载入错误(); }
inline bool 已注册(const std::string& 名称) { return 游戏表().已注册(名称); }
inline std::vector<std::string> 已注册名称() { return 游戏表().已注册名称(); }
inline std::shared_ptr<地图事项脚本> 创建(const std::string& 名称) { return 游戏表().创建(名称); }

// A test's stand-in for one place while it lives; the real one comes back after.
class 替身 {
public:
    替身(std::string 名称, 工厂 f);
    ~替身();
    替身(const 替身&) = delete;
    替身& operator=(const 替身&) = delete;

private:
    std::string 名称_;
};
}  // namespace 地点脚本

template <class T>
bool 地点脚本::注册类(const std::string& 名称) {
    return 注册(名称, [] { return std::make_unique<T>(); });
}
