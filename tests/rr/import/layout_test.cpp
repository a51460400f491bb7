// The import window's layout: the sizing rule and the placement in twips, the colour band,
// the drag by the background, the reset of the selection controls and the data lists' tables.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include "import_fixture.h"
#include "platform/numbers.h"
#include "platform_ui/node_tree_model.h"
#include "rr/import/import_columns.h"
#include "rr/import/import_layout.h"
#include "rr/import_ui/data_list_view.h"

namespace {

// ---- The sizing rule and the placement, as numbers ----

TEST(ImportLayoutTest, TheResizeRuleByWidthHeightAndTrees) {
    const struct {
        int width, height;
        bool tv2;
        int end_width, sstab_w, sstab_h, tv1_w, tv2_w, tv2_left, tv1_h, frame3_top, frame3_w;
    } cases[] = {
        // Narrower than the minimum: snapped back; the trees keep their widths.
        {9000, 8000, false, 11600, 11270, 3040, 11195, 11070, 100, 2045, 5640, 11100},
        // Exactly the minimum: only the placement runs.
        {11600, 9000, true, 11600, 11270, 4040, 11195, 11070, 100, 3045, 6640, 11100},
        // Wider, one tree over the tab control.
        {14000, 8000, false, 14000, 13670, 3040, 13470, 11070, 100, 2045, 5640, 13500},
        // Wider, two trees side by side 50 twips apart.
        {14000, 10000, true, 14000, 13670, 5040, 6735, 6735, 6885, 4045, 7640, 13500},
        // Below 6000 high: the width rule alone.
        {14000, 5000, false, 14000, 13670, 3040, 13470, 11070, 100, 2045, 5640, 11100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " tv2 " << c.tv2);
        ImportLayout l;
        l.width = c.width;
        l.height = c.height;
        form_resize(l, true, true, c.tv2);
        EXPECT_EQ(l.width, c.end_width);
        EXPECT_EQ(l.SSTab1.width, c.sstab_w);
        EXPECT_EQ(l.SSTab1.height, c.sstab_h);
        EXPECT_EQ(l.TV1.width, c.tv1_w);
        EXPECT_EQ(l.tv2.width, c.tv2_w);
        EXPECT_EQ(l.tv2.left, c.tv2_left);
        EXPECT_EQ(l.Picture5[1].left, c.tv2_left);
        EXPECT_EQ(l.TV1.height, c.tv1_h);
        EXPECT_EQ(l.tv2.height, c.tv1_h);
        EXPECT_EQ(l.Frame3.top, c.frame3_top);
        EXPECT_EQ(l.Frame3.width, c.frame3_w);
    }
}

TEST(ImportLayoutTest, ThePagesAndTheirListsFollowThePlacement) {
    ImportLayout l;
    l.width = 15000;
    l.height = 9000;
    form_resize(l, true, true, false);
    EXPECT_EQ(l.Picture5[0].top, 4040 - 495);
    EXPECT_EQ(l.Picture5[1].top, 4040 - 495);
    for (const TwipRect& p : l.Picture6) {
        EXPECT_EQ(p.width, 14670 - 200);
        EXPECT_EQ(p.height, 3045);
    }
    EXPECT_EQ(l.ListView7.height, 1700);
    // The pages' resize runs after the resize rule's own width for the recent-updates list.
    EXPECT_EQ(l.ListView6.width, 14470 - 450);
    EXPECT_EQ(l.ListView6.height, 3045 - 700);
    EXPECT_EQ(l.Line4_x2, 14470 + 1000);
    // The boxes over the status bar's panels: 60 twips in, 60 narrower.
    dock_status_bar(l);
    align(l);
    const auto panels = status_panels(15000);
    EXPECT_EQ(l.StatusBar1.top, 9000 - l.StatusBar1.height);
    const int over[3] = {3, 1, 2};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(l.Picture7[size_t(i)].left, panels[size_t(over[i])].left + 60);
        EXPECT_EQ(l.Picture7[size_t(i)].top, l.StatusBar1.top + 60);
        EXPECT_EQ(l.Picture7[size_t(i)].width, panels[size_t(over[i])].width - 60);
    }
    EXPECT_EQ(panels[1].left + panels[1].width, panels[2].left);
    EXPECT_EQ(panels[3].left + panels[3].width, 15000);
}

