#pragma once
// What the import window's views hold without a widget: the two selection trees, the data lists
// behind them that the import command reads, and where the connect and the chooser stand.

#include <QStringList>
#include <array>

#include "platform/node_tree.h"
#include "rr/import/data_list.h"

struct ImportLists {
    NodeTree TV1, tv2;
    DataList ListView1, ListView2, ListView3, ListView4, ListView5, ListView6, ListView7;
    DataList LV1;       // band plan: base, offset, step
    QStringList List2;  // site descriptions, kept sorted

    // The data lists and the site descriptions emptied; the band plan stays.
    void empty_lists();
    // Both trees emptied as well.
    void empty_selection();
    // A node ticked or cleared with everything under it, in whichever tree holds it; the
    // node itself is set when top even where it already has the value.
    void check_subtree(TreeNode* node, bool value, bool top);

    // What the "checked / total" counter counts: the conventional frequencies of TV1, or in the
    // trunked view (view 0) the talkgroups of tv2.
    struct Ticked {
        int checked = 0;
        int total = 0;
    };
    Ticked ticked(int view_type) const;
};

// Where the connect and the chooser stand, under the names the record builders read.
struct ImportProgress {
    bool IsLoading = false;
    bool IsLoaded = false;
    bool logged_in = false;
    qint16 retry_count = 0;
    // 0 trunked systems, 1 conventional frequencies, 2 agencies, 3 nationwide.
    qint16 view_type = 0;
    // Where the agency list came from: 0 the country, 1 the state, 2 the county, 3 none.
    qint32 Agency = 0;
    bool conv_freqs_loaded = false;
    // The rows chosen, counted from 1 past the Select entries.
    qint32 state_item = 0;
    qint32 county_item = -1;
    qint32 system_item = 0;
    qint32 selected_sid = 0;
    qint32 conv_channel_count = 0;
    qint32 site_channel_count = 0;
    qint32 group_id_count = 0;
    std::array<bool, 21> userscanlist{};  // 1 to 20
};
