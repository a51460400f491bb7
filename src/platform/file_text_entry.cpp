#include "platform/file_text_entry.h"

#include <QValidator>

#include "platform/ansi_codec.h"

namespace {

class FileTextValidator final : public QValidator {
  public:
    using QValidator::QValidator;

    // Never refuses: the text is cleaned instead, and the caret keeps its place among the
    // characters that stay.
    State validate(QString& input, int& pos) const override {
        const QString clean = clean_file_text(input);
        if (clean.size() != input.size()) {
            pos = static_cast<int>(clean_file_text(QStringView(input).left(pos)).size());
            input = clean;
        }
        return Acceptable;
    }
};

}  // namespace

QValidator* file_text_validator(QObject* parent) {
    return new FileTextValidator(parent);
}
