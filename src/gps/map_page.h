#pragma once
// The map page: a small HTML file in the session temporary folder that shows one position on
// a web map, opened in the user's browser by the geocoding lookup.

#include <QString>

// The page's path: "map.html" in temp_folder, the session temporary folder (ending with "/").
QString map_page_path(const QString& temp_folder);

// Writes the page of temp_folder centred on the position, replacing any earlier page whole.
// Nothing is written, and false comes back, unless both texts are decimal degrees in range (a
// position becomes script text in the page) or when the file cannot be written; the earlier
// page then stays as it was.
bool write_map_page(const QString& latitude, const QString& longitude, const QString& temp_folder);
