/*
 * Checks the seeded generator against pinned draws, then the shared game generator and the shuffle
 * and pick helpers. Equal seeds must give equal sequences, so a change in the algorithm shows up
 * here as changed numbers.
 */
#include <gtest/gtest.h>

#include "engine/Random.h"
#include "engine/Var.h"

using namespace eng;

// The sequences are pinned: saves and seeded tables depend on them staying put.
TEST(Random, SeededDrawsArePinned) {
    RandomGen g(42);
    std::vector<int64_t> ints;
    for (int i = 0; i < 5; ++i) ints.push_back(g.range(0, 99));
    EXPECT_EQ(ints, (std::vector<int64_t>{22, 1, 92, 75, 83}));
    // The cast to int64_t comes first, so the negative seed is sign-extended to 64 bits before it
    // becomes unsigned.
    RandomGen neg(static_cast<uint64_t>(int64_t(-2147483648LL)));
    EXPECT_EQ(neg.next_u32(), 3257626074u);
    RandomGen f(7);
    EXPECT_DOUBLE_EQ(f.range_f(0, 1), 0.34837692875058823);
    EXPECT_EQ(string_hash("旧金山_繁荣度"), 1272491092u);
}

TEST(Random, SameSeedSameDrawsAndReseedThroughTheReplaceableSource) {
    RandomGen a(2024), b(2024);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.range(-5, 5), b.range(-5, 5));
    Random::set_entropy_source([] { return uint64_t(99); });
    Random::randomize();
    uint32_t first = Random::game().next_u32();
    Random::randomize();
    EXPECT_EQ(Random::game().next_u32(), first);
    EXPECT_EQ(Random::game().seed(), 99u);
}

TEST(Random, ShuffleAndPickAreSeededUniformAndSafeOnEmpty) {
    RandomGen g(5);
    std::vector<int> v{1, 2, 3, 4, 5, 6};
    g.shuffle(v);
    EXPECT_EQ(v, (std::vector<int>{1, 6, 4, 5, 3, 2}));
    Array arr{Var(1), Var(2), Var(3)};
    RandomGen h(5);
    h.shuffle(arr);
    std::vector<int64_t> got;
    for (const Var& x : arr) got.push_back(x.i());
    // Only the contents matter here, so sorting removes the shuffled order before the comparison.
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (std::vector<int64_t>{1, 2, 3}));

    std::vector<int> empty;
    RandomGen p(1);
    uint32_t before = RandomGen(1).next_u32();
    EXPECT_EQ(p.pick(empty), nullptr);
    EXPECT_EQ(p.next_u32(), before);  // no draw was spent
    std::vector<int> counts(4, 0);
    std::vector<int> items{0, 1, 2, 3};
    for (int i = 0; i < 4000; ++i) ++counts[*p.pick(items)];
    // 4000 picks over 4 items average 1000 each with a standard deviation of about 27, so 120
    // leaves wide room.
    for (int c : counts) EXPECT_NEAR(c, 1000, 120);
}
