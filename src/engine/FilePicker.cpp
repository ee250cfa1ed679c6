/*
 * Shows one folder as a scrolling list and reports the file the player picks. open_folder reads
 * the listing into rows_, and show_rows lays a small pool of buttons over the rows in view, again
 * after each scroll or list resize. A press goes through slot_rows_ to tap, which opens a folder,
 * picks a file or confirms the one already picked. confirm and cancel share closing_, so the
 * picker ends once.
 */
#include "engine/FilePicker.h"

#include <algorithm>
#include <cmath>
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

namespace {
std::string& root_ref() {
    static std::string r;
    return r;
}

// The folder as the file system resolves it (links followed), without a trailing slash.
fs::path resolved(const std::string& folder) {
    std::error_code ec;
    // Accepts a path whose tail does not exist. If it fails, the absolute path is tidied as text
    // alone, with no links followed.
    fs::path p = fs::weakly_canonical(fs::path(folder), ec);
    if (ec) p = fs::absolute(fs::path(folder), ec).lexically_normal();
    // A trailing slash leaves an empty last component that would upset the comparison in inside():
    // "/a/b/" becomes "/a/b".
    if (!p.has_filename() && p.has_parent_path() && p != p.root_path()) p = p.parent_path();
    return p;
}

bool inside(const fs::path& root, const fs::path& p) {
    // Compares whole components: with root /a/b, the path /a/b/c is inside and /a/bc is not. The
    // root counts as inside itself.
    auto [r, q] = std::mismatch(root.begin(), root.end(), p.begin(), p.end());
    return r == root.end();
}
}  // namespace

void FilePicker::confine_to(std::string root) { root_ref() = std::move(root); }
const std::string& FilePicker::confined_to() { return root_ref(); }

// The scrolled content: as tall as every row, but holding only the buttons in view.
class FilePicker::RowList : public Control {
public:
    explicit RowList(FilePicker& owner) : Control("List"), owner_(owner) {}

protected:
    void size_changed() override { owner_.show_rows(); }

private:
    FilePicker& owner_;
};

FilePicker::FilePicker(std::string folder, std::string name) : Panel(std::move(name)), folder_(std::move(folder)) {
    // The size comes first, because the Center preset works out its offsets from the current size.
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
    // A deep folder's path would push the list down a line at a time: one line, its end
    // (the folder itself) in view.
    path_->set_elide_start(true);
    scroll_ = col->add<Scroll>("Files");
    scroll_->size_flags_v = ExpandFill;
    // Should the list be resized while it is being added, list_ is not set yet; show_rows copes
    // because rows_ is still empty and it makes no buttons.
    list_ = scroll_->add_child(std::make_unique<RowList>(*this));
    scroll_->scrolled.connect([this](Vec2) { show_rows(); });
    error_ = col->add<Label>("Error");
    error_->set_font_size(12);
    error_->color = {1, 0.5f, 0.4f, 1};
    auto* bar = col->add<HBox>("Buttons");
    up_ = bar->add<Button>("Up", "上一级");
    up_->size_flags_h = ExpandFill;
    up_->pressed.connect([this] {
        fs::path p = fs::path(folder_).parent_path();
        // The parent of "/" is "/" again and that of a bare name is empty, so neither opens
        // anything.
        if (!p.empty() && p != fs::path(folder_)) open_folder(p.string());
    });
    auto* no = bar->add<Button>("Cancel", "取消");
    no->add_to_group(kCloseControlGroup);
    no->size_flags_h = ExpandFill;
    no->pressed.connect([this] { cancel(); });
    ok_ = bar->add<Button>("Ok", "确定");
    ok_->size_flags_h = ExpandFill;
    ok_->pressed.connect([this] { confirm(); });
    ok_->set_disabled(true);
}

void FilePicker::_ready() {
    // The listing is filtered as it is read, so filters changed after this take effect at the next
    // open_folder().
    open_folder(folder_);
    if (Gui* g = gui()) g->push_modal(this);
}

void FilePicker::set_title(const std::string& t) { title_->set_text(t); }

bool FilePicker::passes(const std::string& file) const {
    if (filters.empty()) return true;
    std::string ext = fs::path(file).extension().string();
    // The match is exact, case included: ".JSON" does not pass a ".json" filter.
    for (const auto& f : filters)
        if (f == ext) return true;
    return false;
}

