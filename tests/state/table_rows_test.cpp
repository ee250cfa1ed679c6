// The shared row walk of the state table loaders: a broken row is named by file and
// JSON path and fails the load, yet the rows after it are still read, so one load
// reports everything wrong with a file.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include "state/TableFile.h"

namespace {

// Sends the default logger into a ring of 64 messages for as long as the object lives. The old
// logger is saved by its member initialiser, before the constructor body swaps in the new one, and
// the destructor restores it even when an ASSERT leaves the test early.
struct LogCapture {
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> ring = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(64);
    std::shared_ptr<spdlog::logger> old = spdlog::default_logger();
    LogCapture() { spdlog::set_default_logger(std::make_shared<spdlog::logger>("capture", ring)); }
    ~LogCapture() { spdlog::set_default_logger(old); }
    std::string text() const {
        std::string all;
        for (const auto& l : ring->last_formatted()) all += l;
        return all;
    }
};

TEST(TableRows, BadRowsAreNamedAndTheRestStillRead) {
    // Parsed before the capture starts, so the log holds only what the row walk reports.
    auto file = 表格文件::解析非空(R"({"行": [{"编号": 1, "名字": "a"}, {"编号": -1}, {"编号": 3}]})", "tables/t.json");
    ASSERT_TRUE(file);
    LogCapture log;
    std::vector<int64_t> seen;
    bool ok = 表格文件::逐行(*file, "行", "tables/t.json", {"编号", "名称"},
                             [&](const eng::Dict& r, size_t, const std::string& where) {
                                 seen.push_back(r.get("编号", 0).i());
                                 if (r.get("编号", 0).i() < 0) {
                                     spdlog::error("{}: bad 编号", where);
                                     return false;
                                 }
                                 return true;
                             });
    EXPECT_FALSE(ok);
    // All three rows reach the callback, including row 0 with its unknown key and row 2 after the
    // callback has refused row 1.
    EXPECT_EQ(seen, (std::vector<int64_t>{1, -1, 3}));
    auto text = log.text();
    EXPECT_NE(text.find("tables/t.json: 行[0]: unknown key \"名字\""), std::string::npos) << text;
    EXPECT_NE(text.find("tables/t.json: 行[1]: bad 编号"), std::string::npos) << text;
    // A good row leaves no trace in the log.
    EXPECT_EQ(text.find("行[2]"), std::string::npos) << text;
}

TEST(TableRows, EmptyTextIsRefusedQuietlyAndBrokenTextLoudly) {
    LogCapture log;
    EXPECT_FALSE(表格文件::解析非空("", "tables/t.json"));
    EXPECT_TRUE(log.text().empty()) << log.text();
    // Both calls return nothing; the log alone tells them apart. It was still empty after the
    // first, so the message must belong to this one.
    EXPECT_FALSE(表格文件::解析非空("{行", "tables/t.json"));
    EXPECT_NE(log.text().find("tables/t.json: not valid JSON"), std::string::npos) << log.text();
}

}  // namespace
