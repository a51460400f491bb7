// The alpha-tag column of the editing grids takes the width of the tags shown, so the columns
// after it show beside it; a tag longer than the column takes shows whole in its tooltip and,
// while it is edited, in the set bar; a width the user drags is the width it keeps.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFont>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QToolTip>
#include <functional>
#include <ostream>

#include "app_fixture.h"
#include "editing_grids.h"
#include "grid/grid_columns.h"
#include "listfiles_ui/program_session.h"
#include "platform/numbers.h"
#include "support/test_sessions.h"
#include "vocabulary/grid_layouts.h"
#include "vocabulary/grid_setup.h"

namespace {

// As long as a tag may be, and far longer than the column shows.
const QString kLongTag =
    QStringLiteral("Mountain View County Fire and Rescue Dispatch Tactical Channel 1");

class GridWidthsTest : public AppTestInFont {
  protected:
    static int tag_column(FlexGridView* view) {
        return g_get_colnum(&view->grid(), grid_headers().tag_column);
    }
    // The table section of a grid column.
    static int section(FlexGridView* view, int col) { return col - view->grid().FixedCols(); }
    static int most() {
        return kFreeTextColumnChars * QFontMetrics(QApplication::font()).averageCharWidth();
    }
    // What the grid shows as the pointer rests on a cell.
    static QString tip_over(FlexGridView* view, int row, int col) {
        const QPoint at = cell_point(view, row, col);
        QHelpEvent hover(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
        QApplication::sendEvent(view->viewport(), &hover);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }
    // Drags the right border of a column's header by dx pixels, as a user widens it.
    static void drag_border(FlexGridView* view, int col, int dx) {
        QHeaderView* header = view->horizontalHeader();
        const int s = section(view, col);
        const QPoint from(header->sectionViewportPosition(s) + header->sectionSize(s) - 1,
                          header->height() / 2);
        QTest::mousePress(header->viewport(), Qt::LeftButton, {}, from);
        QTest::mouseMove(header->viewport(), from + QPoint(dx / 2, 0));
        QTest::mouseMove(header->viewport(), from + QPoint(dx, 0));
        QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, from + QPoint(dx, 0));
    }
};

class TagColumnTest : public GridWidthsTest, public ::testing::WithParamInterface<EditingGrid> {};

TEST_P(TagColumnTest, TakesTheWidthOfTheTagsShown) {
    open_fixture_list();
    click(GetParam().node);
    FlexGridView* view = GetParam().view(*this);
    ASSERT_TRUE(view->isVisible());
    const int tag = tag_column(view);
    ASSERT_GT(tag, 0);
    const int width = view->columnWidth(section(view, tag));
    EXPECT_LE(view->horizontalHeader()->sectionSizeHint(section(view, tag)), width);
    EXPECT_LE(static_cast<const QAbstractItemView*>(view)->sizeHintForColumn(section(view, tag)),
              width);
    EXPECT_LE(width, most());
}

INSTANTIATE_TEST_SUITE_P(EveryGridWithTags, TagColumnTest,
                         ::testing::Values(kEditingGrids[0], kEditingGrids[1], kEditingGrids[3]),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GridWidthsTest, ADepartmentShowsItsColumnsThroughServiceTypeWithoutScrolling) {
    open_fixture_list();
    click("GRP-999-001-000");
    FlexGridView* view = conv_view();
    const int service = g_get_colnum(&conv(), QStringLiteral("Service Type"));
    ASSERT_GT(service, 0);
    EXPECT_EQ(view->horizontalScrollBar()->value(), 0);
    const int right = view->columnViewportPosition(section(view, service)) +
                      view->columnWidth(section(view, service));
    EXPECT_LE(right, view->viewport()->width());
}

// In the default font, and in 12 pt, where every measure grows.
class LongTagTest : public GridWidthsTest, public ::testing::WithParamInterface<int> {
  protected:
    int start_points() const override { return GetParam(); }
};

TEST_P(LongTagTest, ShowsWholeInTheSetBarWhileEditedAndInItsToolTip) {
    open_fixture_list();
    click("GRP-999-001-000");
    FlexGridView* view = conv_view();
    const int tag = tag_column(view);
    view->setFocus(Qt::MouseFocusReason);
    conv().set_cursor(3, tag);
    QTest::mouseMove(view->viewport(), view->visualRect(view->currentIndex()).center());
    QLineEdit* bar = dept_editor().edit_text;
    QTest::keyClicks(view, kLongTag.left(1));
    QTest::keyClicks(dept_editor().txt_conv, kLongTag.mid(1));
    ASSERT_EQ(dept_editor().txt_conv->text(), kLongTag);

    // The set bar holds the tag being typed, every character of it in sight.
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->text(), kLongTag);
    EXPECT_EQ(dept_editor().Label3->text(), QString::number(kLongTag.size()));
    EXPECT_LE(bar->fontMetrics().horizontalAdvance(kLongTag) + 8, bar->width());
    for (QWidget* w : {static_cast<QWidget*>(bar), static_cast<QWidget*>(dept_editor().Label3)})
        EXPECT_TRUE(
            dept_editor().rect().contains(QRect(w->mapTo(&dept_editor(), QPoint(0, 0)), w->size())))
            << "out of the window: " << w->metaObject()->className();

