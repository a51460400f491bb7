// Build step: draws the program's icon, a handheld scanner with its display lit and a signal
// coming in, as PNG files of the sizes desktops ask for.
//   make_icon <folder>      writes <folder>/<n>x<n>/apps/zorm536.png for each size, the layout of
//                           the desktops' icon theme folders
// It is drawn on a grid of 64 units and scaled, so every size shows the same picture; below
// 32 pixels the keys are left out, which would only blur there.

#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

namespace {

constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

QImage draw_icon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 64.0, size / 64.0);

    // Antenna, then the body over its foot.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2b, 0x2f, 0x36));
    p.drawRoundedRect(QRectF(15, 2, 7, 18), 3, 3);
    p.setBrush(QColor(0x3a, 0x40, 0x4a));
    p.drawRoundedRect(QRectF(10, 14, 34, 48), 7, 7);

    // The display, amber as the scanners light it, with two lines of text.
    p.setBrush(QColor(0xff, 0xb3, 0x3b));
    p.drawRoundedRect(QRectF(14, 19, 26, 15), 2.5, 2.5);
    p.setBrush(QColor(0x5a, 0x3a, 0x08));
    p.drawRect(QRectF(17, 23, 20, 2.5));
    p.drawRect(QRectF(17, 28, 13, 2.5));

    // The keys.
    if (size >= 32) {
        p.setBrush(QColor(0xd8, 0xdc, 0xe2));
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col)
                p.drawRoundedRect(QRectF(15 + col * 8.5, 38 + row * 7.5, 6.5, 5), 1.5, 1.5);
    }

    // The signal: three arcs to the upper right.
    QPen wave(QColor(0x1e, 0x88, 0xe5));
    wave.setCapStyle(Qt::RoundCap);
    wave.setWidthF(size >= 32 ? 3.5 : 5);
    p.setPen(wave);
    p.setBrush(Qt::NoBrush);
    const QPointF centre(44, 20);
    const int arcs = size >= 32 ? 3 : 2;
    for (int i = 1; i <= arcs; ++i) {
        const double r = 5.5 * i + (size >= 32 ? 0 : 2);
        p.drawArc(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), 0 * 16, 90 * 16);
    }
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_icon <folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    for (int size : kSizes) {
        const QString sub = QStringLiteral("%1x%1/apps").arg(size);
        const QString path = folder.filePath(sub + QStringLiteral("/zorm536.png"));
        if (!folder.mkpath(sub) || !draw_icon(size).save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
