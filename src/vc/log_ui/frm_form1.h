#pragma once
// The BCDx36HP window's mini view: the system, department and channel lines of frm_vc536 with
// its keys, shown while that window is minimised.

#include "vc/log_ui/mini_view.h"

class frm_Form1 : public MiniView {
    Q_OBJECT
  public:
    frm_Form1(MiniViewHost host, SettingsStore& settings);
};
