/*
 * Runs the in-game console: a submitted line starts a coroutine that records it, splits it at
 * spaces, matches the first word to a command and prints one answer in the history box. A command
 * that lacks a needed word changes nothing and echoes the line; a rejected value or an unknown
 * command echoes it with kError appended. Numbers are range-checked before they are narrowed or
 * used as an index. The recorded lines also feed the Up and Down recall.
 */
#include "frontend/Console.h"

#include <limits>

#include <SDL2/SDL_keycode.h>
#include <spdlog/spdlog.h>

#include "engine/Button.h"
#include "engine/LineEdit.h"
#include "engine/Panel.h"
#include "engine/Random.h"
#include "engine/RichTextMarkup.h"
#include "frontend/FrontUi.h"
#include "frontend/TestPanel.h"
#include "heroes/Hero.h"
#include "items/ItemCatalogue.h"
#include "main/ContentSets.h"
#include "main/Main.h"
#include "state/Global.h"
#include "state/Lord.h"
#include "state/TaskClass.h"

using eng::Dict;
using eng::Var;

namespace {
constexpr int64_t kAmountLimit = 1'000'000'000;
const char* const kError = "(错误代码)";

// False for an empty word too, which two spaces in a row produce.
bool 有词(const std::vector<std::string>& w, size_t i) { return i < w.size() && !w[i].empty(); }
bool 额度内(int64_t v) { return v >= -kAmountLimit && v <= kAmountLimit; }
}  // namespace

// Gives null when the hub has no panel or no input line, because the constructor uses both
// unchecked.
KZT* KZT::装上(主界面& hub) {
    if (!hub.控制台 || !hub.输入框) return nullptr;
    return hub.控制台->add<KZT>(hub);
}

KZT::KZT(主界面& hub) : Control("KZT"), hub_(hub) {
    // The panel covers most of the screen: history, input line, then the test panel.
    eng::Panel* panel = hub.控制台;
    panel->set_anchors_preset(Preset::FullRect);
    panel->set_offset(Left, 6);
    panel->set_offset(Top, 62);
    panel->set_offset(Right, -6);
    panel->set_offset(Bottom, -56);
    panel->color = eng::Color(0.05f, 0.05f, 0.06f, 1);
    set_anchors_preset(Preset::FullRect);
    mouse_filter = MouseFilter::Ignore;

    历史框_ = add<eng::HistoryBox>("历史框");
    历史框_->set_rect({6, 6, 336, 104});
    // The hub's own node, borrowed and laid out here rather than created.
    输入框_ = hub.输入框;
    输入框_->set_anchors_preset(Preset::TopLeft);
    输入框_->set_rect({6, 114, 268, 30});
    输入框_->placeholder = "输入指令，“帮助”查看说明";
    输入框_->font_size = 14;
    输入框_->text_submitted.connect([this](const std::string& t) {
        输入框_->set_text("");
        start(控制台指令(t));
    });
    auto* close = 前端界面::按钮(this, "关闭按钮", "关闭", {280, 114, 62, 30}, [this] { 关闭(); }, 13);
    (void)close;

    测试面板_ = 测试面板::搭建(*this);
    测试面板_->set_anchors_preset(Preset::FullRect);
    测试面板_->set_offset(Left, 6);
    测试面板_->set_offset(Top, 150);
    测试面板_->set_offset(Right, -6);
    测试面板_->set_offset(Bottom, -6);
}

// Starts with one empty word, so the result is never empty and 执行 can read 词[0]. A double space
// between "a" and "b" gives "a", "" and "b".
std::vector<std::string> KZT::拆分(const std::string& 行) {
    std::vector<std::string> out{std::string()};
    for (char c : 行) {
        if (c == ' ') out.emplace_back();
        else out.back() += c;
    }
    return out;
}

