#include "core/position_entry.h"

#include <QValidator>

#include "core/value_text.h"

namespace {

bool is_number_start(const QString& text) {
    return text == u"-" || text == u"." || text == u"-.";
}

class PositionValidator final : public QValidator {
  public:
    PositionValidator(QObject* parent, PositionField field) : QValidator(parent), field_(field) {}

    State validate(QString& input, int& /*pos*/) const override {
        if (input.isEmpty()) return Acceptable;
        const bool signed_field = field_ != PositionField::Range;
        if (is_number_start(input))
            return signed_field || !input.startsWith(u'-') ? Intermediate : Invalid;
        // The bounds are read from the text as a whole, so no blank may stand around it.
        if (input.trimmed() != input) return Invalid;
        return in_bounds(input) ? Acceptable : Invalid;
    }

    void fixup(QString& input) const override { input = finished_position_text(input); }

  private:
    bool in_bounds(const QString& text) const {
        switch (field_) {
            case PositionField::Latitude:
                return decimal_degrees(text, false).has_value();
            case PositionField::Longitude:
                return decimal_degrees(text, true).has_value();
            case PositionField::Range:
                return decimal_within(text, 0, 150).has_value();
        }
        return false;
    }

    PositionField field_;
};

}  // namespace

QValidator* position_validator(QObject* parent, PositionField field) {
    return new PositionValidator(parent, field);
}

QString finished_position_text(const QString& text) {
    return is_number_start(text) ? QString() : text;
}
