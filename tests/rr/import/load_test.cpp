// Opening and closing the import window: first-start defaults, the placement rules, the
// saved values' round trip and the password kept out of the settings file.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

#include "import_fixture.h"
#include "listfiles_ui/program_session.h"

namespace {

using LoadTest = ImportTest;

TEST_F(LoadTest, FirstStartDefaults) {
    FrmImportRR* w = open();
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->IsLoading);
    EXPECT_TRUE(w->IsLoaded);
    for (QCheckBox* b : w->ser_check) EXPECT_FALSE(b->isChecked());
    // With nothing stored, the six talkgroup types start switched on and their letters green,
    // while the service boxes above start off.
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(w->Check12[i]->isChecked());
        EXPECT_EQ(w->Label13[i]->property("indicator").toString(), QColor(0, 255, 0).name());
    }
    for (QCheckBox* b : {w->Check3, w->Check5, w->Check6, w->Check9, w->Check20})
        EXPECT_TRUE(b->isChecked()) << b->text().toStdString();
    for (QCheckBox* b : {w->Check2, w->Check7, w->Check11, w->Check15, w->Check19})
        EXPECT_FALSE(b->isChecked());
    for (int i : {0, 1, 5, 6, 7, 8, 9}) EXPECT_TRUE(w->check8[i]->isChecked()) << i;
    for (int i : {2, 3, 4}) EXPECT_FALSE(w->check8[i]->isChecked()) << i;
    EXPECT_EQ(w->cmb_country->currentText(), "USA");
    EXPECT_EQ(w->cmb_country->count(), 16);
    // The leading space is part of the entry's text, so the comparison needs it.
    EXPECT_EQ(w->Combo2[0]->currentText(), " Leave Untagged");
    EXPECT_EQ(w->Combo2[1]->currentText(), " Leave Untagged");
    EXPECT_EQ(w->Combo2[0]->count(), 30);
    EXPECT_EQ(w->Combo4[0]->count(), 9);
    EXPECT_EQ(w->Combo5[0]->count(), 4);
    EXPECT_TRUE(w->UNameTxt->text().isEmpty());
    EXPECT_EQ(w->UPassTxt->echoMode(), QLineEdit::Password);
    // No account is stored yet, so the timer that connects by itself must stay idle.
    EXPECT_FALSE(w->Timer2->isActive());
    EXPECT_TRUE(w->placement_twips() == QRect(100, 100, 11600, 8000));
    // Pages: the raw data lists and the scan lists hidden.
    for (int p : {3, 4, 5, 6}) EXPECT_FALSE(w->SSTab1->isTabVisible(p)) << p;
    for (int p : {0, 1, 2, 7, 8, 9, 10}) EXPECT_TRUE(w->SSTab1->isTabVisible(p)) << p;
    EXPECT_EQ(rr_session().client.rr_base_url, stand.base_url());
    EXPECT_EQ(rr_session().client.rr_work_folder,
              tmp_path("appdata") + "/merrowsoap/" + list_settings().edition_name);
    // Opening the window also has to create the work folder, not just set its path.
    EXPECT_TRUE(QDir(rr_session().client.rr_work_folder).exists());
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(LoadTest, PlacementKeepsStoredValuesOnlyInsideTheScreen) {
    // Screen 28800 x 16200 twips.
    const struct {
        const char* left;
        const char* top;
        const char* width;
        const char* height;
        QRect expected;
    } cases[] = {
        {"", "", "", "", QRect(100, 100, 11600, 8000)},
        {"0", "0", "11600", "8000", QRect(100, 100, 11600, 8000)},
        {"1", "1", "11601", "8001", QRect(1, 1, 11601, 8001)},
        {"28299", "15699", "28799", "16199", QRect(28299, 15699, 28799, 16199)},
        {"28300", "15700", "28800", "16200", QRect(100, 100, 11600, 8000)},
        {"-32000", "-32000", "2000", "500", QRect(100, 100, 11600, 8000)},
        // A value that is no number leaves the coordinate as it was.
        {"abc", "200", "abc", "9000", QRect(100, 200, 11600, 9000)},
    };
    // Each coordinate is judged alone. Left is kept from 1 to 28299, which is below the screen
    // width less 500, and top from 1 to 15699 by the same rule. Width must lie above 11600 and
    // below 28800, height above 8000 and below 16200. Anything else falls back to the default, as
    // the row with "abc" shows: its top and height are taken while left and width are not.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left);
        save_rr_setting("window_left", c.left);
        save_rr_setting("window_top", c.top);
        save_rr_setting("window_width", c.width);
        save_rr_setting("window_height", c.height);
        FrmImportRR* w = open();
        EXPECT_TRUE(w->placement_twips() == c.expected)
            << w->placement_twips().left() << "," << w->placement_twips().top() << ","
            << w->placement_twips().width() << "," << w->placement_twips().height();
        // Closing stores the placement again. The next case does not inherit it, because all four
        // values are overwritten before the window opens.
        unload_import_window(sessions->rr_import);
    }
}

