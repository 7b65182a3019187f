#pragma once

#include <cstdint>
#include <random>
#include <utility>

namespace cardhall::standin {

// Seeded random numbers that come out the same with every standard library.
class Dice {
public:
    explicit Dice(uint64_t seed) : _engine(seed) {}

    // Both ends included.
    int64_t Between(int64_t low, int64_t high) {
        if (high <= low) return low;
        return low + static_cast<int64_t>(_engine() % static_cast<uint64_t>(high - low + 1));
    }

    // From 0 up to, but without, `count`.
    size_t Index(size_t count) { return static_cast<size_t>(Between(0, static_cast<int64_t>(count) - 1)); }

    double Real(double low, double high) {
        return low + (high - low) * static_cast<double>(_engine() >> 11) * 0x1p-53;
    }

    bool Chance(double probability) { return Real(0, 1) < probability; }

    void Shuffle(auto& items) {
        for (size_t left = items.size(); left > 1; --left) std::swap(items[left - 1], items[Index(left)]);
    }

private:
    std::mt19937_64 _engine;
};

}  // namespace cardhall::standin
