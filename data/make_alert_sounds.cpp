// Build step: writes the nine alert sounds "alert1.wav" to "alert9.wav" into a folder, from the
// patterns of alert_tones.h.
//   make_alert_sounds <folder>

#include <QCoreApplication>
#include <QDir>
#include <QtEndian>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "alert_tones.h"
#include "vc/log/wav_writer.h"

namespace {

// A pitch that changes along the step must keep its phase, or every sample boundary clicks; the
// first and last few milliseconds of a tone fade so that it starts and stops softly.
QByteArray alert_samples_bytes(int n) {
    using namespace alert_tones;
    constexpr double kLevel = 0.45 * 32767;
    constexpr int kFade = kAlertRate / 200;  // 5 ms
    QByteArray out;
    out.reserve(alert_samples(n) * 2);
    double phase = 0;
    for (const Step& s : alert_pattern(n)) {
        const int count = step_samples(s);
        for (int i = 0; i < count; ++i) {
            double value = 0;
            if (s.from_hz > 0) {
                const double hz = s.from_hz + (s.to_hz - s.from_hz) * double(i) / count;
                phase += 2 * std::numbers::pi * hz / kAlertRate;
                const int edge = std::min(i, count - 1 - i);
                const double fade = edge < kFade ? double(edge) / kFade : 1.0;
                value = std::sin(phase) * kLevel * fade;
            } else {
                phase = 0;
            }
            char raw[2];
            qToLittleEndian(qint16(std::lround(value)), raw);
            out.append(raw, 2);
        }
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_alert_sounds <folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    CaptureFormat format;
    format.rate = alert_tones::kAlertRate;
    format.channels = 1;
    format.bits = 16;
    for (int n = 1; n <= alert_tones::kAlertCount; ++n) {
        const QString path = folder.filePath(QStringLiteral("alert%1.wav").arg(n));
        if (!write_wav_file(path, alert_samples_bytes(n), format)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