    QTest::keyClick(dept_editor().txt_conv, Qt::Key_Return);
    ASSERT_EQ(conv().TextMatrix(3, tag), kLongTag);
    EXPECT_EQ(tip_over(view, 3, tag), kLongTag);

    // Shown again, the department's column takes no more than its limit: the tag stays cut.
    click("GRP-999-001-001");
    click("GRP-999-001-000");
    EXPECT_LE(view->columnWidth(section(view, tag)), most() + 16);
    EXPECT_EQ(tip_over(view, 3, tag), kLongTag);
}

INSTANTIATE_TEST_SUITE_P(InEitherFont, LongTagTest, ::testing::Values(0, 12), [](const auto& info) {
    return info.param ? "In" + std::to_string(info.param) + "Points"
                      : std::string("InTheDefaultFont");
});

// A grid of a list made anew, reached as a user reaches it: the system added, then the node
// that shows the grid; the key that makes a row one the list keeps.
struct NewListGrid {
    const char* name;
    const char* system;  // the Add menu's item
    bool department;     // a department added to the system shows the grid, else its unit IDs
    std::function<FlexGridView*(AppTest&)> view;
    std::function<QLineEdit*()> box;
    std::function<QString(int row)> key;
};

void PrintTo(const NewListGrid& g, std::ostream* os) {
    *os << g.name;
}

const NewListGrid kNewListGrids[] = {
    {"Channels", "New Conventional System", true, [](AppTest& t) { return t.conv_view(); },
     [] { return dept_editor().txt_conv; },
     [](int row) { return QStringLiteral("15%1.500000").arg(row); }},
    {"Talkgroups", "New P25 Trunk System", true, [](AppTest& t) { return t.trunk_view(); },
     [] { return dept_editor().txt_conv; }, [](int row) { return QString::number(1000 + row); }},
    {"UnitIds", "New P25 Trunk System", false, [](AppTest&) { return uid_editor().convgrid[0]; },
     [] { return uid_editor().txt_conv; }, [](int row) { return QString::number(2000 + row); }},
};

class NewListTagColumnTest : public GridWidthsTest,
                             public ::testing::WithParamInterface<NewListGrid> {};

