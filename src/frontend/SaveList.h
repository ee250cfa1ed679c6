// The saves as the saves page lists them: one entry per save file in GameSave/,
// described by its list entry of the same name in GameSave/Data/ (written with
// the save by the main screen). An entry that does not parse, or has the wrong
// shape, is kept but marked 存档错误, and so is an entry past 64 KiB or one that
// names a save of another size than the save file (a write cut off between the
// two); broken entries come first, then the rest newest first. The save files
// themselves are not read here.
#pragma once

#include <string>
#include <vector>

#include "engine/Var.h"

struct 存档条目 {
    bool 存档错误 = false;
    // The entry as read, plus 存档真实名 (the stem); only 存档真实名 when broken.
    eng::Dict 存档数据;
    std::string 真实名() const { return 存档数据.get("存档真实名", "").str(); }
};

namespace 存档列表 {
// True when a is later than b: whole numbers compared in order, the first difference decides.
bool 比较(const eng::Array& a, const eng::Array& b);
// Whether a parsed list entry has the shape the page reads.
bool 条目可用(const eng::Var& 条目);
// Every save in GameSave/, broken entries first, then newest first; empty without the folder.
std::vector<存档条目> 读取();
// "Y.M.D h:m" of the first five numbers, without leading zeros.
std::string 时间文本(const eng::Array& 时间);
// The two files of a save: GameSave/<stem>.json and GameSave/Data/<stem>.json.
std::string 存档路径(const std::string& 词干);
std::string 条目路径(const std::string& 词干);
}  // namespace 存档列表
