#pragma once
// Filling a range of a conventional department's channel rows in one step: ascending
// frequencies, alpha tags, tones and settings. The dialog's texts are corrected in place as
// the fill reads them.

#include <QString>

class FlexGrid;
struct ListSession;

// The grid columns the setting fills write; -1 where the grid has none.
struct EasyFillColumns {
    int sq_code = -1;
    int sq_mode = -1;
    int mode = -1;
    int attenuator = -1;
    int delay = -1;
    int avoid = -1;
};

struct EasyFillInput {
    QString from = QStringLiteral("1");
    QString to = QStringLiteral("100");
    QString start = QStringLiteral("406.0000");
    QString step = QStringLiteral("10.0");
    bool stop_on = false;
    QString stop;
    bool frequency = false;
    bool frequency_as_tag = false;
    bool tag = false;
    QString tag_text;
    bool series = false;
    bool tone = false;
    int tone_position = 0;  // 0 "Search", 1 to 50 CTCSS tones, 51 on DCS codes
    bool auto_increase = false;
    bool mode = false;
    QString mode_text;
    bool attenuator = false;
    QString attenuator_text;
    bool delay = false;
    QString delay_text;
    bool avoid = false;
    QString avoid_text;
};

// The tone list of the dialog by position: "Search", the 50 CTCSS tones, then the DCS code
// table's entries 1 to 112.
QStringList easy_fill_tones();

// The tag of one channel: a numbered tag when series is on and the trimmed text ends in a
// digit, never cut, so it can outgrow tag_width; else the text cut to tag_width characters.
QString easy_fill_tag(const QString& text, bool series, int offset, int tag_width);

// Corrects the range, start, stop and step texts, then runs the ticked fills over grid.
// Rows are appended up to each channel a fill writes. lowest is the system's first channel
// number. list's settings give the tag width and the region the frequencies are held to; each
// cell goes in through the grid's one commit (checks/row_commit.h), a frequency as if typed, so
// a channel new to the grid shows the defaults the save writes, and list counts as changed. A
// tone filled is a code of the list it stands in (a CTCSS tone, a DCS code, the search),
// whatever the row's mode; gives how many rows of the range then keep a code of another kind
// than their SQ Mode.
int run_easy_fill(FlexGrid& grid, EasyFillInput& in, const EasyFillColumns& columns, int lowest,
                  ListSession& list);
