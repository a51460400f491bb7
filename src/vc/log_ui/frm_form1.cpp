/*
 * Sets up a MiniView with the BCD policy and its object name.
 */
#include "vc/log_ui/frm_form1.h"

frm_Form1::frm_Form1(MiniViewHost host, SettingsStore& settings)
    : MiniView(MiniViewPolicy::bcd(), std::move(host), settings) {
    setObjectName(QStringLiteral("frm_Form1"));
}
