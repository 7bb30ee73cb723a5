// The filler's random draws: a seed must give the same numbers with any C++ library.
#include "design/random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <vector>

namespace {

// The sequences the shipped crosswords were made with. A change here changes what every
// seed fills, so it must come with remade samples.
TEST(RandomTest, DrawsAreFixed) {
    design::Random bits(1);
    EXPECT_EQ(bits.Next(), 2469588189546311528U);
    EXPECT_EQ(bits.Next(), 2516265689700432462U);

    design::Random below(7);
    const std::vector<std::pair<std::size_t, std::size_t>> draws = {
        {1, 0},  {2, 1},      {3, 0},
        {10, 8}, {1000, 141}, {(std::size_t{1} << 63) + 5, 7678669178672730308U}};
    for (const auto& [n, expected] : draws) EXPECT_EQ(below.Below(n), expected) << "below " << n;

    design::Random unit(7);
    EXPECT_DOUBLE_EQ(unit.Unit(), 0.75438530415285798);
    EXPECT_DOUBLE_EQ(unit.Unit(), 0.94930120289264419);
    EXPECT_DOUBLE_EQ(unit.Unit(), 0.11741428103451812);
    EXPECT_FLOAT_EQ(unit.UnitFloat(), 0.891913176F);
    EXPECT_FLOAT_EQ(unit.UnitFloat(), 0.141271561F);
}

// A shuffle's order, and how many draws it took: the next draw shows that too.
TEST(RandomTest, ShuffleIsFixed) {
    struct Case {
        int size;
        std::vector<int> order;
        std::uint64_t next;
    };
    const std::vector<Case> cases = {
        {1, {0}, 10307413207671831467U},
        {2, {0, 1}, 3611203882987592167U},
        {5, {3, 1, 0, 4, 2}, 10888029678232491475U},
        {10, {9, 1, 6, 7, 3, 8, 4, 0, 5, 2}, 6664858249272180068U},
    };
    for (const Case& c : cases) {
        design::Random rng(3);
        std::vector<int> items(static_cast<std::size_t>(c.size));
        std::iota(items.begin(), items.end(), 0);
        rng.Shuffle(items);
        EXPECT_EQ(items, c.order) << c.size;
        EXPECT_EQ(rng.Next(), c.next) << c.size;
    }
}

// The multiply-and-reject draw over many ranges, against a sum taken once.
TEST(RandomTest, ManyDrawsAreFixed) {
    design::Random rng(99);
    std::uint64_t hash = 0;
    for (std::uint32_t i = 0; i < 100000; ++i) {
        const std::size_t n = 1 + (i * 2654435761U) % 5000;
        hash = hash * 31 + rng.Below(n);
    }
    EXPECT_EQ(hash, 2081949907276080432U);
}

}  // namespace