// In a list made anew, the column opens as wide as its header; the tags typed widen it as
// they come, to the width the grid gets when it is shown again.
TEST_P(NewListTagColumnTest, GrowsAsTagsAreTyped) {
    const NewListGrid& g = GetParam();
    const auto add = [this](const char* caption) {
        QAction* a = window->menu_action(QStringLiteral("mnu_add1"), QString::fromLatin1(caption));
        ASSERT_NE(a, nullptr) << caption;
        a->trigger();
    };
    add("New Favourite");
    click_row("FAV-001");
    const QStringList lists = browser_keys();
    add(g.system);
    QString system;
    for (const QString& key : browser_keys())
        if (key.startsWith("SYS-") && !lists.contains(key)) system = key;
    ASSERT_FALSE(system.isEmpty());
    QString node = QStringLiteral("UID-") + system.mid(4);
    if (g.department) {
        const QStringList before = browser_keys();
        add("New Department");
        for (const QString& key : browser_keys())
            if (key.startsWith("GRP-") && !before.contains(key)) node = key;
    }
    click_row(node);
    FlexGridView* view = g.view(*this);
    ASSERT_TRUE(view->isVisible());
    const int tag = tag_column(view);
    ASSERT_GT(tag, 0);
    const int opened = view->columnWidth(section(view, tag));

    const struct {
        int row;
        const char* tag;
    } typed[] = {{1, "Dispatch"}, {2, "Dispatch North"}, {3, "Dispatch North Co"}};
    int last = opened;
    for (const auto& t : typed) {
        SCOPED_TRACE(t.tag);
        type_in_cell(view, t.row, 1, g.key(t.row), g.box());
        type_in_cell(view, t.row, tag, QString::fromLatin1(t.tag), g.box());
        QApplication::processEvents();
        const int width = view->columnWidth(section(view, tag));
        EXPECT_LE(
            static_cast<const QAbstractItemView*>(view)->sizeHintForColumn(section(view, tag)),
            width)
            << "the tag is cut";
        EXPECT_GE(width, last);
        last = width;
    }
    EXPECT_GT(last, opened);

    // A longer tag pasted through the Edit menu widens it the same way.
    type_in_cell(view, 4, 1, g.key(4), g.box());
    QApplication::clipboard()->setText(QStringLiteral("Dispatch North Cnty"));
    view->setFocus(Qt::MouseFocusReason);
    view->grid().set_cursor(4, tag);
    window->menu_action(QStringLiteral("mnu_editt"), QStringLiteral("Paste"))->trigger();
    ASSERT_EQ(view->grid().TextMatrix(4, tag), "Dispatch North Cnty");
    QApplication::processEvents();
    EXPECT_LE(static_cast<const QAbstractItemView*>(view)->sizeHintForColumn(section(view, tag)),
              view->columnWidth(section(view, tag)))
        << "the pasted tag is cut";
    EXPECT_GT(view->columnWidth(section(view, tag)), last);
    last = view->columnWidth(section(view, tag));
    EXPECT_LE(last, most() + 16);

    // Shown again, the column is as wide as the typing and the paste left it.
    click_row(system);
    click_row(node);
    QApplication::processEvents();
    ASSERT_EQ(view->grid().TextMatrix(3, tag), "Dispatch North Co");
    EXPECT_EQ(view->columnWidth(section(view, tag)), last);

    // A tag longer than the column's limit takes the limit, and is cut.
    type_in_cell(view, 5, 1, g.key(5), g.box());
    type_in_cell(view, 5, tag, kLongTag, g.box());
    QApplication::processEvents();
    EXPECT_GE(view->columnWidth(section(view, tag)), last);
    EXPECT_LE(view->columnWidth(section(view, tag)), most() + 16);
}

INSTANTIATE_TEST_SUITE_P(EveryGridWithTags, NewListTagColumnTest,
                         ::testing::ValuesIn(kNewListGrids),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GridWidthsTest, AWidthTheUserDraggedIsKeptAndAFittedOneIsNotStored) {
    open_fixture_list();
    click("GRP-999-001-000");
    FlexGridView* view = conv_view();
    const int tag = tag_column(view);
    const int fitted = view->columnWidth(section(view, tag));

    // Unloading the editor stores no width for a column only fitted to its rows.
    dept_editor().Form_QueryUnload();
    EXPECT_EQ(get_setting(QStringLiteral("ccol_width%1").arg(tag), QStringLiteral("x"),
                          QStringLiteral("colwidth")),
              "0");

    drag_border(view, tag, 120);
    const int dragged = view->columnWidth(section(view, tag));
    ASSERT_EQ(dragged, fitted + 120);
    click("GRP-999-001-001");
    EXPECT_EQ(view->columnWidth(section(view, tag)), dragged);
    click("GRP-999-002-000");
    click("GRP-999-001-000");
    EXPECT_EQ(view->columnWidth(section(view, tag)), dragged);

    // The next run opens the column at the user's width, whatever its rows.
    dept_editor().Form_QueryUnload();
    FlexGrid next_run;
    setup_grid(next_run, grid_headers(), list_settings(), settings_store());
    EXPECT_EQ(next_run.ColWidth(tag), pixels_to_twips(dragged));
    next_run.setTextMatrix(1, tag, QStringLiteral("PD"));
    fit_free_text_columns(next_run);
    EXPECT_EQ(next_run.ColWidth(tag), pixels_to_twips(dragged));
}

}  // namespace
