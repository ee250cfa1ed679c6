/*
 * Sets up a small game world for hero tests and makes test data for it. Bind starts the world from
 * a table set and seeds the draws; World then adds item definitions to the live catalogue and
 * builds items by their codes. Heroes are built bare, without a template.
 */
#include "HeroFixture.h"

#include "engine/Random.h"
#include "fixtures/GameWorld.h"
#include "items/ItemCatalogue.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace fx {

int 抗性码(const char* part, const char* kind) { return 属性编号(std::string(part) + kind + "抗性"); }

int World::定义(const std::string& name, Dict 属性, std::vector<int> 词条, Dict 更多) {
    const int code = next_++;
    Array words;
    for (int w : 词条) words.push_back(w);
    Dict def{{"名称", name}, {"属性", 属性}, {"词条", words}, {"图片", code}};
    def.merge(更多);
    Item->物品.set(code, def);
    return code;
}

物品指针 World::造(int code, Dict saved) {
    auto it = std::make_shared<背包_道具基类>();
    it->数据 = Dict{{"编号", code}, {"质量", 50}};
    it->数据.dict().merge(saved);
    return it;
}

World& Bind(const eng::TableSet& 表格) {
    static std::unique_ptr<World> world;
    // The old world goes first, so a reference from an earlier Bind is dead after this call.
    world.reset();
    测试::开始游戏世界(表格);
    world = std::make_unique<World>();
    Hub.安装(&world->hub);
    eng::Random::game().seed_with(12345);
    return *world;
}

英雄指针 空英雄() {
    auto h = std::make_shared<英雄_数据基类>();
    h->数据["编号"] = 999;
    h->数据["名称"] = "测试";
    for (const char* k : {"生命", "生命上限", "体力", "体力上限"}) h->数据[k] = 100;
    h->数据["生命恢复"] = 10;
    return h;
}

void 学(英雄指针 h, int skill, int level) { h->数据["技能"][skill] = level; }

}  // namespace fx
