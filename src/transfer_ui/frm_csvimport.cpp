#include "transfer_ui/frm_csvimport.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "core/settings_store.h"
#include "platform/numbers.h"
#include "platform/prompter.h"
#include "platform/text_file.h"
#include "platform_ui/flex_grid_view.h"
#include "shell/mdi_editor_patrol.h"
#include "shell/windows.h"
#include "transfer/import_files.h"
#include "transfer/import_report.h"

namespace {

const QString kWindowName = QStringLiteral("frm_csvimport");
const QString kSection = QStringLiteral("csv");
constexpr int kColumnWidth = 1600;
constexpr int kSettingMargin = 1000;

// A stored measure in twips, when it is a number that meets the test.
std::optional<int> stored_twips(const SettingsStore& settings, const QString& name,
                                const QString& fallback) {
    const QString text = settings.get_setting(name, fallback, kSection);
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (!ok) return std::nullopt;
    return v;
}

}  // namespace

frm_csvimport::frm_csvimport(const TransferSessions& s, QWidget* parent)
    : QMainWindow(parent),
      list_(s.list),
      shell_(s.shell),
      settings_(s.settings),
      grid_(s.grid),
      editors_(s.editors) {
    setObjectName(kWindowName);
    setWindowTitle(QStringLiteral("CSV Mapper: Import And Modify CSV Files .104"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(QFont(QStringLiteral("Arial"), 8));
    resize(twips_to_pixels(20730), twips_to_pixels(9975));

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    build_column_bar(central, layout);
    build_trunk_grid(central, layout);
    SSTab2 = new QTabWidget(central);
    SSTab2->addTab(build_filter_tab(), QStringLiteral("File Open Filter Options:"));
    SSTab2->addTab(build_cell_tab(), QStringLiteral("Filters:"));
    SSTab2->addTab(build_import_tab(), QStringLiteral("Import Into Department:"));
    connect(SSTab2, &QTabWidget::currentChanged, this, [this](int tab) {
        if (tab == kImportTab) refresh_import_fields();
    });
    SSTab2->setStyleSheet(QStringLiteral("QTabWidget { background: rgb(192, 255, 255); }"));
    layout->addWidget(SSTab2);
    setCentralWidget(central);

    for (int i = 1; i <= 6; ++i) {
        panels_[size_t(i)] = new QLabel(this);
        statusBar()->addWidget(panels_[size_t(i)]);
    }
    build_menus();
    refresh_import_fields();
    grid().add_listener(&selection_watch_);

    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] { align_combos(); });
    Timer1->start();
    restore_placement();
}

void frm_csvimport::build_column_bar(QWidget* central, QVBoxLayout* layout) {
    auto* top = new QHBoxLayout;
    Command1 = new QPushButton(QStringLiteral("Add Column"), central);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    top->addWidget(Command1);
    for (int i = 0; i < kMapperTypeColumns; ++i) {
        Combo4[size_t(i)] = new QComboBox(central);
        Combo4[size_t(i)]->addItems(mapper_column_types());
        Combo4[size_t(i)]->setCurrentIndex(-1);
        Combo4[size_t(i)]->hide();
    }
    top->addStretch();
    layout->addLayout(top);
}

void frm_csvimport::build_trunk_grid(QWidget* central, QVBoxLayout* layout) {
    trunkgrid = new FlexGridView(central);
    FlexGrid& g = grid();
    g.setRows(100);
    g.setCols(10);
    g.setFixedRows(1);
    g.setFixedCols(1);
    for (int c = 1; c < g.Cols(); ++c) {
        g.setColAlignment(c, kFlexAlignLeftCenter);
        g.setTextMatrix(0, c, QString::number(c));
        g.setColWidth(c, kColumnWidth);
    }
    for (int r = 1; r < g.Rows(); ++r) g.setTextMatrix(r, 0, QString::number(r));
    tempgrid.setRows(100);
    tempgrid.setCols(10);
    tempgrid.setFixedRows(1);
    tempgrid.setFixedCols(1);
    layout->addWidget(trunkgrid, 1);
    trunkgrid->viewport()->installEventFilter(this);
    connect(trunkgrid, &QAbstractItemView::doubleClicked, this, [this] { trunkgrid_DblClick(); });
    g.set_leave_cell_handler([this] { commit_editor(); });

    Text7 = new QLineEdit(trunkgrid->viewport());
    Text7->setFrame(false);
    Text7->setStyleSheet(QStringLiteral("background: rgb(192, 255, 255);"));
    Text7->hide();
    Text7->installEventFilter(this);
}

