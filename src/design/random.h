// The filler's random numbers: one engine and the few draws it makes, the same on every build.
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace design {

// A seed must give the same crossword on every machine and with every C++ library, and the
// standard fixes the engines' output but not what its distributions make of it. So the bits
// come from std::mt19937_64, whose sequence the standard fixes, and every draw from them is
// written here:
// - Below(n): Lemire's multiply-and-reject, an unbiased integer in [0, n);
// - Unit(): the 64 bits over 2^64, as a double in [0, 1) (UnitFloat() as a float);
// - Shuffle: Fisher-Yates from the front, each item swapped with one at or before it, two
//   swaps from one draw (the lists here are far shorter than 2^32 items).
// These are the algorithms GCC 12's libstdc++ used for the same draws, so the shipped
// crosswords made with it keep their bytes; random_test.cpp holds the sequence fixed.
class Random {
public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}

    std::uint64_t Next() { return engine_(); }
    std::size_t Below(std::size_t n);  // 0 for n == 0
    double Unit();
    float UnitFloat();

    template <typename T>
    void Shuffle(std::vector<T>& items) {
        const std::size_t n = items.size();
        if (n < 2) return;
        std::size_t i = 1;
        // An even count leaves an odd number of swaps: the first goes alone.
        if (n % 2 == 0) {
            std::swap(items[1], items[Below(2)]);
            i = 2;
        }
        for (; i < n; i += 2) {
            const std::size_t range = i + 1;
            const std::size_t both = Below(range * (range + 1));
            std::swap(items[i], items[both / (range + 1)]);
            std::swap(items[i + 1], items[both % (range + 1)]);
        }
    }

private:
    std::mt19937_64 engine_;
};

}  // namespace design
