#pragma once
// A frequency in whole hertz, from the moment a text is read until it is written in a file's
// layout. The list files hold whole hertz ("154430000"); the channel and site-frequency files
// and the grids hold MHz with six decimals ("154.430000", "0851.012500"). Reading and writing
// go through whole numbers only, so 851.0125 MHz is 851012500 Hz exactly, and no reading or
// writing looks at the user's locale.

#include <QString>
#include <QStringView>
#include <compare>
#include <cstdint>
#include <optional>

inline constexpr std::int64_t kHzPerMHz = 1'000'000;

// True when a "," is the decimal sign of a MHz text ("146,52"): a comma standing alone is a
// decimal comma typed by habit; beside a "." or another comma it is none.
bool comma_is_decimal_sign(QStringView text);

class Frequency {
  public:
    constexpr Frequency() = default;
    static constexpr Frequency from_hz(std::int64_t hz) { return Frequency(hz); }
    static constexpr Frequency from_whole_mhz(std::int64_t mhz) {
        return Frequency(mhz * kHzPerMHz);
    }

    // Whole hertz as the list files hold them ("154430000"), after any leading blanks. A
    // sign, a decimal sign, any other character and a value beyond 64 bits give none.
    static std::optional<Frequency> from_hz_text(QStringView text);
    // MHz as typed and stored ("154.43", "0851.012500", "146,52"), after any leading blanks:
    // digits with "." as the decimal sign, or a "," when it is the only one and no "." is
    // there. Decimals below 1 Hz (after the sixth) are cut, never rounded, as every fixed
    // layout of the program cuts. A sign, no digit, any other character and a value beyond 64
    // bits give none.
    static std::optional<Frequency> from_mhz_text(QStringView text);

    constexpr std::int64_t hz() const { return hz_; }

    // Whole hertz as the list files hold them ("154430000").
    QString hz_text() const;
    // The channel layout of the grids and channel files, which the frequency check gives:
    // six decimals, three integer digits from 10 MHz ("025.000000", "146.520000"), four from
    // 1000 MHz ("1240.000000") and one below 10 MHz ("9.500000"). From 10000 MHz on the text
    // keeps 11 characters and loses decimals ("12345.67890").
    QString channel_text() const;
    // The site-frequency layout: four integer digits and six decimals ("0851.012500"), 11
    // characters in all, so from 10000 MHz on decimals are cut.
    QString site_text() const;

    friend constexpr auto operator<=>(Frequency, Frequency) = default;

  private:
    constexpr explicit Frequency(std::int64_t hz) : hz_(hz) {}
    std::int64_t hz_ = 0;
};
