// The import window's conventional and agency views: one builder, two option sets.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTimer>

#include "platform/prompter.h"
#include "rr/client/rr_methods.h"
#include "rr/import/frequency_view.h"
#include "rr/import/import_columns.h"
#include "rr/import/import_window_hooks.h"
#include "rr/import_ui/busy_scope.h"
#include "rr/import_ui/frm_import_rr.h"
#include "store/node_primitives.h"

namespace {

void set_fore(QLabel* l, const QColor& c) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, c);
    l->setPalette(p);
}

}  // namespace

bool FrmImportRR::show_categories(std::vector<RrCategory>& cats, int count, bool agency) {
    setCursor(Qt::WaitCursor);
    reset_selection();
    std::array<int, kServiceBoxes> counts{};
    for (QLabel* l : svc_count) {
        l->setText(QStringLiteral("0"));
        set_fore(l, QColor(192, 192, 192));
    }
    Text1->clear();
    ProgressBar2->setValue(0);
    FrequencyViewSettings how;
    how.agency = agency;
    how.today =
        import_surroundings().today.isValid() ? import_surroundings().today : QDate::currentDate();
    how.filter.service_filter = Check11->isChecked();
    for (int i = 0; i < kServiceBoxes; ++i)
        how.filter.service_on[size_t(i)] = ser_check[i]->isChecked();
    how.filter.skip_encrypted = Check15->isChecked();
    how.filter.skip_telemetry = Check16->isChecked();
    const FrequencyViewTarget to{&TV1, &ListView3, &ListView6, &ListView7, &counts};
    const int n = qMin(count, int(cats.size()));
    for (int i = 1; i <= n; ++i) {
        RrCategory& cat = cats[size_t(i - 1)];
        const int percent = int(double(i - 1) / n * 100);
        if (!agency)
            set_status(QStringLiteral("Wait retrieving data from database..... %1 %").arg(percent));
        ProgressBar2->setValue(qBound(0, percent, 100));
        const QString cat_key = u'c' + QString::number(i);
        TreeNode* cat_node = TV1.add(QString(), cat_key, cat.cName);
        if (cat_node) TV1.set_sorted(cat_node, true);
        const int subs = qMin(int(cat.subcatCount), int(cat.subcats.size()));
        for (int j = 1; j <= subs; ++j) {
            RrSubcategory& sub = cat.subcats[size_t(j - 1)];
            const QString sub_key = cat_key + u's' + QString::number(j);
            TreeNode* sub_node = TV1.add(cat_key, sub_key, sub.scName);
            if (sub_node) TV1.set_sorted(sub_node, true);
            if (agency || !conv_freqs_loaded) {
                if (!rr_get_subcat_freqs(sub).ok()) {
                    // No further requests in this view; the next one fetches anew.
                    if (!agency) conv_freqs_loaded = false;
                    unsetCursor();
                    step_failed();
                    return false;
                }
                const RrRecords& rec = rr_records();
                const int got =
                    qMin(int(rec.rr_subcat_freq_count), int(rec.rr_subcat_freqs.size()));
                sub.freqs.assign(rec.rr_subcat_freqs.begin(), rec.rr_subcat_freqs.begin() + got);
                sub.freqCount = qint16(got);
            }
            const int freqs = qMin(int(sub.freqCount), int(sub.freqs.size()));
            if (sub_node && freqs > 0)
                TV1.set_text(sub_node, sub.scName + QStringLiteral(" / ") + QString::number(freqs) +
                                           (freqs == 1 ? QStringLiteral(" Frequency")
                                                       : QStringLiteral(" Frequencies")));
            const FrequencyPlace at{cat.cName, sub.scName, sub_key, sub.lat, sub.lon, sub.range};
            for (int k = 1; k <= freqs; ++k) {
                if (agency) set_status(QStringLiteral("Wait retrieving data from database......."));
                add_frequency_item(to, at, k, sub.freqs[size_t(k - 1)], how);
            }
        }
    }
    for (int t = 0; t < kServiceBoxes; ++t)
        if (counts[size_t(t)] > 0) {
            svc_count[t]->setText(QString::number(counts[size_t(t)]));
            set_fore(svc_count[t], QColor(0, 255, 255));
        }
    ListView3.sort(lv3::kSubcategory, true);
    // Sorted once after the fill: the same order as after every row.
    ListView6.sort(lv6::kSort, true);
    Timer4->start(import_timings().count_delay);
    unsetCursor();
    beep();
    ProgressBar2->setValue(0);
    if (Check17->isChecked()) expand_all(TV1);
    return true;
}

void FrmImportRR::ShowConv() {
    const BusyScope busy(this);
    RrCounty& c = rr_records().rr_county;
    if (!show_categories(c.cats, c.catCount, false)) return;
    conv_freqs_loaded = true;
    set_status(QStringLiteral("Done."));
}

void FrmImportRR::ShowAgency() {
    const BusyScope busy(this);
    RrAgency& a = rr_records().rr_agency;
    if (!show_categories(a.cats, a.catCount, true)) return;
    set_status(QStringLiteral("Done...."));
}
