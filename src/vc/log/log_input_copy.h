#pragma once
// The reply handling's fields of a virtual-control window decoded into the hit logger's inputs
// after every reply. Most of a status reply's fields are those of the reply before: only the
// logger reads them, so a field that came in the same bytes keeps the text decoded before.

#include <QByteArray>

#include "vc/link/vc_fields.h"

struct VcLogInputs;
struct VcWindowState;

class LogInputCopy {
  public:
    void copy(const VcWindowState& state, VcLogInputs& inputs);

  private:
    // The bytes the inputs' display fields were decoded from.
    DisplayFields<QByteArray> copied_{};
};
