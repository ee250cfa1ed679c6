// The dialogue fixture with what the San Francisco scenarios look at: the lines on the
// page as the sets wrote them (markup and card pictures included), the item shows and
// data cards, stepping on until a line shows, the Chamber's standing, a companion.
#pragma once

#include <string>
#include <vector>

#include "dialogue_fixture.h"
#include "heroes/HeroTables.h"
#include "narrative/EntryCards.h"
#include "narrative/SpeechViews.h"
#include "state/CampData.h"

namespace dlgtest {

class 旧金山测试 : public 对话测试 {
protected:
    void SetUp() override {
        对话测试::SetUp();
        设资金(100000);
    }

    // The lines on the page, as written (speech and narration), oldest first.
    std::vector<std::string> 原文() const {
        std::vector<std::string> out;
        if (NDH* w = 对话窗口::当前())
            for (eng::Node* n : w->对话_对话框类数组()) {
                if (auto* d = dynamic_cast<DH*>(n)) out.push_back(d->数据.get("内容", "").str());
                else if (auto* t = dynamic_cast<DHT*>(n)) out.push_back(t->数据.get("内容", "").str());
            }
        return out;
    }
    bool 页上有(const std::string& 片段) const {
        for (const std::string& s : 原文())
            if (s.find(片段) != std::string::npos) return true;
        return false;
    }
    // Presses the step button until a line holding 片段 is on the page.
    bool 步进到(const std::string& 片段, int 上限 = 200) {
        for (int i = 0; i < 上限; ++i) {
            步(1);
            if (页上有(片段)) return true;
            if (!对话窗口::当前()) return false;
            对话窗口::步进();
        }
        return false;
    }
    template <class T>
    std::vector<T*> 视图() const {
        std::vector<T*> out;
        if (NDH* w = 对话窗口::当前())
            for (eng::Node* n : w->对话_对话框类数组())
                if (auto* v = dynamic_cast<T*>(n)) out.push_back(v);
        return out;
    }
    // The first node of type T under n (n included), depth first.
    template <class T>
    static T* 找节点(eng::Node& n) {
        if (auto* t = dynamic_cast<T*>(&n)) return t;
        for (const auto& c : n.children())
            if (T* t = 找节点<T>(*c)) return t;
        return nullptr;
    }
    eng::Dict 对话记录() const {
        NDH* w = 对话窗口::当前();
        return w ? w->内置数据 : eng::Dict{};
    }

    void 商会关系(int r) {
        CampData->阵营["5"]["关系"] = r;
        CampData->阵营["5"]["临时关系"] = 0;
    }
    std::shared_ptr<英雄_数据基类> 加同伴() {
        auto h = ClassHero->创建英雄(0);
        Global->英雄数组.push_back(Var(h));
        return h;
    }
    std::shared_ptr<英雄_数据基类> 队员(size_t i) const { return Global->英雄数组.get(i, {}).as<英雄_数据基类>(); }
    void 站在(int x, int y, int 层) { Global->主数据["位置"] = Array{x, y, 层}; }
    Var 位置() const { return Global->主数据.get("位置", {}); }
};

}  // namespace dlgtest
