#pragma once
// A virtual-control window's test over the scanner simulator: the service types filled, a
// simulator behind a stable link stored as the window's port, and Start until the link polls.

#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "support/scanner_sim.h"
#include "support/test_env.h"
#include "support/test_sessions.h"
#include "vc/link/link_controller.h"
#include "vc/log_ui/frm_sds100.h"
#include "vc/log_ui/frm_vc536.h"
#include "vc/log_ui/vc_window.h"
#include "vocabulary/service_types.h"

// The parts of a test's sessions the composition root gives the virtual-control windows.
inline VcWindowSessions window_sessions_of(ProgramSessions& s) {
    return {s.vc_log, s.list.settings, s.shell, s.settings};
}

class VcWindowFixture : public ZormTest {
  protected:
    void SetUp() override {
        ZormTest::SetUp();
        fill_service_types();
    }

    // A simulator behind a stable link, listed in "extra_ports" and stored as the port.
    void with_scanner(ScannerSim::Model model, const QString& port_setting,
                      const QString& section) {
        sim = std::make_unique<ScannerSim>(model, tmp_path("scanner"));
        set_extra_ports(sim->port_path());
        save_setting(port_setting, sim->port_path(), section);
    }

    // Written by hand, as a user sets up a port the system does not list.
    static void set_extra_ports(const QString& paths) {
        write_registry_value(settings_key_path("com"), "extra_ports", paths);
    }

    VcWindowSessions window_sessions() const { return window_sessions_of(*sessions); }

    // The window of a model, loaded.
    std::unique_ptr<VcWindow> open_window(VcModel model) const {
        if (model == VcModel::Sds) return std::make_unique<frm_sds100>(window_sessions());
        return std::make_unique<frm_vc536>(window_sessions());
    }

    // Port restore, then Start, until the link polls.
    void start(VcWindow& w) {
        w.link().Timer9_Timer();
        ASSERT_EQ(w.Combo1->currentText(), sim->port_path());
        w.Command1->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return w.link().linked(); }, 10000));
    }

    std::unique_ptr<ScannerSim> sim;
};
