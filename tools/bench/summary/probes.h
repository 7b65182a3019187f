#pragma once

#include <string_view>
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

enum class PlaceMeasure { Raster, Busy };
// The lobby under its first notice, the lobby, and each table at its busiest, by name.
std::vector<std::string_view> PlaceNames();
// At each place on the real renderer: for Raster, the median share of the canvas that a frame's triangles
// cover and the median milliseconds of a whole frame through its present; for Busy, the percent of a core
// that the process takes while the place animates in real time.
std::vector<double> ProbePlaces(PlaceMeasure measure);

// Runs the probes, and prints their figures as one JSON object.
void PrintSummary();

}  // namespace cardhall::bench
