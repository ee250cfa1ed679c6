// Saving and loading through the hub: the naming window, the save file before its
// list entry, both written durably, and a load that changes nothing unless the
// whole file checked out.

#include <spdlog/spdlog.h>

#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Os.h"
#include "heroes/Hero.h"
#include "main/Main.h"
#include "state/NeighbourHooks.h"
#include "main/Qj.h"
#include "state/SaveFormat.h"
#include "state/SaveStems.h"
#include "state/Global.h"
#include "state/Lord.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {
// Gives the place text for the save list. On any layer but 0 the map hook names the scene, and it
// is asked with layer 1 whatever the real layer is. On layer 0 the stronghold's name appears only
// once its cell is unlocked. With no hook, an empty name, no stronghold or a locked one the result
// is "野外".
std::string 所处位置() {
    const Var pos = Global->主数据.get("位置", Array{});
    int x = pos.get(0, 0).ii(), y = pos.get(1, 0).ii(), layer = pos.get(2, 0).ii();
    if (layer != 0) {
        std::string name = MapHooks->场景名称 ? MapHooks->场景名称(Array{x, y, 1}) : "";
        return name.empty() ? "野外" : name;
    }
    const 据点行* s = Lord->取据点(x, y);
    if (!s) return "野外";
    // The exploration data is indexed by y first and then x, the reverse of the argument order 取据点
    // takes.
    Var cell = Lord->地图探索数据.get(y, {}).get(x, {});
    return cell.get("据点解锁", false).truthy() ? s->名称 : "野外";
}

// Builds the list entry as JSON text by hand, so that each part can have its own style. Each part
// has a fallback that is itself valid JSON, which keeps the entry parseable if one conversion
// fails. 存档文本 must be the exact text being written, since the check value is computed from it.
std::string 列表条目(const std::string& 名称, const std::string& 存档文本) {
    Var leader = Global->英雄数组.empty() ? Var() : Global->英雄数组.get(0, {});
    // Stays null when there are no heroes or the first is not a hero object; the name is then
    // written as empty text.
    auto h = leader.as<英雄_数据基类>();
    Dict info{{"版本号", Lord->版本号},
              {"主角名字", h ? h->数据.get("名称", "") : Var("")},
              {"队伍大小", static_cast<int64_t>(Global->英雄数组.size())},
              {"所处位置", 所处位置()},
              {"存活时间", Global->主数据.get("存活时间", 1)}};
    const eng::DateTime t = eng::Os::local_datetime();
    Array when{t.year, t.month, t.day, t.hour, t.minute, t.second};
    return "{\n\"显示信息\": " + eng::to_json_text(info, eng::JsonStyle::pretty()).value_or("{}") +
           ",\n\"时间\": " + eng::to_json_text(when, eng::JsonStyle::compact()).value_or("[]") +
           ",\n\"存档名称\": " + eng::to_json_text(Var(名称), eng::JsonStyle::compact()).value_or("\"新存档\"") +
           // The save it describes, so an entry left over a save it does not describe is known.
           ",\n\"" + 存档格式::校验键 + "\": " +
           eng::to_json_text(存档格式::存档校验(存档文本), eng::JsonStyle::compact(true)).value_or("{}") + "\n}";
}
}  // namespace

