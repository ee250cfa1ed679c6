// CatchArea: a rectangle that notices bodies (Body2D) entering and leaving
// it, checked once a frame after the bodies moved: the basket of a catching
// game, a goal line. Each body is reported once per entry.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/CanvasItem.h"
#include "engine/Signal.h"

namespace eng {

class Body2D;

class CatchArea : public CanvasItem {
public:
    explicit CatchArea(std::string name = "CatchArea") : CanvasItem(std::move(name)) {}

    Rect2 area{0, 0, 32, 32};  // local
    bool monitoring = true;

    Rect2 world_area() const;
    bool overlaps(const Body2D& b) const;
    // The bodies inside as of the last check (freed ones left out).
    std::vector<Body2D*> inside() const;

    Signal<Body2D*> body_entered;
    Signal<Body2D*> body_exited;

protected:
    void _process(double dt) override;
    void _exit_tree() override;

private:
    void check();
    struct Held {
        Body2D* body;
        std::weak_ptr<void> life;  // a body freed while inside must not be touched
    };
    std::vector<Held> inside_;
};

}  // namespace eng
