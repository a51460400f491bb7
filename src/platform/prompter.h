#pragma once
// Every question the program puts to the user goes through one Prompter: message boxes,
// input boxes, file and folder dialogs and the warning beep. The real one shows Qt dialogs;
// tests install a scripted one so nothing ever blocks on a modal dialog.

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <optional>

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class MsgIcon { None, Information, Question, Exclamation, Critical };
enum class MsgAnswer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

struct FileDialogRequest {
    enum class Mode { Open, Save };
    Mode mode = Mode::Open;
    QString title;
    // Pairs of description and pattern ("HPD Files", "*.hpd"), in the order offered.
    QList<QPair<QString, QString>> filters;
    int filter_index = 1;  // counted from 1, as the filter pairs are
    QString start_folder;  // "" = let the dialog choose
    QString default_extension;
    bool overwrite_prompt = true;
    bool must_exist = true;
};

// What a file dialog gave: the path ("" on Cancel) and the filter the user left chosen in it,
// counted from 1, for a save whose filters offer the forms of one kind of file.
struct FileDialogAnswer {
    QString path;
    int filter_index = 1;
};

struct FolderDialogRequest {
    QString title;
    QString start_folder;
    bool include_files = false;
};

class Prompter {
  public:
    virtual ~Prompter() = default;
    virtual MsgAnswer message(const QString& text, MsgButtons buttons, MsgIcon icon,
                              const QString& title) = 0;
    // nullopt when the user cancels.
    virtual std::optional<QString> input(const QString& prompt, const QString& title,
                                         const QString& default_text) = 0;
    // "" when the user cancels.
    virtual QString file_dialog(const FileDialogRequest& request) = 0;
    // The same dialog with the filter chosen; a prompter that shows no choice of filter gives
    // the one the request preselects.
    virtual FileDialogAnswer file_dialog_answer(const FileDialogRequest& request) {
        return {file_dialog(request), request.filter_index};
    }
    virtual QString folder_dialog(const FolderDialogRequest& request) = 0;
    virtual void beep() = 0;
};

// The prompter in force. Without one installed, the Qt prompter is used.
// Asks nobody: every question gets the answer that declines or stops (Ok where that is the
// only button), every dialog gives nothing. With log, each message text goes to the log.
class DecliningPrompter final : public Prompter {
  public:
    explicit DecliningPrompter(bool log) : log_(log) {}
    MsgAnswer message(const QString& text, MsgButtons buttons, MsgIcon icon,
                      const QString& title) override;
    std::optional<QString> input(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
    QString file_dialog(const FileDialogRequest&) override { return QString(); }
    QString folder_dialog(const FolderDialogRequest&) override { return QString(); }
    void beep() override {}

  private:
    bool log_;
};

Prompter& prompter();
// Installs p (not owned); nullptr returns to the Qt prompter.
void set_prompter(Prompter* p);

// The window a question belongs to while a window's own work asks it, also when another window
// is the active one (a report after a file dialog closed); nullptr while none says so, when a
// question belongs to the active window.
QObject* prompt_owner();
class PromptOwner {
  public:
    explicit PromptOwner(QObject* owner);
    ~PromptOwner();
    PromptOwner(const PromptOwner&) = delete;
    PromptOwner& operator=(const PromptOwner&) = delete;

  private:
    QObject* before_;
};

// Shorthand for the common message box; the title defaults to the one set_message_title gave
// (the program's name as the user knows it), else to the application's name.
MsgAnswer msg_box(const QString& text, MsgButtons buttons = MsgButtons::Ok,
                  MsgIcon icon = MsgIcon::None, const QString& title = QString());
void set_message_title(const QString& title);
void beep();

// Qt filter text for a list of description/pattern pairs ("HPD Files (*.hpd)").
QString qt_filter_text(const QList<QPair<QString, QString>>& filters);
