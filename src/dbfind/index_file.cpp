// The kept index file: a mark and version, a checksum of all that follows, then the folder
// the index is of, the stamps, the files left out, the pool and the tables, each table its
// row count and its rows as they lie in memory. The file is read on the machine that wrote it;
// one of another byte order fails at the mark and is built anew.

#include <cstring>
#include <limits>

#include "dbfind/index_data.h"

using namespace dbindex;

namespace {

constexpr char kMark[8] = {'Z', 'D', 'B', 'I', 'N', 'D', 'E', 'X'};
// A new layout of the tables, or a new reading of the state files, takes the next number:
// an index of an older one is built anew.
constexpr quint32 kVersion = 1;
constexpr qsizetype kHeaderBytes = 8 + 4 + 4 + 8;  // mark, version, byte-order probe, checksum
constexpr quint32 kByteOrderProbe = 0x01020304;

// FNV-1a over 64-bit words, then the bytes left.
quint64 checksum(QByteArrayView bytes) {
    quint64 h = 0xcbf29ce484222325ULL;
    constexpr quint64 kPrime = 0x100000001b3ULL;
    qsizetype i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        quint64 word = 0;
        std::memcpy(&word, bytes.data() + i, 8);
        h = (h ^ word) * kPrime;
    }
    for (; i < bytes.size(); ++i) h = (h ^ uchar(bytes[i])) * kPrime;
    return h;
}

template <typename T>
void put(QByteArray& out, const T& value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof(T));
}

void put_bytes(QByteArray& out, QByteArrayView bytes) {
    put(out, quint64(bytes.size()));
    out.append(bytes.data(), bytes.size());
}

template <typename T>
void put_rows(QByteArray& out, const std::vector<T>& rows) {
    put(out, quint64(rows.size()));
    out.append(reinterpret_cast<const char*>(rows.data()), qsizetype(rows.size() * sizeof(T)));
}

// Reads a file's parts in order; every read past the end fails and fails all after it.
class Cursor {
  public:
    explicit Cursor(QByteArrayView bytes) : bytes_(bytes) {}

    template <typename T>
    bool get(T& value) {
        if (!ok_ || bytes_.size() - at_ < qsizetype(sizeof(T))) return ok_ = false;
        std::memcpy(&value, bytes_.data() + at_, sizeof(T));
        at_ += qsizetype(sizeof(T));
        return true;
    }
    bool get_bytes(QByteArray& out) {
        quint64 size = 0;
        if (!get(size) || size > quint64(bytes_.size() - at_)) return ok_ = false;
        out = bytes_.sliced(at_, qsizetype(size)).toByteArray();
        at_ += qsizetype(size);
        return true;
    }
    template <typename T>
    bool get_rows(std::vector<T>& rows) {
        quint64 count = 0;
        if (!get(count) || count > quint64(bytes_.size() - at_) / sizeof(T)) return ok_ = false;
        rows.resize(size_t(count));
        if (count > 0) std::memcpy(rows.data(), bytes_.data() + at_, size_t(count) * sizeof(T));
        at_ += qsizetype(count * sizeof(T));
        return true;
    }
    bool at_end() const { return ok_ && at_ == bytes_.size(); }

  private:
    QByteArrayView bytes_;
    qsizetype at_ = 0;
    bool ok_ = true;
};

}  // namespace

QByteArray index_file_bytes(const DatabaseIndexData& data) {
    QByteArray body;
    body.reserve(data.pool.size() + qsizetype(data.entries.size() * sizeof(Entry)) +
                 qsizetype(data.systems.size() * sizeof(System)) * 2 + (1 << 16));
    put_bytes(body, data.db_folder.toUtf8());
    put_rows(body, data.stamps);
    put(body, quint64(data.skipped.size()));
    for (const QString& s : data.skipped) put_bytes(body, s.toUtf8());
    put_bytes(body, data.pool);
    put_rows(body, data.states);
    put_rows(body, data.systems);
    put_rows(body, data.system_counties);
    put_rows(body, data.departments);
    put_rows(body, data.sites);
    put_rows(body, data.entries);
    put_rows(body, data.counties);
    return sealed_index_file(body);
}

QByteArray sealed_index_file(QByteArrayView body) {
    QByteArray out;
    out.reserve(kHeaderBytes + body.size());
    out.append(kMark, sizeof(kMark));
    put(out, kVersion);
    put(out, kByteOrderProbe);
    put(out, checksum(body));
    out.append(body.data(), body.size());
    return out;
}

std::optional<DatabaseIndexData> read_index_file_bytes(QByteArrayView bytes) {
    if (bytes.size() < kHeaderBytes || std::memcmp(bytes.data(), kMark, sizeof(kMark)) != 0)
        return std::nullopt;
    Cursor head(bytes.first(kHeaderBytes).sliced(sizeof(kMark)));
    quint32 version = 0, probe = 0;
    quint64 sum = 0;
    head.get(version);
    head.get(probe);
    head.get(sum);
    if (!head.at_end() || version != kVersion || probe != kByteOrderProbe) return std::nullopt;
    const QByteArrayView body = bytes.sliced(kHeaderBytes);
    if (checksum(body) != sum) return std::nullopt;
    DatabaseIndexData data;
    Cursor in(body);
    QByteArray folder;
    in.get_bytes(folder);
    data.db_folder = QString::fromUtf8(folder);
    in.get_rows(data.stamps);
    quint64 skipped = 0;
    if (!in.get(skipped) || skipped > quint64(body.size()) / sizeof(quint64)) return std::nullopt;
    for (quint64 i = 0; i < skipped; ++i) {
        QByteArray text;
        if (!in.get_bytes(text)) return std::nullopt;
        data.skipped << QString::fromUtf8(text);
    }
    in.get_bytes(data.pool);
    in.get_rows(data.states);
    in.get_rows(data.systems);
    in.get_rows(data.system_counties);
    in.get_rows(data.departments);
    in.get_rows(data.sites);
    in.get_rows(data.entries);
    in.get_rows(data.counties);
    if (!in.at_end() || data.stamps.empty() || !data.consistent()) return std::nullopt;
    data.finish();
    data.from_kept_file = true;
    return data;
}
