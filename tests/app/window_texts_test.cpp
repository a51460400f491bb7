// Every text a user reads in the program's windows, each window walked as it opens: none in the
// words of another desktop (its folders, its drive letters and paths, its name), none with a
// number glued to a word, no input without a label beside it, and no text of a list left in any
// window once the lists are closed. The words looked for, what was walked and what was found
// are printed, for the person who reads the run.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QToolBar>

#include "app_fixture.h"
#include "card_ui/system_importer_window.h"
#include "core/csv_fields.h"
#include "listfiles_ui/program_session.h"
#include "shell/windows.h"
#include "support/recording_desktop.h"
#include "support/test_sessions.h"
#include "support/test_sessions_shell.h"
#include "window_walk.h"

namespace {

// A rule a text must not break: its name as printed, and the pattern that finds it.
struct TextRule {
    const char* name;
    QRegularExpression pattern;
};

// The words of another desktop.
const std::vector<TextRule>& desktop_word_rules() {
    static const std::vector<TextRule> rules = [] {
        const auto ci = QRegularExpression::CaseInsensitiveOption;
        return std::vector<TextRule>{
            {"My Documents", QRegularExpression(QStringLiteral("\\bMy Documents\\b"), ci)},
            {"windows (the word)", QRegularExpression(QStringLiteral("\\bwindows\\b"), ci)},
            {"Sentinel software",
             QRegularExpression(QStringLiteral("\\bSentinel software\\b"), ci)},
            {"a drive letter (C:\\)",
             QRegularExpression(QStringLiteral("(^|[^A-Za-z])[A-Za-z]:\\\\"))},
            {"\\\\ (a network path)", QRegularExpression(QStringLiteral("\\\\\\\\"))},
            {"a \\ between names (a path)",
             QRegularExpression(QStringLiteral("[A-Za-z0-9_.]\\\\[A-Za-z0-9_]"))},
        };
    }();
    return rules;
}

// A number glued to a word ("Validate0") or to a sign ending a caption ("#:13").
const std::vector<TextRule>& glued_number_rules() {
    static const std::vector<TextRule> rules{
        {"a number glued to a word (Validate0)",
         QRegularExpression(
             QStringLiteral("(^|[\\s(\"'])[A-Za-z]*[a-z]{3,}[0-9]+($|[\\s,;:!?)\"']|\\.($|\\s))"))},
        {"a number glued to a caption's colon (#:13)",
         QRegularExpression(QStringLiteral("(^|\\s)[#A-Za-z]+:[0-9]"))},
    };
    return rules;
}

QString plain(const QString& text) {
    QString t =
        Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
    // A mnemonic's ampersand is no part of what is read.
    t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    t.remove(u'&');
    t.replace(u'\x01', u'&');
    return t.trimmed();
}

// Whether the user can reach w in its window: shown, or on a page of a stack (a tab not chosen
// yet) whose own parents are shown.
bool reachable(const QWidget* w, const QWidget* top) {
    for (const QWidget* x = w; x && x != top; x = x->parentWidget()) {
        if (x->isWindow() && x != top) return false;
        if (x->isHidden() && !qobject_cast<const QStackedWidget*>(x->parentWidget())) return false;
    }
    return true;
}

void add_action_texts(const QList<QAction*>& actions, QStringList& out, int depth = 0) {
    if (depth > 4) return;
    for (const QAction* a : actions) {
        if (!a->isVisible() || a->isSeparator()) continue;
        out << plain(a->text()) << plain(a->toolTip()) << plain(a->statusTip());
        if (const QMenu* m = a->menu()) {
            out << plain(m->title());
            add_action_texts(m->actions(), out, depth + 1);
        }
    }
}

// The texts w shows of its own: captions, items, headers, tooltips.
void add_widget_texts(const QWidget* w, QStringList& out) {
    out << plain(w->toolTip()) << plain(w->statusTip()) << plain(w->whatsThis());
    if (const auto* l = qobject_cast<const QLabel*>(w)) out << plain(l->text());
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) out << plain(b->text());
    if (const auto* g = qobject_cast<const QGroupBox*>(w)) out << plain(g->title());
    if (const auto* t = qobject_cast<const QTabBar*>(w))
        for (int i = 0; i < t->count(); ++i)
            if (t->isTabVisible(i)) out << plain(t->tabText(i)) << plain(t->tabToolTip(i));
    if (const auto* c = qobject_cast<const QComboBox*>(w))
        for (int i = 0; i < c->count(); ++i) out << plain(c->itemText(i));
    if (const auto* e = qobject_cast<const QLineEdit*>(w)) {
        out << plain(e->placeholderText());
        if (e->isReadOnly()) out << plain(e->text());
    }
    if (const auto* e = qobject_cast<const QPlainTextEdit*>(w))
        if (e->isReadOnly()) out << e->toPlainText().split(u'\n');
    if (const auto* e = qobject_cast<const QTextEdit*>(w))
        if (e->isReadOnly()) out << e->toPlainText().split(u'\n');
    if (const auto* s = qobject_cast<const QAbstractSpinBox*>(w))
        out << plain(s->specialValueText());
    if (const auto* h = qobject_cast<const QHeaderView*>(w); h && h->model() && !h->isHidden())
        for (int i = 0; i < h->count(); ++i)
            if (!h->isSectionHidden(i))
                out << plain(h->model()->headerData(i, h->orientation()).toString());
    if (const auto* bar = qobject_cast<const QStatusBar*>(w)) out << plain(bar->currentMessage());
    if (qobject_cast<const QMenuBar*>(w) || qobject_cast<const QToolBar*>(w))
        add_action_texts(w->actions(), out);
}

