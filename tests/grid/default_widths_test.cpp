// Every column of every editing grid opens wide enough for its header and for the widest value
// it can hold, in the default font and in 12 pt, and a column the user widened stays so. The
// free-text column (the alpha tag) is the exception: it takes the width of the values shown, at
// most about 24 average characters, and cuts a longer one.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <functional>

#include "listfiles_ui/program_session.h"
#include "platform/flex_grid.h"
#include "platform/numbers.h"
#include "platform_ui/flex_grid_view.h"
#include "support/test_env.h"
#include "support/test_sessions.h"
#include "vocabulary/grid_layouts.h"
#include "vocabulary/grid_setup.h"
#include "vocabulary/option_lists.h"

using namespace Qt::StringLiterals;

namespace {

class DefaultWidthsTest : public ZormTest {
  protected:
    void SetUp() override {
        ZormTest::SetUp();
        load_grid_headers(grid_headers());
    }
    void TearDown() override {
        QApplication::setFont(default_font_);
        ZormTest::TearDown();
    }
    const QFont default_font_ = QApplication::font();
};

struct Layout {
    const char* name;
    std::function<void(FlexGrid&, const GridHeaders&, ListSettings&, const SettingsStore&)> setup;
    const char* prefix;
    int default_width;  // twips
};

const Layout kLayouts[] = {
    {"channels", setup_grid, "ccol_width", 1200},
    {"talkgroups", setup_tgrid, "tcol_width", 1200},
    {"unit IDs", setup_ugrid, "ucol_width", 1500},
    {"site frequencies", setup_fgrid, "fcol_width", 1200},
};

int text_width(const QString& text) {
    return QFontMetrics(QApplication::font()).horizontalAdvance(text);
}

// The most a free-text column gives its values, in pixels of the font in use.
int free_text_limit() {
    return kFreeTextColumnChars * QFontMetrics(QApplication::font()).averageCharWidth();
}

// Names of every kind a tag column meets: accented, short, and one as long as the scanner keeps.
const QString kNames[] = {u"\u00C9quipe Montr\u00E9al"_s, u"Stra\u00DFe"_s, u"PD"_s,
                          u"Mountain View County Fire and Rescue Dispatch Tactical Ch 12"_s};

// Every column of every layout, with its widest value written in the first row (a free-text
// column: names of every length), shows the header whole, and every value whole that its
// column does not hold to the free-text limit; the row numbers show "999" whole.
void expect_every_column_shows_its_values() {
    for (const Layout& layout : kLayouts) {
        FlexGridView view;
        FlexGrid& g = view.grid();
        layout.setup(g, grid_headers(), list_settings(), settings_store());
        ASSERT_GT(g.Cols(), 1) << layout.name;
        for (int c = 1; c < g.Cols(); ++c) {
            g.setTextMatrix(1, c, widest_value(g.TextMatrix(0, c), list_settings().tag_width));
            if (!is_free_text_column(g.TextMatrix(0, c))) continue;
            for (int r = 0; r < static_cast<int>(std::size(kNames)); ++r)
                g.setTextMatrix(2 + r, c, kNames[r]);
        }
        fit_free_text_columns(g);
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
            EXPECT_FALSE(widest_value(header, list_settings().tag_width).isEmpty())
                << layout.name << " " << header.toStdString();
            EXPECT_LE(view.horizontalHeader()->sectionSizeHint(section), width)
                << layout.name << ": the header \"" << header.toStdString() << "\"";
            for (int r = 1; r < g.Rows(); ++r) {
                const QString value = g.TextMatrix(r, c);
                if (value.isEmpty()) continue;
                const QModelIndex cell = view.table_model()->table_index(r, c);
                if (is_free_text_column(header) && text_width(value) > free_text_limit()) {
                    EXPECT_GT(view.sizeHintForIndex(cell).width(), width)
                        << layout.name << " " << header.toStdString() << ": \""
                        << value.toStdString() << "\" is longer than the column takes";
                    continue;
                }
                EXPECT_LE(view.sizeHintForIndex(cell).width(), width)
                    << layout.name << " " << header.toStdString() << ": \"" << value.toStdString()
                    << "\"";
            }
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
        {"Alpha Tag", QString(list_settings().tag_width, u'N')},
    };
    for (const auto& c : cases)
        EXPECT_EQ(widest_value(QString::fromLatin1(c.header), list_settings().tag_width), c.widest)
            << c.header;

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
        EXPECT_EQ(
            text_width(widest_value(QString::fromLatin1(c.header), list_settings().tag_width)),
            widest)
            << c.header;
    }
}