TEST(ImportLayoutTest, RefusedSizesAndTheStatesThatDoNothing) {
    // 6500 high: the mode-6 list cannot be -800 high and the recent list not -155; both keep
    // their sizes while the rest follows.
    ImportLayout l;
    l.height = 6500;
    align(l);
    EXPECT_EQ(l.SSTab1.height, 1540);
    EXPECT_EQ(l.TV1.height, 545);
    EXPECT_EQ(l.ListView7.height, 700);
    EXPECT_EQ(l.ListView6.height, 1345);
    // Not loaded, minimized or maximized: nothing changes, not even the width.
    for (const auto& [loaded, normal] : {std::pair{false, true}, std::pair{true, false}}) {
        ImportLayout m;
        m.width = 9000;
        m.height = 12000;
        form_resize(m, loaded, normal, false);
        EXPECT_EQ(m.width, 9000);
        EXPECT_EQ(m.SSTab1.height, 3040);
    }
    // The data-type choice: one tree 100 narrower than the tab control, or two halves.
    ImportLayout t;
    choose_tree_widths(t, false);
    EXPECT_EQ(t.TV1.width, 11170);
    choose_tree_widths(t, true);
    EXPECT_EQ(t.TV1.width, 5535);
    EXPECT_EQ(t.tv2.left, 100 + 5535 + 50);
}

TEST(ImportLayoutTest, TheColourBandFadesFromTheTopToWhite) {
    const std::vector<BandLine> band = colour_band(8000);
    ASSERT_EQ(band.size(), 2401u);
    EXPECT_DOUBLE_EQ(band.front().y, 2400);
    EXPECT_EQ(std::tuple(band.front().red, band.front().green, band.front().blue),
              std::tuple(255, 255, 255));
    EXPECT_DOUBLE_EQ(band.back().y, 0);
    EXPECT_EQ(std::tuple(band.back().red, band.back().green, band.back().blue),
              std::tuple(217, 255, 255));
    for (size_t i = 1; i < band.size(); ++i) {
        ASSERT_LE(band[i].red, band[i - 1].red);
        ASSERT_DOUBLE_EQ(band[i].y, band[i - 1].y - 1);
    }
    // A height whose three tenths is not whole starts at the fraction.
    const std::vector<BandLine> odd = colour_band(8001);
    EXPECT_NEAR(odd.front().y, 2400.3, 1e-9);
    EXPECT_EQ(odd.size(), 2401u);
    // The running value reaches 254.5 after 4 of 8 steps of -0.125 (H = 1016): the half
    // goes to the even neighbour.
    const std::vector<BandLine> ties = colour_band(1016);
    EXPECT_EQ(ties[3].red, 254);
    EXPECT_TRUE(colour_band(0).empty());
}

TEST(ImportLayoutTest, DragNeedsTheLeftButtonAlone) {
    DragState d;
    int left = -1, top = -1;
    EXPECT_FALSE(drag_move(d, 1, 100, 100, left, top));
    drag_start(d, 2, 300, 400);
    EXPECT_EQ(d.drag_state, 0);
    drag_start(d, 1, 300, 400);
    EXPECT_EQ(d.drag_state, 1);
    EXPECT_FLOAT_EQ(d.drag_dx, 420);
    EXPECT_FLOAT_EQ(d.drag_dy, 900);
    EXPECT_FALSE(drag_move(d, 3, 100, 100, left, top));
    EXPECT_EQ(left, -1);
    ASSERT_TRUE(drag_move(d, 1, 200, 100, left, top));
    EXPECT_EQ(left, 200 * 15 - 420);
    EXPECT_EQ(top, 100 * 15 - 900);
    drag_end(d);
    EXPECT_FALSE(drag_move(d, 1, 200, 100, left, top));
}

