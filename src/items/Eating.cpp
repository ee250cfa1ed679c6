/*
 * Turns a slot into an effect on a hero and then takes one portion from that slot. 吃 and 治疗 run
 * the same steps: read the item view, stop if it is unidentified, fall back to a container's
 * content, show toasts, play a sound, apply the changes, then call 用掉一份. Both return before
 * touching hero or item when the item is refused. The 物品位置 carries the array and index throughout,
 * so the portion leaves the place where the item was found.
 */
#include "items/Eating.h"

#include "engine/Random.h"
#include "engine/SceneTree.h"
#include "heroes/Hero.h"
#include "items/ItemCatalogue.h"
#include "items/SlotView.h"
#include "skills/SkillIds.h"
#include "state/HubInterface.h"
#include "state/Lord.h"
#include "state/UiSounds.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {

using 槽位视图::取属性;
int 技能(const Var& 记录, 技能编号 id) {
    return 记录.get("技能", {}).get(static_cast<int>(id), 0).ii();
}
// Passes false to 使用食物 to get only the verdict; 吃 passes true once the item is accepted.
bool 可吃(英雄_数据基类& h, const Var& v) {
    Dict r = h.使用食物(v.get("食物成分", {}).dict(), false, v.dict());
    return !r.get("不可用", false).truthy();
}

// The slot of the first content of a container that passes the test.
物品位置 内容位置(const Var& 容器, const std::function<bool(const Var&)>& ok) {
    // p starts out invalid, so a missing container object or a content list without a match
    // returns a slot whose 有效 is false.
    物品位置 p;
    auto it = 物品对象(容器);
    if (!it) return p;
    Array c = it->数据.get("储存内容", {}).arr();
    for (size_t i = 0; i < c.size(); ++i) {
        if (c[i].is_null()) continue;
        if (ok(取属性(c[i]))) {
            p.数组 = c;
            p.位置 = static_cast<int>(i);
            p.有效 = true;
            return p;
        }
    }
    return p;
}

// One portion: durable items lose a point and go below 1, others go whole.
void 用掉一份(物品位置& p, bool 省下) {
    // With 耐久度 2 a portion leaves 1 and the item stays; with 1 it leaves 0 and the slot is set to
    // null. 省下 skips only the subtraction, so an item already below 1 is still removed.
    auto it = 物品对象(p.物品());
    if (!it) return;
    Var v = it->取属性({});
    if (v.has("耐久度")) {
        if (!省下) it->数据["耐久度"] = it->数据.get("耐久度", 0).f() - 1;
        if (it->数据.get("耐久度", 0).f() < 1) p.置({});
    } else {
        p.置({});
    }
}

// The factor starts at 1, and 植物学 counts only for a herb when 再世神农 is above 0. With 再世神农 2 and 植物学
// 3 a herb gives 1 + 0.30 + 0.15 = 1.45. An item that is both herb and medicine adds both bonuses.
double 效率(const Var& 记录, const Var& v) {
    double e = 1.0;
    int 神农 = 技能(记录, 技能编号::再世神农);
    if (Item->取物品词条(v, 词条代码::草药) && 神农 > 0) e += 神农 * 0.15 + 记录.get("植物学", 0).f() * 0.05;
    int 强效 = 技能(记录, 技能编号::强效药物);
    if (Item->取物品词条(v, 词条代码::药物) && 强效 > 0) e += 强效 * 0.05;
    return e;
}

}  // namespace

物品位置 食用来源位置(const Var& P) {
    物品位置 p;
    const std::string 源 = P.get("来源", "").s();
    const int 位 = P.get("位置", -1).ii(-1);
    Array base;
    if (源 == "仓库" || 源 == "储存_仓库") base = Lord->背包;
    else if (源 == "装备" || 源 == "储存_装备") base = 来源数组("装备", {}, false, nullptr);
    else return p;
    // With the prefix, 位置 is the container's index in the base array and 编号 the index inside it:
    // {储存_仓库, 位置 3, 编号 1} is the second content of the container at bag index 3.
    if (源.rfind("储存_", 0) == 0) {
        auto c = 物品对象(base.get(位, {}));
        if (!c) return p;
        p.数组 = c->数据.get("储存内容", {}).arr();
        p.位置 = P.get("编号", 0).ii();
    } else {
        p.数组 = base;
        p.位置 = 位;
    }
    p.有效 = p.位置 >= 0 && static_cast<size_t>(p.位置) < p.数组.size();
    return p;
}