void FilePicker::open_folder(const std::string& folder) {
    folder_ = folder;
    bool at_root = false;
    if (const std::string& root = confined_to(); !root.empty()) {
        const fs::path top = resolved(root);
        if (!inside(top, resolved(folder))) folder_ = root;
        // Worked out after the fallback, so the up button is also off when an outside folder was
        // swapped for the root.
        at_root = resolved(folder_) == top;
    }
    up_->set_disabled(at_root);
    // picked_ is a bare name that confirm() joins to folder_, so it must not outlive a change of
    // folder.
    picked_.clear();
    ok_->set_disabled(true);
    path_->set_text(folder_);
    Files::Listing l = Files::list_dir(folder_);  // sorted by name
    error_->set_text(l.ok ? "" : "无法读取这个文件夹：" + l.error);
    if (!l.ok) spdlog::warn("file picker: cannot list {}: {}", folder_, l.error);
    rows_.clear();
    rows_.reserve(l.entries.size());
    // Two passes put folders first and keep the name order within each group; filters apply to
    // files only.
    for (auto& e : l.entries)
        if (e.is_dir) rows_.push_back({e.name + "/", true});
    for (auto& e : l.entries)
        if (!e.is_dir && passes(e.name)) rows_.push_back({std::move(e.name), false});
    // rows_ must be complete by now: the new height can resize the list, which calls show_rows()
    // at once.
    list_->set_custom_minimum_size({0, kRowHeight * static_cast<float>(rows_.size())});
    scroll_->set_scroll({0, 0});
    show_rows();
}

void FilePicker::show_rows() {
    float view = scroll_->size().y;
    // A view 300 high needs ceil(300 / 32) = 10 rows, plus one because scrolling can cut a row at
    // both ends: 11 buttons. A view not laid out yet gets none.
    size_t wanted = view > 0 ? static_cast<size_t>(std::ceil(view / kRowHeight)) + 1 : 0;
    wanted = std::min(wanted, rows_.size());
    while (slots_.size() < wanted) {
        size_t slot = slots_.size();
        auto* b = list_->add<Button>("Row");
        b->set_font_size(14);
        // The press captures the slot and looks its row up when tapped, since scrolling gives the
        // same button other rows.
        b->pressed.connect([this, slot] { tap(slot_rows_[slot]); });
        slots_.push_back(b);
        slot_rows_.push_back(0);
    }
    size_t first = static_cast<size_t>(std::max(0.f, scroll_->scroll().y) / kRowHeight);
    for (size_t i = 0; i < slots_.size(); ++i) {
        size_t row = first + i;
        Button* b = slots_[i];
        bool shown = i < wanted && row < rows_.size();
        b->set_visible(shown);
        if (!shown) continue;
        // The text is compared too, because after a new listing the same row number can carry
        // another name.
        if (slot_rows_[i] != row || b->text() != rows_[row].label) b->set_text(rows_[row].label);
        slot_rows_[i] = row;
        b->set_position({0, kRowHeight * static_cast<float>(row)});
        b->set_size({list_->size().x, kRowHeight});
    }
}

void FilePicker::tap(size_t row) {
    if (row >= rows_.size()) return;
    if (rows_[row].folder) {
        // The buttons stay; only their rows change, so the tap may open at once.
        std::string path = (fs::path(folder_) / rows_[row].label.substr(0, rows_[row].label.size() - 1)).string();
        // path is a string of its own, so it stays valid while open_folder() clears rows_.
        open_folder(path);
        return;
    }
    if (picked_ == rows_[row].label) {
        confirm();
        return;
    }
    picked_ = rows_[row].label;
    ok_->set_disabled(false);
}

std::vector<std::string> FilePicker::row_names() const {
    std::vector<std::string> out;
    out.reserve(rows_.size());
    for (const Row& r : rows_) out.push_back(r.label);
    return out;
}

// Searches the whole listing, in view or not. A folder needs its closing "/"; an unknown name does
// nothing.
void FilePicker::tap_row(const std::string& name) {
    for (size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].label == name) {
            tap(i);
            return;
        }
}

void FilePicker::confirm() {
    if (picked_.empty() || closing_) return;
    // Set before the signal, so a handler that calls confirm() or cancel() changes nothing;
    // selected_ is filled by then for it to read.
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
