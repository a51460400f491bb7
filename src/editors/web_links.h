#pragma once
// The web pages the editors open: a system's two RadioReference database pages and the map
// page of a location. Every address is built from checked numbers, never from raw box text,
// and handed to the desktop's URL opener (never to a shell).

#include <QString>
#include <QUrl>
#include <optional>

// The database's history page of the system with this id; nullopt unless the id is a whole
// number 1 to 999999.
std::optional<QUrl> rr_history_url(const QString& id);
// The database's trunked-system page; the same id rule.
std::optional<QUrl> rr_system_url(const QString& id);
// The map page centred on the position; each box may be empty, a decimal number of degrees
// or the location editor's packed form ("40123456N"). nullopt for anything else.
std::optional<QUrl> map_url(const QString& latitude, const QString& longitude);

// Opens the page; without one (a value that failed its check) only beeps.
void open_web_page(const std::optional<QUrl>& url);