TEST_F(LoadTest, ServiceBoxes35And36AreAlwaysOffAndTheTalkgroupTypesFollowTheirValues) {
    for (int i = 0; i < 40; ++i) save_rr_setting(QStringLiteral("service%1").arg(i), "1");
    // Only type 3 is stored as off. The other five have no stored value and fall back to on.
    save_rr_setting("tfilter3", "0");
    FrmImportRR* w = open();
    for (int i = 0; i < 40; ++i) EXPECT_EQ(w->ser_check[i]->isChecked(), i != 35 && i != 36) << i;
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(w->Check12[i]->isChecked(), i != 3);
        // Grey marks a type that is off while another is still on. Red is kept for the case where
        // all six are off, tested further down.
        EXPECT_EQ(w->Label13[i]->property("indicator").toString(),
                  (i == 3 ? QColor(128, 128, 128) : QColor(0, 255, 0)).name());
    }
    EXPECT_TRUE(prompts.messages().isEmpty());
    unload_import_window(sessions->rr_import);
    // No talkgroup type at all: one warning and six red letters.
    for (int i = 0; i < 6; ++i) save_rr_setting(QStringLiteral("tfilter%1").arg(i), "0");
    w = open();
    EXPECT_EQ(prompts.messages(),
              QStringList{"Warning: your Talkgroup Filter setting are incorrect. Please select at "
                          "least one talkgroup type in the TG Filters tab!"});
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(w->Label13[i]->property("indicator").toString(), QColor(255, 0, 0).name());
}

TEST_F(LoadTest, TheFixedUserNameShowsTheRawPages) {
    for (const char* name : {"quellmarinofx", "QuellMarinoFX"}) {
        SCOPED_TRACE(name);
        save_rr_setting("user", name);
        FrmImportRR* w = open();
        // The comparison is case-sensitive: the same letters in mixed case leave pages 3 to 5
        // hidden. Page 6 stays hidden for both spellings.
        const bool raw = QString(name) == "quellmarinofx";
        for (int p : {3, 4, 5}) EXPECT_EQ(w->SSTab1->isTabVisible(p), raw) << p;
        EXPECT_FALSE(w->SSTab1->isTabVisible(6));
        EXPECT_EQ(w->UNameTxt->toolTip(), QString(name) + " (13 characters)");
        unload_import_window(sessions->rr_import);
    }
}

TEST_F(LoadTest, StoredCountries) {
    const struct {
        const char* stored;
        const char* shown;
    } cases[] = {
        {"106", "Italy"}, {"165", "New Zealand"}, {"223", "United Kingdom"},
        {"0", "USA"},     {"250", "USA"},         {"3", "USA"},
        {"abc", "USA"},   {"2", "Canada"},
    };
    // The stored value is a country number, not a position in the list, which has only 16 entries.
    // A number without an entry, such as 3 or 250, and a text that is no number both show USA.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        save_rr_setting("country", c.stored);
        FrmImportRR* w = open();
        EXPECT_EQ(w->cmb_country->currentText(), c.shown);
        EXPECT_EQ(stand.method_requests().size(), 0);  // the choice only shows while loading
        unload_import_window(sessions->rr_import);
    }
}

