// LineEdit: a one-line text field that works with Chinese input methods.
// Text input (and the IME) is on only while the field has focus; the
// candidate window is placed at the caret, mapped to window coordinates; the
// composition is shown in the field, underlined, until the IME commits it.
// Lengths and the caret count code points. Text that comes from outside
// (typed, pasted, set by code) is repaired to valid UTF-8 first, because the
// JSON writer refuses bad bytes.
#pragma once

#include <string>

#include "engine/Control.h"
#include "engine/TextLayout.h"

namespace eng {

class LineEdit : public Control {
public:
    explicit LineEdit(std::string name = "LineEdit");

    std::string text() const { return utf8text::encode(text_); }
    void set_text(std::string_view s);  // from code: no text_changed
    int length() const { return static_cast<int>(text_.size()); }

    int caret() const { return caret_; }
    void set_caret(int c);
    // 0: no limit. Longer text is cut to it.
    void set_max_length(int n);
    int max_length() const { return max_length_; }
    bool editable = true;
    std::string placeholder;
    int font_size = 16;
    Color text_color{1, 1, 1, 1};
    Color placeholder_color{1, 1, 1, 0.4f};
    Color background{0.05f, 0.05f, 0.06f, 0.9f};

    // The IME's text not yet committed, and its caret within it.
    const std::u32string& composition() const { return compose_; }
    int composition_caret() const { return compose_caret_; }
    // What the field shows: the text with the composition at the caret.
    std::string display_text() const;

    // Inserts at the caret as if typed (max length applies; read-only refuses).
    void insert_text(std::string_view s);
    void delete_backward();
    void delete_forward();

    Signal<const std::string&> text_changed;
    Signal<const std::string&> text_submitted;

    void gui_input(InputEvent& ev) override;
    void focus_changed(bool focused) override;
    void draw(Renderer& r) override;

protected:
    Vec2 get_minimum_size() const override;

private:
    void changed();
    void place_ime();
    float caret_x() const;
    std::u32string text_;
    std::u32string compose_;
    int caret_ = 0;
    int compose_caret_ = 0;
    int max_length_ = 0;
    float scroll_x_ = 0;
};

}  // namespace eng
