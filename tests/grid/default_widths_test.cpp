// Every column of every editing grid opens wide enough for its header and for the widest value
// it can hold, in the default font and in 12 pt, and a column the user widened stays so.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <functional>

#include "core/program.h"
#include "core/settings_store.h"
#include "platform/flex_grid.h"
#include "platform/numbers.h"
#include "platform_ui/flex_grid_view.h"
#include "support/test_env.h"
#include "vocabulary/grid_layouts.h"
#include "vocabulary/grid_setup.h"
#include "vocabulary/option_lists.h"

using namespace Qt::StringLiterals;

namespace {

class DefaultWidthsTest : public ZormTest {
  protected:
    void SetUp() override {
        ZormTest::SetUp();
        load_grid_headers();
    }
    void TearDown() override {
        QApplication::setFont(default_font_);
        ZormTest::TearDown();
    }
    const QFont default_font_ = QApplication::font();
};

struct Layout {
    const char* name;
    std::function<void(FlexGrid&)> setup;
    const char* prefix;
};

const Layout kLayouts[] = {
    {"channels", setup_grid, "ccol_width"},
    {"talkgroups", setup_tgrid, "tcol_width"},
    {"unit IDs", setup_ugrid, "ucol_width"},
    {"site frequencies", setup_fgrid, "fcol_width"},
};

int text_width(const QString& text) {
    return QFontMetrics(QApplication::font()).horizontalAdvance(text);
}

// Every column of every layout, with its widest value written in the first row, shows the
// value and the header whole; the row numbers show "999" whole.
void expect_every_column_shows_its_values() {
    for (const Layout& layout : kLayouts) {
        FlexGridView view;
        FlexGrid& g = view.grid();
        layout.setup(g);
        ASSERT_GT(g.Cols(), 1) << layout.name;
        for (int c = 1; c < g.Cols(); ++c) {
            g.setTextMatrix(1, c, widest_value(g.TextMatrix(0, c)));
            if (g.TextMatrix(0, c) != grid_headers().tag_column) continue;
            // Accented names and a name as long as the scanner keeps.
            const QString names[] = {
                u"\u00C9quipe Montr\u00E9al"_s, u"Stra\u00DFe"_s,
                u"Mountain View County Fire and Rescue Dispatch Tactical Ch 12"_s};
            for (int r = 0; r < 3; ++r) g.setTextMatrix(2 + r, c, names[r]);
        }
        view.resize(1200, 400);
        view.show();
        const int margin =
            view.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, view.verticalHeader());
        EXPECT_LE(text_width(u"999"_s) + 2 * margin, view.verticalHeader()->width())
            << layout.name << ": the row numbers";
        for (int c = 1; c < g.Cols(); ++c) {
            const QString header = g.TextMatrix(0, c);
            const int section = c - g.FixedCols();
            const int width = view.columnWidth(section);
            EXPECT_FALSE(widest_value(header).isEmpty())
                << layout.name << " " << header.toStdString();
            EXPECT_LE(view.horizontalHeader()->sectionSizeHint(section), width)
                << layout.name << ": the header \"" << header.toStdString() << "\"";
            EXPECT_LE(static_cast<const QAbstractItemView&>(view).sizeHintForColumn(section), width)
                << layout.name << " " << header.toStdString() << ": \""
                << widest_value(header).toStdString() << "\"";
        }
    }
}

}  // namespace

TEST_F(DefaultWidthsTest, EveryColumnShowsItsHeaderAndWidestValueInEitherFont) {
    {
        SCOPED_TRACE("in the default font");
        expect_every_column_shows_its_values();
    }
    {
        QFont font = default_font_;
        font.setPointSize(12);
        QApplication::setFont(font);
        SCOPED_TRACE("in a 12-pt font");
        expect_every_column_shows_its_values();
    }
}

TEST_F(DefaultWidthsTest, TheWidestValueIsTheWidestTheColumnHolds) {
    const struct {
        const char* header;
        QString widest;
    } cases[] = {
        {"#", u"999"_s},
        {"Frequency", u"1300.000000"_s},
        {"Talkgroup", u"999999999"_s},
        {"Unit ID", u"999999999"_s},
        {"NumberTag", u"999"_s},
        {"LCN", u"9999"_s},
        {"Avoid", u"Off"_s},
        {"Alpha Tag", QString(program().tag_width, u'N')},
    };
    for (const auto& c : cases)
        EXPECT_EQ(widest_value(QString::fromLatin1(c.header)), c.widest) << c.header;

    // A list column's widest value is as wide as its widest item; the squelch codes' is as
    // wide as the widest code of any squelch mode.
    const struct {
        const char* header;
        QStringList lists;
    } list_cases[] = {
        {"Service Type", {u"Service Type"_s}},
        {"Mode", {u"Mode"_s}},
        {"Alert Tone", {u"Alert Tone"_s}},
        {"RAN", {u"RAN"_s}},
        {"SQ Code", {u"SQ Code_c"_s, u"SQ Code_d"_s, u"SQ Code_n"_s, u"SQ Code_dmr"_s}},
    };
    for (const auto& c : list_cases) {
        int widest = 0;
        for (const QString& list : c.lists)
            for (const OptionItem& item : option_list_items(list, 0))
                widest = std::max(widest, text_width(item.text));
        EXPECT_GT(widest, 0) << c.header;
        EXPECT_EQ(text_width(widest_value(QString::fromLatin1(c.header))), widest) << c.header;
    }
}

TEST_F(DefaultWidthsTest, AWidenedColumnIsKeptAndANarrowerOneOpensAtItsFittedWidth) {
    // Both kinds of department grid, the unit IDs and the site frequencies read their widths
    // back under their own prefix.
    for (const Layout& layout : kLayouts) {
        FlexGrid first;
        layout.setup(first);
        const int fitted = first.ColWidth(2);
        ASSERT_EQ(fitted, std::max(1200, fitted_column_width(first.TextMatrix(0, 2))))
            << layout.name;
        // The user widened column 2 and squeezed column 1 in the last run.
        save_setting(QString::fromLatin1(layout.prefix) + u'2', QString::number(fitted + 1500),
                     u"colwidth"_s);
        save_setting(QString::fromLatin1(layout.prefix) + u'1', u"150"_s, u"colwidth"_s);
        FlexGrid next_run;
        layout.setup(next_run);
        EXPECT_EQ(next_run.ColWidth(2), fitted + 1500) << layout.name;
        EXPECT_EQ(next_run.ColWidth(1), fitted_column_width(first.TextMatrix(0, 1))) << layout.name;
        EXPECT_EQ(program().col_width_table[2][0], fitted + 1500) << layout.name;
    }
}
