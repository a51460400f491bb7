/*
 * Reads numbers from label texts and keeps the trace list to its newest 500 lines.
 */
#include "shell/shell_state.h"

#include "platform/numbers.h"

namespace {
constexpr int kTraceCap = 500;
}

int label_number(const QString& label) {
    return static_cast<int>(val_int(label));
}

void trace(ShellState& shell, const QString& line) {
    QStringList& l = shell.List1;
    l << line;
    if (l.size() > kTraceCap) l.remove(0, l.size() - kTraceCap);
}
