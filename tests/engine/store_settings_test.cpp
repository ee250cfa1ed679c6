// The store SDK's build settings reach the code as string literals whatever they
// hold: a value with quotes, backslashes or line breaks is the same text in the
// program, never code (the header is made by cmake/StoreBuildSettings.cmake from
// the values tests/CMakeLists.txt sets).
#include <gtest/gtest.h>

#include <string>

#include "StoreBuildSettingsTest.h"

TEST(StoreBuildSettings, ValuesAreTheirOwnText) {
    EXPECT_EQ(std::string(STORE_TEST_QUOTES), "\"); int pasted = 1; //");
    EXPECT_EQ(std::string(STORE_TEST_BACKSLASHES), "C:\\store\\\" \\n");
    EXPECT_EQ(std::string(STORE_TEST_LINES), "one\ntwo\tthree");
    EXPECT_EQ(std::string(STORE_TEST_EMPTY), "");
}
