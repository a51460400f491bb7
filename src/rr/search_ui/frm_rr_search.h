#pragma once
// The frequency search window: logs in to the web service by itself with the account the
// import window keeps, looks a frequency up in up to three states and lists the hits, from
// which the county, system or agency page opens or the list is copied.

#include <QWidget>
#include <array>

#include "rr/search/frequency_search.h"
#include "rr/search_ui/search_sessions.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class QTreeWidget;

class frm_rr_search : public QWidget {
    Q_OBJECT
  public:
    // The window logs in and searches with s.rr, keeps its values in s.settings and times its
    // waits by s.windows.timings.
    explicit frm_rr_search(const RrSearchSessions& s, QWidget* parent = nullptr);
    ~frm_rr_search() override;

    // Load and close.
    void Form_Load();
    void Form_QueryUnload();

    // The login and the two timers.
    void LogInBtn_Click();
    void Timer1_Timer();    // the login, once the window is up
    void Timer2_Timer();    // the frequency handed in, searched after the login
    void CboState_Click();  // the state chosen: shown whole in its tooltip

    // The search.
    void Command2_Click();

    // The result list's commands.
    void ListView2_Click();
    // "View County", "View System", "View Agency", "View Callsign Info"
    void Command3_Click(int Index);
    void Command4_Click();  // "Copy  to Clipboard"
    void Command1_Click();  // "Search" by county and tag

    // Whether the login went through.
    bool logged_in() const { return logged_in_; }
    // Whether the login or a search waits for the service.
    bool busy() const { return busy_ > 0; }
    // Closed while busy: it goes once the wait is over.
    bool unload_pending() const { return unload_pending_; }
    // Whether page button i is on (green).
    bool page_button_on(int i) const { return i >= 0 && i < 4 && page_on_[size_t(i)]; }
    // The width of result column i (0 to 9) in twips, as it will be saved.
    int list_width_twips(int i) const { return list_twips_.at(size_t(i)); }

    QGroupBox* Frame1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QComboBox* Combo2 = nullptr;  // subtone
    QPushButton* Command2 = nullptr;
    QComboBox *CboState = nullptr, *cbostate1 = nullptr, *cbostate2 = nullptr;
    std::array<QRadioButton*, 3> Option2{};  // county, state, metro: the state search only
    std::array<QRadioButton*, 2> Option1{};
    std::array<QComboBox*, 2> Combo1{};
    QPushButton* Command1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QTreeWidget* ListView2 = nullptr;  // the hits
    QTreeWidget* ListView1 = nullptr;  // the county-by-tag list, never filled
    std::array<QPushButton*, 4> Command3{};
    QPushButton* Command4 = nullptr;
    QLabel* lbl_status = nullptr;
    QPushButton* LogInBtn = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;
    QComboBox* CboCounty = nullptr;
    QLineEdit* Text2 = nullptr;  // the prepared request text

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    friend class SearchBusy;
    void build();
    void build_search_frame();
    void build_search_modes();
    void build_results_frame();
    void build_bottom_row();
    void connect_controls();
    void fill_subtones();
    void restore_states();
    void make_columns();
    void restore_widths();
    void set_page_button(int i, bool on);
    // The selected row's id of a column, when it is a whole number above 0.
    qint64 selected_id(int column) const;
    void add_row(const QStringList& row);

    const RrSearchSessions s_;
    bool logged_in_ = false;
    int busy_ = 0;
    bool unload_pending_ = false;
    bool saved_ = false;
    bool setting_widths_ = false;
    std::array<bool, 4> page_on_{};
    std::array<int, 10> list_twips_{};
};
