#pragma once
// The import window's chooser: country, state, county, the kind of view, then one trunked
// system or agency. It holds the lists and what is chosen in them, and says each choice, the
// user's or one made for the user, in one signal; what a choice asks of the service is the
// chooser's steps' (import_cascade_steps.h).

#include <QMetaType>
#include <QString>
#include <QWidget>
#include <array>
#include <vector>

#include "rr/import/cascade_entries.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QRadioButton;

enum class CascadeLevel { Country, State, County, View, System };

// What the user has chosen, and which of it changed last.
struct CascadeSelection {
    CascadeLevel changed = CascadeLevel::Country;
    CascadeItem country, state, county, system;
    // The lists' rows: 0 is the Select entry, -1 none.
    int county_row = -1;
    int system_row = -1;
    QString county_text, system_text;
    // 0 trunked systems, 1 conventional frequencies, 2 agencies, 3 nationwide; -1 none.
    int view = -1;
};
Q_DECLARE_METATYPE(CascadeSelection)

class ImportCascade : public QWidget {
    Q_OBJECT
  public:
    // spacing: the gap between the grid's cells, that of the rows around it.
    explicit ImportCascade(int spacing, QWidget* parent = nullptr);

    CascadeSelection selection(CascadeLevel changed = CascadeLevel::Country) const;
    QComboBox* list(CascadeLevel level) const;
    CascadeItem item(CascadeLevel level) const;
    bool country_chosen() const;

    // The countries the service is asked about, none chosen.
    void fill_countries();
    // The entry of a country id chosen without a step; the USA for an id no entry carries.
    void select_country_quietly(qint32 id);
    // A list filled anew: the Select entry (when one is given) first, the others sorted by text;
    // nothing chosen, nothing said.
    void fill(CascadeLevel level, const QString& select, std::vector<CascadeEntry> entries);
    // Entries added among the sorted ones, the Select entry kept first.
    void add(CascadeLevel level, const std::vector<CascadeEntry>& more);
    void clear(CascadeLevel level);
    // An entry chosen for the user: said as a user's choice is, even when it was chosen before.
    void choose(CascadeLevel level, int row);
    void choose_view(int view);
    // No view chosen; an exclusive choice cannot be cleared by itself.
    void clear_view();
    bool view_checked(int view) const;
    void set_system_caption(const QString& text);
    // The "View" buttons stand beside the county's and the system's lists.
    void place_page_buttons(QPushButton* county, QPushButton* system);

    // For the window's enabled-state guard and its documented names.
    QWidget* views_row() const { return views_row_; }
    QRadioButton* view_button(int view) const { return views_[size_t(view)]; }
    QLabel* county_caption() const { return county_caption_; }
    QLabel* system_caption() const { return system_caption_; }

  Q_SIGNALS:
    void selection_changed(const CascadeSelection& selection);
    // The views' row clicked beside its choices.
    void views_row_clicked();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QGridLayout* grid_ = nullptr;
    QComboBox* country_ = nullptr;
    QComboBox* state_ = nullptr;
    QComboBox* county_ = nullptr;
    QComboBox* system_ = nullptr;
    QLabel* county_caption_ = nullptr;
    QLabel* system_caption_ = nullptr;
    QWidget* views_row_ = nullptr;
    std::array<QRadioButton*, 4> views_{};
};
