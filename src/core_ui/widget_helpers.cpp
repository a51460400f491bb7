#include "core_ui/widget_helpers.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>
#include <QWidget>

#include "platform/numbers.h"

void paste_freq_list(QListWidget* list, const FrequencyChecker& check_frequency,
                     const QStringList& ctcss_tones) {
    if (!list) return;
    list->clear();
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return;
    list->addItems(freq_list_from_text(clipboard->text(), check_frequency, ctcss_tones));
}

void set_topmost(QWidget* window, int flag) {
    if (!window) return;
    const bool on_top = flag == -1;
    const bool visible = window->isVisible();
    if (window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) != on_top) {
        // Changing a window's flags hides it and may let the window manager place it anew.
        const QRect place = window->geometry();
        window->setWindowFlag(Qt::WindowStaysOnTopHint, on_top);
        window->setGeometry(place);
        if (visible) window->show();
    }
    if (visible) {
        window->raise();
        window->activateWindow();
    }
}

void center_on_screen(QWidget* window) {
    if (!window) return;
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->geometry();
    window->move(area.x() + (area.width() - window->width()) / 2,
                 area.y() + (area.height() - window->height()) / 2);
}

QRect twips_rect(int left, int top, int width, int height) {
    return QRect(twips_to_pixels(left), twips_to_pixels(top), twips_to_pixels(width),
                 twips_to_pixels(height));
}
