// FilePicker: the game's own small file window (the saves page imports an
// exported save through it). It lists one folder, folders first, hidden
// entries left out, optionally only some extensions; a folder opens on tap,
// a file is picked by tapping it and confirming (or tapping it twice). It
// closes itself; read selected() once it has left the tree.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Panel.h"

namespace eng {

class Button;
class Label;
class VBox;
class Scroll;

class FilePicker : public Panel {
public:
    explicit FilePicker(std::string folder, std::string name = "FilePicker");

    // Extensions with the dot (".json"); empty: every file.
    std::vector<std::string> filters;
    void set_title(const std::string& t);
    void open_folder(const std::string& folder);
    const std::string& folder() const { return folder_; }
    // The rows now listed (folders end in "/").
    std::vector<std::string> row_names() const;
    // Taps a row by name, as the player would.
    void tap_row(const std::string& name);
    void confirm();
    void cancel();

    // The chosen file's full path; empty when cancelled.
    const std::optional<std::string>& selected() const { return selected_; }
    Signal<const std::string&> file_selected;
    Signal<> cancelled;

protected:
    void _ready() override;

private:
    bool passes(const std::string& file) const;
    void call_later(std::function<void()> fn);
    std::string folder_;
    std::string picked_;  // name of the highlighted file
    std::optional<std::string> selected_;
    Label* title_ = nullptr;
    Label* path_ = nullptr;
    Label* error_ = nullptr;
    VBox* list_ = nullptr;
    Scroll* scroll_ = nullptr;
    Button* ok_ = nullptr;
    bool closing_ = false;
};

}  // namespace eng
