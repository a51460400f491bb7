#pragma once
// The SDS window's mini view: the system, department and channel lines of frm_sds100 with its
// keys, shown while that window is minimised.

#include "vc/log_ui/mini_view.h"

class frm_status : public MiniView {
    Q_OBJECT
  public:
    frm_status(MiniViewHost host, SettingsStore& settings);
};
