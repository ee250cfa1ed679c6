#include "state/Strongholds.h"

#include <cmath>

#include <spdlog/spdlog.h>

#include "state/TableFile.h"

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

const 世界常量& 世界常量::取() {
    static const 世界常量 table = [] {
        世界常量 t;
        t.读入据点(表格文件::读文本("strongholds.json"), "tables/strongholds.json");
        t.读入资源(表格文件::读文本("resources.json"), "tables/resources.json");
        t.读入常量(表格文件::读文本("constants.json"), "tables/constants.json");
        return t;
    }();
    return table;
}

const 据点行* 世界常量::据点(int x, int y) const {
    auto it = 据点索引_.find({x, y});
    return it == 据点索引_.end() ? nullptr : &据点_[it->second];
}

const 据点行* 世界常量::据点(const eng::Var& 位置) const {
    if (!位置.is_array() || 位置.size() < 2) return nullptr;
    // A position read back from a save holds reals such as 26.0.
    auto whole = [](const eng::Var& v) { return static_cast<int>(std::lround(v.f())); };
    return 据点(whole(位置.get(0)), whole(位置.get(1)));
}

bool 世界常量::读入据点(const std::string& 文本, const std::string& 文件名) {
    据点_.clear();
    据点索引_.clear();
    auto file = 表格文件::解析非空(文本, 文件名);
    if (!file) return false;
    return 表格文件::逐行(
        *file, "据点", 文件名, {"位置", "名称", "图像", "事件图像", "可视", "可进", "阵营", "介绍"},
        [&](const eng::Dict& r, size_t, const std::string& where) {
            据点行 row;
            auto pos = r.get("位置", eng::Array()).arr();
            row.x = pos.get(0, -1).ii();
            row.y = pos.get(1, -1).ii();
            row.名称 = r.get("名称", "").s();
            row.图像 = r.get("图像", 0).ii();
            row.事件图像 = r.get("事件图像", 1).ii();
            row.可视 = r.get("可视", true).b();
            row.可进 = r.get("可进", row.可视).b();
            if (r.has("阵营")) row.阵营 = r.get("阵营", 0).ii();
            row.介绍 = r.get("介绍", "").s();
            if (pos.size() != 2 || row.x < 0 || row.x > 47 || row.y < 0 || row.y > 47 || row.名称.empty()) {
                spdlog::error("{}: a row needs 位置 [x, y] within the map and a 名称", where);
                return false;
            }
            if (据点索引_.count({row.x, row.y})) {
                spdlog::error("{}: the cell [{}, {}] already has a stronghold", where, row.x, row.y);
                return false;
            }
            据点索引_[{row.x, row.y}] = 据点_.size();
            据点_.push_back(std::move(row));
            return true;
        });
}

bool 世界常量::读入资源(const std::string& 文本, const std::string& 文件名) {
    资源_.clear();
    auto file = 表格文件::解析非空(文本, 文件名);
    if (!file) return false;
    return 表格文件::逐行(*file, "资源", 文件名, {"代码", "代码名", "名称", "类型", "价值"},
                          [&](const eng::Dict& r, size_t i, const std::string& where) {
                              bool ok = true;
                              if (r.get("代码", -1).i() != static_cast<int64_t>(i)) {
                                  spdlog::error("{}: 代码 must equal the row's index {}", where, i);
                                  ok = false;
                              }
                              资源_.push_back({r.get("名称", "").s(), r.get("类型", 1).ii(), r.get("价值", 0.0).f()});
                              return ok;
                          });
}

bool 世界常量::读入常量(const std::string& 文本, const std::string& 文件名) {
    auto file = 表格文件::解析非空(文本, 文件名);
    if (!file) return false;
    bool ok = 表格文件::检查键(file->dict(), {"常量数值", "确定速度", "版本号", "详解"}, 文件名);
    auto c = file->get("常量数值").dict();
    ok &= 表格文件::检查键(c, {"幸运收集增益_最高", "幸运收集增益_最低", "幸运收集增益_衰减"}, 文件名 + ": 常量数值");
    常量_.幸运收集增益_最高 = c.get("幸运收集增益_最高", 0.1).f();
    常量_.幸运收集增益_最低 = c.get("幸运收集增益_最低", 0.001).f();
    常量_.幸运收集增益_衰减 = c.get("幸运收集增益_衰减", 0.3).f();
    auto speeds = file->get("确定速度").arr();
    if (speeds.size() == 确定速度_.size()) {
        for (size_t i = 0; i < speeds.size(); ++i) 确定速度_[i] = speeds[i].ii();
    } else {
        spdlog::error("{}: 确定速度 needs {} entries", 文件名, 确定速度_.size());
        ok = false;
    }
    版本号_ = file->get("版本号", 0.8).f();
    详解_.clear();
    for (const auto& [k, v] : file->get("详解").dict()) {
        详解_[k.s()] = {v.get("名称", k).s(), v.get("内容", "").s()};
    }
    return ok;
}
