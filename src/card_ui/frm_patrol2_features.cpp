// The other edition's card window: the backups to the card and to this computer, and the
// service-search upload.

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>
#include <QUrl>

#include "card/card_features.h"
#include "card/card_index.h"
#include "card/card_locator.h"
#include "card/card_transfer.h"
#include "card/card_transfer_step.h"
#include "card/hp_card.h"
#include "card_ui/card_list_grid.h"
#include "card_ui/card_panel.h"
#include "card_ui/frm_patrol2.h"
#include "core_ui/list_view_helpers.h"
#include "listfiles/list_session.h"
#include "platform/desktop_services.h"
#include "platform/progress_pacer.h"
#include "platform/prompter.h"
#include "shell/shell_state.h"

// Moves files between the card and this computer. A backup picks a source and a target, asks, and
// runs copy_tree while the window's status shows the progress. An upload goes from a service
// button to up_service, which copies one search file onto the card, adds its row to ListView1 and
// writes the index from those rows. Backups and uploads both build their paths from card_folder,
// so they do nothing on the card until one has been detected.
void frm_patrol2::Picture1_DblClick(int index) {
    if (index == 0 && !card_detected()) return;
    const QString folder =
        index == 0 ? favorites_folder(card_folder) : sessions_.list.settings.data_folder;
    url_opener().open_url(QUrl::fromLocalFile(folder));
}

// The index follows the button order of build_backup_panel. The table gives the question, target
// and closing words, while the source is picked further down: 0 to 2 copy the list folder, 3 the
// card's AUDIO folder and 4 the whole card. Target 2 has no time stamp, so repeated copies go to
// the same folder.
void frm_patrol2::Command5_Click(int index) {
    struct Backup {
        const char* question;
        QString into;
        const char* done;
    };
    const QString data = sessions_.list.settings.data_folder;
    const QString stamp = backup_stamp(card_now(sessions_.card));
    const QString lists = favorites_folder(card_folder);
    const Backup backups[] = {
        {"Backup fav files on HP_1?", QDir(lists).filePath(QStringLiteral("backup") + stamp),
         "Backup saved under:"},
        {"Backup Favorite List from HP-1 to your PC?",
         QDir(data).filePath(QStringLiteral("favbackup") + stamp), "Backup saved under:"},
        {"Copy Favorite List from HP-1 to your PC?",
         QDir(data).filePath(QStringLiteral("hp1_favorites")), "Copy saved under:"},
        {"Copy Audio files from HP-1 to your PC?",
         QDir(data).filePath(QStringLiteral("hp1_audio_") + stamp), "Audio backup saved under:"},
        {"Backup HP1 to your PC? (Will take 1-2 minutes) ",
         QDir(data).filePath(QStringLiteral("hp1backup_") + stamp), "Done, saved under: "},
    };
    if (index < 0 || index > 4 || !card_detected()) return;
    const Backup& b = backups[index];
    if (msg_box(QString::fromLatin1(b.question), MsgButtons::YesNo) != MsgAnswer::Yes) return;
    const QString source = index == 3   ? QDir(card_folder).filePath(QStringLiteral("AUDIO"))
                           : index == 4 ? card_folder
                                        : lists;
    const bool on_card = index == 0;
    // The window can be destroyed while the copy runs. The callbacks and the code after them
    // therefore check this pointer, and a null one stops the copy and ends the method without a
    // message.
    const QPointer<frm_patrol2> self(this);
    bool disk_full = false;
    if (index != 3) QApplication::setOverrideCursor(Qt::WaitCursor);
    CopyTreeResult r;
    {
        ProgressPacer pace(
            [self](const QString& text) {
                if (self) self->set_status(text);
            },
            process_events());
        r = copy_tree(source, b.into, index >= 3, [&](const QString& name, bool ok) {
            if (!self) return false;
            pace.status(QStringLiteral("Copying: ") + name);
            pace.step();
            // On the card, one failed file is taken as a full disk and stops the copy. In the
            // backups to the PC the copy goes on, and r.failed gives the count told at the end.
            if (!ok && on_card) {
                disk_full = true;
                return false;
            }
            return bool(self);
        });
    }
    // Qt stacks override cursors, so this condition must stay the same as the one that set the
    // hourglass.
    if (index != 3) QApplication::restoreOverrideCursor();
    if (!self) return;
    if (disk_full)
        msg_box(QStringLiteral("Error, Disk is Full"));
    else if (r.failed > 0)
        msg_box(QString::number(r.failed) + QStringLiteral(" files could not be copied."));
    msg_box(QString::fromLatin1(b.done) + b.into);
}

void frm_patrol2::Command11_Click(int index) {
    if (index < 0 || index >= kServiceButtonCount) return;
    const QString source = service_source_path(sessions_.shell.service_search_folder, index);
    if (!source.isEmpty()) up_service(service_button_caption(index), source);
    Command11[index]->setEnabled(false);
}

void frm_patrol2::up_service(const QString& name, const QString& source) {
    // Without a card its paths would begin at the file system's root.
    if (!card_detected()) {
        set_status(kHpNotFound);
        return;
    }
    // The copy asks card_number_taken for a free number, and that answers from the grid, so the
    // grid has to match the card first.
    catch_up_with_card();
    const ServiceListCopy copied = copy_service_list(
        source, card_folder, [this](int n) { return card_number_taken(n); }, hp_list_file_name);
    card_panel->tell(copied.report);
    if (!copied.report.ok) return;
    ListView1->wrote_file(favorites_folder(card_folder), copied.file);
    QTreeWidgetItem* row =
        add_listitem(ListView1, card_list_key(copied.number),
                     {QStringLiteral("F-List"), name, copied.file, QStringLiteral("Off"),
                      QStringLiteral("On"), QString::number(copied.number)});
    // Deleting a QTreeWidgetItem also takes it out of its tree, so a failed index write does not
    // leave the new row behind.
    if (!save_favie(hp_index_path(card_folder), QString())) delete row;
}
