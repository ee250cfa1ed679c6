/*
 * Checks the encoder and decoder against known vectors in both directions, and checks that
 * malformed text makes the decoder return an empty optional.
 */
#include <gtest/gtest.h>

#include "engine/Base64.h"

using namespace eng;

TEST(Base64, KnownVectorsAndRoundTripOfBinaryAndChinese) {
    struct Case {
        std::string plain, encoded;
    };
    // The binary case gives its length, because its first byte is zero and would otherwise end the
    // string at once.
    std::vector<Case> cases = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"},
        {"存档", "5a2Y5qGj"}, {std::string("\0\xff\xfe", 3), "AP/+"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.encoded);
        EXPECT_EQ(base64_encode(c.plain), c.encoded);
        EXPECT_EQ(base64_decode(c.encoded), c.plain);
    }
    std::string all;
    for (int i = 0; i < 256; ++i) all += char(i);
    EXPECT_EQ(base64_decode(base64_encode(all)), all);
    // Pasted text with line breaks still reads.
    EXPECT_EQ(base64_decode("Zm9v\r\nYmFy\n"), "foobar");
}

TEST(Base64, RefusesBadInput) {
    // In "Zh==" the h is 33, binary 100001: its low four bits fill no output byte and must be
    // zero, so the text is refused.
    for (const char* bad : {"Zm9", "Zm9v!A==", "Zg=a", "Z===", "Zm=v", "Zg==Zg==", "Zh==", "Zm9=", "中文"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(base64_decode(bad).has_value());
    }
}