void frm_csvimport::restore_placement() {
    // The stored placement, when it is a usable one.
    const QRect screen = QGuiApplication::primaryScreen()
                             ? QGuiApplication::primaryScreen()->geometry()
                             : QRect(0, 0, 1920, 1080);
    const int screen_w = pixels_to_twips(screen.width());
    const int screen_h = pixels_to_twips(screen.height());
    QRect r = geometry();
    if (auto v = stored_twips(settings_, QStringLiteral("csvleft"), QStringLiteral("100x"));
        v && *v > 0 && *v < screen_w - kSettingMargin)
        r.moveLeft(twips_to_pixels(*v));
    if (auto v = stored_twips(settings_, QStringLiteral("csvtop"), QStringLiteral("100x"));
        v && *v > 0 && *v < screen_h - kSettingMargin)
        r.moveTop(twips_to_pixels(*v));
    if (auto v = stored_twips(settings_, QStringLiteral("csvwidth"), QStringLiteral("11640x"));
        v && *v > kSettingMargin)
        r.setWidth(twips_to_pixels(*v));
    if (auto v = stored_twips(settings_, QStringLiteral("csvheight"), QStringLiteral("8100x"));
        v && *v > kSettingMargin)
        r.setHeight(twips_to_pixels(*v));
    setGeometry(r);
}

frm_csvimport::~frm_csvimport() {
    grid().remove_listener(&selection_watch_);
}

FlexGrid& frm_csvimport::grid() {
    return trunkgrid->grid();
}

void frm_csvimport::build_menus() {
    auto add = [this](QMenu* menu, const QString& caption, const QKeySequence& key,
                      std::function<void()> f) {
        QAction* a = menu->addAction(caption);
        if (!key.isEmpty()) a->setShortcut(key);
        connect(a, &QAction::triggered, this, std::move(f));
        actions_.insert(caption, a);
        return a;
    };
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    add(file, QStringLiteral("New"), {}, [this] { fil_new_Click(); });
    add(file, QStringLiteral("New From Clipboard"), {}, [this] { Command6_Click(); });
    file->addSeparator();
    add(file, QStringLiteral("Open"), {}, [this] { mnu_open_Click(); });
    add(file, QStringLiteral("Save &As CSV"), {}, [this] { mnu_csv_Click(); });
    add(file, QStringLiteral("Import Into Department"), {}, [this] { mnu_import_Click(); });
    add(file, QStringLiteral("E&xit"), {}, [this] { close(); });
    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    add(edit, QStringLiteral("Cu&t"), QKeySequence(QStringLiteral("Ctrl+X")),
        [this] { cut_selection(); });
    add(edit, QStringLiteral("&Copy"), QKeySequence(QStringLiteral("Ctrl+C")),
        [this] { copy_selection(); });
    add(edit, QStringLiteral("&Paste"), QKeySequence(QStringLiteral("Ctrl+V")),
        [this] { paste_clipboard(); });
    edit->addSeparator();
    add(edit, QStringLiteral("Select All"), QKeySequence(QStringLiteral("Ctrl+A")),
        [this] { select_all_cells(); });
    edit->addSeparator();
    add(edit, QStringLiteral("Delete"), QKeySequence(Qt::Key_Delete), [this] { delete_cells(); });
    edit->addSeparator();
    add(edit, QStringLiteral("Remove Selected Line(s)"), {}, [this] { remove_selected_rows(); });
    edit->addSeparator();
    add(edit, QStringLiteral("Fill Down"), QKeySequence(QStringLiteral("Ctrl+D")),
        [this] { Fill_down(); });
    QMenu* options = menuBar()->addMenu(QStringLiteral("Options"));
    add(options, QStringLiteral("Remove Empty Lines"), {}, [this] { Command2_Click(); });
    // The popup is the grid's right-click menu, not a menu of the bar.
    ppop = new QMenu(QStringLiteral("Popup"), this);
    ppop->addAction(QStringLiteral("Cut"), this, [this] { cut_selection(); });
    ppop->addAction(QStringLiteral("Copy"), this, [this] { copy_selection(); });
    ppop->addAction(QStringLiteral("Paste"), this, [this] { paste_clipboard(); });
    ppop->addSeparator();
    ppop->addAction(QStringLiteral("Delete"), this, [this] { delete_cells(); });
    ppop->addSeparator();
    ppop->addAction(QStringLiteral("Fill Down"), this, [this] { Fill_down(); });
}

