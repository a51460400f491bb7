/*
 * Builds a complete WAV file in memory, header first, and hands the bytes to write_file_bytes().
 * Numbers go through put16() and put32(), which fix little-endian order whatever the machine uses.
 */
#include "vc/log/wav_writer.h"

#include <QtEndian>

namespace {

void put32(QByteArray& b, quint32 v) {
    char raw[4];
    qToLittleEndian(v, raw);
    b.append(raw, 4);
}

void put16(QByteArray& b, quint16 v) {
    char raw[2];
    qToLittleEndian(v, raw);
    b.append(raw, 2);
}

}  // namespace

QByteArray wav_file_bytes(const QByteArray& samples, const CaptureFormat& format) {
    // Every channel count other than 2 is written as mono.
    const int channels = format.channels == 2 ? 2 : 1;
    const quint16 align = quint16(channels * format.bits / 8);
    // Cuts to whole frames: 16-bit stereo has align 4, so 4099 bytes become 4096. An align of 0
    // gives a header without samples and avoids dividing by zero.
    const qsizetype usable = align > 0 ? samples.size() - samples.size() % align : 0;
    const quint32 data_size = quint32(usable);
    QByteArray b;
    b.reserve(44 + usable);
    b += "RIFF";
    // The RIFF size leaves out its own first 8 bytes, hence 36 and not 44.
    put32(b, 36 + data_size);
    b += "WAVEfmt ";
    put32(b, 16);
    put16(b, 1);  // linear PCM
    put16(b, quint16(channels));
    put32(b, quint32(format.rate));
    put32(b, quint32(format.rate) * align);
    put16(b, align);
    put16(b, quint16(format.bits));
    b += "data";
    put32(b, data_size);
    b.append(samples.constData(), usable);
    return b;
}

bool write_wav_file(const QString& path, const QByteArray& samples, const CaptureFormat& format,
                    FileWriteError* error) {
    return write_file_bytes(FileKind::Kept, path, wav_file_bytes(samples, format), error);
}
