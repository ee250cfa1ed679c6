/*
 * Loads and checks the camp tables, and makes screens and objects by name. Constructing the
 * registry first obtains the camp tables, whose loading looks names up in Item, and then runs the
 * remembered installers, which fill in the object factories. Screen entries hold no factory
 * themselves and pass calls and registrations on to 窗口表.
 */
#include "state/Registry.h"

#include <vector>

#include <spdlog/spdlog.h>

#include "items/ItemCatalogue.h"
#include "state/WindowTable.h"

void registry_log_missing(const char* 名称) { spdlog::error("CL.{}: nothing is registered under this name", 名称); }
void registry_log_wrong_kind(const char* 名称) {
    spdlog::error("CL.{}: what is registered under this name is not of its shared class", 名称);
}

namespace {

struct 安装器表 {
    std::vector<std::function<void(类注册表&)>> 全部;
};
// The function-local static is built on first use, so an installer can be added however early the
// caller runs.
eng::Service<安装器表>& 安装器们() {
    static eng::Service<安装器表> s;
    return s;
}

// A material or tool slot of a building stage: its requirement names items and
// item abilities by name.
void 读要求槽(eng::TableReader& r, bool 材料) {
    // Materials are counted by 数量, while tools are worn by 耐久度损耗. Unknown names are recorded as
    // errors and reading continues, so one load reports them all.
    r.opt_int(材料 ? "数量" : "耐久度损耗");
    eng::TableReader req = r.child("要求", true);
    if (auto names = req.raw("要求_编号_真", false))
        for (const eng::Var& n : names->arr())
            if (Item->物品编号(n.str()) < 0) req.error(req.at("要求_编号_真"), "names no item " + n.str());
    if (auto abilities = req.raw("要求_技能", false))
        for (const auto& [a, lv] : abilities->dict())
            if (Item->能力编号(a.str()) < 0) req.error(req.at("要求_技能"), "names no item ability " + a.str());
    req.finish();
    r.finish();
}

}  // namespace

eng::Service<营地表>& 营地表::服务() {
    static eng::Service<营地表> s;
    return s;
}

营地表::营地表(const eng::TableSet& 表格) {
    const std::string file = eng::TableSet::path("buildings.json");
    const eng::Var doc = eng::parse_table(表格, "buildings.json", 错误_);
    eng::TableReader top(doc, file, "", 错误_);
    eng::IdSet building_ids, job_ids;
    // Jobs are read before buildings because each building's job list is checked against job_ids.
    top.each("工作", true, [&](eng::TableReader& r, size_t i) {
        int id = r.req_int("编号", -1);
        r.req_text("名称");
        r.accept({"介绍", "图像"});
        r.finish();
        // The row is stored only with a non-negative id that job_ids accepts, so other faults in a
        // row are logged but do not drop it.
        if (id >= 0 && job_ids.add(id, r)) 工作[id] = doc.get("工作").arr()[i];
    });
    top.each("建筑", true, [&](eng::TableReader& r, size_t i) {
        int id = r.req_int("编号", -1);
        r.req_text("名称");
        r.accept({"介绍", "图像"});
        std::vector<int> jobs = r.int_list("工作", false);
        for (int job : jobs)
            if (!job_ids.has(job)) r.error(r.at("工作"), fmt::format("names no job {}", job));
        r.each("升级", false, [&](eng::TableReader& stage, size_t) {
            stage.opt_int("花费时间");
            stage.each("材料", false, [&](eng::TableReader& slot, size_t) { 读要求槽(slot, true); });
            stage.each("工具", false, [&](eng::TableReader& slot, size_t) { 读要求槽(slot, false); });
            stage.finish();
        });
        r.finish();
        if (id >= 0 && building_ids.add(id, r)) 建筑[id] = doc.get("建筑").arr()[i];
    });
    top.finish();
    for (const auto& e : 错误_) spdlog::error("{}", e);
}

// 建筑数据 and 工作数据 are references into the camp table, which must therefore outlive the registry. An
// installer must not call 安装, as that would grow the list being walked here.
类注册表::类注册表() : 建筑数据(营地表::取().建筑), 工作数据(营地表::取().工作) {
    for (const auto& install : 安装器们()->全部) install(*this);
}

void 类注册表::安装(std::function<void(类注册表&)> 安装器) {
    // The installer is kept for registries built later and also run at once on a living CL, whose
    // constructor has already passed. With no CL yet, the constructor will run it.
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
// This can be const because the factory is stored in the window table and not in this member.
void 界面项::注册(工厂 f) const { 窗口表::注册(窗口名_, std::move(f)); }
bool 界面项::已注册() const { return 窗口表::已注册(窗口名_); }

eng::Var 类注册表::取建筑(int 编号) const {
    if (!建筑数据.has(编号)) return {};
    return 建筑数据.get(编号, eng::Var()).duplicate(true);
}

// With three stages, levels 0, 1 and 2 can be raised and 3 cannot. An unknown building has no
// stages, so the answer is false.
bool 类注册表::可升级(int 编号, int 等级) const {
    auto stages = 建筑数据.get(编号, eng::Var()).get("升级", eng::Array()).arr();
    return 等级 >= 0 && static_cast<size_t>(等级) < stages.size();
}
