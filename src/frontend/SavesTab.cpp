// The saves tab: the list, the details of a save, saving, overwriting, loading,
// deleting, exporting and importing.
#include <spdlog/spdlog.h>

#include "engine/FilePicker.h"
#include "engine/Files.h"
#include "engine/Os.h"
#include "engine/RichTextMarkup.h"
#include "engine/SceneTree.h"
#include "frontend/FrontUi.h"
#include "frontend/SaveTransfer.h"
#include "frontend/SettingsPage.h"
#include "main/Main.h"
#include "main/Qj.h"
#include "state/Lord.h"

using eng::Color;
using eng::Dict;
using eng::Var;

namespace {
// Shown when the new-save row is pressed and again after a deletion, which selects that row.
const char* const 新存档提示 = "保存为新游戏存档";

const char* const 联系文字 =
    "问题反馈\n\n"
    "遇到错误、存档损坏或者有什么建议，欢迎告诉我们。反馈时请写明游戏版本（开始界面右下角）、"
    "出错前做了什么，以及出错的画面。\n\n"
    "如果存档出了问题，可以先用“导出到下载”把它导出，反馈时一并附上“报错存档.json”。";

// Names the real downloads folder of this machine, where the export goes.
std::string 导出说明文字() {
    // The folder is read when the text is built, once per page, not each time the panel opens.
    return "导出与导入存档\n\n"
           "选中一个存档后：\n"
           "· “复制存档”把存档转换成一段文字放进剪贴板，可以粘贴保存到任何地方。\n"
           "· “导出到下载”把同样的文字写进下载文件夹（" +
           eng::Files::downloads_dir() +
           "）里的“报错存档.json”，已有的同名文件会被替换；“查看下载”列出这个文件夹。\n\n"
           "导入时点击“导入存档”，在弹出的窗口中选择导出的文件。存档会先经过完整检查，"
           "没有问题才会载入；有问题的文件不会改变当前的游戏。";
}

// Builds a hidden panel of 320 by 320 around the centre; the label's 296 leaves 12 on either side.
// The caller keeps the pointer and shows it on demand.
eng::Panel* 说明面板(eng::Control* 父, const char* 名称, const std::string& 文字) {
    auto* p = 父->add<eng::Panel>(名称);
    p->set_anchors_preset(eng::Control::Preset::Center, true);
    p->set_offset(eng::Control::Left, -160);
    p->set_offset(eng::Control::Right, 160);
    p->set_offset(eng::Control::Top, -170);
    p->set_offset(eng::Control::Bottom, 150);
    p->color = Color(0.08f, 0.07f, 0.05f, 1);
    p->border_color = Color::hex("#7a5a32");
    p->border_width = 1;
    auto* l = 前端界面::标签(p, "内容", 文字, {12, 10, 296, 260}, 13);
    l->set_autowrap(true);
    // Placed before it wrapped, the label grew to its one-line width; back to the panel's.
    l->set_size({296, 260});
    // Its own close button, which Esc presses: Esc closes the panel, not the page under it.
    前端界面::按钮(p, "关闭", "关闭", {248, 284, 60, 28}, [p] { p->hide(); }, 13)->add_to_group(eng::kCloseControlGroup);
    p->hide();
    return p;
}

std::string 或问号(const Var& v) { return v.is_null() ? "???" : eng::rich_text::escape(v.str()); }
}  // namespace

// --- a save in the list