// ---- The window ----

using LayoutWindowTest = ImportTest;

TEST_F(LayoutWindowTest, TheWindowSnapsToItsMinimumWidthAndPlacesItsControls) {
    FrmImportRR* w = open();
    w->show();
    settle();
    EXPECT_EQ(w->layout().width, 11600);
    EXPECT_EQ(w->layout().TV1.width, 11195);
    EXPECT_EQ(w->layout().SSTab1.height, 3040);
    EXPECT_EQ(w->SSTab1->geometry(), QRect(7, 173, 751, 203));
    // Narrower: back to 11600 twips.
    w->resize(600, 700);
    settle();
    EXPECT_EQ(w->layout().width, 11600);
    EXPECT_EQ(w->width(), twips_to_pixels(11600));
    EXPECT_EQ(w->layout().SSTab1.height, 700 * 15 - 4960);
    EXPECT_EQ(w->SSTab1->height(), twips_to_pixels(700 * 15 - 4960));
    // Wider: the tree follows (the trunked view's second tree is hidden).
    w->resize(1000, 700);
    settle();
    EXPECT_EQ(w->layout().width, 15000);
    EXPECT_EQ(w->layout().TV1.width, 15000 - 330 - 200);
    EXPECT_EQ(w->TV1_view->width(), twips_to_pixels(15000 - 330 - 200));
    EXPECT_EQ(w->ListView6_view->width(), twips_to_pixels(15000 - 330 - 200 - 450));
    EXPECT_EQ(w->Frame3->y(), twips_to_pixels(w->layout().Frame3.top));
    for (QPushButton* b : w->ImportBtn) EXPECT_FALSE(b->isEnabled());
    // The trunked view's two trees share the width.
    w->tv2_view->show();
    w->Form_Resize();
    EXPECT_EQ(w->layout().TV1.width, (15000 - 330 - 200) / 2);
    EXPECT_EQ(w->tv2_view->x(), twips_to_pixels(w->layout().tv2.left));
    // Minimized, nothing follows; restored, the rule runs again.
    w->tv2_view->hide();
    w->showMinimized();
    settle();
    w->Form_Resize();
    EXPECT_EQ(w->layout().TV1.width, (15000 - 330 - 200) / 2);
    w->showNormal();
    settle();
    EXPECT_EQ(w->layout().TV1.width, 15000 - 330 - 200);
}

TEST_F(LayoutWindowTest, DraggingByTheBackgroundMovesTheWindow) {
    FrmImportRR* w = open();
    w->show();
    settle();
    QPoint cursor(300, 200);
    sessions->rr_import.surroundings.cursor_px = [&cursor] { return cursor; };
    // A press on the background (beside the account row's controls) starts the drag.
    QTest::mousePress(w, Qt::LeftButton, {}, QPoint(w->width() - 3, 3));
    EXPECT_EQ(w->drag().drag_state, 1);
    EXPECT_FLOAT_EQ(w->drag().drag_dx, float((w->width() - 3) * 15 + 120));
    w->Form_MouseMove(1, 0, 0, 0);
    EXPECT_EQ(w->placement_twips().topLeft(),
              QPoint(300 * 15 - int(w->drag().drag_dx), 200 * 15 - int(w->drag().drag_dy)));
    const QPoint moved = w->placement_twips().topLeft();
    // Both buttons held: nothing moves.
    cursor = QPoint(400, 300);
    w->Form_MouseMove(3, 0, 0, 0);
    EXPECT_EQ(w->placement_twips().topLeft(), moved);
    QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(w->drag().drag_state, 0);
    w->Form_MouseMove(1, 0, 0, 0);
    EXPECT_EQ(w->placement_twips().topLeft(), moved);
    // A press on a control is the control's own.
    QTest::mousePress(w->UNameTxt, Qt::LeftButton);
    EXPECT_EQ(w->drag().drag_state, 0);
    sessions->rr_import.surroundings.cursor_px = nullptr;
    unload_import_window(sessions->rr_import);
    EXPECT_EQ(get_rr_setting("window_left", "x"), QString::number(moved.x()));
    EXPECT_EQ(get_rr_setting("window_top", "x"), QString::number(moved.y()));
}