// The cells of the lists and trees a window shows: what a list put there.
void add_item_texts(const QAbstractItemView* view, QStringList& out) {
    const QAbstractItemModel* m = view->model();
    if (!m) return;
    std::function<void(const QModelIndex&, int)> rows = [&](const QModelIndex& parent, int depth) {
        for (int r = 0; r < std::min(m->rowCount(parent), 200); ++r)
            for (int c = 0; c < std::min(m->columnCount(parent), 40); ++c) {
                const QModelIndex i = m->index(r, c, parent);
                out << plain(m->data(i).toString());
                if (c == 0 && depth < 4) rows(i, depth + 1);
            }
    };
    rows({}, 0);
}

struct WindowTexts {
    QStringList texts;  // what the window says
    QStringList cells;  // what its lists and trees hold
};

WindowTexts texts_of(QWidget* window) {
    WindowTexts t;
    t.texts << plain(window->window()->windowTitle());
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (const QWidget* w : widgets) {
        if (!reachable(w, window)) continue;
        add_widget_texts(w, t.texts);
        if (const auto* view = qobject_cast<const QAbstractItemView*>(w))
            add_item_texts(view, t.cells);
    }
    if (auto* main = qobject_cast<QMainWindow*>(window))
        if (main->menuWidget()) add_action_texts(main->menuWidget()->actions(), t.texts);
    t.texts.removeAll(QString());
    t.cells.removeAll(QString());
    t.texts.removeDuplicates();
    t.cells.removeDuplicates();
    return t;
}

// An input a user types or chooses in, outside a list's cells.
bool is_input(const QWidget* w) {
    if (qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w)) return true;
    if (const auto* e = qobject_cast<const QLineEdit*>(w))
        return !e->isReadOnly() && !qobject_cast<const QComboBox*>(w->parentWidget()) &&
               !qobject_cast<const QAbstractSpinBox*>(w->parentWidget());
    if (const auto* e = qobject_cast<const QPlainTextEdit*>(w)) return !e->isReadOnly();
    if (const auto* e = qobject_cast<const QTextEdit*>(w)) return !e->isReadOnly();
    return false;
}

bool in_item_view(const QWidget* w) {
    for (const QWidget* x = w->parentWidget(); x; x = x->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(x)) return true;
    return false;
}

// A caption a user reads as an input's label: a label, a check box or radio button with text,
// or a button whose caption reads as one (">> HEX =").
bool is_caption(const QWidget* w) {
    if (const auto* l = qobject_cast<const QLabel*>(w)) return !plain(l->text()).isEmpty();
    if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w))
        return !plain(static_cast<const QAbstractButton*>(w)->text()).isEmpty();
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
        const QString t = plain(b->text());
        return t.endsWith(u'=') || t.endsWith(u':');
    }
    return false;
}

// The form layout's label of w, or of a box that holds it, when one is a field of a form.
bool form_labelled(const QWidget* input, const QWidget* window) {
    for (const QWidget* x = input; x && x != window; x = x->parentWidget()) {
        const QWidget* holder = x->parentWidget();
        if (!holder) break;
        for (const QFormLayout* form : holder->findChildren<QFormLayout*>())
            if (const QWidget* label = form->labelForField(const_cast<QWidget*>(x));
                label && is_caption(label))
                return true;
    }
    return false;
}

QRect rect_in(const QWidget* w, const QWidget* window) {
    return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
}

