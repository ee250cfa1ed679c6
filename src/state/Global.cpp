/*
 * Prepares the state a game begins with: construction fills the main record with its starting
 * values, then reads the banned words from disk. It also builds the text keys under which ground
 * piles are stored.
 */
#include "state/Global.h"

#include <spdlog/spdlog.h>

#include "engine/Files.h"
#include "engine/Json.h"

using eng::Array;
using eng::Dict;
using eng::Var;

// The comma keeps cells apart: (1, 23) gives "1,23" and (12, 3) gives "12,3", which would
// otherwise both read "123".
std::string 地面键(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }
std::string 地面键(const Var& x, const Var& y) { return 地面键(x.ii(), y.ii()); }

Var GlobalData::初始主数据() {
    Dict d;
    d["年"] = 1;
    d["月"] = 4;
    d["日"] = 8;
    d["时"] = 9;
    d["分"] = 0;
    d["社区名称"] = "无名者";
    d["位置"] = Array{26, 25, 0};
    // An empty path is one null entry, not an empty array; saving and loading keep the same form.
    d["移动路径"] = Array{Var()};
    d["进度"] = 0;
    d["停滞"] = 0;
    d["特殊场景"] = Var();
    d["特殊场景内容"] = Var();
    d["执行行动"] = Var();
    d["剩余时间"] = Array{0, 0};
    d["已解锁配方"] = Dict{};
    d["资金"] = 0;
    d["空闲成年人力"] = 0;
    d["空闲儿童人力"] = 0;
    d["生病成年数"] = 0;
    d["生病儿童数"] = 0;
    d["士气"] = 0;
    d["建造优先"] = Var();
    d["搜刮进度"] = Var();
    d["事件触发时间"] = 0;
    d["缺乏食物"] = 0;
    d["存活时间"] = 1;
    d["收藏配方"] = Array{};
    d["标记点"] = Dict{};
    return d;
}

GlobalData::GlobalData() : 主数据(初始主数据()) { 读取敏感词(); }

// A missing or malformed file is logged and leaves 敏感词 empty; construction still completes.
void GlobalData::读取敏感词() {
    const std::string path = eng::Files::data_path("config_sensitivewords.json");
    auto text = eng::Files::read_text(path);
    if (!text) {
        spdlog::error("banned-word list {} is missing; names go unchecked", path);
        return;
    }
    auto parsed = eng::parse_json(*text);
    if (!parsed.ok || !parsed.value.get("Config_SensitiveWords_list").is_array()) {
        spdlog::error("banned-word list {} is unreadable: {}", path, parsed.error);
        return;
    }
    // Empty entries are dropped because an empty string is a substring of every text.
    for (const Var& w : parsed.value.get("Config_SensitiveWords_list").arr())
        if (w.is_text() && !w.text_ref().empty()) 敏感词.push_back(w.s());
}
