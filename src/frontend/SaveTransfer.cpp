#include "frontend/SaveTransfer.h"

#include <optional>

#include <spdlog/spdlog.h>

#include "engine/Base64.h"
#include "engine/Files.h"
#include "engine/Os.h"
#include "frontend/SaveList.h"

namespace 存档导出 {
namespace {
// The save file's text, or why there is none.
结果 读出(const std::string& 词干, std::string& 文本) {
    const std::string path = 存档列表::存档路径(词干);
    if (词干.empty() || !eng::Files::exists(path)) return 结果::没有存档;
    std::optional<std::string> t = eng::Files::read_text(path);
    if (!t) {
        spdlog::error("export: {} could not be read", path);
        return 结果::读取失败;
    }
    文本 = eng::base64_encode(*t);
    return 结果::成功;
}
}  // namespace

std::string 下载目录文件() { return eng::Files::downloads_dir() + "/" + 导出文件名; }

结果 到剪贴板(const std::string& 词干) {
    std::string b64;
    结果 r = 读出(词干, b64);
    if (r == 结果::成功) eng::Os::set_clipboard(b64);
    return r;
}

结果 到下载目录(const std::string& 词干) {
    std::string b64;
    结果 r = 读出(词干, b64);
    if (r != 结果::成功) return r;
    // Only this write counts: an older file of that name says nothing about this export.
    if (!eng::Files::write_atomic(下载目录文件(), b64)) {
        spdlog::error("export: could not write {}", 下载目录文件());
        return 结果::写入失败;
    }
    return 结果::成功;
}

std::string 失败提示(结果 r) {
    switch (r) {
        case 结果::读取失败: return "无法读取这个存档的文件，没有导出。";
        case 结果::写入失败: return "无法写入下载文件夹（" + eng::Files::downloads_dir() + "），存档没有导出。";
        default: return {};
    }
}

}  // namespace 存档导出