// Whether a caption stands beside input: left or right of it on its row, or just above it,
// within two lines' height (above it may stand a column of inputs under one heading); a label
// made its buddy; the form's label of its row; or the titled group box it lies in.
bool labelled(const QWidget* input, QWidget* window, const QList<QWidget*>& captions,
              const QList<QWidget*>& inputs) {
    for (const QWidget* x = input->parentWidget(); x && x != window->parentWidget();
         x = x->parentWidget())
        if (const auto* g = qobject_cast<const QGroupBox*>(x); g && !plain(g->title()).isEmpty())
            return true;
    if (form_labelled(input, window)) return true;
    const int near = 2 * input->fontMetrics().height();
    for (const QWidget* c : captions)
        if (const auto* l = qobject_cast<const QLabel*>(c); l && l->buddy() == input) return true;
    QRect in = rect_in(input, window);
    for (int up = 0; up < 100; ++up) {
        const QWidget* above = nullptr;
        QRect above_rect;
        for (const QWidget* c : captions) {
            const QRect r = rect_in(c, window);
            const bool same_row = r.top() < in.bottom() && r.bottom() > in.top();
            const bool same_column = r.left() < in.right() && r.right() > in.left();
            if (same_row && up == 0 && r.right() <= in.left() + 2 && in.left() - r.right() <= near)
                return true;
            if (same_row && up == 0 && r.left() >= in.right() - 2 && r.left() - in.right() <= near)
                return true;
            if (same_column && r.bottom() <= in.top() + 2 && in.top() - r.bottom() <= near)
                return true;
        }
        // The input just above in its column, under which this one stands in a column.
        for (const QWidget* i : inputs) {
            const QRect r = rect_in(i, window);
            if (i == input || r.left() != in.left() || r.bottom() > in.top() + 2 ||
                in.top() - r.bottom() > near)
                continue;
            if (!above || r.bottom() > above_rect.bottom()) {
                above = i;
                above_rect = r;
            }
        }
        if (!above) return false;
        in = above_rect;
    }
    return false;
}

// The input as a person mending the window finds it: its name or class, and the named
// widget it lies in.
QString input_name(const QWidget* w) {
    const auto name = [](const QObject* o) {
        return o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className())
                                         : o->objectName();
    };
    QString out = name(w);
    for (const QWidget* x = w->parentWidget(); x; x = x->parentWidget())
        if (!x->objectName().isEmpty()) {
            out += QStringLiteral(" in ") + x->objectName();
            break;
        }
    if (!w->toolTip().isEmpty()) out += QStringLiteral(" (tooltip \"") + w->toolTip() + u'"' + u')';
    return out;
}

struct Finding {
    QString window, rule, text;
};

class WindowTextsTest : public AppTest {
  protected:
    // Checks texts of window name against the word rules.
    void check_words(const QString& name, const QStringList& texts) {
        for (const QString& text : texts) {
            ++texts_checked_;
            for (const auto* rules : {&desktop_word_rules(), &glued_number_rules()})
                for (const TextRule& rule : *rules)
                    if (rule.pattern.match(text).hasMatch())
                        findings_.push_back({name, QString::fromLatin1(rule.name), text});
        }
    }

    void check_labels(const QString& name, QWidget* window) {
        QList<QWidget*> captions;
        QList<QWidget*> inputs;
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!w->isVisible() || w->window() != window->window()) continue;
            if (is_caption(w)) captions << w;
            if (is_input(w) && !in_item_view(w) && w->isEnabled()) inputs << w;
        }
        for (const QWidget* input : inputs) {
            ++inputs_checked_;
            if (!labelled(input, window, captions, inputs))
                findings_.push_back(
                    {name, QStringLiteral("an input with no label beside it"), input_name(input)});
        }
    }

    // A tab whose page holds nothing says nothing either.
    void check_tabs(const QString& name, QWidget* window) {
        for (const QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
            if (!reachable(tabs, window)) continue;
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->isTabVisible(i) && tabs->widget(i)->findChildren<QWidget*>().isEmpty())
                    findings_.push_back(
                        {name, QStringLiteral("a tab with nothing on it"), tabs->tabText(i)});
        }
    }

    void visit(const QString& name, QWidget* window) {
        ++windows_walked_;
        check_words(name, texts_of(window).texts);
        check_labels(name, window);
        check_tabs(name, window);
    }

    // The main window and every registered window as they open now: name -> texts and cells.
    QMap<QString, WindowTexts> texts_now() {
        QMap<QString, WindowTexts> all;
        all[QStringLiteral("mdi_editor_patrol")] = texts_of(window);
        walk_registered_windows([&](const QString& name, QWidget* w) {
            const WindowTexts t = texts_of(w);
            all[name].texts << t.texts;
            all[name].cells << t.cells;
        });
        return all;
    }

    void print_report() {
        printf("window texts: the words looked for:\n");
        for (const auto* rules : {&desktop_word_rules(), &glued_number_rules()})
            for (const TextRule& rule : *rules) printf("  %s\n", rule.name);
        printf(
            "  an input with no label beside it\n  a tab with nothing on it\n  a text of a list "
            "left after Close All\n");
        printf(
            "window texts: %d windows walked, %d texts checked, %d inputs checked, %zu findings\n",
            windows_walked_, texts_checked_, inputs_checked_, findings_.size());
        for (const Finding& f : findings_)
            printf("  %s | %s | %s\n", qPrintable(f.window), qPrintable(f.rule),
                   qPrintable(f.text));
    }

    int windows_walked_ = 0;
    int texts_checked_ = 0;
    int inputs_checked_ = 0;
    std::vector<Finding> findings_;
};

