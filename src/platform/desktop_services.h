#pragma once
// Handing files and web pages to the desktop: the program registered for a file type shows
// the file, the browser shows a web page. The real opener asks QDesktopServices, and for a file
// the user asked to see the desktop's launcher (xdg-open), whose answer it waits for; tests
// install one that records what would have been opened.

#include <QString>
#include <QUrl>
#include <functional>

class UrlOpener {
  public:
    virtual ~UrlOpener() = default;
    // False when the desktop could not open it; the program reports nothing either way.
    virtual bool open_url(const QUrl& url) = 0;
    // A file the user asked to see: failed runs when the desktop cannot show it, at once or
    // when the launcher answers so (xdg-open ends with a failure when no program takes the
    // file's type, or the file is missing). By default failed runs when open_url is false.
    virtual void open_file(const QUrl& url, const std::function<void()>& failed);
};

// The opener in force. Without one installed, QDesktopServices is used.
UrlOpener& url_opener();
// Installs o (not owned); nullptr returns to QDesktopServices.
void set_url_opener(UrlOpener* o);

// Starts launcher with the file of url and, when it ends with a failure within answer_ms of
// its start, or cannot start, runs failed. A launcher that ends later has shown the file in a
// program of its own that the user has closed since (xdg-open waits for it on a desktop it does
// not know), so its end then says nothing of the file. Returns at once.
void open_with_launcher(const QString& launcher, const QUrl& url,
                        const std::function<void()>& failed, int answer_ms);
