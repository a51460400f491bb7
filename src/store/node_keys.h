#pragma once
// Node keys name an object's kind and numbers ("SYS-007", "GRP-999-012-003"). Numbers are
// written with leading zeros and read back by character position, by numeric value.

#include <QString>

QString sys_key(int system);                           // SYS-sss
QString site_key(int system, int site);                // SIT-sss-ttt
QString group_key(int system, int group);              // GRP-999-sss-ggg
QString band_plan_key(int system, int site);           // MCP-sss-ttt
QString site_freq_key(int system, int site, int row);  // TFQ-sss-ttt-nnn
QString uid_list_key(int system);                      // UID-sss-001
QString uid_key(int system, int grid, int row);        // UDD-sss-ii-nnnn
QString fleet_map_key(int system);                     // FMP-sss-000
QString trunk_key(int system);                         // TRN-sss
QString qgl_key(int system);                           // QGL-sss
QString fav_key(int list);                             // FAV-nnn

// The numeric value of length characters starting at position first (counted from 1).
int key_number(const QString& key, int first, int length);
// The system number of any store key: characters 9 to 11 of a department key, else 5 to 7.
int key_system(const QString& key);
// The department number of a department key (characters 13 to 15).
int key_group(const QString& key);
// The site number of a site or site-frequency key (characters 9 to 11).
int key_site(const QString& key);

// The channel file of a department: its key with ".tmp".
QString group_file_name(int system, int group);
// True only for names of the exact form GRP-999-ddd-ddd.tmp.
bool is_group_file_name(const QString& name);
// A channel index key: "FRQ-" or "TID-", sss, "-", ggg, "-" and a channel of 4+ digits.
QString channel_index_key(const QString& kind, const QString& system_part,
                          const QString& group_part, int channel);
bool is_channel_index_key(const QString& key);
