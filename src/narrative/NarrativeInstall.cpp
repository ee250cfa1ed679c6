#include "narrative/NarrativeInstall.h"

#include "main/ContentSets.h"
#include "narrative/CheckWheel.h"
#include "narrative/DialogueWindow.h"
#include "narrative/EventWindow.h"
#include "narrative/InfoPopups.h"
#include "narrative/LegacyCheck.h"
#include "narrative/Portrait.h"
#include "narrative/TextEffects.h"
#include "state/Registry.h"
#include "state/WindowTable.h"

namespace {
template <class W>
std::unique_ptr<eng::Node> 造() {
    return std::make_unique<W>();
}

// The registry members this feature fills; every CL, also a re-created one, runs it.
void 填入注册表(类注册表& cl) {
    cl.事件系统类.注册(造<EVENT>);
    cl.信息_通用内容窗口类.注册(造<TYWBTS>);
    cl.检定_窗口类.注册(造<JNJD>);
}
}  // namespace

void 安装对话与事件() {
    类注册表::安装(填入注册表);  // the registry's installers are emptied with every fresh world
    内容集::对话窗口工厂() = []() -> std::unique_ptr<对话窗口接口> { return std::make_unique<NDH>(); };
    窗口表::注册("NDH", 造<NDH>);
    窗口表::注册("CSJCTS", 造<CSJCTS>);
    窗口表::注册("NJNJD", 造<NJNJD>);
    窗口表::注册("NPC", 造<NPC>);
    文字效果::注册();
}
