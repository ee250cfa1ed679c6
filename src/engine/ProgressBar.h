// ProgressBar: a bar filled to value between min_value and max_value, with an
// optional percentage text. Hold-to-confirm buttons show their fill in one.
#pragma once

#include "engine/Control.h"
#include "engine/Texture.h"

namespace eng {

class ProgressBar : public Control {
public:
    explicit ProgressBar(std::string name = "ProgressBar");

    double min_value = 0, max_value = 100;
    double value() const { return value_; }
    void set_value(double v);  // clamped
    // 0..1 of the way from min to max.
    double ratio() const;

    bool fill_vertical = false;  // fills bottom to top
    bool show_percentage = false;
    Color background{0.1f, 0.1f, 0.1f, 0.8f};
    Color fill{0.85f, 0.65f, 0.2f, 1};
    TextureRef fill_texture;  // drawn cropped instead of the fill colour when set

    Signal<double> value_changed;

    void draw(Renderer& r) override;

protected:
    Vec2 get_minimum_size() const override;

private:
    double value_ = 0;
};

}  // namespace eng
