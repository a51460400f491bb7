#pragma once
// A Prompter that answers from a script and records every text it was shown, so tests can
// assert exact messages and never block on a dialog.

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

#include "platform/prompter.h"

struct PromptRecord {
    enum class Kind { Message, Input, File, Folder, Beep };
    Kind kind = Kind::Message;
    QString text;  // message text, input prompt, dialog title
    QString title;
    MsgButtons buttons = MsgButtons::Ok;
    FileDialogRequest file;
    FolderDialogRequest folder;
    QObject* owner = nullptr;  // the window the question belonged to (prompt_owner())
};

class ScriptedPrompter : public Prompter {
  public:
    // Installs itself as the program's prompter for its lifetime.
    ScriptedPrompter();
    ~ScriptedPrompter() override;

    // Answers, consumed in order by the prompts of the matching kind.
    void answer(MsgAnswer a);
    void answer_input(std::optional<QString> text);
    void answer_file(const QString& path);
    // The path, with the filter of that description chosen in the dialog; a filter the dialog
    // does not offer fails the test.
    void answer_file(const QString& path, const QString& filter);
    void answer_folder(const QString& path);

    std::vector<PromptRecord> shown;
    // Runs with each message box's text while the box is open, before it is answered: what
    // another program does while the user reads a question.
    std::function<void(const QString&)> while_open;
    // The texts of the message boxes shown, in order.
    QStringList messages() const;
    int beeps() const;
    // Answers left over when the test ends.
    size_t pending() const { return script_.size(); }
    void clear();

    MsgAnswer message(const QString& text, MsgButtons buttons, MsgIcon icon,
                      const QString& title) override;
    std::optional<QString> input(const QString& prompt, const QString& title,
                                 const QString& default_text) override;
    QString file_dialog(const FileDialogRequest& request) override;
    FileDialogAnswer file_dialog_answer(const FileDialogRequest& request) override;
    QString folder_dialog(const FolderDialogRequest& request) override;
    void beep() override;

  private:
    struct FileAnswer {
        QString path;
        QString filter;  // "" keeps the filter the dialog preselects
    };
    struct FolderAnswer {
        QString path;
    };
    using Answer = std::variant<MsgAnswer, std::optional<QString>, FileAnswer, FolderAnswer>;
    template <typename T>
    std::optional<T> take();
    std::deque<Answer> script_;
};
