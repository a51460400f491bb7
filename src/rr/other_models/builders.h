#pragma once
// The builders of the other scanner models' imports, each writing its model's targets from
// the selection and the client's records.

#include <QString>
#include <vector>

#include "rr/other_models/import_context.h"

// The trunked system of model code 396 in the store.
void create_data396(ImportContext& c);
// The talkgroup line ("TID") of ListView1 row r, as the 396 system stores it.
QString talkgroup396_line(const ImportContext& c, int r);
// A checked site (row from 1 in the site list) of the 396 system just built.
void create_site396(ImportContext& c, int index, const QString& name, bool rebanded, bool splinter);
// Its record lines, one function per kind: the site record ("SIF"), its band plan ("MCP", ""
// when it has none) and its frequency lines ("TFQ", line n the site's frequency n; the count
// of frequencies taken, the one left out at the limit included, goes to site_freq_count).
QString site396_line(const ImportContext& c, int index, const QString& name, bool rebanded,
                     bool splinter);
QString site396_band_plan_line(const RrRecords& rec, int index, bool rebanded);
std::vector<QString> site396_frequency_lines(ImportContext& c, int index);

// The trunked system of the 330 family: tree nodes, system tables and the import file.
void create_data330(ImportContext& c, int& sys);

// A checked site of a 996 system (row from 1), when the site data gives it a place.
void create_site330(ImportContext& c, int& sys, int row, const QString& name);

// The trunk frequencies of a 230 or 330 system, all sites together.
void create_site330s(ImportContext& c, int& sys);

// One copy of the 500 group's trunk system: its row, T-table and talkgroup rows.
void create_data500(ImportContext& c, bool& rebanded);

// The 500 group's control channels: counted and collected once, then put into slots 1 to 32
// of each copy; the backup form takes them straight from the checked rows.
void count_cc_500(ImportContext& c);
void create_site500(ImportContext& c, int& n, int second, const QString& name);
void create_site500_backup(ImportContext& c, int& n, int second, const QString& name);

// The 250 and 433 banks: the system into the chosen bank, then its site frequencies as
// channels of that bank.
void create_data250(ImportContext& c);
void create_site250(ImportContext& c);

// The site frequencies as channel rows of the bank grids from the chosen bank on.
void create_site1030(ImportContext& c);
// The RAN number of a site's "RAN=" text; "" for none or for "RAN=99".
QString site_ran(const QString& text);
// The next row of the bank grids whose frequency is empty, moving on to the next bank when
// "Multiple Banks" is on; -1 when there is none, with ended set when the pass is over.
int next_free_bank_row(ImportContext& c, int& bank, bool& ended);
// The same search going on from the row after row, which it leaves at the row found.
int next_free_bank_row(ImportContext& c, int& bank, int& row, bool& ended);

// The trunked system of a 96, 160 or 300 system into the chosen bank; load_reband writes the
// rebanding band plan into a bank's rows of model_table.
void create_data96(ImportContext& c);
void load_reband(ImportContext& c, int bank);

// The site frequencies of a 96, 160 or 300 system into the chosen bank's channel grid.
void create_site96(ImportContext& c);

// The name of the chosen bank from the "Bank Name:" choice; the bank list shows it.
void banknames96(ImportContext& c);
void banknames1030(ImportContext& c);
void banknames250(ImportContext& c);

// Conventional frequencies. build_groupienumbers250 fills import_group_table for the builders
// that file the frequencies by group.
void maak_detemp396(ImportContext& c);  // model 396: a department per subcategory in the store
// The groups' numbers into import_group_table
void build_groupienumbers250(ImportContext& c);
// The 330 family's system and groups in the editor's tree
void maak_detemp330(ImportContext& c);
void maak_detemp250(ImportContext& c);  // the 250 banks, from the start channel
void maak_detemp83(ImportContext& c);   // up to 20 channels of model 83, from channel 1
void maak_detemp433(ImportContext& c);  // the 433 and 95 banks, from the start channel
// The bank grids of the models that keep channels in banks
void maak_detemp(ImportContext& c);
void maak_detemp500(ImportContext& c);  // appended to the 500 group's channel grid
