// tsxd: one action button of the location page, made by the page for one entry
// of the script's list. It fires the moment the pointer goes down (no hold): the
// click sound, the entry's cooldown into 探索冷却, then the page's 执行项目. It
// neither hides nor redraws itself; the page rebuilds its list.
#pragma once

#include <string>

#include "engine/BaseButton.h"
#include "world/LocationScript.h"

namespace eng {
class Label;
class Panel;
}

// What a button calls on the page that holds it.
class 行动宿主 {
public:
    virtual ~行动宿主() = default;
    virtual void 执行项目(const std::string& 项目名称, int 时间, const eng::Dict& 附加数据) = 0;
};

class tsxd : public eng::BaseButton {
public:
    tsxd(可行动项 数据, 行动宿主* 页面);

    const 可行动项& 数据() const { return 数据_; }
    // What the button shows, for screens and tests.
    const std::string& 标题() const;
    const std::string& 介绍文字() const;
    bool 介绍可见() const;
    const std::string& 时间文字() const;
    bool 已选中() const { return is_pressed(); }

    void draw(eng::Renderer& r) override;

protected:
    void on_pressed() override;
    void on_toggled(bool on) override;

private:
    可行动项 数据_;
    行动宿主* 页面_;
    eng::Label* 标题_;
    eng::Label* 介绍_;
    eng::Label* 时间_;
    eng::Panel* 禁用层_;
    eng::Panel* 选中框_;
};