SAVEBT::SAVEBT(SZ_BC* 页面, 存档条目 条目, std::shared_ptr<eng::ButtonGroup> 组)
    : Button("SAVEBT"), 存档错误(条目.存档错误), 存档数据(std::move(条目.存档数据)) {
    set_custom_minimum_size({188, 50});
    toggle_mode = true;
    set_button_group(std::move(组));
    前端界面::选项样式(this);
    名称_ = 前端界面::标签(this, "存档名称", "", {8, 5, 132, 20}, 14);
    时间_ = 前端界面::标签(this, "时间", "", {8, 27, 132, 18}, 12);
    时间_->color = Color(1, 1, 1, 0.65f);
    if (存档错误) {
        // Both labels stay empty here, since a broken entry carries only its stem; the red row can
        // still be selected, for instance to delete it.
        normal = Color(0.4f, 0.12f, 0.1f, 1);
    } else {
        const Var name = 存档数据.get("存档名称", Var());
        // A name that is absent, not text or empty shows as 新存档.
        名称_->set_text(name.is_text() && !name.s().empty() ? name.s() : "新存档");
        时间_->set_text(存档列表::时间文本(存档数据.get("时间", eng::Array{}).arr()));
    }
    详情_ = 前端界面::按钮(this, "详情", "详情", {142, 11, 42, 28}, [this, 页面] {
        Dict info = 存档数据.get("显示信息", Dict{}).is_dict() ? 存档数据.get("显示信息", Dict{}).dict().duplicate()
                                                              : Dict{};
        info["存档错误"] = 存档错误;
        页面->显示信息(info);
    }, 12);
}

// Null means not selected; 选中存档 relies on that to find the pressed row.
Var SAVEBT::返回名称() const { return is_pressed() ? Var(存档数据) : Var(); }

// --- the tab

void SZ_BC::搭建存档页() {
    eng::Control* p = 页_[0];
    // The new-save row and the rows of saves share this one group, so picking one releases the
    // others and the page has a single target.
    列表组_ = eng::ButtonGroup::make();
    列表滚动_ = p->add<eng::Scroll>("存档滚动");
    列表滚动_->set_anchors_preset(Preset::FullRect);
    列表滚动_->set_offset(Left, 8);
    列表滚动_->set_offset(Right, -156);
    列表滚动_->set_offset(Bottom, -118);
    列表_ = 列表滚动_->add<eng::VBox>("存档列表");
    列表_->separation = 4;
    新储存_ = 列表_->add<eng::Button>("新储存", "＋ 新建存档");
    新储存_->set_custom_minimum_size({188, 40});
    新储存_->set_button_group(列表组_);
    前端界面::选项样式(新储存_);
    // Selected from the start, so 保存 has a target at once. The signal is held back because the
    // row's handler writes to 信息文本_ and 详情_, which are made further down.
    新储存_->set_pressed_no_signal(true);
    新储存_->pressed.connect([this] { 显示说明文本(新存档提示); });

    auto* info = p->add<eng::Panel>("信息框");
    info->set_anchors_preset(Preset::FullRect);
    info->set_anchor(Left, 1);
    info->set_offset(Left, -148);
    info->set_offset(Right, -8);
    info->set_offset(Bottom, -118);
    info->color = Color(1, 1, 1, 0.05f);
    信息文本_ = 前端界面::标签(info, "信息文本", "", {8, 8, 124, 200}, 13);
    信息文本_->set_autowrap(true);
    详情_ = info->add<eng::RichText>("详情");
    详情_->set_rect({8, 8, 124, 260});
    详情_->set_style(13, Color(1, 1, 1, 1));
    详情_->hide();

    // Three rows of buttons under the list.
    auto* bar = p->add<eng::Control>("按钮区");
    bar->set_anchors_preset(Preset::BottomWide, true);
    bar->set_offset(Top, -112);
    bar->set_offset(Bottom, -4);
    bar->set_offset(Left, 0);
    bar->set_offset(Right, 0);
    bar->mouse_filter = MouseFilter::Ignore;
    auto 行 = [&](int row, int col, const char* name, const char* text, std::function<void()> fn) {
        // Columns step by 116 and rows by 36: row 2, column 2 starts at x 240, y 74 and ends at y
        // 106, inside the bar's height of 108.
        return 前端界面::按钮(bar, name, text, {8.f + 116.f * col, 2.f + 36.f * row, 112, 32}, std::move(fn), 12);
    };
    // 保存, 删除 and 导入 are coroutines that wait for an answer or a file, so they go through start;
    // the other buttons finish within the click.
    保存_ = 行(0, 0, "保存", "保存", [this] { start(保存游戏按钮()); });
    读取_ = 行(0, 1, "读取", "读取", [this] { 读取游戏按钮(); });
    行(0, 2, "删除", "删除", [this] { start(删除存档按钮()); });
    行(1, 0, "复制存档", "复制存档", [this] { 导出到剪贴板(); });
    行(1, 1, "导出", "导出到下载", [this] { 导出到下载目录(); });
    行(1, 2, "导入", "导入存档", [this] { start(导入存档()); });
    行(2, 0, "导出说明", "导出说明", [this] { 导出说明_->set_visible(!导出说明_->is_visible()); });
    行(2, 1, "反馈", "问题反馈", [this] { 联系_->show(); });
    行(2, 2, "查看下载", "查看下载", [this] { 列出下载目录(); });

    联系_ = 说明面板(this, "QQ", 联系文字);
    导出说明_ = 说明面板(this, "复制介绍", 导出说明文字());
}

