/*
 * Registers two save members whose loaded values are kept as they came and written back as compact
 * text on saving. The map is shared by the reading and writing functions, which outlive the
 * install call.
 */
#include "main/HubSetup.h"

#include <map>
#include <memory>

#include "engine/Var.h"
#include "state/SaveFormat.h"

using eng::Var;

void 安装中枢() {
    // What a loaded file held for each member nothing owns yet; one per install.
    auto kept = std::make_shared<std::map<std::string, Var>>();
    const std::pair<const char*, 成员位置> members[] = {{"市场数据", {4, true, 60}}, {"交易库存", {5, false, 70}}};
    for (const auto& [k, place] : members) {
        std::string key = k;
        存档格式::注册成员(key,
                           {[kept, key] {
                                // With no value loaded for this member, an empty record is
                                // written.
                                auto it = kept->find(key);
                                return it == kept->end() ? std::string("{}") : 存档格式::紧凑文本(it->second, true);
                            },
                            nullptr, [kept, key](const Var& v) { (*kept)[key] = v; }, 存档格式::形::记录({})},
                           place);
    }
}
