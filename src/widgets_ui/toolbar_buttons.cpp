/*
 * Builds toolbar buttons from a fixed table of captions, widths and icons. The stored caption is
 * the key: it picks the table row that gives the size and the picture, and the rest of the
 * property bag is the same for every button. make_toolbar_candy_button() loads that bag into a new
 * CandyButton, puts the shown caption over the stored one and only then fixes the size.
 */
#include "widgets_ui/toolbar_buttons.h"

#include <QApplication>
#include <QFontDatabase>
#include <QIcon>
#include <QPainter>
#include <QStyle>

#include "widgets_ui/candy_button.h"

namespace {

struct StoredButton {
    const char* caption;
    int width;
    const char* theme_icon;
    QStyle::StandardPixmap fallback;
};

// The captions are lookup keys and must match to the letter, case and spaces included: "Cut Line"
// has a space, "CopyLine" has none.
const StoredButton kButtons[] = {
    {"Read HP-1", 57, "document-import", QStyle::SP_ArrowDown},
    {"SaveAll", 43, "document-save-all", QStyle::SP_DialogSaveButton},
    {"SDS", 57, "drive-removable-media", QStyle::SP_DriveFDIcon},
    {"Open", 43, "document-open", QStyle::SP_DialogOpenButton},
    {"Save", 43, "document-save", QStyle::SP_DialogSaveButton},
    {"Cut", 43, "edit-cut", QStyle::SP_DialogDiscardButton},
    {"Copy", 43, "edit-copy", QStyle::SP_FileIcon},
    {"Paste", 43, "edit-paste", QStyle::SP_FileDialogContentsView},
    {"Cut Line", 57, "edit-cut", QStyle::SP_DialogDiscardButton},
    {"CopyLine", 57, "edit-copy", QStyle::SP_FileIcon},
    {"PasteLine", 57, "edit-paste", QStyle::SP_FileDialogContentsView},
    {"Delete", 49, "edit-delete", QStyle::SP_TrashIcon},
    {"Fill", 49, "edit-select-all", QStyle::SP_FileDialogListView},
    {"BCD", 57, "drive-harddisk", QStyle::SP_DriveHDIcon},
    {"Send HP-1", 57, "document-export", QStyle::SP_ArrowUp},
    {"Check", 49, "dialog-ok", QStyle::SP_DialogApplyButton},
    {"RR", 43, "network-server", QStyle::SP_DriveNetIcon},
    {"Trunk", 43, "network-wired", QStyle::SP_ComputerIcon},
    {"Down", 43, "go-down", QStyle::SP_ArrowDown},
    {"Up", 43, "go-up", QStyle::SP_ArrowUp},
};

constexpr int kHeight = 33;
constexpr int kIconSize = 16;

// The result points into the static table and stays valid. Callers must allow for nullptr, which
// an unknown caption gives.
const StoredButton* stored(const QString& caption) {
    for (const StoredButton& b : kButtons)
        if (caption == QLatin1String(b.caption)) return &b;
    return nullptr;
}

QFont toolbar_font() {
    if (!QFontDatabase::hasFamily(QStringLiteral("Tahoma"))) return QApplication::font();
    QFont f(QStringLiteral("Tahoma"));
    // At 96 dots per inch this is 8.25 * 96 / 72 = 11 pixels.
    f.setPointSizeF(8.25);
    f.setWeight(QFont::Normal);
    return f;
}

QImage toolbar_icon(const StoredButton& b) {
    QIcon icon = QIcon::fromTheme(QLatin1String(b.theme_icon));
    // A desktop theme may lack the named icon; the widget style then supplies its standard one.
    if (icon.isNull()) icon = QApplication::style()->standardIcon(b.fallback);
    // Some icons come narrower than asked; every stored picture is a full square.
    const QImage drawn = icon.pixmap(kIconSize, kIconSize).toImage();
    QImage picture(kIconSize, kIconSize, QImage::Format_ARGB32_Premultiplied);
    // A new image has undefined contents, and the icon may not cover all of it.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    // Centres the icon: one 10 wide and 16 high is drawn at x = (16 - 10) / 2 = 3, y = 0.
    painter.drawImage((kIconSize - drawn.width()) / 2, (kIconSize - drawn.height()) / 2, drawn);
    return picture;
}

}  // namespace

QSize toolbar_button_size(const QString& stored_caption) {
    const StoredButton* b = stored(stored_caption);
    // An unknown caption gets 43 by 33.
    return QSize(b ? b->width : 43, kHeight);
}

// Uses the WriteProperty() that stores without comparing, so values equal to a default are in the
// bag as well. The highlight colours need this: without their 0 the load would take
// kDefaultHighLiteColor. Keys not written here, such as "ForeColor" and "ColorScheme", load as
// their defaults.
PropertyBag toolbar_button_bag(const QString& stored_caption) {
    PropertyBag bag;
    bag.WriteProperty(QStringLiteral("caption"), stored_caption);
    bag.WriteProperty(QStringLiteral("style"), 0);
    bag.WriteProperty(QStringLiteral("picturealignment"), 0);
    bag.WriteProperty(QStringLiteral("colorbuttonhover"), 0xFFC090);
    bag.WriteProperty(QStringLiteral("colorbuttonup"), 0xE99950);
    bag.WriteProperty(QStringLiteral("colorbuttondown"), 0xE99950);
    bag.WriteProperty(QStringLiteral("colorbright"), 0xFFEDB0);
    bag.WriteProperty(QStringLiteral("borderbrightness"), 0);
    bag.WriteProperty(QStringLiteral("iconhighlitecolor"), 0);
    bag.WriteProperty(QStringLiteral("captionhighlitecolor"), 0);
    bag.WriteProperty(QStringLiteral("checked"), false);
    bag.WriteProperty(QStringLiteral("displayhand"), false);
    bag.WriteProperty(QStringLiteral("font"), toolbar_font());
    // Without a table row there is no picture key, and the button loads a null picture.
    if (const StoredButton* b = stored(stored_caption))
        bag.WriteProperty(QStringLiteral("picture"), toolbar_icon(*b));
    return bag;
}

CandyButton* make_toolbar_candy_button(const QString& stored_caption, const QString& caption,
                                       QWidget* parent) {
    auto* button = new CandyButton(parent);
    // The bag has a font of its own, so the ambient font passed here does not come into use.
    button->ReadProperties(toolbar_button_bag(stored_caption),
                           parent ? parent->font() : QApplication::font());
    // Has to come after the load, which sets the stored caption, and before sizeHint(), which
    // measures the current one. If a 43 by 33 button's hint were 60 by 30, it would become 60 by
    // 33, the larger of each side.
    button->setCaption(caption);
    // The stored size is the least: a caption in a wider font widens its button.
    button->setFixedSize(toolbar_button_size(stored_caption).expandedTo(button->sizeHint()));
    return button;
}