void SZ_BC::刷新保存文件() {
    故障_->play("故障动画");
    // queue_free deletes later, so each old row is hidden and taken out of the group at once;
    // otherwise it would stand beside the new rows and could still hold the group's selection.
    for (SAVEBT* b : 设置_保存按钮类数组) {
        b->hide();
        b->set_button_group(nullptr);
        b->queue_free();
    }
    // Cleared before refilling, so 选中存档 never meets a pointer to a row that is about to be freed.
    设置_保存按钮类数组.clear();
    for (存档条目& e : 存档列表::读取()) {
        auto* b = 列表_->add<SAVEBT>(this, std::move(e), 列表组_);
        设置_保存按钮类数组.push_back(b);
    }
}

// Returns null while the new-save row is selected or nothing is; the callers then leave the files
// alone.
SAVEBT* SZ_BC::选中存档() const {
    for (SAVEBT* b : 设置_保存按钮类数组)
        if (!b->返回名称().is_null()) return b;
    return nullptr;
}

void SZ_BC::显示说明文本(const std::string& 文本) {
    信息文本_->set_text(文本);
    信息文本_->show();
    详情_->hide();
}

void SZ_BC::显示信息(const Dict& 信息) {
    信息文本_->hide();
    const Var ver = 信息.get("版本号", Var());
    std::string v = 或问号(ver);
    // Appended after 或问号 has escaped the version, so these colour tags still work as markup. A
    // missing version is compared as 0.
    if (ver.f(0) != Lord->版本号) v += "[color=#ff8a70](版本号不同)[/color]";
    std::string t = "版本：" + v + "\n主角：" + 或问号(信息.get("主角名字", Var())) + "\n队伍人数：" +
                    或问号(信息.get("队伍大小", Var())) + "\n所处位置：" + 或问号(信息.get("所处位置", Var())) +
                    "\n存活天数：" + 或问号(信息.get("存活时间", Var()));
    详情_->set_text(t);
    详情_->show();
    const bool bad = 信息.get("存档错误", false).truthy();
    保存_->set_disabled(bad);
    读取_->set_disabled(bad);
}

eng::Task<> SZ_BC::保存游戏按钮() {
    // Saving needs a running main screen, so at the title this does nothing.
    if (在标题() || !Main) co_return;
    const eng::DateTime now = eng::Os::local_datetime();
    // The stem is the local time to the second, without leading zeros: 9:07:02 ends it in 9-7-2.
    // Hyphens stand in for colons, which Windows does not allow in file names.
    const std::string 词干 = fmt::format("{}.{}.{} {}-{}-{}", now.year, now.month, now.day, now.hour, now.minute,
                                         now.second);
    // The arguments are named locals: g++ 12 frees temporaries of a co_await call wrongly.
    if (新储存_->is_pressed()) {
        // Both are null for a new save; the overwrite below passes the old name and stem instead.
        const Var 无名称, 无词干;
        co_await Main->保存游戏(词干, 无名称, 无词干);
        刷新保存文件();
        co_return;
    }
    SAVEBT* chosen = 选中存档();
    if (!chosen) co_return;
    // Kept as a local because the row may be freed while the question is open.
    const Dict entry = chosen->存档数据;
    const std::string 问题 = "你确定要覆盖保存这个存档吗？";
    if (!co_await Main->呼出确认界面(问题)) co_return;
    const Var stored = entry.get("存档名称", Var());
    const Var 名称 = stored.is_text() ? stored : Var("新存档");
    const Var 旧词干 = entry.get("存档真实名", "");
    // An overwritten save also gets a stem from the present time, so the old stem goes along to
    // name the save being replaced.
    co_await Main->保存游戏(词干, 名称, 旧词干);
    刷新保存文件();
}

