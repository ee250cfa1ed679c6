// Slider: picks a number between min_value and max_value in steps, by
// dragging its grabber, tapping the track or from code (the settings page's
// volume and speed sliders).
#pragma once

#include "engine/Control.h"

namespace eng {

class Slider : public Control {
public:
    explicit Slider(std::string name = "Slider");

    double min_value = 0, max_value = 100, step = 1;
    bool vertical = false;
    bool editable = true;
    double value() const { return value_; }
    void set_value(double v);             // snapped and clamped; emits value_changed on change
    void set_value_no_signal(double v);
    double ratio() const;

    Color track{0.2f, 0.2f, 0.22f, 1}, fill{0.85f, 0.65f, 0.2f, 1}, grabber{1, 1, 1, 1};
    float grabber_size = 16;

    Signal<double> value_changed;
    Signal<> drag_ended;

    void gui_input(InputEvent& ev) override;
    void pointer_cancelled() override { dragging_ = false; }
    bool claims_pointer_drag(Vec2) override { return dragging_; }
    void draw(Renderer& r) override;

protected:
    Vec2 get_minimum_size() const override { return vertical ? Vec2{grabber_size, 40} : Vec2{40, grabber_size}; }

private:
    double snap(double v) const;
    double value_at(Vec2 local) const;
    double value_ = 0;
    bool dragging_ = false;
};

}  // namespace eng
