#include "items/SlotView.h"

#include "items/ItemCatalogue.h"
#include "items/ItemObject.h"

namespace 槽位视图 {

eng::Var 视图(const eng::Var& 物) {
    auto it = 物品对象(物);
    return it ? it->取属性({}) : eng::Var();
}

bool 带词(const eng::Var& 视图, int 词条) { return !视图.is_null() && Item->取物品词条(视图, 词条); }

}  // namespace 槽位视图
