// A container that lays each child over its whole rectangle and needs what its
// largest child needs, so a box's height follows its text as it changes. The
// dialogue views and the event buttons are such boxes.
#pragma once

#include "engine/Container.h"

class 叠放容器 : public eng::Container {
public:
    explicit 叠放容器(std::string name) : eng::Container(std::move(name)) {}

protected:
    eng::Vec2 get_minimum_size() const override;
    void sort_children() override;
};
