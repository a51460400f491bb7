#pragma once
// The main window's load, as an ordered list of named steps. A step that fails is passed
// over and the load goes on.

#include <QString>
#include <functional>
#include <vector>

class mdi_editor_patrol;
struct ShellSessions;

struct StartupStep {
    QString name;
    std::function<void()> run;
};

std::vector<StartupStep> startup_steps(mdi_editor_patrol& window);
// Runs every step in order. start_timers false leaves out the one-shot actions of the end
// (version check, automatic loading, virtual control), which tests start themselves.
void MDIForm_Load(mdi_editor_patrol& window, bool start_timers = true);

// The one-shot actions the load schedules.
void run_auto_load(const ShellSessions& s);
void run_auto_virtual_control(const ShellSessions& s);

// Every value of the model set-up, and the tab captions and grid headers that depend on it.
void set_scanner(const ShellSessions& s);
