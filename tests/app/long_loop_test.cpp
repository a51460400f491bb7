// The main window during a long open: still painted, and its progress label takes each new
// text without laying the window out again.
#include <QEvent>
#include <QLabel>
#include <QSplitter>

#include "app_fixture.h"
#include "listfiles/list_document.h"
#include "listfiles/list_file_state.h"
#include "listfiles_ui/program_session.h"

namespace {

// Counts the events of one type a widget receives, and those received while a list file
// operation runs.
class EventCount : public QObject {
  public:
    EventCount(QObject* watched, QEvent::Type type) : type_(type) {
        watched->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == type_) {
            ++all;
            if (list_files().file_busy) ++while_busy;
        }
        return false;
    }
    int all = 0;
    int while_busy = 0;

  private:
    QEvent::Type type_;
};

class LongLoopTest : public AppTest {};

TEST_F(LongLoopTest, TheWindowIsPaintedWhileALongListOpens) {
    QByteArray list = "TargetModel\tBCDx36HP\r\nFormatVersion\t1.00\r\n";
    for (int s = 1; s <= 3000; ++s)
        list += "Conventional\t\t\tSystem " + QByteArray::number(s) +
                "\tOff\t\tConventional\tOff\tOff\t0\tOff\tOff\t400\tAuto\t8\r\n"
                "C-Group\t\t\tDept\tOff\t0.000000\t0.000000\t0.0\tCircle\tOff\tGlobal\r\n"
                "C-Freq\t\t\tCh\tOff\t154430000\tFM\t\t3\tOff\t2\t0\tOff\tAuto\tOff\tOn\tOff\tOff"
                "\r\n";
    const QString path = tmp_path("lists/long.hpd");
    write_bytes(path, list);
    run_events_for(0);
    EventCount paints(window->lbl_sys, QEvent::Paint);
    prompts.answer_file(path);
    file_open_list(document());
    EXPECT_GT(paints.while_busy, 0);
    // The store takes 999 systems; the others are counted out, and the label says so last.
    EXPECT_TRUE(store().system_table.row(999).in_use);
    EXPECT_TRUE(window->lbl_sys->text().startsWith(QStringLiteral("Load incomplete: ")))
        << window->lbl_sys->text().toStdString();
}

TEST_F(LongLoopTest, ANewProgressTextDoesNotLayTheWindowOut) {
    run_events_for(0);
    QWidget* panel = window->lbl_sys->parentWidget();
    EventCount panel_layouts(panel, QEvent::LayoutRequest);
    EventCount splitter_layouts(window->splitter(), QEvent::LayoutRequest);
    for (const QString& text :
         {QStringLiteral("Opening System: A"),
          QStringLiteral("Opening System: A much longer name, County 12"), QString()}) {
        window->set_lbl_sys(text);
        run_events_for(0);
        EXPECT_EQ(window->lbl_sys->toolTip(), text);
    }
    EXPECT_EQ(panel_layouts.all, 0);
    EXPECT_EQ(splitter_layouts.all, 0);
}

}  // namespace
