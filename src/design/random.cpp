// The filler's own draws from its engine; random.h says why they are its own.
#include "design/random.h"

#include <cmath>

namespace design {

namespace {

// The high and low 64 bits of a * b, without a 128-bit type.
std::pair<std::uint64_t, std::uint64_t> Multiply(std::uint64_t a, std::uint64_t b) {
    constexpr std::uint64_t kLow = 0xffffffffU;
    const std::uint64_t lowLow = (a & kLow) * (b & kLow);
    const std::uint64_t highLow = (a >> 32) * (b & kLow);
    const std::uint64_t lowHigh = (a & kLow) * (b >> 32);
    const std::uint64_t highHigh = (a >> 32) * (b >> 32);
    const std::uint64_t middle = (lowLow >> 32) + (highLow & kLow) + (lowHigh & kLow);
    const std::uint64_t high = highHigh + (highLow >> 32) + (lowHigh >> 32) + (middle >> 32);
    const std::uint64_t low = (middle << 32) | (lowLow & kLow);
    return {high, low};
}

constexpr double kTwoTo64 = 18446744073709551616.0;

}  // namespace

std::size_t Random::Below(std::size_t n) {
    // One draw even for n == 1, as the sequence has always had it.
    if (n == 0) return 0;
    const auto range = static_cast<std::uint64_t>(n);
    std::pair<std::uint64_t, std::uint64_t> product = Multiply(Next(), range);
    // The products whose low half falls under 2^64 mod n would make some results likelier.
    if (product.second < range) {
        const std::uint64_t threshold = (0 - range) % range;
        while (product.second < threshold) product = Multiply(Next(), range);
    }
    return static_cast<std::size_t>(product.first);
}

double Random::Unit() {
    const double unit = static_cast<double>(Next()) / kTwoTo64;
    // The conversion rounds the largest draws up to 2^64.
    return unit < 1.0 ? unit : std::nextafter(1.0, 0.0);
}

float Random::UnitFloat() {
    const float unit = static_cast<float>(Next()) / static_cast<float>(kTwoTo64);
    return unit < 1.0F ? unit : std::nextafter(1.0F, 0.0F);
}

}  // namespace design
