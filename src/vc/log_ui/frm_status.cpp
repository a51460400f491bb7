#include "vc/log_ui/frm_status.h"

frm_status::frm_status(MiniViewHost host) : MiniView(MiniViewPolicy::sds(), std::move(host)) {
    setObjectName(QStringLiteral("frm_status"));
}
