#pragma once
// A table of texts with a fixed shape: every index runs from 0 to its bound. A cell outside
// the shape is refused and counted, never reached, so an import over odd input cannot write
// past a table; a cell never written reads "".

#include <QHash>
#include <QString>
#include <array>
#include <cstdint>

template <int D>
class TextTable {
  public:
    using Index = std::array<int, D>;

    explicit TextTable(const Index& upper) : upper_(upper) {}

    bool set(const Index& at, const QString& text) {
        if (!inside(at)) {
            ++refused_;
            return false;
        }
        cells_.insert(pack(at), text);
        return true;
    }
    // "" for a cell never written; a read outside the shape is refused and counted.
    QString at(const Index& at) const {
        if (!inside(at)) {
            ++refused_;
            return QString();
        }
        return cells_.value(pack(at));
    }
    bool inside(const Index& at) const {
        for (int d = 0; d < D; ++d)
            if (at[size_t(d)] < 0 || at[size_t(d)] > upper_[size_t(d)]) return false;
        return true;
    }
    const Index& upper() const { return upper_; }
    void clear() { cells_.clear(); }
    int refused() const { return refused_; }
    // Counts a cell a caller's narrower rule refused.
    void refuse() { ++refused_; }
    void reset_refused() { refused_ = 0; }

  private:
    quint64 pack(const Index& at) const {
        quint64 k = 0;
        for (int d = 0; d < D; ++d) k = k * quint64(upper_[size_t(d)] + 1) + quint64(at[size_t(d)]);
        return k;
    }
    Index upper_;
    QHash<quint64, QString> cells_;
    mutable int refused_ = 0;
};
