// FilePicker: the game's own small file window (the saves page imports an
// exported save through it). It lists one folder, folders first, hidden
// entries left out, optionally only some extensions; a folder opens on tap,
// a file is picked by tapping it and confirming (or tapping it twice). It
// closes itself; read selected() once it has left the tree.
// A downloads folder can hold tens of thousands of files, so a listing is read
// and sorted once and only the rows in view exist as buttons, relabelled as the
// list scrolls.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Panel.h"

namespace eng {

class Button;
class Label;
class Scroll;

class FilePicker : public Panel {
public:
    explicit FilePicker(std::string folder, std::string name = "FilePicker");

    static constexpr float kRowHeight = 32;

    // A folder no picker leaves from now on: 上一级 stops there and a folder outside it
    // (a link out among them) opens it instead. Empty, the default: anywhere. A test
    // run sets its own folder, so what a picker shows depends on nothing else.
    static void confine_to(std::string root);
    static const std::string& confined_to();

    // Extensions with the dot (".json"); empty: every file.
    std::vector<std::string> filters;
    void set_title(const std::string& t);
    void open_folder(const std::string& folder);
    const std::string& folder() const { return folder_; }
    // The rows of the listing, in order, whether in view or not (folders end in "/").
    std::vector<std::string> row_names() const;
    // Taps a row by name, as the player would.
    void tap_row(const std::string& name);
    void confirm();
    void cancel();
    // The row buttons that exist (only enough to fill the view).
    size_t row_buttons() const { return slots_.size(); }

    // The chosen file's full path; empty when cancelled.
    const std::optional<std::string>& selected() const { return selected_; }
    Signal<const std::string&> file_selected;
    Signal<> cancelled;

protected:
    void _ready() override;

private:
    struct Row {
        std::string label;  // folders end in "/"
        bool folder = false;
    };
    class RowList;
    bool passes(const std::string& file) const;
    void tap(size_t row);
    // Makes enough buttons for the view and shows the rows under them.
    void show_rows();
    std::string folder_;
    std::vector<Row> rows_;
    std::string picked_;  // name of the highlighted file
    std::optional<std::string> selected_;
    Label* title_ = nullptr;
    Label* path_ = nullptr;
    Label* error_ = nullptr;
    RowList* list_ = nullptr;
    Scroll* scroll_ = nullptr;
    Button* up_ = nullptr;
    Button* ok_ = nullptr;
    std::vector<Button*> slots_;
    std::vector<size_t> slot_rows_;  // the row each button shows
    bool closing_ = false;
};

}  // namespace eng
