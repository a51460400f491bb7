/*
 * Each recorder puts itself in the program's slot when made and sets the slot to null when
 * destroyed, not back to an earlier holder, so two of one kind must not overlap.
 */
#include "support/recording_desktop.h"

RecordingSoundPlayer::RecordingSoundPlayer() {
    set_sound_player(this);
}

RecordingSoundPlayer::~RecordingSoundPlayer() {
    set_sound_player(nullptr);
}

void RecordingSoundPlayer::play_wave_file(const QString& path) {
    played << path;
}

RecordingUrlOpener::RecordingUrlOpener() {
    set_url_opener(this);
}

RecordingUrlOpener::~RecordingUrlOpener() {
    set_url_opener(nullptr);
}

bool RecordingUrlOpener::open_url(const QUrl& url) {
    opened << url;
    return answers.isEmpty() ? succeed : answers.takeFirst();
}

RecordingBusyIndicator::RecordingBusyIndicator() {
    set_busy_indicator(this);
}

RecordingBusyIndicator::~RecordingBusyIndicator() {
    set_busy_indicator(nullptr);
}

void RecordingBusyIndicator::begin() {
    // Nested calls count as one showing: begin, begin, end, end leaves shown at 1.
    if (depth++ == 0) ++shown;
}

void RecordingBusyIndicator::end() {
    --depth;
}
