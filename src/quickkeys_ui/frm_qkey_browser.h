#pragma once
// The scanner's quick keys at a glance: the window finds the scanner's card by itself when it
// opens and lists the quick keys of the favorites lists on it, read-only.

#include <QColor>
#include <QList>
#include <QWidget>

#include "quickkeys/card_quick_keys.h"

class QFrame;
class QLabel;
class QPushButton;
class QTimer;
class QTreeWidget;
class PauseClock;
class SettingsStore;
struct CardSession;
struct ListSettings;

class frm_qkey_browser : public QWidget {
    Q_OBJECT
  public:
    // The card is found among card's places with the settings; the list settings give the data
    // folder and the HTML file's folder.
    frm_qkey_browser(ListSettings& list, const CardSession& card, SettingsStore& settings,
                     QWidget* parent = nullptr);

    QTreeWidget* ListView1 = nullptr;
    QPushButton* Command6 = nullptr;  // Scan For Scanner
    QPushButton* Command5 = nullptr;  // Copy To Clipboard
    QPushButton* Command7 = nullptr;  // Create HTML
    QPushButton* Command8 = nullptr;  // Sort by FL Qkey
    QPushButton* Command4 = nullptr;  // Close
    QLabel* Label3 = nullptr;
    QFrame* Shape1 = nullptr;
    QTimer* Timer1 = nullptr;

    // The volume root the scanner was last found on; "" until a scan succeeds.
    QString scanner_drive;
    QString card_folder;
    QColor lamp;
    const QList<QuickKeyRow>& rows() const { return rows_; }
    // Tests wait through a clock of their own.
    void set_pause_clock(PauseClock* clock) { pause_clock_ = clock; }

    void Command6_Click();  // "Scan For Scanner"
    void Command3_Click();  // the card's quick keys read again and listed
    void Command5_Click();  // "Copy To Clipboard"
    void Command7_Click();  // "Create HTML"
    void Command8_Click();  // "Sort by FL Qkey"

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void set_lamp(const QColor& colour);
    void show_rows();

    ListSettings& list_;
    const CardSession& card_;
    SettingsStore& settings_;
    QList<QuickKeyRow> rows_;
    PauseClock* pause_clock_ = nullptr;
    bool closing_ = false;
};
