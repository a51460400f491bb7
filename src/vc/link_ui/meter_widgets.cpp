/*
 * Paints a needle meter and six signal bars from geometry computed by free functions. The level
 * setters store the new result and ask for a repaint only when it differs from the last; the
 * drawing is done in paintEvent. The meter's scale is drawn only once init_smeter has run.
 */
#include "vc/link_ui/meter_widgets.h"

#include <QPainter>

#include "vc/link/bcd_display.h"

namespace {

constexpr double kTwipsPerPixel = 15.0;

QPointF px(float x, float y) {
    // Twips become pixels at 15 to one, so 300 twips are 20 pixels.
    return {x / kTwipsPerPixel, y / kTwipsPerPixel};
}

}  // namespace

SMeterWidget::SMeterWidget(QWidget* parent) : QWidget(parent) {
    const int side = static_cast<int>(kMeterBoxTwips / kTwipsPerPixel);
    setFixedSize(side, side * 6 / 10);
    setToolTip(QString());
}

void SMeterWidget::init_smeter() {
    // The leading colons pick the free function; without them the method would call itself.
    ticks_ = ::init_smeter();
    scale_built_ = true;
    needle_ = ::setameter(0);
    update();
}

void SMeterWidget::setameter(int value) {
    const TwipLine needle = ::setameter(value);
    // Every information document sets the level: only a needle that moves is drawn.
    if (needle.x1 == needle_.x1 && needle.y1 == needle_.y1 && needle.x2 == needle_.x2 &&
        needle.y2 == needle_.y2)
        return;
    needle_ = needle;
    update();
}

void SMeterWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(255, 255, 225));
    p.setRenderHint(QPainter::Antialiasing);
    if (scale_built_) {
        p.setPen(QPen(Qt::black, 1));
        for (const TwipLine& t : ticks_) p.drawLine(px(t.x1, t.y1), px(t.x2, t.y2));
    }
    p.setPen(QPen(Qt::red, 2));
    p.drawLine(px(needle_.x1, needle_.y1), px(needle_.x2, needle_.y2));
}

SignalBars::SignalBars(QWidget* parent) : QWidget(parent) {
    setFixedSize(6 * 5, 16);
}

void SignalBars::smeter(int& level) {
    const std::array<bool, 6> bars = ::smeter(level);
    // Every status reply sets the level: only a new one is drawn.
    if (bars == bars_) return;
    bars_ = bars;
    update();
}

void SignalBars::paintEvent(QPaintEvent*) {
    QPainter p(this);
    for (int i = 0; i < 6; ++i) {
        if (!bars_[i]) continue;
        // Heights run from 4 to 14 pixels, measured up from the bottom edge; bars 3 wide at a step
        // of 5 leave gaps of 2.
        const int h = 4 + 2 * i;
        p.fillRect(QRect(i * 5, height() - h, 3, h), Qt::white);
    }
}
