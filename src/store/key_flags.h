#pragma once
// The ten start-up keys and the hundred quick keys of a favorites list: one bit a key, and
// beside the bits the text a file held for a key when it was not this program's own form.
// Two files hold the keys: the list's settings file, one character "1"/"0" a key (the card
// window's rows show them so too), and the card's list index, one field "On"/"Off" a key. A
// key read from text of neither form shows as the text reads best, and a file read and written
// back keeps that text, and a short or long run of keys, byte for byte; a key the user changes
// is written in the file's own form.

#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <bitset>
#include <map>
#include <optional>

#include "core/quoted_text.h"

// The two ways a file spells the keys.
enum class KeyForm {
    Digits,  // "1" or "0", one character a key, all in one text
    Fields,  // "On" or "Off", one field a key
};

// The reading of a flag text by the one rule of the list files: regardless of case and of
// blanks at its ends "1", "-1", "On", "True" and "Yes" set it, "0", "Off", "False" and "No"
// clear it; any other text is no reading.
std::optional<bool> read_flag_text(const QString& text);

// N keys; a key that no file held reads as unset_value (start-up keys off, quick keys on).
template <int N, bool unset_value>
class KeyFlags {
  public:
    static constexpr int kCount = N;

    // No file held the keys yet: they read as unset_value and are written as no text, as a
    // list made by an import has always written them, until one is changed.
    KeyFlags() { bits_ = unset_value ? std::bitset<N>().set() : std::bitset<N>(); }
    static KeyFlags all(bool on) {
        KeyFlags k;
        k.bits_ = on ? std::bitset<N>().set() : std::bitset<N>();
        k.held_ = N;
        return k;
    }

    bool on(int key) const { return key >= 0 && key < N && bits_.test(size_t(key)); }
    // A change drops the key's kept text: it is written in the file's own form from then on.
    // Setting a key to what it reads already changes nothing.
    void set(int key, bool on) {
        if (key < 0 || key >= N || this->on(key) == on) return;
        bits_.set(size_t(key), on);
        odd_.erase(key);
        // The first change of keys no file held writes them all.
        if (key >= held_) held_ = held_ == 0 ? N : key + 1;
        forget_form();
    }
    void set_all(bool on) {
        for (int k = 0; k < N; ++k) set(k, on);
    }
    // True when some key, or text past the last, keeps a file's text.
    bool keeps_text() const {
        if (held_ < N || !digits_after_.isEmpty() || fields_after_) return true;
        return !odd_.empty();
    }

    // "1"/"0" for each key, as the window shows them.
    QString digits() const {
        QString s(N, u'0');
        for (int k = 0; k < N; ++k)
            if (on(k)) s[k] = u'1';
        return s;
    }
    // The keys shown as digits: each key whose character reads otherwise than the key takes
    // that reading, so that the window's text changes only the keys it shows changed.
    void take_shown(const QString& shown) {
        for (int k = 0; k < N && k < shown.size(); ++k)
            if (shown[k] == u'1' || shown[k] == u'0') set(k, shown[k] == u'1');
    }

    // The keys as a text of one character a key: that of the settings file.
    static KeyFlags from_digits(const QString& text) {
        KeyFlags k;
        k.form_ = KeyForm::Digits;
        k.held_ = int(std::min<qsizetype>(text.size(), N));
        for (int i = 0; i < k.held_; ++i) k.read_key(i, QString(text[i]), u'1', u'0');
        k.digits_after_ = text.mid(k.held_);
        k.forget_form();
        return k;
    }
    QString to_digits() const {
        if (form_ != KeyForm::Digits) return digits();
        QString s;
        for (int k = 0; k < held_; ++k) s += odd(k) ? *odd(k) : QString(on(k) ? u'1' : u'0');
        return s + digits_after_;
    }

    // The keys as fields of a line of the card's index, fields[0] the first key's, each as read
    // (quotes and all). With rest, the fields past the last key are the line's own (its end, an
    // empty field after a closing TAB, included) and are kept; a line that ends before the
    // last key leaves the rest out.
    static KeyFlags from_fields(const QStringList& fields, bool rest) {
        KeyFlags k;
        k.form_ = KeyForm::Fields;
        k.held_ = int(std::min<qsizetype>(fields.size(), N));
        for (int i = 0; i < k.held_; ++i)
            k.read_key(i, fields[i], QStringLiteral("On"), QStringLiteral("Off"));
        if (rest && fields.size() >= N) k.fields_after_ = fields.mid(N);
        k.forget_form();
        return k;
    }
    // The fields of the keys, and after them those kept past the last; whole: every key, also
    // those the line left out (for fields that follow).
    QStringList to_fields(bool whole = false) const {
        const bool own = form_ == KeyForm::Fields;
        QStringList f;
        for (int k = 0; k < (own && !whole ? held_ : N); ++k)
            f << (own && odd(k) ? *odd(k) : on(k) ? QStringLiteral("On") : QStringLiteral("Off"));
        if (own && fields_after_) f << *fields_after_;
        return f;
    }
    // Whether to_fields() ends the line as it was read; when not, the writer ends it its own way.
    bool keeps_line_end() const {
        return form_ == KeyForm::Fields && (held_ < N || fields_after_.has_value());
    }

    bool operator==(const KeyFlags&) const = default;

  private:
    // Plain keys need no form: two sets of the same bits and nothing kept are equal.
    void forget_form() {
        if (!keeps_text()) form_ = KeyForm::Digits;
    }
    template <class Plain>
    void read_key(int key, const QString& text, const Plain& set_text, const Plain& clear_text) {
        if (text == set_text || text == clear_text) {
            bits_.set(size_t(key), text == set_text);
            return;
        }
        const QString unquoted = without_enclosing_quotes(text.trimmed());
        bits_.set(size_t(key), read_flag_text(unquoted).value_or(unset_value));
        odd_[key] = text;
    }

    std::bitset<N> bits_;
    KeyForm form_ = KeyForm::Digits;  // the form of the file the kept texts came from
    int held_ = 0;                    // keys the file held; those past it it left out
    // The text of a key kept as the file wrote it, where it was none of the form's own.
    const QString* odd(int key) const {
        const auto it = odd_.find(key);
        return it == odd_.end() ? nullptr : &it->second;
    }

    // By key: few keys hold one, and the tables keep a thousand sets of keys.
    std::map<int, QString> odd_;
    QString digits_after_;                     // characters past the last key
    std::optional<QStringList> fields_after_;  // fields of the line past the last key
};

using StartupKeys = KeyFlags<10, false>;
using QuickKeyFlags = KeyFlags<100, true>;
