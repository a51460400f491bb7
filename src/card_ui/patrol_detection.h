#pragma once
// The card transfer window's detection: the scanner looked for on the places the window's
// boxes include, with the status and the detection strip showing what was found, and a folder
// chosen as the card. The window takes the result in.

#include <optional>

#include "card/scanner_detection.h"
#include "card_ui/card_sessions.h"

struct PatrolForm;

class PatrolDetection {
  public:
    // form: the card window's widgets, whose detection strip and boxes this reads and shows.
    PatrolDetection(PatrolForm& form, const CardSessions& sessions);

    // Looks for the scanner (card_file_format: the format known so far); nothing when the
    // window went while detection waited.
    std::optional<DetectionResult> detect(int card_file_format);
    // "Choose Card Folder...": the folder asked for taken as the card; false when none was.
    bool choose_folder();
    // Shows the boxes of the first two places detection probes, each named after its place.
    void show_place_boxes();

  private:
    PatrolForm& form_;
    CardSessions sessions_;
};