// The names a list put into the store: its systems', sites' and departments'.
QStringList list_names() {
    QStringList names;
    store().tv_data.for_each([&](TreeNode* n) {
        if (n->key.startsWith(QStringLiteral("SYS-")) ||
            n->key.startsWith(QStringLiteral("SIT-")) || n->key.startsWith(QStringLiteral("GRP-")))
            names << csv_field(n->text, kNameField).trimmed();
    });
    names.removeAll(QString());
    names.removeDuplicates();
    return names;
}

TEST_F(WindowTextsTest, EveryWindowSpeaksThisDesktopsWordsLabelsItsInputsAndForgetsClosedLists) {
    RecordingUrlOpener desktop;
    // What the windows say before any list is open: a text there is the program's own.
    const QMap<QString, WindowTexts> fresh = texts_now();

    const QStringList missing =
        walk_windows(*this, [&](const QString& name, QWidget* w) { visit(name, w); });
    EXPECT_TRUE(missing.isEmpty()) << missing.join(u' ').toStdString();

    // The list open still, with a site, a department and a name being typed shown, and after
    // the check of its grids.
    const QStringList names = list_names();
    ASSERT_FALSE(names.isEmpty());
    click(QStringLiteral("SIT-002-001"));
    click(QStringLiteral("GRP-999-001-000"));
    QLineEdit* name_box = dept_editor().grp_text_box;
    name_box->setFocus(Qt::MouseFocusReason);
    name_box->end(false);
    QTest::keyClicks(name_box, QStringLiteral(" 2"));
    visit(QStringLiteral("mdi_editor_patrol.name_typed"), window);
    ASSERT_TRUE(run_command(QStringLiteral("toolbar"), QStringLiteral("Check")));
    visit(QStringLiteral("mdi_editor_patrol.checked"), window);
    click(QStringLiteral("SIT-002-001"));
    visit(QStringLiteral("mdi_editor_patrol.site_shown"), window);
    ASSERT_TRUE(run_command(QStringLiteral("mnu_file"), QStringLiteral("Close All")));
    const QMap<QString, WindowTexts> closed = texts_now();
    for (auto it = closed.begin(); it != closed.end(); ++it) {
        ++windows_walked_;
        check_words(it.key() + QStringLiteral(".closed"), it.value().texts);
        const WindowTexts before = fresh.value(it.key());
        for (const QString& text : it.value().texts + it.value().cells) {
            if (before.texts.contains(text) || before.cells.contains(text)) continue;
            for (const QString& n : names)
                if (text.contains(n))
                    findings_.push_back(
                        {it.key(), QStringLiteral("a text of a list left after Close All"), text});
        }
    }

    // The messages the walk raised, and those of a database that is not there and of a manual
    // the desktop cannot show.
    save_setting(QStringLiteral("dbase"), QStringLiteral("True"), QStringLiteral("bulkedit"));
    show_window(QStringLiteral("frm_dbase_superedit"), false);
    unload_window(QStringLiteral("frm_dbase_superedit"));
    ASSERT_TRUE(run_command(QStringLiteral("mnu_ex_csv"),
                            QStringLiteral("Import System(s) from Database")));
    if (auto* importer = window->findChild<frm_system_importer*>()) {
        importer->Timer1_Timer();
        importer->close();
    }
    desktop.answers = {false, false};
    prompts.answer(MsgAnswer::Yes);
    if (QAction* manual = window->menu_action(QStringLiteral("mnu_help"), QStringLiteral("Manual")))
        manual->trigger();
    check_words(QStringLiteral("messages"), prompts.messages());

    print_report();
    for (const Finding& f : findings_)
        ADD_FAILURE() << f.window.toStdString() << " | " << f.rule.toStdString() << " | "
                      << f.text.toStdString();
}

// The status bar says what its numbers count: the length of a name being typed, and the check
// of the grids once it has run.
TEST_F(WindowTextsTest, TheStatusBarSaysWhatItsNumbersCount) {
    open_fixture_list();
    click(QStringLiteral("GRP-999-001-000"));
    QLineEdit* box = dept_editor().grp_text_box;
    ASSERT_TRUE(box->isVisible());
    box->setFocus(Qt::MouseFocusReason);
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("Dispatch West"));
    EXPECT_EQ(window->status_panel(1), "13 characters");
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("D"));
    EXPECT_EQ(window->status_panel(1), "1 character");

    ASSERT_TRUE(run_command(QStringLiteral("toolbar"), QStringLiteral("Check")));
    EXPECT_EQ(window->status_panel(1), "Values checked");
}

}  // namespace
