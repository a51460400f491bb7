#pragma once
// The unit-ID editor: the unit IDs of one system in one grid, one row each. The main window
// fills the grid from the store (vul_data_grid), commits it back (Command2_Click) and shows
// the window for a system's unit-ID branch; the File menu's unit-ID list files read into and
// write from the same grid (convgrid(0)).

#include <QWidget>
#include <array>
#include <map>
#include <memory>

#include "editors/cell_edit_controls.h"
#include "editors/editor_sessions.h"
#include "grid/grid_host.h"

class CellEditControls;
class FlexGrid;
class FlexGridView;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TagColumnFit;

class frm_mdi_uidedit : public QWidget, public CellEditHost {
    Q_OBJECT
  public:
    explicit frm_mdi_uidedit(const EditorSessions& sessions, QWidget* parent = nullptr);
    ~frm_mdi_uidedit() override;

    QLabel* Label5 = nullptr;            // "UID editor:"
    QPushButton* SonicClick3 = nullptr;  // "Add 'UID:'  to tag"
    QPushButton* SonicClick2 = nullptr;  // "Remove 'UID:'"
    QPushButton* SonicClick4 = nullptr;  // "Add UID"

    std::array<QWidget*, 1> object{};
    std::array<FlexGridView*, 1> convgrid{};
    FlexGrid& grid();

    // Lays the grid out from the unit-ID headers (start-up).
    void setup_grid();
    // The system's unit IDs into the grid (the main window passes convgrid(0)).
    void vul_data_grid(int system, FlexGrid& grid);
    // The grid into the unit IDs of edit_system.
    void Command2_Click();
    // A new empty row at the end (the main window's Add button "Channel" and "Add UID").
    void SonicClick1_Click();
    void SonicClick2_Click();  // "Remove 'UID:'" from the tags
    void SonicClick3_Click();  // "Add 'UID:'  to tag"
    void SonicClick4_Click();  // "Add UID": a new empty row
    void wijd_opslaan();       // Keeps the grid's column widths for the settings.
    // The window is unloaded with the main window: column widths into the settings.
    void Form_QueryUnload();

    void hide_editboxes() override;
    int grid_index(const FlexGrid& grid) const override;
    FlexGrid* conv_grid(int index) override;

  private:
    // The sessions the window reads and changes, given when it is made.
    EditorSessions sessions_;
    // The tag column follows the tags typed; a member, so it goes before the grid.
    std::unique_ptr<TagColumnFit> tag_fit_;
};

// The window of s.family, created given s and put into the main window on first use.
frm_mdi_uidedit& uid_editor(const EditorSessions& s);
