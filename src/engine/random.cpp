#include "engine/random.h"

#include <random>

#include "engine/services.h"
#include "engine/stage.h"

namespace cardhall::Random {
namespace {

struct Generator {
    std::mt19937 engine{Stage::Current().platform().RandomSeed()};
};

// The standard distributions differ between libraries, and a seed must replay anywhere.
double Fraction() {
    return PerRun<Generator>().engine() / (std::mt19937::max() + 1.0);
}

}  // namespace

int Int(int first, int end) {
    return end <= first ? first : static_cast<int>(std::floor(first + Fraction() * (double(end) - first)));
}

float Number(float low, float high) {
    return static_cast<float>(low + Fraction() * (high - low));
}

Vec2 PointIn(const Box& box) {
    const float x = Number(box.min.x, box.max.x);
    return {x, Number(box.min.y, box.max.y)};
}

}  // namespace cardhall::Random
