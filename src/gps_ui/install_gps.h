#pragma once

// Registers the location editor (under its three openings) and the geocoding lookup.
void install_gps();
