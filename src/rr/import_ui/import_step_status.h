#pragma once
// What the import window's steps report: the status line, and the steps that failed, so that a
// step that ran another learns of its failure.

#include <QString>

class ImportStatusBar;
class ImportStepGuard;
class QPushButton;

class ImportStepStatus {
  public:
    // import_button: the "Import" button a failed step turns off.
    ImportStepStatus(ImportStatusBar* bar, ImportStepGuard* steps, QPushButton* import_button)
        : bar_(bar), steps_(steps), import_(import_button) {}

    void set_status(const QString& text);
    QString status() const;
    // A failed call: the step ends with the status of no data and Import off.
    void failed();
    static QString no_data();
    // The failed steps so far; a step compares the count before and after one it runs.
    int failures() const { return failures_; }

  private:
    ImportStatusBar* bar_;
    ImportStepGuard* steps_;
    QPushButton* import_;
    int failures_ = 0;
};
