#pragma once
// The capacities of a list as the scanner holds it. Every check of a count or a number of
// systems, sites, site frequencies, departments, channels and unit IDs reads them here.

namespace limits {
constexpr int kSystems = 999;    // system numbers run to this
constexpr int kSites = 999;      // sites in a system
constexpr int kSiteFreqs = 999;  // frequencies in a site
constexpr int kLastGroup = 399;  // department numbers run from 0
constexpr int kChannels = 9999;  // channel numbers in a department run from 1
constexpr int kUnitIds = 9999;   // unit IDs in a system
// The largest number of three digits in a node key or a department file's name: a file may
// carry a department number beyond kLastGroup.
constexpr int kKeyNumber = 999;
}  // namespace limits
