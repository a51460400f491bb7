#pragma once
// Handing files and web pages to the desktop: the program registered for a file type shows
// the file, the browser shows a web page. The real opener asks QDesktopServices; tests install
// one that records what would have been opened.

#include <QUrl>

class UrlOpener {
  public:
    virtual ~UrlOpener() = default;
    // False when the desktop could not open it; the program reports nothing either way.
    virtual bool open_url(const QUrl& url) = 0;
};

// The opener in force. Without one installed, QDesktopServices is used.
UrlOpener& url_opener();
// Installs o (not owned); nullptr returns to QDesktopServices.
void set_url_opener(UrlOpener* o);
