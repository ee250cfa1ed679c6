#include "narrative/NarrativeInstall.h"

#include "main/ContentSets.h"
#include "state/WindowTable.h"
#include "narrative/DialogueWindow.h"

void 安装对话与事件() {
    内容集::对话窗口工厂() = []() -> std::unique_ptr<对话窗口接口> { return std::make_unique<NDH>(); };
    窗口表::注册("NDH", [] { return std::make_unique<NDH>(); });
}