TEST_F(LayoutWindowTest, ActivationPaintsTheBandForTheWindowsHeight) {
    FrmImportRR* w = open();
    w->Form_Activate();
    EXPECT_EQ(w->colour_band_lines().size(), 2401u);
    // The band shows at the top, white further down.
    w->show();
    settle();
    const QImage shot = w->grab().toImage();
    const QColor top_line(shot.pixel(w->width() - 2, 1));
    EXPECT_NEAR(top_line.red(), 217, 2);
    EXPECT_EQ(top_line.green(), 255);
    EXPECT_EQ(QColor(shot.pixel(w->width() - 2, 165)), QColor(255, 255, 255));
}

TEST_F(LayoutWindowTest, ResetControlsEmptiesTheSelectionAndTheCountyRecord) {
    FrmImportRR* w = open();
    w->Picture4_Click();
    EXPECT_TRUE(w->TypeOpt[3]->isEnabled());
    w->TypeOpt[1]->setEnabled(true);
    w->TypeOpt[1]->setChecked(true);
    w->CboState->addItem("NY");
    w->CboState->setToolTip("NY");
    for (QLabel* l : w->Label2) l->setText("x");
    w->LV1.add("", "851.0");
    w->ListView3.add("cvfr-c1s1d1", "154.1");
    w->TV1.add(QString(), "c1", "Cat");
    w->Label3->setText("1 / 1");
    w->Text1->setText("Bronx");
    w->ProgressBar2->setValue(40);
    rr_session().records.rr_county.countyName = "Bronx";
    rr_session().records.rr_county.ctid = 101;
    rr_session().records.rr_county.catCount = 3;
    w->ResetControls();
    EXPECT_TRUE(w->TypeOpt[3]->isEnabled());
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(w->TypeOpt[i]->isEnabled());
        EXPECT_FALSE(w->TypeOpt[i]->isChecked());
    }
    for (QComboBox* b : {w->CboState, w->CboCounty, w->CboSystem}) {
        EXPECT_EQ(b->count(), 0);
        EXPECT_FALSE(b->isEnabled());
        EXPECT_TRUE(b->toolTip().isEmpty());
    }
    for (int i = 0; i <= 15; ++i) EXPECT_TRUE(w->Label2[i]->text().isEmpty()) << i;
    EXPECT_EQ(w->Label2[16]->text(), "x");
    EXPECT_EQ(w->LV1.count(), 0);
    EXPECT_EQ(w->ListView3.count(), 0);
    EXPECT_EQ(w->TV1.count(), 0);
    EXPECT_EQ(w->Label3->text(), "0 / 0");
    EXPECT_TRUE(w->Text1->text().isEmpty());
    EXPECT_EQ(w->ProgressBar2->value(), 0);
    const RrCounty& c = rr_session().records.rr_county;
    EXPECT_EQ(c.ctid, 0);
    EXPECT_EQ(c.catCount, 0);
    EXPECT_TRUE(c.countyName.isEmpty());
    EXPECT_EQ(c.countyHeader, "0");
    EXPECT_EQ(c.agencyList.size(), 1u);
    EXPECT_EQ(c.trsList.size(), 1u);
    EXPECT_EQ(c.cats.size(), 1u);
}

// ---- The data lists' tables ----