TEST_F(DefaultWidthsTest, AWidenedColumnIsKeptAndANarrowerOneOpensAtItsFittedWidth) {
    // Both kinds of department grid, the unit IDs and the site frequencies read their widths
    // back under their own prefix.
    for (const Layout& layout : kLayouts) {
        FlexGrid first;
        layout.setup(first, grid_headers(), list_settings(), settings_store());
        const QString header = first.TextMatrix(0, 2);
        const int fitted = first.ColWidth(2);
        // A free-text column opens as wide as its header; any other at least at the default.
        ASSERT_EQ(fitted, is_free_text_column(header)
                              ? fitted_column_width(header, list_settings().tag_width)
                              : std::max(layout.default_width,
                                         fitted_column_width(header, list_settings().tag_width)))
            << layout.name;
        EXPECT_FALSE(first.col_width_by_user(2)) << layout.name;
        // The user widened column 2 and squeezed column 1 in the last run.
        save_setting(QString::fromLatin1(layout.prefix) + u'2', QString::number(fitted + 1500),
                     u"colwidth"_s);
        save_setting(QString::fromLatin1(layout.prefix) + u'1', u"150"_s, u"colwidth"_s);
        FlexGrid next_run;
        layout.setup(next_run, grid_headers(), list_settings(), settings_store());
        EXPECT_EQ(next_run.ColWidth(2), fitted + 1500) << layout.name;
        EXPECT_EQ(next_run.ColWidth(1),
                  fitted_column_width(first.TextMatrix(0, 1), list_settings().tag_width))
            << layout.name;
        EXPECT_EQ(list_settings().col_width_table[2][0], fitted + 1500) << layout.name;
        // The rows shown leave a width the user gave as it is.
        EXPECT_EQ(next_run.col_width_by_user(2), is_free_text_column(header)) << layout.name;
        next_run.setTextMatrix(1, 2, kNames[0]);
        fit_free_text_columns(next_run);
        EXPECT_EQ(next_run.ColWidth(2), fitted + 1500) << layout.name;
    }
}

TEST_F(DefaultWidthsTest, AFreeTextColumnTakesTheWidthOfTheValuesShownUpToItsLimit) {
    FlexGridView view;
    FlexGrid& g = view.grid();
    setup_grid(g, grid_headers(), list_settings(), settings_store());
    const int tag = 2;
    ASSERT_TRUE(is_free_text_column(g.TextMatrix(0, tag)));
    view.resize(1200, 400);
    view.show();
    const auto shows_whole = [&](int row) {
        return view.sizeHintForIndex(view.table_model()->table_index(row, tag)).width() <=
               view.columnWidth(tag - 1);
    };

    // Short names: as wide as the widest of them, the header shown whole.
    g.setTextMatrix(1, tag, u"PD"_s);
    g.setTextMatrix(2, tag, u"Fire Dispatch North"_s);
    fit_free_text_columns(g);
    EXPECT_TRUE(shows_whole(1));
    EXPECT_TRUE(shows_whole(2));
    const int short_width = view.columnWidth(tag - 1);
    EXPECT_LE(view.horizontalHeader()->sectionSizeHint(tag - 1), short_width);
    EXPECT_LT(short_width, free_text_limit());
    EXPECT_GE(short_width, text_width(u"Fire Dispatch North"_s));

    // A hidden row counts for nothing; a row shown with a longer name widens the column.
    g.setTextMatrix(3, tag, u"Fire Dispatch North 22"_s);
    g.setRowHeight(3, 0);
    fit_free_text_columns(g);
    EXPECT_EQ(view.columnWidth(tag - 1), short_width);
    g.setRowHeight(3, -1);
    fit_free_text_columns(g);
    EXPECT_GT(view.columnWidth(tag - 1), short_width);
    EXPECT_TRUE(shows_whole(3));

    // A name longer than the limit: the column stops at it and cuts the name.
    g.setTextMatrix(4, tag, kNames[3]);
    fit_free_text_columns(g);
    EXPECT_FALSE(shows_whole(4));
    EXPECT_TRUE(shows_whole(3));
    EXPECT_EQ(g.ColWidth(tag), free_text_column_width(g.TextMatrix(0, tag), {kNames[3]}));
    EXPECT_LE(view.columnWidth(tag - 1), free_text_limit() + 16);

    // The frequency column beside it keeps the width of the widest frequency.
    EXPECT_EQ(g.ColWidth(1),
              std::max(1200, fitted_column_width(u"Frequency"_s, list_settings().tag_width)));
    // An empty department: the header alone.
    for (int r = 1; r < g.Rows(); ++r) g.setTextMatrix(r, tag, QString());
    fit_free_text_columns(g);
    EXPECT_EQ(g.ColWidth(tag),
              fitted_column_width(g.TextMatrix(0, tag), list_settings().tag_width));
}
