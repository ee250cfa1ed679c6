/*
 * Maps window names to maker functions, so a window is built afresh each time its entry is asked
 * for and none is built here.
 */
#include "narrative/NarrativeInstall.h"

#include "main/ContentSets.h"
#include "narrative/CheckWheel.h"
#include "narrative/DialogueWindow.h"
#include "narrative/EventWindow.h"
#include "narrative/InfoPopups.h"
#include "narrative/LegacyCheck.h"
#include "narrative/Portrait.h"
#include "narrative/TextEffects.h"
#include "state/WindowTable.h"

namespace {
// Returning the base pointer gives each instantiation the same signature; W must derive from
// eng::Node and have a default constructor.
template <class W>
std::unique_ptr<eng::Node> 造() {
    return std::make_unique<W>();
}
}  // namespace

void 安装对话与事件() {
    内容集::对话窗口工厂() = []() -> std::unique_ptr<对话窗口接口> { return std::make_unique<NDH>(); };
    窗口表::注册("NDH", 造<NDH>);
    // CL.事件系统类, CL.信息_通用内容窗口类 and CL.检定_窗口类 are these entries.
    窗口表::注册("EVENT", 造<EVENT>);
    窗口表::注册("TYWBTS", 造<TYWBTS>);
    窗口表::注册("JNJD", 造<JNJD>);
    窗口表::注册("NJNJD", 造<NJNJD>);
    窗口表::注册("CSJCTS", 造<CSJCTS>);
    窗口表::注册("NPC", 造<NPC>);
    文字效果::注册();
}
