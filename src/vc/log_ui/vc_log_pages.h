#pragma once
// The hit log, log options, recorder and analyse-logger pages of a virtual-control window at
// work on its hit log session: what their buttons do, the settings between the session and
// the controls that show them, and the pages' share of the load and close steps. The window
// builds it with the controls, the session and what it answers itself (the keys the logger
// presses, the XML option's click, the caption the recorder sets).

#include <QObject>
#include <QString>
#include <array>
#include <functional>

struct VcLogControls;
struct VcWindowState;
class QWidget;
class SettingsStore;
class VcLinkController;
class VcLogClock;
class VcWindowLog;

class VcLogPages : public QObject {
  public:
    struct Answers {
        std::function<void(const QString&)> dokey1;
        std::function<void()> xml_option_clicked;
        std::function<void(const QString&)> set_caption;
        // A button of the log page was handled: the focus goes back to the window.
        std::function<void()> log_button_done;
    };
    struct Session {
        VcWindowLog& log;
        VcWindowState& state;
        VcLogClock& clock;
        VcLinkController& link;
        SettingsStore& settings;
    };
    VcLogPages(VcLogControls& controls, const Session& session, Answers answers);

    // The pages into the tab pages 0 ("Log:"), 1 ("Log Options:", whose grid holds the link's
    // options), 2 ("Recorder:") and 5 ("Analyze Logger (BCD536):").
    void build(const std::array<QWidget*, 6>& tab_pages);
    // The load step's part: the session loaded, its settings shown and followed, the logger's
    // and the recorder's calls into the window set, and the log clock started.
    void load();
    // The close step's start: the settings taken from the controls, none taken after.
    void begin_close();
    // The close step's part: the column widths, the options and the grid file written.
    void close();

    // Log page: "Save Log" (0), "Clear Log" (1), "Fr.Search" (2) from a table row.
    void Command2_Click(int index, int table_row);
    void Command12_Click();  // "Start Recorder" / "Stop Recorder"

  private:
    void connect_pages();
    void settings_to_controls();
    void controls_to_settings();
    void options_changed();
    void set_session_calls();
    void Command8_Click(int index);  // "..." chooses the CSV hit log, "X" deletes it
    void Command9_Click();           // "..." beside the recorder's custom path
    void Check9_Click();             // "Auto Start Recording"
    void Command14_Click(const QString& site_index, int mode_index);  // "Start Logging To File"
    void Command15_Click();                                           // "Stop"
    void draw_log_state();

    VcLogControls& c_;
    Session s_;
    Answers answers_;
    bool loading_ = false;
    bool closed_ = false;
};
