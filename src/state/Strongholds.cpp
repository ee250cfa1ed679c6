/*
 * Loads the world's fixed data from three tables and finds strongholds by map cell. The
 * constructor reads strongholds, resources and constants in turn; each reader adds its faults to
 * 错误_, which is logged once at the end, so a fault in one table does not stop the others.
 * Strongholds lie in the vector 据点_, and 据点索引_ maps a cell to a place in it; both lookups go
 * through that index.
 */
#include "state/Strongholds.h"

#include <cmath>

#include <spdlog/spdlog.h>


namespace 资源代码 {
const std::vector<std::pair<std::string_view, int>>& 全部() {
    static const std::vector<std::pair<std::string_view, int>> all = {
        {"菌菇", 菌菇}, {"谷物", 谷物}, {"蛋奶", 蛋奶}, {"蔬菜", 蔬菜}, {"水果", 水果}, {"肉类", 肉类},
        {"草药", 草药}, {"香料", 香料}, {"动物油脂", 动物油脂}, {"简易食物", 简易食物},
        {"精致食物", 精致食物}, {"奢侈食物", 奢侈食物}, {"啤酒", 啤酒}, {"咖啡", 咖啡}, {"木材", 木材},
        {"石料", 石料}, {"污水", 污水}, {"净水", 净水}, {"石油", 石油}, {"硫磺", 硫磺},
        {"铁矿石", 铁矿石}, {"铜矿石", 铜矿石}, {"毛料", 毛料}, {"沙砾", 沙砾}, {"木炭", 木炭},
        {"布匹", 布匹}, {"肥料", 肥料}, {"铁", 铁}, {"铜", 铜}, {"燃料", 燃料}, {"衣服", 衣服},
        {"工具", 工具}, {"步枪", 步枪}, {"塑料", 塑料}, {"零件", 零件}, {"水泥", 水泥},
        {"重机枪", 重机枪}, {"狙击枪", 狙击枪}, {"轻型装甲", 轻型装甲}, {"重型装甲", 重型装甲},
        {"钢材", 钢材}, {"化学原料", 化学原料}, {"砖块", 砖块}, {"弹药", 弹药},
    };
    return all;
}
}  // namespace 资源代码

eng::Service<世界常量>& 世界常量::服务() {
    static eng::Service<世界常量> s;
    return s;
}

世界常量::世界常量(const eng::TableSet& 表格) {
    读入据点(表格);
    读入资源(表格);
    读入常量(表格);
    for (const auto& e : 错误_) spdlog::error("{}", e);
}

const 据点行* 世界常量::据点(int x, int y) const {
    auto it = 据点索引_.find({x, y});
    return it == 据点索引_.end() ? nullptr : &据点_[it->second];
}

const 据点行* 世界常量::据点(const eng::Var& 位置) const {
    // Only the first two entries count, so [12, 30, 2] finds the same stronghold as [12, 30].
    if (!位置.is_array() || 位置.size() < 2) return nullptr;
    // A position read back from a save holds reals such as 26.0.
    auto whole = [](const eng::Var& v) { return static_cast<int>(std::lround(v.f())); };
    return 据点(whole(位置.get(0)), whole(位置.get(1)));
}

void 世界常量::读入据点(const eng::TableSet& 表格) {
    const std::string file = eng::TableSet::path("strongholds.json");
    eng::TableReader top(eng::parse_table(表格, "strongholds.json", 错误_), file, "", 错误_);
    top.each("据点", true, [&](eng::TableReader& r, size_t) {
        据点行 row;
        std::vector<int> pos = r.int_list("位置", true);
        row.名称 = r.req_text("名称");
        row.图像 = r.opt_int("图像").value_or(0);
        row.事件图像 = r.opt_int("事件图像").value_or(1);
        row.可视 = r.opt_bool("可视").value_or(true);
        // Follows 可视 when not given, so a hidden stronghold is closed unless its row says
        // otherwise; 可视 has to be read first.
        row.可进 = r.opt_bool("可进").value_or(row.可视);
        row.阵营 = r.opt_int("阵营");
        row.介绍 = r.opt_text("介绍").value_or("");
        r.finish();
        // A list of the wrong length becomes -1, so the range test below rejects it along with
        // cells off the map.
        row.x = pos.size() == 2 ? pos[0] : -1;
        row.y = pos.size() == 2 ? pos[1] : -1;
        if (row.x < 0 || row.x > 47 || row.y < 0 || row.y > 47) {
            r.error(r.at("位置"), "needs [x, y] within the map");
            return;
        }
        // The first row for a cell stays; a later one is reported and dropped.
        if (据点索引_.count({row.x, row.y})) {
            r.error(r.at("位置"), fmt::format("the cell [{}, {}] already has a stronghold", row.x, row.y));
            return;
        }
        // The size before the push is the index the new row will get, so these two lines must keep
        // their order. An index also survives the vector's growth, which a pointer would not.
        据点索引_[{row.x, row.y}] = 据点_.size();
        据点_.push_back(std::move(row));
    });
    top.finish();
}

void 世界常量::读入资源(const eng::TableSet& 表格) {
    const std::string file = eng::TableSet::path("resources.json");
    eng::TableReader top(eng::parse_table(表格, "resources.json", 错误_), file, "", 错误_);
    top.each("资源", true, [&](eng::TableReader& r, size_t i) {
        // A wrong code is reported but the row is still added, so the rows after it keep their
        // places: a fault in row 5 leaves row 6 at index 6.
        if (r.req_int("代码", -1) != static_cast<int>(i)) r.error(r.at("代码"), fmt::format("must equal the row's index {}", i));
        r.opt_text("代码名");
        资源_.push_back({r.req_text("名称"), r.opt_int("类型").value_or(1), r.opt_number("价值").value_or(0)});
        r.finish();
    });
    top.finish();
}

void 世界常量::读入常量(const eng::TableSet& 表格) {
    const std::string file = eng::TableSet::path("constants.json");
    eng::TableReader top(eng::parse_table(表格, "constants.json", 错误_), file, "", 错误_);
    eng::TableReader c = top.child("常量数值", true);
    常量_.幸运收集增益_最高 = c.opt_number("幸运收集增益_最高").value_or(0.1);
    常量_.幸运收集增益_最低 = c.opt_number("幸运收集增益_最低").value_or(0.001);
    常量_.幸运收集增益_衰减 = c.opt_number("幸运收集增益_衰减").value_or(0.3);
    c.finish();
    std::vector<int> speeds = top.int_list("确定速度", true);
    // The member's own size sets the required count. On a mismatch none of the speeds are taken
    // over, rather than some of them.
    if (speeds.size() == 确定速度_.size()) {
        for (size_t i = 0; i < speeds.size(); ++i) 确定速度_[i] = speeds[i];
    } else {
        top.error("确定速度", fmt::format("needs {} entries", 确定速度_.size()));
    }
    版本号_ = top.opt_number("版本号").value_or(0.8);
    // The help texts are optional as a whole, and an entry without 名称 shows its key as the name.
    if (auto help = top.raw("详解", false)) {
        for (const auto& [k, v] : help->dict()) {
            eng::TableReader e(v, file, "详解." + k.str(), 错误_);
            详解_[k.s()] = {e.opt_text("名称").value_or(k.s()), e.opt_text("内容").value_or("")};
            e.finish();
        }
    }
    top.finish();
}