eng::Task<bool> 主界面::保存游戏(std::string 时间, Var 预设名称, Var 真实名称) {
    // The text is taken before the first co_await, so the save holds the state at the call,
    // however long the naming window stays open.
    const std::string text = 存档格式::生成存档文本();
    // The save goes through the same text check loading relies on, before any file is touched, so
    // a state that could not be loaded again never replaces an earlier save.
    if (auto checked = 存档格式::检查存档文本(text); !checked.ok) {
        spdlog::error("save: the game's own save is refused: {}", checked.错误);
        新增提示(checked.原因 == 存档格式::拒绝原因::过大 ? "存档过大，无法保存。" : "数据错误，无法保存。建议重新启动游戏。", 10);
        co_await 延迟完成(0.01);
        co_return false;
    }
    std::string 名称, 词干;
    const std::string folder = eng::Files::user_path("GameSave");
    eng::Files::make_dirs(folder + "/Data");
    // A null preset name means a new save: the player types a name and the stem comes from 独有词干.
    // Otherwise the caller supplies both the shown name and the stem to write to.
    if (预设名称.is_null()) {
        auto typed = co_await 呼出文本输入窗口("", "请输入存档名称:", "新存档");
        名称 = typed.value_or("");
        词干 = 存档词干::合法词干(时间) ? 存档词干::独有词干(folder, 时间) : 存档词干::独有词干(folder, 存档词干::时间词干());
    } else {
        co_await 延迟完成(0.01);
        名称 = 预设名称.str();
        词干 = 真实名称.is_text() ? 真实名称.s() : "";
    }
    // The stem becomes part of two file paths below, so it has to pass here first, whichever
    // branch it came from.
    if (!存档词干::合法词干(词干)) {
        spdlog::error("save: {} is not a plain save name", 词干);
        新增提示("存档名称无效，无法保存。", 10);
        co_return false;
    }
    if (名称.empty()) 名称 = "新存档";
    eng::Files::make_dirs(eng::Files::user_path("Other"));
    // The save and its entry, or neither: what the player is told matches the disk.
    const std::string failed = 存档格式::写入存档与条目(folder + "/" + 词干 + ".json", text,
                                                      folder + "/Data/" + 词干 + ".json", 列表条目(名称, text));
    if (!failed.empty()) {
        新增提示("存档失败：无法写入文件【" + failed + "】，之前的存档保持不变。", 10);
        co_return false;
    }
    co_return true;
}

// Checks and loads in one call, whereas 请求读档 only checks and leaves the data waiting.
bool 主界面::读取游戏(const std::string& 路径, const std::string& 替代路径, bool 加密) {
    存档格式::检查结果 r = 存档格式::检查存档文件(路径, 替代路径, 加密);
    if (!r.ok) {
        spdlog::error("load {}{}: {}", 路径, 替代路径, r.错误);
        新增提示(存档格式::拒绝提示(r.原因), 10);
        return false;
    }
    载入已检查存档(r.数据);
    return true;
}

// Works without a main window: the refusal text is also returned in the result, because Main may
// be null here.
读档请求结果 请求读档(const std::string& 词干, const std::string& 替代路径, bool 加密) {
    存档格式::检查结果 r = 存档格式::检查存档文件(词干, 替代路径, 加密);
    if (!r.ok) {
        spdlog::error("load {}{}: {}", 词干, 替代路径, r.错误);
        读档请求结果 out{false, r.原因, 存档格式::拒绝提示(r.原因)};
        if (Main) Main->新增提示(out.提示, 10);
        return out;
    }
    // The running game is still untouched at this point; only the checked data is kept for a later
    // load.
    Qj->待载入存档 = r.数据;
    return {true, 存档格式::拒绝原因::无, ""};
}

// Expects data that already passed the check, as nothing is validated here. 载入 has to come first
// because the refreshes after it show the live state.
void 主界面::载入已检查存档(const Var& 数据) {
    存档格式::载入(数据);
    if (!Global->营地.empty())
        if (auto* b = find_as<eng::Control>("固定节点/底部功能/功能10")) b->hide();
    刷新所有英雄相关界面();
    刷新其余窗口数据();
    新刷新仓库();
    刷新英雄页面();
    刷新探索界面();
    const Var pos = Global->主数据.get("位置", Array{});
    // The page of a saved place comes back without its entry event.
    if (pos.get(2, 0).i() != 0 && MapHooks->载入据点) MapHooks->载入据点(false);
    调用(MapHooks->刷新产物);
}

void 主界面::卸载内存() { 调用(TradeHooks->卸载内存); }
