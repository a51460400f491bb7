#pragma once
// One frequency search: a request per chosen state, each kept hit handed on as a row of the
// result list at once, and the county names looked up once per county.

#include <QHash>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "rr/client/rr_session.h"
#include "rr/client/soap_exchange.h"

// A state box's choice: the service's state id and the entry's text.
struct RrSearchState {
    qint32 id = 0;
    QString text;
};

// The states of one search in the order chosen, each once: a state already asked for in this
// search is not asked again.
std::vector<RrSearchState> rr_states_to_search(const std::vector<RrSearchState>& chosen);

// The subtone box: with an entry above "None" chosen, only hits whose tone is exactly its
// text are listed.
struct RrSubtoneFilter {
    int index = -1;
    QString text;
    bool keeps(const QString& tone) const { return index < 1 || tone == text; }
};

// The intervals of the search window's timers, in milliseconds.
struct RrSearchTimings {
    int login_delay = 500;   // Timer1: the login after the load
    int search_delay = 250;  // Timer2: the search after another window handed a frequency in
};

class RrFrequencySearch {
  public:
    using RowSink = std::function<void(const QStringList& row)>;

    // The search works in the client's session rr.
    explicit RrFrequencySearch(RrSession& rr, const QLocale& locale = QLocale())
        : rr_(rr), locale_(locale) {}

    // Asks the service for the hits of one state and hands each hit the filter keeps to
    // sink, in reply order, with its county. A request that fails hands nothing on.
    RrCallResult search_state(const RrSearchState& state, const QString& request_text,
                              const RrSubtoneFilter& filter, const RowSink& sink);

    // The county's name: known from an earlier row of this search, else asked for. "" when
    // the lookup fails or names none; the next row of that county asks again.
    QString county_name(qint32 ctid);

  private:
    RrSession& rr_;
    QLocale locale_;
    QHash<qint32, QString> counties_;
};
