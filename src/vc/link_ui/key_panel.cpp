/*
 * Builds push buttons from a list of key names and reports clicks by index. A name's position in
 * the list is also the button's id in the group, its place in keys_ and the number that clicked
 * carries, so the order of the names matters to callers.
 */
#include "vc/link_ui/key_panel.h"

#include <QButtonGroup>
#include <QPushButton>

#include "vc/link/key_tables.h"

KeyPanel::KeyPanel(const QStringList& names, QWidget* parent, const QString& array_name)
    : QObject(parent), group_(new QButtonGroup(this)) {
    QFont font(QStringLiteral("Lucida Console"));
    font.setStyleHint(QFont::Monospace);
    for (int i = 0; i < names.size(); ++i) {
        auto* b = new QPushButton(key_caption(names[i]), parent);
        b->setObjectName(QStringLiteral("%1(%2)").arg(array_name).arg(i));
        b->setFocusPolicy(Qt::NoFocus);
        b->setFont(font);
        if (names[i] == QLatin1String("t")) b->setToolTip(QStringLiteral("Scan Up"));
        if (names[i] == QLatin1String("u")) b->setToolTip(QStringLiteral("Scan Down"));
        group_->addButton(b, i);
        keys_.push_back(b);
    }
    connect(group_, &QButtonGroup::idClicked, this, &KeyPanel::clicked);
}

QPushButton* KeyPanel::key(int index) const {
    // An index out of range gives null, which caption turns into an empty string and set_caption
    // into no change.
    if (index < 0 || index >= count()) return nullptr;
    return keys_[static_cast<std::size_t>(index)];
}

QString KeyPanel::caption(int index) const {
    const QPushButton* b = key(index);
    return b ? b->text() : QString();
}

void KeyPanel::set_caption(int index, const QString& caption) {
    if (QPushButton* b = key(index)) b->setText(caption);
}