TEST_F(LayoutWindowTest, TheDataListsShowAsTablesWithTheirColumns) {
    FrmImportRR* w = open();
    const struct {
        DataListView* view;
        DataList* list;
        int columns;
        const char* first;
        int page;
    } tables[] = {
        {w->ListView1_view, &w->ListView1, 12, "#", 3},
        {w->ListView2_view, &w->ListView2, 13, "#", 3},
        {w->ListView4_view, &w->ListView4, 13, "#", 3},
        {w->ListView5_view, &w->ListView5, 3, "Groups:", 3},
        {w->ListView3_view, &w->ListView3, 15, "Frequencies:", 4},
        {w->ListView7_view, &w->ListView7, 10, "Frequencies:", 4},
        {w->ListView6_view, &w->ListView6, 7, "Frequency/TGid:", 10},
    };
    for (const auto& t : tables) {
        SCOPED_TRACE(t.first);
        EXPECT_TRUE(w->SSTab1->widget(t.page)->isAncestorOf(t.view));
        QAbstractItemModel* m = t.view->model();
        EXPECT_EQ(m->columnCount(), t.columns);
        EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), t.first);
        const int r = t.list->add("k1", "first");
        t.list->set(r, t.columns, "last");
        t.list->set_checked(r, true);
        settle();
        ASSERT_EQ(m->rowCount(), 1);
        EXPECT_EQ(m->index(0, 0).data().toString(), "first");
        EXPECT_EQ(m->index(0, t.columns - 1).data().toString(), "last");
        EXPECT_EQ(m->index(0, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);
        EXPECT_FALSE(m->flags(m->index(0, 0)) & Qt::ItemIsEditable);
        t.list->clear();
        settle();
        EXPECT_EQ(m->rowCount(), 0);
    }
    // Widths: shares of the list's width; the unused and the sort columns take none.
    const int list_width = w->layout().SSTab1.width - 200;
    EXPECT_EQ(w->ListView1_view->columnWidth(lv1::kSlot - 1),
              twips_to_pixels(int(0.2 * list_width)));
    EXPECT_TRUE(w->ListView1_view->isColumnHidden(lv1::kUnused - 1));
    EXPECT_TRUE(w->ListView5_view->isColumnHidden(lv5::kUnused - 1));
    EXPECT_TRUE(w->ListView6_view->isColumnHidden(lv6::kSort - 1));
    EXPECT_EQ(w->ListView6_view->columnWidth(lv6::kDescription - 1),
              twips_to_pixels(int(0.4 * w->layout().ListView6.width)));
}

TEST_F(LayoutWindowTest, TheRecentListAnswersClicksOnRowsAndOnLastUpdated) {
    FrmImportRR* w = open();
    w->show();
    const char* const rows[][2] = {
        {"cvfr-c1s1d2", "20240210"}, {"tgr-c2s1d0", ""}, {"cvfr-c2s1d45", "20240115"}};
    for (const auto& r : rows) {
        const int i = w->ListView6.add(r[0], r[0]);
        w->ListView6.set(i, lv6::kSort, r[1]);
    }
    settle();
    QHeaderView* header = w->ListView6_view->horizontalHeader();
    auto keys = [w] {
        QStringList out;
        for (int i = 0; i < w->ListView6.count(); ++i) out << w->ListView6.row(i).key;
        return out;
    };
    // Another header does nothing; "Last Updated:" turns the order each time.
    Q_EMIT header->sectionClicked(lv6::kAlpha - 1);
    EXPECT_EQ(keys(), QStringList({"cvfr-c1s1d2", "tgr-c2s1d0", "cvfr-c2s1d45"}));
    Q_EMIT header->sectionClicked(lv6::kLastUpdated - 1);
    EXPECT_EQ(keys(), QStringList({"cvfr-c1s1d2", "cvfr-c2s1d45", "tgr-c2s1d0"}));
    Q_EMIT header->sectionClicked(lv6::kLastUpdated - 1);
    EXPECT_EQ(keys(), QStringList({"tgr-c2s1d0", "cvfr-c2s1d45", "cvfr-c1s1d2"}));
    settle();
    // A row click puts its key in the title.
    const QModelIndex second = w->ListView6_view->model()->index(1, 0);
    Q_EMIT w->ListView6_view->clicked(second);
    EXPECT_EQ(w->windowTitle(), "cvfr-c2s1d45");
    EXPECT_TRUE(w->ListView6_view->isColumnHidden(lv6::kSort - 1));
}

}  // namespace