void SZ_BC::读取游戏按钮() {
    SAVEBT* chosen = 选中存档();
    if (!chosen) return;
    // A refused load shows its reason and leaves this page open; only an accepted one goes on to
    // the loading screen.
    if (auto 答复 = 请求读档(chosen->存档数据.get("存档真实名", "").str()); !答复) {
        读档失败(答复);
        return;
    }
    前往载入();
}

eng::Task<> SZ_BC::删除存档按钮() {
    const std::string 问题 = "你确定要删除这个存档吗？";
    if (!co_await 询问(问题)) co_return;
    // The selection is looked up after the answer, so no row pointer is held across the wait.
    if (SAVEBT* chosen = 选中存档()) {
        const std::string stem = chosen->存档数据.get("存档真实名", "").str();
        eng::Files::remove(存档列表::存档路径(stem));
        // Both files go together: the list is made from the save files, and a save without its
        // entry would be listed as damaged.
        eng::Files::remove(存档列表::条目路径(stem));
    }
    // The deleted row was the selection, so the new-save row takes over before the list is
    // rebuilt.
    新储存_->set_pressed(true);
    显示说明文本(新存档提示);
    刷新保存文件();
}

void SZ_BC::导出到剪贴板() {
    SAVEBT* chosen = 选中存档();
    if (!chosen) return;
    // The text is empty on success and when the save file is gone, so neither raises an alert.
    const std::string say = 存档导出::失败提示(存档导出::到剪贴板(chosen->存档数据.get("存档真实名", "").str()));
    if (!say.empty()) eng::Os::alert(say, "导出失败");
}

void SZ_BC::导出到下载目录() {
    SAVEBT* chosen = 选中存档();
    if (!chosen) return;
    存档导出::结果 r = 存档导出::到下载目录(chosen->存档数据.get("存档真实名", "").str());
    // A missing save file gives an empty text and stays silent; read and write failures are
    // reported.
    if (r == 存档导出::结果::成功) eng::Os::alert("已成功复制该存档至Download目录下。", "提示");
    else if (const std::string say = 存档导出::失败提示(r); !say.empty()) eng::Os::alert(say, "导出失败");
}

eng::Task<> SZ_BC::导入存档() {
    eng::Files::request_storage_permission();  // desktops grant it; a phone asks the player
    auto picker = std::make_unique<eng::FilePicker>(eng::Files::downloads_dir(), "导入存档");
    picker->filters = {".json"};
    picker->set_title("选择导出的存档");
    eng::FilePicker* raw = add_child(std::move(picker));
    std::optional<std::string> chosen;
    // The choice is copied as the picker leaves the tree, since raw may not outlive that. The
    // scoped connection drops the slot, which refers to the local chosen, when the coroutine ends.
    eng::ScopedConnection c = raw->tree_exiting.connect([raw, &chosen] { chosen = raw->selected(); });
    co_await raw->tree_exiting;
    // Closing the picker without a choice and choosing a file that no longer exists end in the
    // same message.
    if (!chosen || chosen->empty() || !eng::Files::exists(*chosen)) {
        eng::Os::alert(存档导出::未找到导出, "提示");
        co_return;
    }
    // The stem is empty because the file comes by path; true marks its content as Base64, the form
    // the two exports write.
    if (auto 答复 = 请求读档("", *chosen, true); !答复) {
        读档失败(答复);
        co_return;
    }
    前往载入();
}

void SZ_BC::列出下载目录() {
    const eng::Files::Listing l = eng::Files::list_dir(eng::Files::downloads_dir());
    if (!l.ok) {
        eng::Os::alert("无法打开目录，错误码：", l.error);
        return;
    }
    // One alert per entry, subfolders included; an empty folder shows none.
    for (const eng::Files::Entry& e : l.entries) eng::Os::alert("找到文件：", e.name);
}
