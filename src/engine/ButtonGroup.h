// ButtonGroup: toggle buttons of which exactly one is down (the speed buttons,
// tab-like pickers). Pressing one, by the player or by code, releases the
// others; pressing the one that is down keeps it down unless allow_unpress.
#pragma once

#include <memory>
#include <vector>

#include "engine/Signal.h"

namespace eng {

class BaseButton;

class ButtonGroup {
public:
    static std::shared_ptr<ButtonGroup> make() { return std::make_shared<ButtonGroup>(); }

    bool allow_unpress = false;
    BaseButton* pressed_button() const;
    std::vector<BaseButton*> buttons() const;

    Signal<BaseButton*> pressed;  // a member was tapped

private:
    friend class BaseButton;
    void add(BaseButton* b);
    void remove(BaseButton* b);
    void member_went_down(BaseButton* b);
    struct Member {
        BaseButton* b;
        std::weak_ptr<void> life;
    };
    std::vector<Member> members_;
};

}  // namespace eng
