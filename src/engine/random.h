#pragma once

#include "engine/geometry.h"

// Uniform random numbers from the platform's seed.
namespace cardhall::Random {

// From `first` up to, but never, `end`.
int Int(int first, int end);
float Number(float low, float high);
Vec2 PointIn(const Box& box);

}  // namespace cardhall::Random
