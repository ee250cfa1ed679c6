/*
 * Registers the maker of hero objects, so the class registry can create them.
 */
#include "heroes/HeroSetup.h"

#include "heroes/Hero.h"
#include "state/Registry.h"

void 安装英雄() {
    类注册表::安装([](类注册表& cl) {
        cl.英雄_数据基类.注册([]() -> std::shared_ptr<eng::Object> { return std::make_shared<英雄_数据基类>(); });
    });
}
