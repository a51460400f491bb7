// The import window's saved settings: its placement, the option boxes, the filters and the LED
// rows are read back when it opens and written when it closes.

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QSignalBlocker>
#include <QTimer>
#include <optional>

#include "core_ui/program_settings.h"
#include "platform/numbers.h"
#include "platform/prompter.h"
#include "platform/settings_backend.h"
#include "rr/import_ui/frm_import_rr.h"
#include "rr/import_ui/import_window_state.h"

namespace {

QString flag(const QCheckBox* b) {
    return b->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

// The screen's size in twips.
QSize screen_twips() {
    const QSize injected = import_surroundings().screen_twips;
    if (injected.isValid()) return injected;
    const QScreen* s = QGuiApplication::primaryScreen();
    const QSize px = s ? s->size() : QSize(1024, 768);
    return px * kTwipsPerPixel;
}

// The option boxes of the saved settings, in the order they are restored.
struct SavedFlag {
    const char* name;
    const char* default_value;
    QCheckBox* FrmImportRR::*box;
};

}  // namespace

bool FrmImportRR::stored_flag(const QString& name, const char* default_value) {
    return get_rr_setting(name, QString::fromLatin1(default_value) + u'x') == u"1";
}

void FrmImportRR::restore_placement() {
    const QSize screen = screen_twips();
    // The drawn size, or more where the captions need it in the font in use; the tabs, not all
    // chosen yet, widen the window once it shows.
    const QSize least = least_twips(false);
    QRect g(100, 100, least.width(), least.height());  // twips
    auto number = [](const QString& name, const char* def) -> std::optional<int> {
        const QString text = get_rr_setting(name, QString::fromLatin1(def) + u'x').trimmed();
        bool ok = false;
        const int v = text.toInt(&ok);
        if (!ok) return std::nullopt;
        return v;
    };
    if (auto v = number(QStringLiteral("window_left"), "100"))
        g.moveLeft(*v > 0 && *v < screen.width() - 500 ? *v : 100);
    if (auto v = number(QStringLiteral("window_top"), "100"))
        g.moveTop(*v > 0 && *v < screen.height() - 500 ? *v : 100);
    if (auto v = number(QStringLiteral("window_height"), "8000"))
        g.setHeight(*v > least.height() && *v < screen.height() ? *v : least.height());
    if (auto v = number(QStringLiteral("window_width"), "11600"))
        g.setWidth(*v > least.width() && *v < screen.width() ? *v : least.width());
    setGeometry(g.left() / kTwipsPerPixel, g.top() / kTwipsPerPixel, g.width() / kTwipsPerPixel,
                g.height() / kTwipsPerPixel);
    placement_twips_ = g;
}

namespace {

const SavedFlag kSavedFlags[] = {
    {"useroptc1", "0", &FrmImportRR::Check2},   {"useroptc2", "1", &FrmImportRR::Check3},
    {"useroptc3", "1", &FrmImportRR::Check6},   {"useroptc4", "1", &FrmImportRR::Check5},
    {"useroptc5", "0", &FrmImportRR::Check7},   {"servicefilter", "0", &FrmImportRR::Check11},
    {"useroptc7", "0", &FrmImportRR::Check15},  {"useroptc8", "0", &FrmImportRR::Check16},
    {"useroptc9", "0", &FrmImportRR::Check17},  {"useroptc10", "0", &FrmImportRR::Check18},
    {"useroptc11", "0", &FrmImportRR::Check19}, {"useroptc12", "1", &FrmImportRR::Check20},
    {"useroptc6", "1", &FrmImportRR::Check9},
};

struct SavedCheck8 {
    const char* name;
    const char* default_value;
    int index;
};
const SavedCheck8 kSavedCheck8[] = {
    {"ccpri", "1", 0},        {"ccalt", "1", 1},        {"ccall", "0", 3},
    {"sppro96", "0", 2},      {"renslc", "0", 4},       {"imp_gps_site", "1", 5},
    {"ignore_mode1", "1", 6}, {"ignore_mode2", "1", 7}, {"ignore_mode3", "1", 8},
    {"ignore_mode4", "1", 9},
};

void select_text(QComboBox* box, const QString& text) {
    const QSignalBlocker block(box);
    box->setCurrentIndex(text.isEmpty() ? -1 : box->findText(text));
}

}  // namespace

void FrmImportRR::restore_settings() {
    for (int i = 0; i < 20; ++i) {
        Check13[i]->setChecked(stored_flag(QStringLiteral("ledenabled%1").arg(i), "0"));
        select_text(Combo3[i], get_rr_setting(QStringLiteral("ledtag%1").arg(i), QString()));
        select_text(Combo4[i], get_rr_setting(QStringLiteral("ledcolor%1").arg(i), QString()));
        select_text(Combo5[i], get_rr_setting(QStringLiteral("ledpattern%1").arg(i), QString()));
    }
    for (const SavedFlag& f : kSavedFlags)
        (this->*f.box)->setChecked(stored_flag(QString::fromLatin1(f.name), f.default_value));
    for (const SavedCheck8& f : kSavedCheck8)
        check8[f.index]->setChecked(stored_flag(QString::fromLatin1(f.name), f.default_value));
    check_service_tags();
    if (Check11->isChecked() && !any_service_tag()) {
        if (msg_box(QStringLiteral("Warning: Please check your Service Tag filter settings. Please "
                                   "enable at least one service tag for import. Do you want to "
                                   "clear all the filters?"),
                    MsgButtons::YesNo) == MsgAnswer::Yes)
            Re_Click(0);
    }
    if (stored_flag(QStringLiteral("debug"), "0")) {
        Check10->show();
        const QSignalBlocker block(Check10);
        Check10->setChecked(true);
        msg_box(QStringLiteral("Warning running debug mode!"));
    }
    // A stored id is taken when an entry carries it; anything else is the USA.
    const int stored = int(val(get_rr_setting(QStringLiteral("country"), QStringLiteral("1x"))));
    int entry = 1;
    for (int i = 1; i < cmb_country->count(); ++i)
        if (cmb_country->itemData(i).value<CascadeItem>().id == stored) entry = i;
    {
        const QSignalBlocker block(cmb_country);
        cmb_country->setCurrentIndex(0);
        cmb_country->setCurrentIndex(entry);
    }
    IsLoading = false;
    if (!UNameTxt->text().isEmpty() && !UPassTxt->text().isEmpty())
        Timer2->start(import_timings().auto_connect);
    select_text(Combo2[0], get_rr_setting(QStringLiteral("untag_conv"), leave_untagged() + u'x'));
    select_text(Combo2[1], get_rr_setting(QStringLiteral("untag_trunk"), leave_untagged() + u'x'));
    for (QComboBox* b : Combo2)
        if (b->currentIndex() < 0) select_text(b, b->itemText(0));
}

// ---- Close ----

void FrmImportRR::Form_QueryUnload() {
    if (closed_) return;
    closed_ = true;
    IsLoaded = false;
    const settings_backend::DeferredSync one_write;
    save_rr_setting(QStringLiteral("user"), UNameTxt->text());
    save_rr_setting(QStringLiteral("pass"), UPassTxt->text());
    save_rr_setting(QStringLiteral("country"), QString::number(cascade_item(cmb_country).id));
    for (QTimer* t : {Timer2, Timer4, Timer5, Timer6, Timer7}) t->stop();
    for (int n = 1; n <= 20; ++n)
        save_rr_setting(QStringLiteral("userscanlist%1").arg(n),
                        n == 1 ? QStringLiteral("1") : QStringLiteral("0"));
    for (const SavedFlag& f : kSavedFlags)
        if (QString::fromLatin1(f.name).startsWith(u"useroptc"))
            save_rr_setting(QString::fromLatin1(f.name), flag(this->*f.box));
    save_rr_setting(QStringLiteral("debug"), flag(Check10));
    for (const SavedCheck8& f : kSavedCheck8)
        save_rr_setting(QString::fromLatin1(f.name), flag(check8[f.index]));
    const QRect g = placement_twips();
    save_rr_setting(QStringLiteral("window_left"), QString::number(g.left()));
    save_rr_setting(QStringLiteral("window_top"), QString::number(g.top()));
    save_rr_setting(QStringLiteral("window_width"), QString::number(g.width()));
    save_rr_setting(QStringLiteral("window_height"), QString::number(g.height()));
    save_rr_setting(QStringLiteral("untag_conv"), Combo2[0]->currentText());
    save_rr_setting(QStringLiteral("untag_trunk"), Combo2[1]->currentText());
    for (int i = 0; i < 20; ++i) {
        save_rr_setting(QStringLiteral("ledenabled%1").arg(i), flag(Check13[i]));
        save_rr_setting(QStringLiteral("ledtag%1").arg(i), Combo3[i]->currentText());
        save_rr_setting(QStringLiteral("ledcolor%1").arg(i), Combo4[i]->currentText());
        save_rr_setting(QStringLiteral("ledpattern%1").arg(i), Combo5[i]->currentText());
    }
    save_rr_setting(QStringLiteral("servicefilter"), flag(Check11));
    for (int i = 0; i < 6; ++i)
        save_rr_setting(QStringLiteral("tfilter%1").arg(i), flag(Check12[i]));
    for (int i = 0; i < 40; ++i)
        save_rr_setting(QStringLiteral("service%1").arg(i), flag(ser_check[i]));
}