// Every saved value comes back as it was left, and the settings file never holds the password
// (nor its scrambled copy).
TEST_F(LoadTest, SavedValuesComeBackAndThePasswordStaysOutOfTheSettingsFile) {
    // The long delay keeps the automatic connection from starting between the reopening of the
    // window and the check that Timer2 is active.
    sessions->rr_import.timings.auto_connect = 600000;
    FrmImportRR* w = open();
    w->UNameTxt->setText(kImportUser);
    w->UPassTxt->setText(kImportPassword);
    // The service box, the talkgroup type and the option boxes below are set against their
    // first-start defaults, so a value that was not saved would show up as its default after
    // reopening.
    w->ser_check[4]->setChecked(true);
    w->Check12[1]->setChecked(false);
    w->Check13[7]->setChecked(true);
    // findText() gives -1 for a text that is not in the list, and setting that index clears the
    // choice, so a missing entry would fail the comparison after reopening.
    w->Combo3[7]->setCurrentIndex(w->Combo3[7]->findText("Fire Dispatch"));
    w->Combo4[7]->setCurrentIndex(w->Combo4[7]->findText("Red"));
    w->Combo5[7]->setCurrentIndex(w->Combo5[7]->findText("Slow Blink"));
    w->Check2->setChecked(true);
    w->Check3->setChecked(false);
    w->Check11->setChecked(true);
    w->Check19->setChecked(true);
    w->check8[0]->setChecked(false);
    w->check8[3]->setChecked(true);
    w->check8[5]->setChecked(false);
    w->Combo2[0]->setCurrentIndex(w->Combo2[0]->findText("Ham"));
    w->cmb_country->setCurrentIndex(w->cmb_country->findText("United Kingdom"));
    w->Timer2->stop();
    unload_import_window(sessions->rr_import);
    // The file is read only after the window is unloaded, because closing is what writes the
    // values.
    const QByteArray settings = read_bytes(tmp_path("settings/settings.ini"));
    // An empty read would let the two absence checks below pass without proving anything.
    EXPECT_FALSE(settings.isEmpty());
    EXPECT_FALSE(settings.contains(kImportPassword.toUtf8()));
    EXPECT_FALSE(settings.contains("ignore_mode5"));
    // The password can still be read back through the settings call although the file does not
    // hold it, so it is kept in another place.
    EXPECT_EQ(get_rr_setting("pass", QString()), kImportPassword);
    EXPECT_EQ(get_rr_setting("country", QString()), "223");
    // " Leave Untagged" is stored trimmed and comes back through the fallback.
    EXPECT_EQ(get_rr_setting("untag_trunk", QString()), "Leave Untagged");

    w = open();
    EXPECT_EQ(w->UNameTxt->text(), kImportUser);
    EXPECT_EQ(w->UPassTxt->text(), kImportPassword);
    EXPECT_TRUE(w->ser_check[4]->isChecked());
    EXPECT_FALSE(w->Check12[1]->isChecked());
    EXPECT_TRUE(w->Check13[7]->isChecked());
    EXPECT_EQ(w->Combo3[7]->currentText(), "Fire Dispatch");
    EXPECT_EQ(w->Combo4[7]->currentText(), "Red");
    EXPECT_EQ(w->Combo5[7]->currentText(), "Slow Blink");
    EXPECT_TRUE(w->Check2->isChecked());
    EXPECT_FALSE(w->Check3->isChecked());
    EXPECT_TRUE(w->Check11->isChecked());
    EXPECT_TRUE(w->Check19->isChecked());
    EXPECT_FALSE(w->check8[0]->isChecked());
    EXPECT_TRUE(w->check8[3]->isChecked());
    EXPECT_FALSE(w->check8[5]->isChecked());
    EXPECT_EQ(w->Combo2[0]->currentText(), "Ham");
    EXPECT_EQ(w->Combo2[1]->currentText(), " Leave Untagged");
    EXPECT_EQ(w->cmb_country->currentText(), "United Kingdom");
    EXPECT_TRUE(w->Timer2->isActive());  // a stored account connects by itself
    // Stopping the timer here keeps the test from going on to a connection with the stored
    // account.
    w->Timer2->stop();
}

TEST_F(LoadTest, DebugModeWarnsAndTheRightClickDeletesTheCachedDescription) {
    save_rr_setting("debug", "1");
    FrmImportRR* w = open();
    EXPECT_TRUE(w->Check10->isChecked());
    EXPECT_EQ(prompts.messages(), QStringList{"Warning running debug mode!"});
    prompts.clear();
    // The path is built after the window has opened, since opening sets the client's work folder.
    const QString cache = QDir(rr_session().client.rr_work_folder).filePath("RR_Soap.wsdl");
    // Button 2 is the right one. Nothing has been cached yet, so the deletion is announced and
    // then reported as "file not found".
    w->Check10_MouseDown(2);
    EXPECT_EQ(prompts.messages(),
              QStringList({"deleting wsdl: " + QDir::toNativeSeparators(cache), "file not found"}));
    write_bytes(cache, "x");
    prompts.clear();
    w->Check10_MouseDown(1);
    w->Check10_MouseDown(2);
    // One message covers both calls: the left button says and deletes nothing, and the right one
    // announces the deletion without the "file not found" that came before.
    EXPECT_EQ(prompts.messages().size(), 1);
    EXPECT_FALSE(QFile::exists(cache));
}

}  // namespace
