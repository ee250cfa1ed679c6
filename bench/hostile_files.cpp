// What hostile or merely large files cost: a million nested lists refused by the
// JSON reader, the import picker opening a downloads folder of 20,000 files
// (listed, sorted, laid out and drawn once), the save of a two-year game (its size
// sets the file limit) checked whole, a save padded with stored items to just under
// the limit checked whole, fifteen MiB of empty records refused, and a 31 MiB file
// refused. Each run checks what it timed did what it must: the deep file refused for
// its depth, every file listed, the saves accepted by their own check, the empty
// records refused for what they would take, the big file refused for its size.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include <sys/resource.h>

#include "engine/CanvasDraw.h"
#include "engine/FilePicker.h"
#include "engine/HeadlessRenderer.h"
#include "engine/Json.h"
#include "engine/SceneTree.h"
#include "LivingWorld.h"
#include "state/SaveFormat.h"

namespace fs = std::filesystem;

namespace {

// The scan stops at the first level past the limit, so the deep part comes after a
// megabyte of ordinary record (state.range(0) bytes of it) for the scan to cross.
void BM_MillionDeepJsonRefused(benchmark::State& state) {
    std::string pad;
    while (pad.size() < static_cast<size_t>(state.range(0))) pad += "[1.5, \"文本\", {\"x\": null}], ";
    const std::string deep =
        "{\"pad\": [" + pad + "0], \"a\": " + std::string(1000000, '[') + std::string(1000000, ']') + ", \"b\": 1}";
    for (auto _ : state) {
        eng::JsonParse r = eng::parse_json(deep);
        if (r.ok || r.error != "nested too deeply") state.SkipWithError("the deep file was not refused for its depth");
        benchmark::DoNotOptimize(r);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(deep.size()));
}
BENCHMARK(BM_MillionDeepJsonRefused)->Arg(0)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

// A folder of empty files, removed again when the benchmark ends.
struct BigFolder {
    fs::path dir;
    explicit BigFolder(int files) : dir(fs::temp_directory_path() / ("bench_picker_" + std::to_string(::getpid()))) {
        fs::remove_all(dir);
        fs::create_directories(dir / "子文件夹");
        char name[40];
        for (int i = 0; i < files; ++i) {
            std::snprintf(name, sizeof name, "下载_%05d.json", (i * 7919) % files);  // not in name order on disk
            std::ofstream{dir / name};
        }
    }
    ~BigFolder() { fs::remove_all(dir); }
};

void BM_PickerOpensFolderOf20000Files(benchmark::State& state) {
    const int files = 20000;
    BigFolder folder(files);
    const fs::path& dir = folder.dir;
    eng::SceneTree tree;
    auto* picker = tree.root()->add<eng::FilePicker>(dir.string());
    picker->filters = {".json"};
    tree.step(0);
    eng::HeadlessRenderer r;
    for (auto _ : state) {
        picker->open_folder(dir.string());
        tree.step(0);
        eng::CanvasDraw::draw(tree.root(), r);
        if (picker->row_names().size() != static_cast<size_t>(files) + 1) state.SkipWithError("not every file listed");
    }
    state.counters["row buttons"] = static_cast<double>(picker->row_buttons());
}
BENCHMARK(BM_PickerOpensFolderOf20000Files)->Unit(benchmark::kMillisecond);

// Two game years of a fed party of 6 in two-hour blocks, every window answered as
// a player could, then its save checked.
void BM_TwoYearSaveChecked(benchmark::State& state) {
    基准::活着的世界 w;
    const int days = 720;
    w.过日子(days);
    if (std::string why = w.问题(int64_t{days} * 24 * 60, 6); !why.empty()) {
        state.SkipWithError(why.c_str());
        return;
    }
    const std::string text = 存档格式::生成存档文本();
    for (auto _ : state) {
        auto r = 存档格式::检查存档文本(text);
        if (!r.ok) state.SkipWithError(("the game refused its own save: " + r.错误).c_str());
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_TwoYearSaveChecked)->Unit(benchmark::kMillisecond);

// A new game's save with house chests of real items added until it is about `bytes` long.
std::string padded_save(size_t bytes) {
    const eng::Var save = eng::parse_json(存档格式::生成存档文本()).value;
    const eng::Var item = 存档格式::存档形式(eng::Var(Item->创建物品(Item->物品编号("公文包"), 50)));
    auto with_items = [&](size_t items) {
        eng::Var padded = save.duplicate(true);
        for (int chest = 0; items > 0; ++chest) {
            eng::Array list;
            for (size_t i = 0; i < 存档格式::最大背包 && items > 0; ++i, --items) list.push_back(item);
            padded["物品储存"]["箱" + std::to_string(chest)] = list;
        }
        return eng::to_json_text(padded).value_or("");
    };
    // Measured once with a thousand items, so the indentation of the file counts.
    const size_t base = with_items(0).size(), per_item = (with_items(1000).size() - base) / 1000;
    return with_items(bytes > base ? (bytes - base) / per_item : 0);
}

void BM_SaveAtTheLimitChecked(benchmark::State& state) {
    基准::活着的世界 w;
    const std::string text = padded_save(存档格式::最大文件字节 - 64 * 1024);
    for (auto _ : state) {
        auto r = 存档格式::检查存档文本(text);
        if (!r.ok) state.SkipWithError(("the padded save was refused: " + r.错误).c_str());
    }
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    state.counters["bytes"] = static_cast<double>(text.size());
    state.counters["peak MB"] = static_cast<double>(u.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_SaveAtTheLimitChecked)->Unit(benchmark::kMillisecond);

// Fifteen MiB of empty records: reading stops at seven times the text, so the check
// refuses it without the 600 MiB its records would take.
void BM_EmptyRecordsRefused(benchmark::State& state) {
    基准::活着的世界 w;
    std::string text = "{\"主数据\": [";
    while (text.size() < (15u << 20)) text += "{},";
    text += "{}]}";
    for (auto _ : state) {
        auto r = 存档格式::检查存档文本(text);
        if (r.ok || r.错误 != "the file holds too many values for its size")
            state.SkipWithError("the file of empty records was not refused for what it would take");
    }
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    state.counters["bytes"] = static_cast<double>(text.size());
    state.counters["peak MB"] = static_cast<double>(u.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_EmptyRecordsRefused)->Unit(benchmark::kMillisecond);

void BM_31MiBFileRefused(benchmark::State& state) {
    基准::活着的世界 w;
    const std::string path = eng::Files::user_path("GameSave/大.json");
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << 存档格式::生成存档文本();
    fs::resize_file(path, 31u << 20);  // sparse: refused for its size before it is read
    for (auto _ : state) {
        auto r = 存档格式::检查存档文件("大");
        if (r.ok || r.原因 != 存档格式::拒绝原因::过大) state.SkipWithError("the 31 MiB file was not refused for its size");
    }
    state.counters["bytes"] = static_cast<double>(fs::file_size(path));
}
BENCHMARK(BM_31MiBFileRefused)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
