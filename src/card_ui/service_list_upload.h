#pragma once
// The service-search buttons both card windows show, one a service type, and the upload of a
// service type's prepared search list onto the card as a new list, which the card list shows
// and the card's index names. What differs between the two cards comes in ServiceUploadCalls.

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

#include "card/card_features.h"
#include "card/card_transfer_step.h"

class CardListGrid;
class CardPanel;
class QFrame;
class QPushButton;

using ServiceButtons = std::array<QPushButton*, kServiceButtonCount>;

// The buttons, captioned by their service types, in rows of five in frame.
void add_service_buttons(QFrame* frame, ServiceButtons& buttons);

struct ServiceUploadCalls {
    CardPanel* panel = nullptr;
    CardListGrid* list = nullptr;
    QString not_detected;                   // the status while no card is detected
    std::function<bool()> detected;         // a card is detected
    std::function<QString()> card_folder;   // the card's folder
    std::function<QString(int)> file_name;  // a list number's file on the card
    std::function<void()> catch_up;         // the card list brought up to the card's index
    std::function<bool()> save_index;       // the index written from the card list
    // The card list's row of the copied list, named name: its columns.
    std::function<QStringList(const QString& name, const ServiceListCopy& copied)> columns;
};

class ServiceListUpload {
  public:
    ServiceListUpload(const ServiceButtons& buttons, ServiceUploadCalls calls);

    // Enables each button whose prepared list is below the service-search folder.
    void enable_found(const QString& folder) const;
    // A button clicked: its list uploaded when it has one, and the button disabled.
    void click(int index, const QString& folder);
    // The list at source copied onto the card under the card's first free service number
    // and named name in the card list; the row goes again when the index is not written.
    void upload(const QString& name, const QString& source);

  private:
    ServiceButtons buttons_;
    ServiceUploadCalls calls_;
};
