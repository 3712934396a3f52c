/*
 * Checks the program's seeded generator. Each Random(n) first advances RandSeed as x * 134775813 +
 * 1 mod 2^32, then returns the top 32 bits of x * n. That puts results in 0 .. n - 1, and a
 * non-positive n gives 0 while still advancing the seed. A seeded run repeats exactly even across
 * Randomize calls, equal seeds give equal sequences, and SkipRandom(n) lands where n calls would,
 * with a period of 2^32.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/Random.h"

namespace kroma {
namespace {

TEST(Random, FollowsTheLinearCongruentialSequence) {
  RandSeed = 0;
  EXPECT_EQ(Random(100), 0);  // x = 1
  EXPECT_EQ(RandSeed, 1u);
  EXPECT_EQ(Random(100), 3);  // x = 134775814: 13477581400 >> 32
  EXPECT_EQ(RandSeed, 134775814u);
  RandSeed = 0xFFFFFFFFu;  // x wraps: 0xFFFFFFFF * 134775813 + 1 mod 2^32
  // Both factors are 32-bit unsigned, so the product wraps before it is widened and scaled by
  // 2^30.
  EXPECT_EQ(Random(1 << 30), static_cast<int>((std::uint64_t{0xFFFFFFFFu * 134775813u + 1u} << 30) >> 32));
}

TEST(Random, StaysInRangeAndNonPositiveGivesZero) {
  RandSeed = 12345;
  for (int i = 0; i < 1000; ++i) {
    int v = Random(7);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 7);
  }
  std::uint32_t before = RandSeed;
  EXPECT_EQ(Random(0), 0);
  EXPECT_EQ(Random(-5), 0);
  EXPECT_NE(RandSeed, before) << "the generator still advances";
  // At the largest int, x * n needs 64 bits, and the result must not turn negative.
  int big = Random(2147483647);
  EXPECT_GE(big, 0);
}

// A script that seeds the generator repeats exactly, also through the
// clock reseeds some effects make.
TEST(Random, ReseedsAfterASeedRepeat) {
  auto run = [] {
    SeedRandom(2024);
    std::vector<int> drawn;
    for (int i = 0; i < 3; ++i) {
      drawn.push_back(Random(1000000));
      Randomize();
      drawn.push_back(Random(1000000));
    }
    return drawn;
  };
  const std::vector<int> first = run();
  EXPECT_EQ(run(), first);
  SeedRandom(2025);
  EXPECT_NE(Random(1000000), first[0]);
}

TEST(Random, SameSeedSameSequence) {
  RandSeed = 99;
  int a[5];
  for (int& v : a) v = Random(1000);
  RandSeed = 99;
  for (int v : a) EXPECT_EQ(Random(1000), v);
}

TEST(Random, SkippingIsCallingThatOften) {
  // A count of 0 must leave the seed as it was, and a six-digit count checks long skips against
  // plain calls.
  for (std::uint64_t n : {0ull, 1ull, 2ull, 3ull, 1000ull, 123457ull}) {
    RandSeed = 7;
    for (std::uint64_t i = 0; i < n; ++i) Random(5);
    const std::uint32_t called = RandSeed;
    RandSeed = 7;
    SkipRandom(n);
    EXPECT_EQ(RandSeed, called) << n;
  }
  // The period is 2^32: skipping it comes back.
  RandSeed = 12345;
  SkipRandom(std::uint64_t{1} << 32);
  EXPECT_EQ(RandSeed, 12345u);
}

}  // namespace
}  // namespace kroma
