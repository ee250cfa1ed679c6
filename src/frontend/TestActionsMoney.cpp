// Test panel groups: quick-fill of the input line, money, resources and morale,
// the store's ad calls and the exported save of the downloads folder.
#include <spdlog/spdlog.h>

#include "engine/Files.h"
#include "engine/Os.h"
#include "engine/Random.h"
#include "engine/SceneTree.h"
#include "frontend/Console.h"
#include "frontend/SaveTransfer.h"
#include "frontend/StoreBridge.h"
#include "frontend/TestPanel.h"
#include "items/ItemCatalogue.h"
#include "main/Main.h"
#include "main/Qj.h"
#include "state/Global.h"
#include "state/WindowTable.h"

namespace 测试面板 {
namespace {
using 动作 = std::function<eng::Task<>(KZT&)>;

// The text is kept by value for as long as the button's action exists. Its trailing space
// separates the command from the argument typed next.
动作 填入(std::string 文本) {
    return [文本](KZT& k) -> eng::Task<> {
        k.控制台新增文本(文本);
        co_return;
    };
}
动作 绑定指令(std::string 文本) {
    return [文本](KZT& k) -> eng::Task<> {
        k.添加控制台指令(文本, eng::Var());
        co_return;
    };
}
动作 立即(std::function<void()> f) {
    return [f](KZT&) -> eng::Task<> {
        f();
        co_return;
    };
}

// Looks the resource code up by name at each press; an unknown name gives no number, and then only
// the warning is logged. n is signed: 1000 adds, -450 takes away.
void 净水变化(int64_t n) {
    const eng::Var code = Item->资源代码.get("净水", eng::Var());
    if (!code.is_number()) {
        spdlog::warn("test panel: no resource 净水");
        return;
    }
    Global->变更资源(code.ii(), n);
}

eng::Task<> 读取导出存档(KZT&) {
    const std::string path = 存档导出::下载目录文件();
    if (!eng::Files::exists(path)) {
        eng::Os::alert(存档导出::未找到导出, "提示");
        co_return;
    }
    // Checked whole first: a bad file leaves the game as it is.
    if (!请求读档("", path, true)) co_return;
    // Reached only after 请求读档 accepted the file. The old game is unloaded before the LDZZ scene is
    // made and takes over.
    if (Main) Main->卸载内存();
    auto loading = 窗口表::创建("LDZZ");
    if (loading && Main && Main->tree()) Main->tree()->change_scene(std::move(loading));
}
}  // namespace

std::vector<测试按钮> 指令与资金按钮() {
    // [s] copies the settings into the ad buttons that use them, so they keep the values read when
    // this list was built.
    const 商店构建设置& s = 商店构建设置::取();
    return {
        {"快捷指令", "按钮4", "交易_社区", 填入("交易_社区 ")},
        {"快捷指令", "按钮5", "交易_探索", 填入("交易_探索 ")},
        {"快捷指令", "按钮9", "添加任务", 填入("添加任务 ")},
        {"快捷指令", "添加控制台指令1", "变更资金", 绑定指令("变更资金 ")},
        {"快捷指令", "添加控制台指令2", "生成道具", 绑定指令("生成道具 ")},
        {"快捷指令", "添加控制台指令3", "触发事件", 绑定指令("触发事件 ")},
        {"快捷指令", "添加控制台指令4", "触发对话", 绑定指令("触发对话 ")},
        {"快捷指令", "添加控制台指令5", "主角经验", 绑定指令("增加经验 0 ")},

        {"资金与物资", "权重测试", "资金+1000", 立即([] { Global->变更资金(1000); })},
        {"资金与物资", "弹出广告4", "资金+5", 立即([] { Global->变更资金(5); })},
        {"资金与物资", "物资获得", "净水+1000", 立即([] { 净水变化(1000); })},
        {"资金与物资", "物资减少", "净水-450", 立即([] { 净水变化(-450); })},
        {"资金与物资", "变更士气测试", "士气随机", 立即([] {
             // The cast cuts towards zero, so -12.7 becomes -12 and the change can also be 0.
             Global->变更士气(static_cast<int64_t>(eng::Random::game().range_f(-30, 30)));
         })},

        {"商店广告", "载入广告", "载入广告", 立即([s] {
             // The alert follows at once and only says that the call was made; whether an ad
             // loaded is not known here.
             TapTapBridge->initRewardVideoAd(s.激励广告位, "激励测试", "", eng::Os::device_id());
             eng::Os::alert("载入广告。", "提示");
         })},
        {"商店广告", "弹出广告2", "展示广告", 立即([] {
             TapTapBridge->showRewardVideoAd();
             eng::Os::alert("展示广告。", "提示");
         })},
        {"商店广告", "初始化", "广告初始化", 立即([s] {
             TapTapBridge->initAd(s.mediaId, "锈原晨星软件", s.mediaKey);
             eng::Os::alert("完成初始化。", "提示");
         })},

        {"导出存档", "增加经验7", "读取下载文件夹的存档", 读取导出存档},
    };
}

}  // namespace 测试面板