namespace 食用 {

std::string 食用提示(int c, const std::string& N, const std::string& X) {
    if (c == 物品代码::香烟普通 || c == 物品代码::香烟蜜蜂牌) return N + "从【" + X + "】中取出一支并点燃。";
    if (c == 物品代码::净水) return N + "喝下了【" + X + "】。";
    if (c == 物品代码::污水) return N + "强迫自己喝下了【" + X + "】。";
    if (c == 物品代码::等级血清) return N + "注入了【" + X + "】，浑身的血液似乎都在急速流动。";
    if (c == 物品代码::龙药) return N + "服用了【" + X + "】。";
    if (c == 物品代码::经验药丸) return N + "服用了【" + X + "】，获得了10000经验。";
    return N + "享用了【" + X + "】。";
}

结果 吃(英雄_数据基类& h, 物品位置 p, eng::SceneTree* tree) {
    Var 物 = p.物品();
    if (物.is_null()) return 结果::无物品;
    Var v = 取属性(物);
    if (Item->取物品词条(v, 词条代码::未鉴定)) {
        Hub->新增提示("无法使用此道具，因为其尚未鉴定完成。");
        return 结果::未鉴定;
    }
    if (!可吃(h, v)) {
        物品位置 q = v.has("储存内容") ? 内容位置(物, [&](const Var& cv) { return 可吃(h, cv); }) : 物品位置{};
        if (!q.有效) {
            Hub->新增提示("这玩意可不能吃。");
            Hub->播放音效(界面音效::拒绝);
            return 结果::不能吃;
        }
        // From here on, slot and view both mean the content, so the toast, the effects and the
        // used portion agree.
        p = q;
        v = 取属性(p.物品());
    }
    Var R = h.取数据();
    const std::string N = R.get("名称", "").s();
    const int code = v.get("编号", -1).ii();
    Hub->新增提示(食用提示(code, N, v.get("名称", "Null").s("Null")));
    Hub->播放音效(界面音效::进食);
    if (code == 物品代码::等级血清) {
        if (tree) tree->call_group("英雄界面", "英雄升级", Array{false});
    } else if (code == 物品代码::龙药) {
        if (eng::Random::game().range_f(0, 100) > 70) {
            Hub->新增提示(N + "的力量增加了。");
            h.数据["力量"] = h.数据.get("力量", 0).i() + 1;
        } else {
            Hub->新增提示(N + "获得了300经验");
            h.获得经验(300);
        }
    } else if (code == 物品代码::经验药丸) {
        h.获得经验(10000);
    }
    h.使用食物(v.get("食物成分", {}).dict(), true, v.dict());
    h.损伤变更(v.get("食物成分_损伤", {}).dict(), Dict{{"效率", 效率(R, v)}, {"物品数据", v}});
    int 份量 = 技能(R, 技能编号::额外份量);
    // Each level gives 5 percent, so level 3 saves the portion on draws below 15. Without the
    // skill no random number is drawn.
    bool 省下 = 份量 > 0 && eng::Random::game().range_f(0, 100) < 份量 * 5;
    用掉一份(p, 省下);
    return 结果::吃下;
}

治疗结果 治疗(英雄_数据基类& h, 物品位置 p, int 损伤编号) {
    Var 物 = p.物品();
    if (物.is_null()) return 治疗结果::无物品;
    Var v = 取属性(物);
    if (Item->取物品词条(v, 词条代码::未鉴定)) {
        Hub->新增提示("无法使用此道具，因为其尚未鉴定完成。");
        return 治疗结果::未鉴定;
    }
    auto 能治 = [&](const Var& x) { return x.get("损伤", {}).dict().has(损伤编号); };
    if (!能治(v)) {
        物品位置 q = v.has("储存内容") ? 内容位置(物, 能治) : 物品位置{};
        if (!q.有效) {
            Hub->新增提示("无法这么使用【" + v.get("名称", "Null").s("Null") + "】。");
            Hub->播放音效(界面音效::拒绝);
            return 治疗结果::不能用;
        }
        p = q;
        v = 取属性(p.物品());
    }
    Hub->播放音效(界面音效::用药);
    // An injury entry is either a dictionary of several changes or one plain amount for 损伤编号. The
    // dictionary is deep-copied because the code below may add poison or halve its values, which
    // must not reach the item's view.
    Dict 变化 = v.get("损伤", {}).get(损伤编号, {}).is_dict() ? v.get("损伤", {}).get(损伤编号, {}).dict().duplicate(true)
                                                              : Dict{{损伤编号, v.get("损伤", {}).get(损伤编号, 0)}};
    const std::string I = v.get("名称", "Null").s("Null");
    if (Item->取物品词条(v, 词条代码::金英振的药)) {
        double r = eng::Random::game().range_f(0, 100);
        // Draws above 90 add poison and those above 70 up to 90 halve every change, so 5 becomes
        // 2.5. The cast drops the fraction of the added poison: 8.7 adds 8.
        if (r > 90) {
            Hub->新增提示("【" + I + "】闻起来似乎有股怪味...");
            int add = static_cast<int>(eng::Random::game().range_f(3, 9));
            变化.set(属性代码::中毒, 变化.get(属性代码::中毒, 0).f() + add);
        } else if (r > 70) {
            Hub->新增提示("【" + I + "】看起了像是放了二十年一样旧...");
            for (auto& [k, x] : 变化) x = x.f() / 2;
        }
    }
    Var R = h.取数据();
    h.损伤变更(变化, Dict{{"效率", 效率(R, v)}, {"物品数据", v}});
    用掉一份(p, false);
    return 治疗结果::治疗;
}

}  // namespace 食用
