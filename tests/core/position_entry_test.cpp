// The one rule of a location box for a position that comes from elsewhere, and the message of
// its refusal.

#include "core/position_entry.h"

#include <gtest/gtest.h>

namespace {

// A packed position holds degrees, minutes and hundredths of a second: 40123456N is 40 + 12/60 +
// 34.56/3600 = 40.209600. A longitude has three digits for the degrees, and W makes it negative. A
// plain number is kept as typed, apart from the blanks around it.
TEST(AcceptedPosition, TakesANumberInBoundsOrAPackedPositionOnly) {
    const struct {
        const char* text;
        PositionField field;
        const char* taken;  // nullptr: refused
    } cases[] = {
        {"40.5", PositionField::Latitude, "40.5"},
        {" -74.25 ", PositionField::Longitude, "-74.25"},
        {"", PositionField::Range, ""},
        {"150", PositionField::Range, "150"},
        {"40123456N", PositionField::Latitude, "40.209600"},
        {"074002124W", PositionField::Longitude, "-74.005900"},
        {"4-0..2", PositionField::Latitude, nullptr},
        {"--1.2.3", PositionField::Latitude, nullptr},
        {"95", PositionField::Latitude, nullptr},
        {"-181.5", PositionField::Longitude, nullptr},
        {"200", PositionField::Range, nullptr},
        {"-5", PositionField::Range, nullptr},
        {"-", PositionField::Latitude, nullptr},
        {".", PositionField::Longitude, nullptr},
        {"40123456N", PositionField::Range, nullptr},
        {"99123456N", PositionField::Latitude, nullptr},
        {"074 W", PositionField::Longitude, nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<QString> taken =
            accepted_position(QString::fromLatin1(c.text), c.field);
        // value_or turns an unexpected refusal into a readable mismatch instead of reading an
        // empty optional. In the other branch the streamed text is evaluated only when the check
        // fails, which is when there is a value to read.
        if (c.taken)
            EXPECT_EQ(taken.value_or("refused"), QString::fromLatin1(c.taken)) << c.text;
        else
            EXPECT_FALSE(taken.has_value()) << c.text << " gave " << taken->toStdString();
    }
}

// The message repeats the refused text unchanged between quotes. Its bounds have to agree with the
// ones accepted_position applies, such as a range of 150 being taken and 200 refused.
TEST(AcceptedPosition, TheRefusalNamesTheTextAndTheBounds) {
    EXPECT_EQ(refused_position_message("4-0..2", PositionField::Latitude),
              "\"4-0..2\" is not a latitude: a latitude is a decimal number from -90 to 90.");
    EXPECT_EQ(refused_position_message("-181.5", PositionField::Longitude),
              "\"-181.5\" is not a longitude: a longitude is a decimal number from -180 to 180.");
    EXPECT_EQ(refused_position_message("200", PositionField::Range),
              "\"200\" is not a range: a range is a decimal number from 0 to 150.");
}

}  // namespace
