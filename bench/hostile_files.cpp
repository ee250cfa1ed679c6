// What hostile or merely large files cost: a million nested lists refused by the
// JSON reader, and the import picker opening a downloads folder of 20,000 files
// (listed, sorted, laid out and drawn once). Each run checks what it timed did
// what it must: the deep file refused for its depth, every file listed.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "engine/CanvasDraw.h"
#include "engine/FilePicker.h"
#include "engine/HeadlessRenderer.h"
#include "engine/Json.h"
#include "engine/SceneTree.h"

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

fs::path big_folder(int files) {
    fs::path dir = fs::temp_directory_path() / ("bench_picker_" + std::to_string(files));
    if (fs::exists(dir / "done")) return dir;
    fs::remove_all(dir);
    fs::create_directories(dir / "子文件夹");
    char name[40];
    for (int i = 0; i < files; ++i) {
        std::snprintf(name, sizeof name, "下载_%05d.json", (i * 7919) % files);  // not in name order on disk
        std::ofstream(dir / name) << "{}";
    }
    std::ofstream(dir / "done") << "";
    return dir;
}

void BM_PickerOpensFolderOf20000Files(benchmark::State& state) {
    const int files = 20000;
    fs::path dir = big_folder(files);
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

}  // namespace

BENCHMARK_MAIN();