// Reads digits up to the first dot and skips other characters; a minus counts only before the
// first digit. "-1a2.9" gives -12, "5-3" gives 53, and a word without digits gives 0.
int64_t KZT::读数(const std::string& 词) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    bool neg = false, any = false;
    int64_t v = 0;
    for (char c : 词) {
        if (c == '.') break;
        if (c == '-' && !any) neg = true;
        if (c < '0' || c > '9') continue;
        any = true;
        const int d = c - '0';
        // Tested before multiplying, so nothing overflows; an overlong number stays at the maximum
        // and then fails the callers' limit checks.
        v = v > (kMax - d) / 10 ? kMax : v * 10 + d;  // saturates
    }
    return neg ? -v : v;
}

const std::string& KZT::帮助文本() {
    static const std::string t =
        "目前可以使用的代码：\n触发事件(编号):触发指定编号事件\n"
        "生成道具(编号 质量下限 质量上限):在背包中最靠前的空位里生成一个指定道具，若没有空位则替换背包的最后一格。\n"
        "增加经验(英雄编号 经验值):为目标英雄增加指定经验值。";
    return t;
}

eng::Task<> KZT::控制台指令(std::string 输入内容) {
    控制台_键入内容.push_back(输入内容);
    std::string answer;
    if (输入内容 == "帮助") answer = 帮助文本();
    else if (输入内容.empty()) answer = kError;
    else {
        const std::vector<std::string> words = 拆分(输入内容);
        answer = co_await 执行(words, 输入内容);
    }
    // One past the newest line, so the first Up shows the newest.
    控制台_搜索位置 = 控制台_键入内容.size();
    // Escaped because the answer repeats typed text, whose brackets must not be read as markup.
    历史框_->add_line(eng::rich_text::escape(answer));
    输入框_->set_text("");
}

// Both parameters are taken by value, so cmd and the words that 数 reads live in the coroutine
// frame and stay valid across the trade's co_await.
eng::Task<std::string> KZT::执行(std::vector<std::string> 词, std::string 行) {
    const std::string& cmd = 词[0];
    const std::string fail = 行 + kError;
    auto 数 = [&](size_t i, int64_t def = 0) { return 有词(词, i) ? 读数(词[i]) : def; };

    if (cmd == "变更资金") {
        if (!有词(词, 1)) co_return 行;
        const int64_t n = 数(1);
        if (!额度内(n)) co_return fail;
        Global->变更资金(n);
        co_return 行;
    }
    if (cmd == "变更资源") {
        if (!有词(词, 1) || !有词(词, 2)) co_return 行;
        const int64_t code = 数(1), n = 数(2);
        if (code < 0 || code >= static_cast<int64_t>(Lord->资源数据.size()) || !额度内(n)) co_return fail;
        Global->变更资源(static_cast<int>(code), n);
        co_return 行;
    }
    if (cmd == "触发事件") {
        if (!有词(词, 1) || !有词(词, 2)) co_return 行;
        if (内容集::事件集词干(词[1]).empty()) {
            spdlog::warn("console: no event set {}", 词[1]);
            co_return fail;
        }
        hub_.触发事件(词[1], 词[2]);
        co_return 行;
    }
    if (cmd == "触发对话") {
        if (!有词(词, 1) || !有词(词, 2)) co_return 行;
        if (内容集::对话集词干(词[1]).empty()) {
            spdlog::warn("console: no dialogue set {}", 词[1]);
            co_return fail;
        }
        // The lambda captures nothing and takes its data as parameters: the closure dies with this
        // statement, while the coroutine keeps its own copies. The console answers without
        // awaiting the dialogue.
        hub_.运行([](主界面* hub, std::string set, std::string code) -> eng::Task<> {
            const Dict 附加, 内置;
            co_await hub->对话_触发对话(set, code, 附加, 内置);
        }(&hub_, 词[1], 词[2]));
        co_return 行;
    }
    if (cmd == "交易_社区" || cmd == "交易_探索") {
        // A missing trader number counts as 0. The trade is awaited, so the answer appears only
        // after its result is in.
        const int64_t trader = 数(1, 0);
        if (trader < 0 || trader > kAmountLimit) co_return fail;
        const Dict req{{"角色", trader}, {"类型", cmd == "交易_社区"}};
        const Var r = co_await hub_.呼出交易窗口(req);
        spdlog::info("console trade result: {}", r.str());
        co_return 行;
    }
    if (cmd == "添加任务") {
        const int64_t id = 数(1, 0);
        if (id < 0 || id > kAmountLimit || !TaskClass->取任务(static_cast<int>(id))) co_return fail;
        TaskClass->添加任务(static_cast<int>(id));
        co_return 行;
    }
    if (cmd == "生成道具") {
        if (!有词(词, 1)) co_return 行;
        const int64_t code = 数(1);
        double lo = 0, hi = 100;
        // Both bounds or neither: "生成道具 5 40" still draws from 0 to 100, "生成道具 5 40 60" from 40 to
        // 60.
        if (词.size() >= 4) {
            lo = static_cast<double>(数(2));
            hi = static_cast<double>(数(3));
        }
        if (code < 0 || code > kAmountLimit || !Item->有物品(static_cast<int>(code)) || lo < 0 || hi > 100 || lo > hi)
            co_return fail;
        auto item = Item->创建物品(static_cast<int>(code), eng::Random::game().range_f(lo, hi));
        // An empty bag must stop here, since size() - 1 below would wrap around.
        if (!item || Lord->背包.empty()) co_return fail;
        size_t slot = Lord->背包.size() - 1;  // full bag: the last item is replaced
        for (size_t i = 0; i < Lord->背包.size(); ++i)
            if (Lord->背包[i].is_null()) {
                slot = i;
                break;
            }
        Lord->背包[slot] = Var(item);
        hub_.新刷新仓库();
        co_return 行;
    }
    if (cmd == "增加经验") {
        if (!有词(词, 1) || !有词(词, 2)) co_return 行;
        const int64_t hero = 数(1), n = 数(2);
        // The amount limit also keeps n within int for the cast below.
        if (hero < 0 || hero >= static_cast<int64_t>(Global->英雄数组.size()) || !额度内(n)) co_return fail;
        hub_.英雄经验修改(static_cast<int>(hero), static_cast<int>(n));
        co_return 行;
    }
    co_return fail;
}

