/*
 * Collects the texts of the notices currently under the main screen, in child order, skipping
 * other nodes.
 */
#include "hub_fixture.h"

#include "engine/RichText.h"
#include "main/Notices.h"

namespace hubtest {
std::vector<std::string> 中枢::提示文本() const {
    std::vector<std::string> out;
    for (const auto& c : hub->排序框->children())
        if (auto* t = dynamic_cast<提示基类*>(c.get())) out.push_back(t->文本);
    return out;
}
}  // namespace hubtest
