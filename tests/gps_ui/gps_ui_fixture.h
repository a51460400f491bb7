#pragma once
// The GPS windows' tests: editors and GPS windows installed, a county file of our own in the
// test's folder, and a way to act on a modal window while its opener waits.

#include <QApplication>
#include <QComboBox>
#include <QTimer>
#include <functional>

#include "core/scrambler.h"
#include "editors/editor_state.h"
#include "editors/editors_fixture.h"
#include "gps_ui/install_gps.h"

class GpsWindowTest : public EditorTest {
  protected:
    void SetUp() override {
        EditorTest::SetUp();
        install_gps({sessions->shell, sessions->settings, sessions->list,
                     editor_sessions(*sessions), sessions->gps_windows});
        editor_state() = EditorState{};
        county_file = tmp_path("editor.dll");
        ASSERT_TRUE(write_scrambled_lines(
            county_file,
            {"Cook,IL,41.84,-87.82", "Adams,CO,39.87,abc", "Denver,CO,39.76,-104.88"}));
    }
    void TearDown() override {
        editor_state() = EditorState{};
        EditorTest::TearDown();
    }
    // Selects the county entry made from line number n.
    static void choose_county(QComboBox* box, int n) { box->setCurrentIndex(box->findData(n)); }

    QString county_file;
};

// Runs act on the modal window of type W as soon as it shows, while its opener waits in it.
template <class W>
void when_modal(std::function<void(W&)> act) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (auto* w = qobject_cast<W*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            act(*w);
        }
    });
    timer->start();
}