bool frm_csvimport::run_menu(const QString& caption) {
    QAction* a = actions_.value(caption);
    if (!a) return false;
    a->trigger();
    return true;
}

MapperFilters frm_csvimport::filters() const {
    MapperFilters f;
    f.comma = Check1[0]->isChecked();
    f.frequency = Check1[1]->isChecked();
    f.digits = Check1[2]->isChecked();
    f.digit_count = Combo1->currentText().toInt();
    f.dash = Check1[3]->isChecked();
    f.string = Check1[4]->isChecked();
    f.text = Text1->text();
    return f;
}

void frm_csvimport::set_types(const std::array<int, kMapperTypeColumns>& types) {
    for (int i = 0; i < kMapperTypeColumns; ++i)
        Combo4[size_t(i)]->setCurrentIndex(types[size_t(i)]);
}

void frm_csvimport::cleardata() {
    for (QComboBox* c : Combo4) c->setCurrentIndex(-1);
    chosen_columns_.clear();
    chosen_code_mode_.reset();
    for (auto& field : import_fields) field.second->setCurrentIndex(-1);
    if (import_code_mode) import_code_mode->setCurrentIndex(-1);
}

void frm_csvimport::fil_new_Click() {
    grid().Clear();
    tempgrid.Clear();
    grid().setCols(5);
    grid().setRows(5);
    cleardata();
    refresh_import_fields();
}

void frm_csvimport::mnu_open_Click() {
    FileDialogRequest request;
    request.mode = FileDialogRequest::Mode::Open;
    request.filters = {{QStringLiteral("CSV Files"), QStringLiteral("*.csv")},
                       {QStringLiteral("Text Files"), QStringLiteral("*.txt")},
                       {QStringLiteral("MEM Files"), QStringLiteral("*.mem")},
                       {QStringLiteral("M96 Files"), QStringLiteral("*.m96")},
                       {QStringLiteral("ICOM PCR files"), QStringLiteral("*.mch")},
                       {QStringLiteral("All Files"), QStringLiteral("*.*")}};
    const QString path = prompter().file_dialog(request);
    if (!path.isEmpty()) open_file(path);
}

void frm_csvimport::open_file(const QString& path) {
    // What the reading says belongs to this window, not the one the file dialog left active.
    const PromptOwner asking(this);
    // A file refused, or one that cannot be read, is told and leaves the grid as it was.
    const std::optional<QByteArray> bytes = read_import_file(path, import_bounds::kMapperFileBytes);
    if (!bytes) return;
    tempgrid.Clear();
    tempgrid.setCols(10);
    tempgrid.setRows(100);
    cleardata();
    const MapperRead read = read_mapper_lines(*bytes, line_limit);
    if (read.too_large) msg_box(QStringLiteral("File too large, quiting import."));
    FlexGrid& g = grid();
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    g.setRedraw(false);
    fill_mapper_grid(g, read.lines, filters());
    for (int c = 1; c < g.Cols(); ++c) g.setColWidth(c, kColumnWidth);
    g.setRedraw(true);
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::restoreOverrideCursor();
    // The types the grid's header shows, held by the column-type lists.
    std::array<int, kMapperTypeColumns> types;
    for (int i = 0; i < kMapperTypeColumns; ++i)
        types[size_t(i)] = mapper_column_types().indexOf(g.TextMatrix(0, i + 1));
    set_types(types);
    refresh_import_fields();
    ImportReport report;
    for (int line : read.dropped_lines) report.add(line, QStringLiteral("characters dropped"));
    for (int line : read.blanked_lines)
        report.add(line, QStringLiteral("a line break inside a cell read as a blank"));
    show_import_report(path, report);
}

void frm_csvimport::Command6_Click() {
    const QClipboard* clip = QGuiApplication::clipboard();
    tempgrid.Clear();
    fill_from_clipboard(grid(), clip ? clip->text() : QString());
    for (int c = 0; c < grid().Cols(); ++c) grid().setColWidth(c, 1000);
    refresh_import_fields();
}

void frm_csvimport::mnu_csv_Click() {
    FileDialogRequest request;
    request.mode = FileDialogRequest::Mode::Save;
    request.filters = {{QStringLiteral("CSV Files"), QStringLiteral("*.csv")}};
    request.must_exist = false;
    const QString chosen = prompter().file_dialog(request);
    if (chosen.isEmpty()) return;
    const QString path = mapper_save_path(chosen);
    if (!write_text_lines(FileKind::Kept, path, mapper_save_lines(grid())))
        msg_box(QStringLiteral("Error saving: ") + path);
}

