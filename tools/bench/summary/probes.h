#pragma once

#include <vector>

#include "app/settings.h"

// The measurements of the summary. Each needs a process of its own, and gives plain numbers.
namespace cardhall::bench {

// Starts the client as a player does, with a stored login: the moment at which the lobby has been drawn.
std::vector<double> ProbeStart(const Settings& settings);
// The share of one core that the client takes on a screen where nothing moves, in percent.
std::vector<double> ProbeIdle(const Settings& settings);
// Plays the whole tour: peak megabytes, the busiest table's 99th percentile of a frame in milliseconds, its
// most draw calls, and the slowest opening of a panel in milliseconds.
std::vector<double> ProbeScreens();

// Runs the probes, and prints their figures as one JSON object.
void PrintSummary();

}  // namespace cardhall::bench
