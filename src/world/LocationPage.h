// 行动页面: the location page over the map while the party stands inside a place
// (layer 1 and above, or a special scene). It asks the position table for the
// place's script, attaches it (after 0.1 s), runs its entry event when the party
// came from the map, shows the scene's name, text and picture, and builds one
// action button per entry whose key is not cooling down. A pressed action runs
// the script's action, then spends the entry's minutes in one clock call.
// While it is shown the clock stays stopped.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ButtonGroup.h"
#include "engine/Panel.h"
#include "world/ActionButton.h"
#include "world/LocationScript.h"

namespace eng {
class Label;
class Scroll;
class TextureRect;
class VBox;
}

class 行动页面 : public eng::Panel, public 行动宿主 {
public:
    行动页面();

    void 载入据点(bool 初次进入);
    void 刷新可执行项目();
    void 执行项目(const std::string& 项目名称, int 时间, const eng::Dict& 附加数据) override;
    void 清空按钮();
    void 隐藏();
    bool 可见() const { return is_visible(); }

    // What the page holds and shows, for screens and tests.
    const std::shared_ptr<地图事项脚本>& 当前脚本() const { return 脚本_; }
    const std::string& 当前脚本名() const { return 脚本名_; }
    const std::vector<tsxd*>& 行动数组() const { return 行动数组_; }
    tsxd* 按钮(const std::string& 事件) const;
    const std::string& 名称文字() const;
    const std::string& 描述文字() const;
    bool 图片可见() const;
    int 图片编号() const { return 图片编号_; }
    float 描述框高度() const;
    bool 描述可滚动() const;

    // Picture of the event-picture set.
    static std::string 图片路径(int 编号);

protected:
    void _process(double dt) override;

private:
    eng::Task<> 载入(bool 初次进入, int 代);
    static eng::Task<> 运行脚本(std::shared_ptr<地图事项脚本> 脚本, std::string 编号, eng::Dict 附加数据);
    void 显示描述(const 场景描述& d);
    void 离开无脚本之地(const std::string& 名称);

    std::shared_ptr<地图事项脚本> 脚本_;  // the holder 地图事项节点
    std::string 脚本名_;
    std::vector<tsxd*> 行动数组_;
    // The page's buttons share one selection: pressing one clears the mark of the last.
    std::shared_ptr<eng::ButtonGroup> 行动组_ = eng::ButtonGroup::make();
    eng::Label* 名称_;
    eng::Scroll* 描述滚动_;
    eng::Label* 描述_;
    eng::TextureRect* 图片_;
    eng::Scroll* 行动滚动_;
    eng::VBox* 行动列表_;
    int 图片编号_ = -1;
    int 载入代_ = 0;
    double 淡入_ = 0;
};
