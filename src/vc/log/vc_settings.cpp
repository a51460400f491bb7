/*
 * Moves a window's options, place and view alignment between the settings store and plain values.
 * Everything is stored as text, so the small helpers above init_settings turn text into checks,
 * list indexes and numbers, and reject or bound what does not fit. init_settings and save must use
 * the same option number, section and text form for a value, or it does not come back at the next
 * load. The window place and the alignment have their own pairs of functions, apart from
 * VcSettings.
 */
#include "vc/log/vc_settings.h"

#include <QDir>
#include <array>
#include <cmath>

#include "core/settings_store.h"
#include "platform/numbers.h"

namespace {

// The stored text as a number when it is one.
std::optional<double> number_of(const QString& text) {
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

// A check box takes the value as an integer: 0 or 1; anything else leaves it as it was.
void restore_check(bool& box, const QString& stored) {
    const std::optional<double> v = number_of(stored);
    if (!v) return;
    // The value is rounded before the test: "0.6" becomes 1 and ticks the box, "0.5" goes to the
    // even 0 and clears it, and "1.5" becomes 2 and changes nothing.
    const long long n = round_half_even(*v);
    if (n == 0 || n == 1) box = n == 1;
}

// A list restored by its text: an item of "0" to count - 1, written as QString::number writes
// it; anything else leaves it. Read in place, not compared with the text of every item.
void restore_list_text(int& index, const QString& stored, int count) {
    // Nine digits at most keep n below one thousand million, so the int cannot overflow. "0"
    // passes, but "07" does not. The "-1" that save writes for an empty selection fails at its
    // minus sign, so the index stays as it was.
    if (stored.isEmpty() || stored.size() > 9 || (stored.size() > 1 && stored[0] == u'0')) return;
    int n = 0;
    for (const QChar c : stored) {
        if (c < u'0' || c > u'9') return;
        n = n * 10 + (c.unicode() - u'0');
    }
    if (n < count) index = n;
}

// The names of the SDS window's extra information choices, made once.
const std::array<QString, kExtraInfoChoices>& extra_info_names() {
    static const std::array<QString, kExtraInfoChoices> names = [] {
        std::array<QString, kExtraInfoChoices> made;
        for (int i = 0; i < kExtraInfoChoices; ++i)
            made[size_t(i)] = QStringLiteral("extralogs") + QString::number(i);
        return made;
    }();
    return names;
}

QString check_text(bool box) {
    return box ? QStringLiteral("1") : QStringLiteral("0");
}

// init_settings compares these words exactly, capitals included; another spelling here would lose
// the quick log choice at the next load.
QString option_text(bool selected) {
    return selected ? QStringLiteral("True") : QStringLiteral("False");
}

}  // namespace

void VcSettings::init_settings(const VcLogPolicy& p, const QString& data_folder,
                               const SettingsStore& store) {
    const QString& sec = p.section;
    const QString& rec = p.recorder_section;
    // The same option number can stand for two values, told apart by section: opt(1) is the log
    // path in the window's section and the custom path check in the recorder's.
    const auto opt = [&](int n) -> const QString& { return p.option_names[size_t(n)]; };
    const auto get = [&](const QString& name, const char* def, const QString& section) {
        return store.get_setting(name, QLatin1String(def), section);
    };
    if (p.model == VcModel::Sds) {
        for (int i = 0; i < kExtraInfoChoices; ++i) {
            extra[size_t(i)] = false;
            // Unlike restore_check, this clears the choice for every text other than exactly "1".
            extra[size_t(i)] = get(extra_info_names()[size_t(i)], "0x", sec) == u"1";
        }
    }
    restore_check(folders.use_custom_path, get(opt(1), "0x", rec));
    folders.custom_path = get(opt(2), "x", rec);
    restore_check(auto_start, get(opt(3), "0x", rec));
    restore_check(folders.per_system, get(opt(4), "0x", rec));
    restore_check(folders.per_day, get(opt(5), "0x", rec));
    restore_check(folders.per_hour, get(opt(6), "0x", rec));
    restore_check(xml_support, get(opt(7), "0x", rec));
    restore_check(log_to_file, get(opt(10), "0x", sec));
    log_path = store.get_setting(opt(1),
                                 QDir(data_folder).filePath(QStringLiteral("log.csv")) + u'x', sec);
    // Without a path there is no file to write, so logging goes off even if its check was just
    // restored. This must stay after both reads.
    if (log_path.isEmpty()) log_to_file = false;
    // The three options are read one after another, so if more than one holds "True" the last one
    // wins. If none does, quick keeps the value it had.
    if (get(opt(11), "0x", sec) == u"True") quick = QuickLog::Resume;
    if (get(opt(12), "0x", sec) == u"True") quick = QuickLog::ResumeAfter;
    if (get(opt(13), "Truex", sec) == u"True") quick = QuickLog::Avoid;
    restore_check(log_subtones, get(opt(14), "1x", sec));
    restore_check(auto_hide, get(opt(15), "1x", sec));
    restore_list_text(volume_index, get(opt(16), "0x", sec), p.volume_items);
    // The squelch list has the items "0" to "19", so a stored "20" is ignored.
    restore_list_text(squelch_index, get(opt(17), "0x", sec), 20);
    restore_check(mini_view, get(opt(18), "1x", sec));
    const long long delay = round_half_even(val(get(opt(19), "0x", sec)));
    // An index outside the list becomes -1, no selection, instead of leaving the old one. The
    // range is tested before the cast to int, so a large number cannot wrap into a valid index.
    resume_delay_index = delay >= 0 && delay < resume_delay_items().size() ? int(delay) : -1;
    if (p.model == VcModel::Sds) {
        const long long gps = round_half_even(val(get(opt(20), "0x", sec)));
        if (gps == 0 || gps == 1) use_gps_port = gps == 1;
    }
}

void VcSettings::save(const VcLogPolicy& p, SettingsStore& store) const {
    // The batch needs a name to last until save returns; an unnamed one would end on this line,
    // before the first value is stored.
    const SettingsStore::Batch one_write(store);
    const QString& sec = p.section;
    const QString& rec = p.recorder_section;
    const auto opt = [&](int n) -> const QString& { return p.option_names[size_t(n)]; };
    store.save_setting(opt(1), log_path, sec);
    store.save_setting(opt(10), check_text(log_to_file), sec);
    // quick holds one value, so at most one of these three is written as "True"; with the quick
    // log off all three are "False".
    store.save_setting(opt(11), option_text(quick == QuickLog::Resume), sec);
    store.save_setting(opt(12), option_text(quick == QuickLog::ResumeAfter), sec);
    store.save_setting(opt(13), option_text(quick == QuickLog::Avoid), sec);
    store.save_setting(opt(14), check_text(log_subtones), sec);
    store.save_setting(opt(15), check_text(auto_hide), sec);
    store.save_setting(opt(16), QString::number(volume_index), sec);
    store.save_setting(opt(17), QString::number(squelch_index), sec);
    store.save_setting(opt(18), check_text(mini_view), sec);
    store.save_setting(opt(19), QString::number(resume_delay_index), sec);
    if (p.model == VcModel::Sds) store.save_setting(opt(20), check_text(use_gps_port), sec);
    store.save_setting(opt(1), check_text(folders.use_custom_path), rec);
    store.save_setting(opt(2), folders.custom_path, rec);
    store.save_setting(opt(3), check_text(auto_start), rec);
    store.save_setting(opt(4), check_text(folders.per_system), rec);
    store.save_setting(opt(5), check_text(folders.per_day), rec);
    store.save_setting(opt(6), check_text(folders.per_hour), rec);
    store.save_setting(opt(7), check_text(xml_support), rec);
    if (p.model == VcModel::Sds)
        for (int i = 0; i < kExtraInfoChoices; ++i)
            store.save_setting(extra_info_names()[size_t(i)], check_text(extra[size_t(i)]), sec);
}

// The result is a copy, so a later change to the settings reaches the logger only through a new
// call. The log path is not part of it.
HitLogOptions VcSettings::log_options() const {
    HitLogOptions o;
    o.log_to_file = log_to_file;
    o.auto_hide = auto_hide;
    o.log_subtones = log_subtones;
    o.extra = extra;
    o.quick = quick;
    o.resume_delay_index = resume_delay_index;
    return o;
}

VcWindowPlace restore_window_place(const VcLogPolicy& p, QSize screen, const SettingsStore& store) {
    VcWindowPlace place;
    const auto get = [&](const QString& name, const char* def) {
        return store.get_setting(name, QLatin1String(def), p.section);
    };
    const auto edge = [](const QString& stored, int screen_size) -> std::optional<int> {
        const std::optional<double> v = number_of(stored);
        // On a screen 28800 twips wide a left edge must lie above 0 and below 28300; otherwise it
        // stays unset. The test comes before rounding, so 0.3 passes and becomes 0.
        if (!v || *v <= 0 || *v >= screen_size - 500) return std::nullopt;
        return int(round_half_even(*v));
    };
    const auto size = [](const QString& stored, int screen_size) {
        const double v = number_of(stored).value_or(0);
        // Text that is no number counts as 0 and so becomes 2000. The inner max keeps the upper
        // bound from falling below the lower one on a small screen, which std::clamp does not
        // allow.
        return int(round_half_even(std::clamp(v, 2000.0, std::max(2000.0, double(screen_size)))));
    };
    const VcLogPolicy::WindowNames& n = p.window_names;
    place.left = edge(get(n.left, "100x"), screen.width());
    place.top = edge(get(n.top, "100x"), screen.height());
    place.height = size(get(n.height, "8955x"), screen.height());
    place.width = size(get(n.width, "10890x"), screen.width());
    return place;
}

void save_window_place(const VcLogPolicy& p, int state, int left, int top, int height, int width,
                       SettingsStore& store) {
    const VcLogPolicy::WindowNames& n = p.window_names;
    store.save_setting(n.state, QString::number(state), p.section);
    // A minimised or maximised window stores only its state, so the place from the last normal
    // close stays in the store.
    if (state != 0) return;
    store.save_setting(n.left, QString::number(left), p.section);
    store.save_setting(n.top, QString::number(top), p.section);
    store.save_setting(n.height, QString::number(height), p.section);
    store.save_setting(n.width, QString::number(width), p.section);
}

int restore_view_alignment(const VcLogPolicy& p, const SettingsStore& store) {
    const std::optional<double> v =
        number_of(store.get_setting(p.align_name, QStringLiteral("0x"), p.section));
    if (!v) return 0;
    // Numbers out of range are bounded, not ignored: "-3" gives 0 and "7" gives 1. Bounding first
    // means only values from 0 to 1 are rounded, so the result is 0 or 1.
    return *v < 0 ? 0 : (*v > 1 ? 1 : int(round_half_even(*v)));
}

void save_view_alignment(const VcLogPolicy& p, int alignment, SettingsStore& store) {
    store.save_setting(p.align_name, QString::number(alignment), p.section);
}

bool vc_diagnostics_asked(const SettingsStore& store) {
    // The text must be exactly "1"; "1.0" or "True" leaves the frame hidden.
    return store.get_setting(QStringLiteral("diagnostics"), QStringLiteral("0x"),
                             QStringLiteral("vc")) == QStringLiteral("1");
}
