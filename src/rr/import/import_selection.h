#pragma once
// What the import command reads of the import window, and what it hands back: the window fills
// one from its widgets, the command works on it, and the window shows the texts, boxes, marks
// and quick keys the command changed. Arrays keep the window's control indexes.

#include <QString>
#include <QStringList>
#include <array>

#include "platform/node_tree.h"
#include "rr/import/data_list.h"

struct ImportSelection {
    // The selection trees whose check marks sync_listviews copies; not owned.
    const NodeTree* TV1 = nullptr;
    const NodeTree* tv2 = nullptr;
    // The hidden data lists: talkgroups, site frequencies, conventional frequencies, sites.
    DataList ListView1, ListView2, ListView3, ListView4;
    QStringList List2;  // site names, sorted without regard to case

    qint16 view_type = 0;          // import_mode: 0 trunked, 1 county, 2 agencies, 3 nationwide
    qint32 selected_sid = 0;       // import_rr_system_id
    QString CboSystem, CboCounty;  // the texts the boxes show

    std::array<QString, 17> Label2;  // 0 type, 1 flavour name, 4 last update, 16 flavour id
    QString Label20;                 // "VHF", "UHF" or ""
    std::array<QString, 3> Label10;  // the county's latitude, longitude and range

    int option1 = 1;  // the "Bank Name:" choice: 0 "Don't change", 1 agency/county, 2 "Custom:"
    QString Text1, Text10;
    std::array<bool, 10> check8{};
    std::array<bool, 6> Check12{};
    bool Check2 = false, Check3 = false, Check5 = false, Check7 = false, Check9 = false;
    std::array<int, 2> Combo2{};  // item data of the entries chosen: a service tag id or 0

    // The LED table: row enabled, service type, alert light, alert pattern.
    std::array<bool, 20> Check13{};
    std::array<QString, 20> Combo3, Combo4, Combo5;

    // What the builders of the other scanner models read besides. ListView5: the talkgroup
    // categories, checked = import.
    DataList ListView5;
    QString Label5;  // the chosen scan lists, "-1-3"
    // Band-plan rows 0 to 2: base, offset (first channel) and spacing.
    std::array<QString, 3> Label21, Label22, Label23;
    std::array<QString, 8> Label24;  // fleet-map block sizes as list indexes, or ""
    // "Import In Bank:", items "Bank n: name"; the builders hand back its items and choice.
    QStringList Combo7_items;
    int Combo7 = -1;  // ListIndex, -1 no bank
    QString Combo8;   // "QuickKey:" text
    int Combo8_index = -1;
    QString Text9;    // "Starting at channel:"
    int option2 = 0;  // the scan-list choice, 0 to 2
    bool Check6 = false, Check14 = false;
    // Set by the window for the models it serves: sites only, a rebanded site listed, the
    // number of the first bank.
    bool sites_only_model = false;
    bool system_rebanded = false;
    int bank_number_offset = 0;
};
