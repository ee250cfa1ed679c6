#include "engine/FilePicker.h"

#include <filesystem>

#include <spdlog/spdlog.h>

#include "engine/Button.h"
#include "engine/Container.h"
#include "engine/Files.h"
#include "engine/Gui.h"
#include "engine/Label.h"
#include "engine/SceneTree.h"
#include "engine/Scroll.h"

namespace eng {

namespace fs = std::filesystem;

FilePicker::FilePicker(std::string folder, std::string name) : Panel(std::move(name)), folder_(std::move(folder)) {
    set_size({320, 440});
    set_anchors_preset(Preset::Center);
    auto* m = add<Margin>();
    m->set_margins(10, 10, 10, 10);
    m->set_anchors_preset(Preset::FullRect);
    auto* col = m->add<VBox>();
    title_ = col->add<Label>("Title", "选择文件");
    title_->set_font_size(18);
    path_ = col->add<Label>("Path");
    path_->set_font_size(12);
    path_->set_autowrap(true);
    scroll_ = col->add<Scroll>("Files");
    scroll_->size_flags_v = ExpandFill;
    list_ = scroll_->add<VBox>("List");
    error_ = col->add<Label>("Error");
    error_->set_font_size(12);
    error_->color = {1, 0.5f, 0.4f, 1};
    auto* bar = col->add<HBox>("Buttons");
    auto* up = bar->add<Button>("Up", "上一级");
    up->size_flags_h = ExpandFill;
    up->pressed.connect([this] {
        fs::path p = fs::path(folder_).parent_path();
        if (!p.empty() && p != fs::path(folder_)) open_folder(p.string());
    });
    auto* no = bar->add<Button>("Cancel", "取消");
    no->size_flags_h = ExpandFill;
    no->pressed.connect([this] { cancel(); });
    ok_ = bar->add<Button>("Ok", "确定");
    ok_->size_flags_h = ExpandFill;
    ok_->pressed.connect([this] { confirm(); });
    ok_->set_disabled(true);
}

void FilePicker::_ready() {
    open_folder(folder_);
    if (Gui* g = gui()) g->push_modal(this);
}

void FilePicker::set_title(const std::string& t) { title_->set_text(t); }

bool FilePicker::passes(const std::string& file) const {
    if (filters.empty()) return true;
    std::string ext = fs::path(file).extension().string();
    for (const auto& f : filters)
        if (f == ext) return true;
    return false;
}

void FilePicker::open_folder(const std::string& folder) {
    folder_ = folder;
    picked_.clear();
    ok_->set_disabled(true);
    path_->set_text(folder_);
    for (auto& ch : list_->children()) ch->queue_free();
    Files::Listing l = Files::list_dir(folder_);
    error_->set_text(l.ok ? "" : "无法读取这个文件夹：" + l.error);
    if (!l.ok) spdlog::warn("file picker: cannot list {}: {}", folder_, l.error);
    std::vector<Files::Entry> dirs, files;
    for (auto& e : l.entries) {
        if (e.is_dir) dirs.push_back(e);
        else if (passes(e.name)) files.push_back(e);
    }
    auto row = [this](const std::string& label, std::function<void()> on_tap) {
        auto* b = list_->add<Button>(label, label);
        b->size_flags_h = ExpandFill;
        b->set_font_size(14);
        b->pressed.connect(std::move(on_tap));
    };
    for (auto& d : dirs) {
        std::string path = (fs::path(folder_) / d.name).string();
        row(d.name + "/", [this, path] { call_later([this, path] { open_folder(path); }); });
    }
    for (auto& f : files) {
        std::string n = f.name;
        row(n, [this, n] {
            if (picked_ == n) {
                confirm();
                return;
            }
            picked_ = n;
            ok_->set_disabled(false);
        });
    }
    scroll_->set_scroll({0, 0});
}

void FilePicker::call_later(std::function<void()> fn) {
    // The tapped row is freed by the new listing; let its tap finish first.
    if (tree()) tree()->call_deferred([fn = std::move(fn), l = std::weak_ptr<void>(life())] {
        if (!l.expired()) fn();
    });
    else fn();
}

std::vector<std::string> FilePicker::row_names() const {
    std::vector<std::string> out;
    for (auto& ch : list_->children())
        if (!ch->is_queued_for_deletion()) out.push_back(static_cast<Button*>(ch.get())->text());
    return out;
}

void FilePicker::tap_row(const std::string& name) {
    for (auto& ch : list_->children())
        if (auto* b = dynamic_cast<Button*>(ch.get()); b && !b->is_queued_for_deletion() && b->text() == name) {
            b->press();
            return;
        }
}

void FilePicker::confirm() {
    if (picked_.empty() || closing_) return;
    closing_ = true;
    selected_ = (fs::path(folder_) / picked_).string();
    file_selected.emit(*selected_);
    queue_free();
}

void FilePicker::cancel() {
    if (closing_) return;
    closing_ = true;
    selected_.reset();
    cancelled.emit();
    queue_free();
}

}  // namespace eng
