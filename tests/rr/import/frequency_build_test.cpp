// The conventional and agency view built without a window: what it fetches, what it hears as it
// goes, the nodes and rows it makes, and where a failed fetch ends it.

#include <gtest/gtest.h>

#include "rr/import/frequency_view.h"
#include "rr/import/import_columns.h"

namespace {

// Runs build_frequency_view() on made-up categories, with callbacks in place of the service and
// the window. The fetch callback puts a subcategory's frequencies into the shared records, and the
// build turns them into tree nodes and list rows and keeps them in the categories. FrequencyBuild
// records each callback, so a test can check the order of the fetches, the progress and where a
// failure stops it. The helpers here make the records that go in.
RrFrequency frequency_at(double mhz, const QString& descr) {
    RrFrequency f;
    f.out = mhz;
    f.descr = descr;
    f.mode = QStringLiteral("1");
    return f;
}

RrSubcategory subcategory(qint32 scid, const QString& name) {
    RrSubcategory s;
    s.scid = scid;
    s.scName = name;
    return s;
}

// Three subcategories in two categories. The ids are the ones the fetch below answers to, and 21
// gets no frequencies. Each subcatCount must agree with the length of its list.
std::vector<RrCategory> two_categories() {
    RrCategory fire;
    fire.cName = QStringLiteral("Fire");
    fire.subcats = {subcategory(11, QStringLiteral("County")),
                    subcategory(12, QStringLiteral("City"))};
    fire.subcatCount = 2;
    RrCategory police;
    police.cName = QStringLiteral("Police");
    police.subcats = {subcategory(21, QStringLiteral("Empty"))};
    police.subcatCount = 1;
    return {fire, police};
}

// Holds the output of one build together with a log of its callbacks. Each build uses a new
// object, so nodes, rows and counts do not add up across runs.
struct FrequencyBuild {
    RrRecords rec;
    NodeTree tree;
    DataList all, recent, mode6;
    std::array<int, kServiceBoxes> counts{};
    std::vector<int> percents;
    std::vector<qint32> fetched;
    int frequencies = 0;
    // No subcategory has id 0, so by default no fetch fails.
    qint32 failing = 0;  // the subcategory whose fetch fails

    // The categories are taken by reference because the build stores the fetched frequencies in
    // them, and a second run can use these.
    bool run(std::vector<RrCategory>& cats, bool fetch) {
        FrequencyViewSteps steps;
        steps.fetch_frequencies = fetch;
        steps.fetch = [this](RrSubcategory& sub) {
            // Logged before the failure check, so the id whose fetch fails is in the list too.
            fetched.push_back(sub.scid);
            if (sub.scid == failing) return false;
            // Without this, subcategory 21, which sets nothing, would be given the frequency left
            // over from 12.
            rec.rr_subcat_freqs.clear();
            if (sub.scid == 11)
                rec.rr_subcat_freqs = {frequency_at(154.28, QStringLiteral("Dispatch")),
                                       frequency_at(154.43, QStringLiteral("Fireground"))};
            if (sub.scid == 12) rec.rr_subcat_freqs = {frequency_at(460.5, QStringLiteral("Main"))};
            rec.rr_subcat_freq_count = qint16(rec.rr_subcat_freqs.size());
            return true;
        };
        steps.category_begun = [this](int percent) { percents.push_back(percent); };
        steps.frequency_next = [this] { ++frequencies; };
        FrequencyViewSettings how;
        // A fixed date keeps the result from depending on the day the test runs.
        how.today = QDate(2026, 1, 1);
        const FrequencyViewTarget to{&tree, &all, &recent, &mode6, &counts};
        return build_frequency_view(rec, cats, int(cats.size()), to, how, steps);
    }
};

TEST(FrequencyBuildTest, FetchesEachSubcategoryOnceAndBuildsItsNodesAndRows) {
    std::vector<RrCategory> cats = two_categories();
    FrequencyBuild b;
    ASSERT_TRUE(b.run(cats, true));
    EXPECT_EQ(b.fetched, (std::vector<qint32>{11, 12, 21}));
    // Reported as each category begins: 0 of 2 is 0 percent and 1 of 2 is 50.
    EXPECT_EQ(b.percents, (std::vector<int>{0, 50}));
    EXPECT_EQ(b.frequencies, 3);
    const struct {
        const char* key;
        const char* text;
    } nodes[] = {{"c1", "Fire"},
                 {"c1s1", "County / 2 Frequencies"},
                 {"c1s2", "City / 1 Frequency"},
                 {"c2", "Police"},
                 {"c2s1", "Empty"}};
    for (const auto& n : nodes) {
        const TreeNode* node = b.tree.find(QString::fromLatin1(n.key));
        ASSERT_NE(node, nullptr) << n.key;
        EXPECT_EQ(node->text, n.text);
    }
    EXPECT_TRUE(b.tree.find(QStringLiteral("c1"))->sorted);
    // The subcategories keep what was fetched for a later view.
    EXPECT_EQ(cats[0].subcats[0].freqCount, 2);
    EXPECT_EQ(cats[0].subcats[1].freqs.front().descr, "Main");
    // The rows are sorted by subcategory as the list shows them.
    ASSERT_EQ(b.all.count(), 3);
    // City was fetched after County but comes first by name.
    EXPECT_EQ(b.all.text(0, lv3::kSubcategory), "City");
    EXPECT_EQ(b.all.text(1, lv3::kSubcategory), "County");

    // Built again from what the subcategories hold: nothing fetched, the same rows.
    FrequencyBuild again;
    // This must be the same vector as in the first run: its subcategories now hold the frequencies
    // that this run reads.
    ASSERT_TRUE(again.run(cats, false));
    EXPECT_TRUE(again.fetched.empty());
    EXPECT_EQ(again.all.count(), 3);
    EXPECT_EQ(again.frequencies, 3);
}

TEST(FrequencyBuildTest, AFailedFetchEndsTheViewThere) {
    std::vector<RrCategory> cats = two_categories();
    FrequencyBuild b;
    b.failing = 12;
    EXPECT_FALSE(b.run(cats, true));
    EXPECT_EQ(b.fetched, (std::vector<qint32>{11, 12}));
    // The failure comes in the first category, so the second one never begins and has no node.
    EXPECT_EQ(b.percents, (std::vector<int>{0}));
    // The two rows of County, fetched before the failure, stay in the list.
    EXPECT_EQ(b.all.count(), 2);
    EXPECT_EQ(b.tree.find(QStringLiteral("c2")), nullptr);
    // A view without a fetch to make fails at its first subcategory.
    std::vector<RrCategory> fresh = two_categories();
    FrequencyViewSteps none;
    NodeTree tree;
    DataList all, recent;
    // The mode6 list and the counts are passed as null here, and steps has no callback set.
    const FrequencyViewTarget to{&tree, &all, &recent, nullptr, nullptr};
    EXPECT_FALSE(build_frequency_view(RrRecords{}, fresh, 2, to, FrequencyViewSettings{}, none));
}

}  // namespace