void frm_csvimport::Command1_Click() {
    grid().setCols(grid().Cols() + 1);
}

void frm_csvimport::Command2_Click() {
    remove_empty_lines(grid(), tempgrid);
}

void frm_csvimport::Command3_Click() {
    int option = -1;
    for (int i = 0; i < 3; ++i)
        if (Option5[size_t(i)]->isChecked()) option = i;
    apply_to_selection(grid(), option, Text10->text(), Text11->text());
}

void frm_csvimport::copy_selection() {
    const QString text = selection_text(grid());
    if (text.isEmpty()) return;
    if (QClipboard* clip = QGuiApplication::clipboard()) {
        clip->clear();
        clip->setText(text);
    }
}

void frm_csvimport::cut_selection() {
    copy_selection();
    delete_cells();
}

void frm_csvimport::paste_clipboard() {
    const QClipboard* clip = QGuiApplication::clipboard();
    paste_text(grid(), clip ? clip->text() : QString());
}

void frm_csvimport::select_all_cells() {
    select_all(grid());
}

void frm_csvimport::delete_cells() {
    delete_selection(grid());
}

void frm_csvimport::remove_selected_rows() {
    remove_selected_lines(grid(), grid().Row(), grid().RowSel());
}

void frm_csvimport::Fill_down() {
    fill_down(grid());
}

void frm_csvimport::trunkgrid_DblClick() {
    FlexGrid& g = grid();
    if (g.RowSel() == g.Row() && g.Row() > 0) {
        const QRect cell =
            trunkgrid->visualRect(trunkgrid->table_model()->table_index(g.Row(), g.Col()));
        Text7->setGeometry(cell);
        Text7->setText(g.Text());
        Text7->show();
        Text7->setFocus();
        return;
    }
    if (g.RowSel() != g.Row() && g.ColSel() == g.Col()) {
        sort_by_column(g, g.Col(), sort_toggle == 0 ? 1 : 2);
        sort_toggle = sort_toggle == 0 ? 1 : 0;
    }
}

void frm_csvimport::commit_editor() {
    if (!Text7->isVisible()) return;
    grid().setText(Text7->text());
    Text7->hide();
}

void frm_csvimport::statbar() {
    const QStringList panels = selection_status(grid());
    for (int i = 0; i < panels.size(); ++i) panels_[size_t(i) + 2]->setText(panels[i]);
}

QString frm_csvimport::status_panel(int panel) const {
    return panel >= 1 && panel <= 6 ? panels_[size_t(panel)]->text() : QString();
}

void frm_csvimport::align_combos() {
    // The type lists stay hidden; they only follow their columns' widths.
    for (int i = 0; i < kMapperTypeColumns; ++i)
        if (i + 1 < grid().Cols())
            Combo4[size_t(i)]->setFixedWidth(twips_to_pixels(grid().ColWidth(i + 1)));
}

bool frm_csvimport::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Text7 && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            commit_editor();
            return true;
        }
    }
    if (watched == trunkgrid->viewport()) {
        if (event->type() == QEvent::MouseButtonPress) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::RightButton) {
                ppop->popup(mouse->globalPosition().toPoint());
                return true;
            }
        }
        if (event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonRelease)
            statbar();
    }
    return QMainWindow::eventFilter(watched, event);
}

void frm_csvimport::closeEvent(QCloseEvent* event) {
    const QRect r = geometry();
    settings_.save_setting(QStringLiteral("csvleft"), QString::number(pixels_to_twips(r.left())),
                           kSection);
    settings_.save_setting(QStringLiteral("csvtop"), QString::number(pixels_to_twips(r.top())),
                           kSection);
    settings_.save_setting(QStringLiteral("csvwidth"), QString::number(pixels_to_twips(r.width())),
                           kSection);
    settings_.save_setting(QStringLiteral("csvheight"),
                           QString::number(pixels_to_twips(r.height())), kSection);
    cleardata();
    event->accept();
}

void install_csv_mapper(const TransferSessions& ts) {
    register_window(ts.editors.windows, kWindowName,
                    {[ts](bool modal) {
                         QPointer<frm_csvimport>& w = ts.csv_mapper.window;
                         if (!w) w = new frm_csvimport(ts, main_window(ts.shell));
                         if (modal) w->setWindowModality(Qt::ApplicationModal);
                         w->show();
                         w->raise();
                     },
                     [ts] {
                         if (frm_csvimport* w = ts.csv_mapper.window) w->close();
                     }});
}
