// The places of the game, one registration function per file; the places' install
// step (SceneInstall.cpp) calls each once. A stronghold page is a 据点页: its
// constant description and a table from action key to what the key does, filled in
// its constructor, so a page reads like its table of actions.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "world/LocationScript.h"

class 据点页 : public 地图事项脚本 {
public:
    explicit 据点页(场景描述 描述) : 描述_(std::move(描述)) {}
    场景描述 场景数据() const override { return 描述_; }
    // Runs the key's handler; a key the page does not know only logs.
    eng::Task<> 执行项目(std::string 编号, eng::Dict 附加数据) final;
    bool 会(const std::string& 键) const { return 行动_.count(键) || 等待_.count(键); }

protected:
    // What a key does, at once.
    void 行动(const std::string& 键, std::function<void()> 做);
    // What a key does when it waits for a window or a check.
    void 等待行动(const std::string& 键, std::function<eng::Task<>()> 做);

private:
    场景描述 描述_;
    std::map<std::string, std::function<void()>> 行动_;
    std::map<std::string, std::function<eng::Task<>()>> 等待_;
};

void 注册前哨();          // Blackbird Town, Desert Station, Grove Town, Falcon Fortress, the tutorial room, the closed pages
void 注册拉斯维加斯();
void 注册盐湖城();
void 注册旧金山外城();    // outer ring, Deepwater Lane, clinic, gun shop, Shark gang
void 注册旧金山内城();    // inner city, centre, headquarters, auctions, apartment, wharf, tavern
void 注册小地点();        // scrap terminal, spider cave, mental hospital, the void
void 注册实验室房间();
