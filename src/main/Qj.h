// Qj: the hand-over from the saves page (or the console) to the next main screen:
// which save to load, or which exported save to import. It outlives screen changes
// and the re-creation of Lord and Global; the main screen's start-up consumes it.
#pragma once

#include <string>

#include "engine/Service.h"

class QjService {
public:
    std::string 读档名称;  // stem of a save in GameSave/ to load
    std::string 备份名称;  // full path of an exported (Base64) save to import
};

inline eng::Service<QjService> Qj;
