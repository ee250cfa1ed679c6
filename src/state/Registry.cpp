#include "state/Registry.h"

#include <vector>

#include <spdlog/spdlog.h>

#include "state/TableFile.h"
#include "state/WindowTable.h"

void registry_log_missing(const char* 名称) { spdlog::error("CL.{}: nothing is registered under this name", 名称); }

namespace {

struct 安装器表 {
    std::vector<std::function<void(类注册表&)>> 全部;
};
eng::Service<安装器表>& 安装器们() {
    static eng::Service<安装器表> s;
    return s;
}

struct 营地表 {
    eng::Dict 建筑;
    eng::Dict 工作;
};

bool 检查要求槽(const eng::Array& slots, const std::string& where, bool 材料) {
    bool ok = true;
    for (size_t i = 0; i < slots.size(); ++i) {
        auto slot = slots[i].dict();
        auto at = fmt::format("{}[{}]", where, i);
        ok &= 材料 ? 表格文件::检查键(slot, {"要求", "数量"}, at) : 表格文件::检查键(slot, {"要求", "耐久度损耗"}, at);
        ok &= 表格文件::检查键(slot.get("要求", eng::Dict()).dict(), {"要求_编号_真", "要求_技能"}, at + ".要求");
    }
    return ok;
}

const 营地表& 营地() {
    static const 营地表 table = [] {
        营地表 t;
        读入营地表(表格文件::读文本("buildings.json"), "tables/buildings.json", t.建筑, t.工作);
        return t;
    }();
    return table;
}

}  // namespace

namespace {

// Files the row under its 编号, which must be new.
bool 新行(eng::Dict& 表, const eng::Dict& r, const std::string& where) {
    auto id = r.get("编号", -1).i();
    if (id < 0 || 表.has(id)) {
        spdlog::error("{}: a row needs a new 编号", where);
        return false;
    }
    表[id] = r;
    return true;
}

}  // namespace

bool 读入营地表(const std::string& 文本, const std::string& name, eng::Dict& 建筑, eng::Dict& 工作) {
    建筑.clear();
    工作.clear();
    auto file = 表格文件::解析非空(文本, name);
    if (!file) return false;
    bool ok = 表格文件::逐行(*file, "建筑", name, {"编号", "名称", "介绍", "图像", "工作", "升级"},
                             [&](const eng::Dict& r, size_t, const std::string& where) {
                                 bool row_ok = true;
                                 auto stages = r.get("升级", eng::Array()).arr();
                                 for (size_t s = 0; s < stages.size(); ++s) {
                                     auto at = fmt::format("{}.升级[{}]", where, s);
                                     auto stage = stages[s].dict();
                                     row_ok &= 表格文件::检查键(stage, {"材料", "工具", "花费时间"}, at);
                                     row_ok &= 检查要求槽(stage.get("材料", eng::Array()).arr(), at + ".材料", true);
                                     row_ok &= 检查要求槽(stage.get("工具", eng::Array()).arr(), at + ".工具", false);
                                 }
                                 return 新行(建筑, r, where) && row_ok;
                             });
    ok &= 表格文件::逐行(*file, "工作", name, {"编号", "名称", "介绍", "图像"},
                         [&](const eng::Dict& r, size_t, const std::string& where) { return 新行(工作, r, where); });
    for (const auto& [id, row] : 建筑) {
        for (const auto& job : row.get("工作", eng::Array()).arr()) {
            if (!工作.has(job)) {
                spdlog::error("{}: building {} names job {}, which does not exist", name, id.i(), job.i());
                ok = false;
            }
        }
    }
    return ok;
}

类注册表::类注册表() : 建筑数据(营地().建筑), 工作数据(营地().工作) {
    for (const auto& install : 安装器们()->全部) install(*this);
}

void 类注册表::安装(std::function<void(类注册表&)> 安装器) {
    安装器们()->全部.push_back(安装器);
    if (CL.exists()) 安装器(*CL);
}

std::shared_ptr<eng::Object> 对象项::operator()() const {
    if (!工厂_) {
        registry_log_missing(名称_);
        return nullptr;
    }
    return 工厂_();
}

std::unique_ptr<eng::Node> 界面项::operator()() const {
    auto made = 窗口表::创建(窗口名_);
    if (!made) registry_log_missing(名称_);
    return made;
}
void 界面项::注册(工厂 f) const { 窗口表::注册(窗口名_, std::move(f)); }
bool 界面项::已注册() const { return 窗口表::已注册(窗口名_); }

eng::Var 类注册表::取建筑(int 编号) const {
    if (!建筑数据.has(编号)) return {};
    return 建筑数据.get(编号, eng::Var()).duplicate(true);
}

bool 类注册表::可升级(int 编号, int 等级) const {
    auto stages = 建筑数据.get(编号, eng::Var()).get("升级", eng::Array()).arr();
    return 等级 >= 0 && static_cast<size_t>(等级) < stages.size();
}