void KZT::控制台新增文本(const std::string& 文本) {
    输入框_->set_text(文本);
    输入框_->grab_focus();
    输入框_->set_caret(输入框_->length());
}

void KZT::添加控制台指令(const std::string& 文本, const Var&) { 控制台新增文本(文本); }

// Negative steps to older lines, anything else to newer ones, stopping at both ends. After three
// lines the position rests at 3: Up gives index 2, then 1, and Down from 2 stays at 2. Does
// nothing until a first command has finished.
void KZT::回溯(int 方向) {
    if (!控制台_搜索位置 || 控制台_键入内容.empty()) return;
    const size_t last = 控制台_键入内容.size() - 1;
    size_t pos = *控制台_搜索位置;
    pos = 方向 < 0 ? (pos == 0 ? 0 : pos - 1) : std::min(last, pos + 1);
    控制台_搜索位置 = pos;
    控制台新增文本(控制台_键入内容[std::min(pos, last)]);
}

// Only hides the panel; the history and the recorded lines stay in this node.
void KZT::关闭() {
    hub_.控制台->hide();
    hub_.主界面处理(false);
}

void KZT::_input(eng::InputEvent& ev) {
    // Keys the input line leaves unhandled reach us here while it has the focus.
    if (ev.kind != eng::InputEvent::Kind::Key || !输入框_->has_focus()) return;
    if (ev.pressed && ev.key == SDLK_UP) 回溯(-1);
    else if (ev.pressed && ev.key == SDLK_DOWN) 回溯(1);
    // Runs for key releases and non-arrow keys too, so the line keeps the focus whichever key
    // arrived.
    输入框_->grab_focus();
}
