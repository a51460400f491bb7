#include "core/file_dialog.h"

#include <QDir>
#include <QFileInfo>

#include "core/file_names.h"
#include "core/list_settings.h"
#include "platform/prompter.h"

namespace {

using Filters = QList<QPair<QString, QString>>;

// Parses "Desc|*.ext|Desc|*.ext" into pairs.
Filters parse_filter(const QString& text) {
    Filters out;
    const QStringList parts = text.split(u'|');
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) out.append({parts[i], parts[i + 1]});
    return out;
}

// The one extension of a filter's pattern ("*.hpd" -> "hpd"); "" for "*.*" and a pattern of
// several.
QString filter_extension(const QString& pattern) {
    if (!pattern.startsWith(QStringLiteral("*.")) || pattern.contains(u';')) return {};
    const QString extension = pattern.mid(2);
    return extension.contains(u'*') || extension.contains(u'.') ? QString() : extension;
}

// The filter text of a format code for a mode, or nullopt for a code that sets none.
std::optional<QString> filter_for(int mode, int code) {
    const bool save = mode == kDialogSave;
    switch (code) {
        case kFormatSystemText:
            return QStringLiteral("QX Data Files|*.qxf|All Files|*.*");
        case kFormatHtml:
            return QStringLiteral("HTML Files|*.html|All Files|*.*");
        case kFormatProfile:
            return QStringLiteral("ZormXT Profile Files|*.pfl");
        case kFormatMemory:
            return QStringLiteral("Zorm396/330 Files|*.mem|Zorm996/15 Files|*.m96|All Files|*.*");
        case kFormatCsvExport:
            // Spreadsheets other than the old ones read UTF-8; an old one needs the mark, and
            // Windows-1252 is what the scanner's own files hold.
            return save ? QStringLiteral(
                              "Comma Separated Files, UTF-8|*.csv|"
                              "Comma Separated Files, UTF-8 with BOM|*.csv|"
                              "Comma Separated Files, Windows-1252|*.csv")
                        : QStringLiteral("Comma Separated Files (*.csv)|*.csv");
        case kFormatHpd:
            return save ? QStringLiteral(
                              "HPD Files|*.hpd|HPD Files (HP1 format)|*.hpd|"
                              "HPD Files (V1_0)|*.hpd")
                        : QStringLiteral("HPD Files|*.hpd");
        case kFormatUnitIds:
            return QStringLiteral("HP1 UID Files|*.hpu");
        case kFormatListIndex:
            return QStringLiteral("Zorm536 Config Files|*.cfg");
        case kFormatStartupList:
            if (save) return QString();
            return QStringLiteral("HPD Files|*.hpd|Zorm536 Profile Files|*.pfl");
        case kFormatSentinelExport:
            return save ? QStringLiteral("HPE Sentinel Files|*.hpe")
                        : QStringLiteral("HPE Sentinel |*.hpe");
        default:
            return std::nullopt;
    }
}

// The formats the program tells by their extension alone (the Open dialog lists only those
// files, a start-up file is read as a profile by its ".pfl"): a name saved as one is the
// file's name whole, dots and all, and only a final extension of the format is one.
bool names_kept_whole(int code) {
    return code == kFormatHpd || code == kFormatProfile;
}

// The path a save dialog's answer stands for: with the default extension added to a name
// without one, and for a format that keeps names whole, to a name that does not end in it.
QString named_path(const QString& path, const QString& extension, int format_code) {
    if (extension.isEmpty()) return path;
    if (format_code == kFormatHpd) return list_file_paths(path).list;
    const bool has_one = names_kept_whole(format_code) ? has_extension(path, extension)
                                                       : !QFileInfo(path).suffix().isEmpty();
    return has_one ? path : path + u'.' + extension;
}

// The dialog asks before it replaces the file it returns, its default extension added only to
// a name with none: a name it took for one with an extension of its own ("County v1.2"),
// given the format's here, is a file it never asked about.
bool replace_refused(const QString& answered, const QString& path) {
    const bool dialog_added_none =
        !QFileInfo(answered).suffix().isEmpty() || answered.endsWith(u'.');
    if (path == answered || !dialog_added_none || !QFileInfo::exists(path)) return false;
    return msg_box(QStringLiteral("%1 already exists.\rDo you want to replace it?")
                       .arg(QDir::toNativeSeparators(path)),
                   MsgButtons::YesNo, MsgIcon::Exclamation) != MsgAnswer::Yes;
}

}  // namespace

TextEncoding csv_export_encoding(int filter) {
    switch (filter) {
        case 2:
            return TextEncoding::Utf8WithBom;
        case 3:
            return TextEncoding::Windows1252;
        default:
            return TextEncoding::Utf8;
    }
}

QString show_file_dialog(int mode, int format_code, int use_start_folder,
                         const QString& start_folder, const QString& title, ListSettings& p) {
    return show_file_dialog_choice(mode, format_code, use_start_folder, start_folder, title, p)
        .path;
}

FileDialogChoice show_file_dialog_choice(int mode, int format_code, int use_start_folder,
                                         const QString& start_folder, const QString& title,
                                         ListSettings& p) {
    FileDialogRequest r;
    r.mode = mode == kDialogSave ? FileDialogRequest::Mode::Save : FileDialogRequest::Mode::Open;
    r.title = title;

    if (const auto filter = filter_for(mode, format_code)) {
        // Code 19 in save mode sets nothing: the dialog keeps the filter it had.
        if (!filter->isEmpty()) p.dialog_filters = parse_filter(*filter);
        if (format_code == kFormatHtml) {
            r.title = QStringLiteral("QuickKey Overview:");
            r.default_extension = QStringLiteral("HTML");
        }
    } else {
        msg_box(QString::number(format_code));
    }
    r.filters = p.dialog_filters;
    // A name typed without an extension gets the one of the filter offered, as desktop
    // programs do, so the file is one the Open dialog lists; the dialog itself then asks
    // before it replaces a file of that name.
    if (r.mode == FileDialogRequest::Mode::Save && r.default_extension.isEmpty())
        r.default_extension = filter_extension(r.filters.value(0).second);

    if (use_start_folder == -1) {
        r.start_folder = start_folder;
    } else if (p.options.value(Option::OwnDataFolder) == QStringLiteral("1")) {
        r.start_folder = p.options.value(Option::DataFolder);
    } else {
        // Left to the dialog, it would start in the folder the program was started from: it
        // starts where the user last found a file, and in the data folder at first.
        r.start_folder = p.dialog_folder.isEmpty() ? p.data_folder : p.dialog_folder;
    }
    r.filter_index = 1;

    const FileDialogAnswer answer = prompter().file_dialog_answer(r);
    const QString& answered = answer.path;
    if (answered.isEmpty()) return {};
    p.dialog_folder = QFileInfo(answered).absolutePath();
    const QString path = named_path(answered, r.default_extension, format_code);
    if (r.mode == FileDialogRequest::Mode::Save && r.overwrite_prompt &&
        replace_refused(answered, path))
        return {};
    return {path, answer.filter_index};
}
