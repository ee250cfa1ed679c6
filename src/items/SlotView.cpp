/*
 * Reads slots through 物品对象 and answers null or an empty name when it finds no item.
 */
#include "items/SlotView.h"

#include "items/ItemObject.h"

namespace 槽位视图 {

eng::Var 取属性(const eng::Var& 物) {
    auto it = 物品对象(物);
    return it ? it->取属性({}) : eng::Var();
}

eng::Var 记录(const eng::Var& 物) {
    auto it = 物品对象(物);
    return it ? it->数据 : eng::Var();
}

std::string 名称(const eng::Var& 物) {
    auto it = 物品对象(物);
    return it ? it->优先取临时属性().get("名称", "").s() : std::string();
}

耐久信息 取物品耐久度(const eng::Var& 物, const eng::Var& 视图) {
    耐久信息 r;
    const eng::Var rec = 记录(物);
    r.耐久物品 = rec.has("耐久度");
    // The item's own durability wins over the view's: 30 with a limit of 40 gives 75.
    r.耐久度 = rec.has("耐久度") ? rec.get("耐久度").f() : 视图.get("耐久度", 0).f();
    r.耐久度上限 = 视图.get("耐久度上限", 0).f();
    if (r.耐久度 != 0 && r.耐久度上限 != 0) r.耐久度比例 = r.耐久度 / r.耐久度上限 * 100.0;
    return r;
}

}  // namespace 槽位视图
