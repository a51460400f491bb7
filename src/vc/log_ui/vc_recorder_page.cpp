/*
 * Lays out the recorder's page and carries values between its widgets, the recorder and the
 * settings. The user's wishes leave as signals, and the page itself never starts or stops a
 * recording: the owner acts and then calls show_recorder to redraw the caption and the lights.
 * show_settings and take_settings mirror each other, so an option added to one belongs in the
 * other too. The custom path has no member of its own; take_settings reads it back from the
 * label's text.
 */
#include "vc/log_ui/vc_recorder_page.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "vc/log/recorder.h"
#include "vc/log/vc_settings.h"
#include "vc/log_ui/path_caption.h"

VcRecorderPage::VcRecorderPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("recorder_page"));
    auto* rec = new QGridLayout(this);
    Command12 = new QPushButton(QStringLiteral("Start Recorder"), this);
    Check9 = new QCheckBox(QStringLiteral("Auto Start Recording"), this);
    Check5 = new QCheckBox(QStringLiteral("Use Custom Path:"), this);
    Label12 = new QLabel(this);
    Command9 = new QPushButton(QStringLiteral("..."), this);
    Check3 = new QCheckBox(QStringLiteral("Auto Create Folders per System/Department"), this);
    Check7 = new QCheckBox(QStringLiteral("Auto Create Folders per day"), this);
    Check8 = new QCheckBox(QStringLiteral("Auto Create Folders per hour"), this);
    command13 = new QPushButton(QStringLiteral("Open Folder"), this);
    Text9 = new QPlainTextEdit(recorder_info_text(), this);
    Text9->setReadOnly(true);
    Label14 = new QLabel(this);
    Label14->setVisible(false);
    pic_recena = new QLabel(QStringLiteral("\u25CF"), this);
    pic_recena->setStyleSheet(QStringLiteral("color: green;"));
    pic_rec = new QLabel(QStringLiteral("\u25CF"), this);
    pic_rec->setStyleSheet(QStringLiteral("color: red;"));
    pic_recena->setVisible(false);
    pic_rec->setVisible(false);
    auto* indicators = new QGridLayout;
    indicators->addWidget(pic_recena, 0, 0);
    indicators->addWidget(pic_rec, 0, 0);  // the recording light lies on the waiting one
    rec->addWidget(Command12, 0, 0);
    rec->addLayout(indicators, 0, 1);
    rec->addWidget(Check9, 1, 0);
    rec->addWidget(Check5, 2, 0);
    rec->addWidget(new QLabel(QStringLiteral("Path:"), this), 3, 0);
    rec->addWidget(Label12, 3, 1);
    rec->addWidget(Command9, 3, 2);
    rec->addWidget(Check3, 4, 0, 1, 2);
    rec->addWidget(Check7, 5, 0, 1, 2);
    rec->addWidget(Check8, 6, 0, 1, 2);
    rec->addWidget(command13, 7, 0);
    // The text spans the eight rows 0 to 7 beside the controls; a row added below them needs a
    // larger span.
    rec->addWidget(Text9, 0, 3, 8, 1);
    // The caption is drawn from the recorder, so it says which way a click turns it.
    connect(Command12, &QPushButton::clicked, this, [this] {
        // This literal has to match the caption the recorder gives when idle: with other wording
        // there, a click meant to start would ask for a stop.
        Q_EMIT record_requested(Command12->text() == QStringLiteral("Start Recorder"));
    });
    // clicked comes from the user alone, so show_settings can tick the box without asking for a
    // start.
    connect(Check9, &QCheckBox::clicked, this, &VcRecorderPage::auto_start_clicked);
    connect(Command9, &QPushButton::clicked, this, &VcRecorderPage::folder_choice_requested);
    connect(command13, &QPushButton::clicked, this, &VcRecorderPage::open_folder_requested);
    // toggled also fires when show_settings sets a box, while later fields are still unshown. A
    // listener must not call take_settings then, or it reads a mix of old and new.
    for (QCheckBox* box : {Check5, Check3, Check7, Check8})
        connect(box, &QCheckBox::toggled, this, &VcRecorderPage::options_changed);
}

void VcRecorderPage::show_recorder(const Recorder& r) {
    Command12->setText(r.Command12_caption());
    Label14->setText(r.Label14());
    pic_recena->setVisible(r.pic_recena());
    pic_rec->setVisible(r.pic_rec());
}

void VcRecorderPage::show_settings(const VcSettings& st) {
    Check5->setChecked(st.folders.use_custom_path);
    set_caption(Label12, st.folders.custom_path);
    Check9->setChecked(st.auto_start);
    Check3->setChecked(st.folders.per_system);
    Check7->setChecked(st.folders.per_day);
    Check8->setChecked(st.folders.per_hour);
}

void VcRecorderPage::take_settings(VcSettings& st) const {
    st.folders.use_custom_path = Check5->isChecked();
    st.folders.custom_path = Label12->text();
    st.auto_start = Check9->isChecked();
    st.folders.per_system = Check3->isChecked();
    st.folders.per_day = Check7->isChecked();
    st.folders.per_hour = Check8->isChecked();
}

// Changes the label alone and emits nothing; the settings get the folder at the next
// take_settings.
void VcRecorderPage::set_custom_path(const QString& folder) {
    set_caption(Label12, folder);
}
