// The one table reader: what it reports (with file and JSON path) and that one load
// reports everything wrong with a file, the rows after a bad one still read.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/TableReader.h"

namespace {

// Matches the whole message, path included, so a right fault reported at a wrong path does not
// count.
bool 含(const eng::TableErrors& errors, const std::string& what) {
    for (const auto& e : errors)
        if (e == what) return true;
    return false;
}

std::string 全部(const eng::TableErrors& errors) {
    std::string all;
    for (const auto& e : errors) all += e + "\n";
    return all;
}

TEST(TableReader, ReportsEveryFaultOfARecordWithItsPath) {
    eng::TableErrors errors;
    // Parsing alone finds nothing wrong with this text; the faults below come from the reads and
    // the finish() calls.
    eng::Var file = eng::parse_table(R"({"行": [
        {"编号": 1, "名字": "a", "等级": 2.5},
        {"编号": 1, "名称": 7},
        {"名称": "c", "子": {"值": 1, "多余": 2}, "表": [1, "x"]}
    ], "外": 1})", "tables/t.json", errors);
    ASSERT_TRUE(errors.empty()) << 全部(errors);
    eng::TableReader top(file, "tables/t.json", "", errors);
    // One set for all rows, declared outside the callback, or the id 1 in the second row could not
    // be seen to repeat the first row's.
    eng::IdSet ids;
    std::vector<std::string> names;
    top.each("行", true, [&](eng::TableReader& r, size_t) {
        int id = r.req_int("编号", -1);
        // The third row has no id and gets the fallback -1; the guard keeps that out of the set,
        // so the row is reported as missing its id and nothing more.
        if (id >= 0) ids.add(id, r);
        names.push_back(r.req_text("名称"));
        // Optional reads complain only about a wrong value: 2.5 in the first row is a fault, while
        // the other two rows lack the key and pass.
        r.opt_int("等级");
        // The first two rows have no such record, and neither this call nor the reads on the
        // result report that.
        eng::TableReader sub = r.child("子");
        sub.opt_int("值");
        sub.finish();
        r.int_list("表", false);
        // finish() reports the keys that no read has asked for, so it comes after the row's last
        // read; an earlier call would list good keys as unknown.
        r.finish();
    });
    top.finish();
    EXPECT_EQ(names, (std::vector<std::string>{"", "", "c"}));  // every row read
    const std::vector<std::string> want = {
        "tables/t.json: 行[0].名称: missing",
        "tables/t.json: 行[0].等级: is not a whole number",
        "tables/t.json: 行[0].名字: unknown key",
        "tables/t.json: 行[1].编号: repeats id 1",
        "tables/t.json: 行[1].名称: is not a text",
        "tables/t.json: 行[2].编号: missing",
        "tables/t.json: 行[2].子.多余: unknown key",
        "tables/t.json: 行[2].表[1]: is not a whole number",
        "tables/t.json: 外: unknown key",
    };
    for (const auto& w : want) EXPECT_TRUE(含(errors, w)) << w << "\n" << 全部(errors);
    // Together with the loop above this pins the exact set of faults, in whatever order they were
    // reported.
    EXPECT_EQ(errors.size(), want.size()) << 全部(errors);
}

TEST(TableReader, RefusesTextThatIsNoTable) {
    struct Case {
        const char* text;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"", "tables/t.json: missing or empty"},
        {"{行", "tables/t.json: not JSON"},
        {R"({"行": [{"编号": 1, "编号": 2}]})", "tables/t.json: 行[0].编号: repeats key"},
        {R"({"a": {"b": [0, {"c": 1, "c": 2}]}})", "tables/t.json: a.b[1].c: repeats key"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        eng::TableErrors errors;
        eng::parse_table(c.text, "tables/t.json", errors);
        EXPECT_TRUE(含(errors, c.error)) << 全部(errors);
    }
    eng::TableErrors errors;
    // The constructor itself checks the value: the number 3 is reported under the path passed in,
    // before any read.
    eng::TableReader r(eng::Var(3), "tables/t.json", "行[4]", errors);
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(含(errors, "tables/t.json: 行[4]: is not a record")) << 全部(errors);
}

TEST(TableReader, ASetHandsOverItsOwnTextsAndThePackagedOnes) {
    eng::TableSet set;
    set.with("statuses.json", R"({"状态": []})");
    EXPECT_EQ(set.text("statuses.json"), R"({"状态": []})");
    EXPECT_TRUE(set.holds("statuses.json"));
    // holds() tells only of texts given through with(); text() still finds the packaged file for a
    // name the set does not hold.
    EXPECT_FALSE(set.holds("tasks.json"));
    EXPECT_NE(set.text("tasks.json").find("任务"), std::string::npos);  // the packaged file
}

}  // namespace
