#include "platform/desktop_services.h"

#include <QDesktopServices>

namespace {

class QtUrlOpener final : public UrlOpener {
  public:
    bool open_url(const QUrl& url) override { return QDesktopServices::openUrl(url); }
};

UrlOpener* installed = nullptr;

}  // namespace

UrlOpener& url_opener() {
    static QtUrlOpener qt_opener;
    return installed ? *installed : qt_opener;
}

void set_url_opener(UrlOpener* o) {
    installed = o;
}
