#pragma once
// The four editing grids a user edits in place, each with the browser node whose editor shows
// it, for tests that walk every grid the same way.

#include <QTabBar>
#include <functional>
#include <ostream>

#include "app_fixture.h"
#include "editors/frm_mdi_siteedit.h"
#include "editors/frm_mdi_uidedit.h"

struct EditingGrid {
    const char* name;
    const char* node;  // the browser node whose editor shows the grid
    std::function<FlexGridView*(AppTest&)> view;
};

inline void PrintTo(const EditingGrid& g, std::ostream* os) {
    *os << g.name;
}

inline const EditingGrid kEditingGrids[] = {
    {"Channels", "GRP-999-001-000", [](AppTest& t) { return t.conv_view(); }},
    {"Talkgroups", "GRP-999-002-000", [](AppTest& t) { return t.trunk_view(); }},
    {"SiteFrequencies", "SIT-002-001",
     [](AppTest&) {
         QTabBar* tabs = site_editor().systab1;
         QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
         return site_editor().convgrid[0];
     }},
    {"UnitIds", "UID-002", [](AppTest&) { return uid_editor().convgrid[0]; }},
};
