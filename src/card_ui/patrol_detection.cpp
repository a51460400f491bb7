/*
 * Turns the window's boxes and the sessions into a detection request, runs it and puts the outcome
 * on the strip. detect brackets the search with begin_detection and end_detection; choose_folder
 * only records a new card root, so the caller has to run detect again to look there.
 */
#include "card_ui/patrol_detection.h"

#include <QCheckBox>
#include <QPushButton>

#include "card/card_locator.h"
#include "card_ui/card_panel.h"
#include "card_ui/patrol_form.h"
#include "core/file_helpers.h"
#include "listfiles/list_session.h"
#include "shell/shell_state.h"

PatrolDetection::PatrolDetection(PatrolForm& form, const CardSessions& sessions)
    : form_(form), sessions_(sessions) {}

std::optional<DetectionResult> PatrolDetection::detect(int card_file_format) {
    CardPanel* panel = form_.Picture3;
    // Returns without touching the form again, as its widgets may be gone by now.
    if (!panel->begin_detection(sessions_.list.settings)) return std::nullopt;
    DetectionRequest request;
    request.candidates = card_candidates(sessions_.card, sessions_.settings);
    // The check counts even while the box is hidden: isChecked does not depend on visibility.
    request.include_c = form_.Check10[0]->isChecked();
    request.include_d = form_.Check10[1]->isChecked();
    request.include_e = form_.Check10[2]->isChecked();
    request.data_folder = sessions_.list.settings.data_folder;
    request.version_text = sessions_.shell.version_text;
    request.card_file_format = card_file_format;
    const DetectionResult r = detect_scanner(request, sessions_.settings);
    panel->end_detection();
    panel->set_status(
        r.found ? r.status_text
                : scanner_not_found_text(chosen_card_root(sessions_.card, sessions_.settings)));
    // Found or not: another card may be chosen without reopening the window.
    form_.choose_folder_button->show();
    // Boxes already shown name the places of this detection, not of the one before.
    if (!r.found || !form_.Check10[1]->isHidden() || !form_.Check10[2]->isHidden())
        show_place_boxes();
    // A scanner not found is still a result: r.found tells it, while nullopt is kept for a
    // detection that was broken off.
    return r;
}

bool PatrolDetection::choose_folder() {
    const QString folder = browse_for_folder(QStringLiteral("Choose Card Folder..."), 1);
    // Without a folder the root chosen earlier stays as it was.
    if (folder.isEmpty()) return false;
    choose_card_root(sessions_.card, sessions_.settings, card_root_of_folder(folder));
    return true;
}

void PatrolDetection::show_place_boxes() {
    form_.show_place_boxes(card_candidates(sessions_.card, sessions_.settings),
                           chosen_card_root(sessions_.card, sessions_.settings));
}
