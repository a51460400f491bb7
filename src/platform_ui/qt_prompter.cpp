#include "platform_ui/qt_prompter.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>

#include "platform/prompter.h"

namespace {

// The window manager writes the title in its own font, about the application's bold one,
// beside the window's icon and its three buttons; a box narrower than that cuts the title.
int title_bar_width(const QWidget& w, const QString& title) {
    QFont bold = w.font();
    bold.setBold(true);
    const QFontMetrics m(bold);
    return m.horizontalAdvance(title) + 4 * (m.height() + 8);
}

// The program parts the lines of a message with CR, as its files do; a label breaks a line only
// at LF, and would run each line into the next ("No space left on device59 more ...").
QString shown_lines(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

class QtPrompter final : public Prompter {
  public:
    QPointer<QWidget> owner;

    // A question belongs to the window the user works in: kept above it, and that window, not
    // the main one, comes to the front again when it is answered.
    QWidget* parent() const {
        if (auto* asking = qobject_cast<QWidget*>(prompt_owner())) return asking->window();
        if (QWidget* active = QApplication::activeWindow()) return active;
        return owner;
    }

    MsgAnswer message(const QString& text, MsgButtons buttons, MsgIcon icon,
                      const QString& title) override {
        QMessageBox box(parent());
        // A message is never markup: a name with "<" in it is shown as it is.
        box.setTextFormat(Qt::PlainText);
        box.setText(shown_lines(text));
        box.setWindowTitle(title);
        switch (icon) {
            case MsgIcon::None:
                box.setIcon(QMessageBox::NoIcon);
                break;
            case MsgIcon::Information:
                box.setIcon(QMessageBox::Information);
                break;
            case MsgIcon::Question:
                box.setIcon(QMessageBox::Question);
                break;
            case MsgIcon::Exclamation:
                box.setIcon(QMessageBox::Warning);
                break;
            case MsgIcon::Critical:
                box.setIcon(QMessageBox::Critical);
                break;
        }
        using B = QMessageBox::StandardButton;
        QMessageBox::StandardButtons set;
        switch (buttons) {
            case MsgButtons::Ok:
                set = B::Ok;
                break;
            case MsgButtons::OkCancel:
                set = B::Ok | B::Cancel;
                break;
            case MsgButtons::YesNo:
                set = B::Yes | B::No;
                break;
            case MsgButtons::YesNoCancel:
                set = B::Yes | B::No | B::Cancel;
                break;
            case MsgButtons::RetryCancel:
                set = B::Retry | B::Cancel;
                break;
            case MsgButtons::AbortRetryIgnore:
                set = B::Abort | B::Retry | B::Ignore;
                break;
        }
        box.setStandardButtons(set);
        // The box sizes itself to its layout (laid out anew as its buttons are set): a row as
        // wide as the title bar needs keeps the title whole above a short text.
        if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
            grid->addItem(new QSpacerItem(title_bar_width(box, title), 0, QSizePolicy::Minimum,
                                          QSizePolicy::Fixed),
                          grid->rowCount(), 0, 1, grid->columnCount());
        switch (box.exec()) {
            case B::Ok:
                return MsgAnswer::Ok;
            case B::Yes:
                return MsgAnswer::Yes;
            case B::No:
                return MsgAnswer::No;
            case B::Retry:
                return MsgAnswer::Retry;
            case B::Abort:
                return MsgAnswer::Abort;
            case B::Ignore:
                return MsgAnswer::Ignore;
            default:
                return MsgAnswer::Cancel;
        }
    }

    std::optional<QString> input(const QString& prompt, const QString& title,
                                 const QString& default_text) override {
        bool ok = false;
        QString t =
            QInputDialog::getText(parent(), title, prompt, QLineEdit::Normal, default_text, &ok);
        if (!ok) return std::nullopt;
        return t;
    }

    QString file_dialog(const FileDialogRequest& r) override { return file_dialog_answer(r).path; }

    FileDialogAnswer file_dialog_answer(const FileDialogRequest& r) override {
        QFileDialog dlg(parent(), r.title, r.start_folder, qt_filter_text(r.filters));
        const bool save = r.mode == FileDialogRequest::Mode::Save;
        dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dlg.setFileMode(save || !r.must_exist ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        if (!r.overwrite_prompt) dlg.setOption(QFileDialog::DontConfirmOverwrite);
        if (!r.default_extension.isEmpty()) dlg.setDefaultSuffix(r.default_extension);
        const QStringList names = dlg.nameFilters();
        if (r.filter_index >= 1 && r.filter_index <= names.size())
            dlg.selectNameFilter(names.at(r.filter_index - 1));
        if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
            return {QString(), r.filter_index};
        const qsizetype chosen = names.indexOf(dlg.selectedNameFilter());
        return {dlg.selectedFiles().first(), chosen >= 0 ? int(chosen) + 1 : r.filter_index};
    }

    QString folder_dialog(const FolderDialogRequest& r) override {
        QFileDialog dlg(parent(), r.title, r.start_folder);
        dlg.setFileMode(r.include_files ? QFileDialog::AnyFile : QFileDialog::Directory);
        if (!r.include_files) dlg.setOption(QFileDialog::ShowDirsOnly);
        if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return QString();
        return dlg.selectedFiles().first();
    }

    void beep() override { QApplication::beep(); }
};

QtPrompter& the_qt_prompter() {
    static QtPrompter p;
    return p;
}

}  // namespace

std::unique_ptr<Prompter> make_qt_prompter() {
    return std::make_unique<QtPrompter>();
}

Prompter& qt_prompter() {
    return the_qt_prompter();
}

void set_prompter_owner(QWidget* owner) {
    if (auto* qt = dynamic_cast<QtPrompter*>(&prompter())) qt->owner = owner;
}
