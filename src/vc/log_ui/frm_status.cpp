/*
 * Sets up a MiniView with the SDS policy and its object name.
 */
#include "vc/log_ui/frm_status.h"

frm_status::frm_status(MiniViewHost host, SettingsStore& settings)
    : MiniView(MiniViewPolicy::sds(), std::move(host), settings) {
    setObjectName(QStringLiteral("frm_status"));
}
