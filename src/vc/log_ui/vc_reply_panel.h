#pragma once
// The diagnostics frame of the virtual-control windows, "Communication:": a developer's view of
// the link, one read-only box per reply the link keeps, and the "debug" option beside them.
// The boxes fill whether the frame is shown or not.

#include <QByteArray>
#include <QGroupBox>
#include <array>

#include "vc/link/vc_fields.h"

class QCheckBox;
class QLineEdit;

class VcReplyPanel : public QGroupBox {
    Q_OBJECT
  public:
    explicit VcReplyPanel(QWidget* parent);

    void set_poll_step(const QByteArray& text);
    void set_status_reply(const QByteArray& reply);
    void set_gid_reply(const QByteArray& reply);
    void set_activity_reply(const QByteArray& reply);
    void set_service_reply(const QByteArray& reply);
    void set_status_fields(const std::array<QByteArray, display_field::kViewed>& fields);

    QLineEdit* Text1 = nullptr;   // poll step
    QLineEdit* Text2 = nullptr;   // status reply
    QLineEdit* Text3 = nullptr;   // "GID" reply
    QLineEdit* Text4 = nullptr;   // activity reply
    QLineEdit* Text15 = nullptr;  // service-type reply
    std::array<QLineEdit*, display_field::kViewed> Text6{};
    QCheckBox* Check4 = nullptr;  // "debug"

  private:
    void show_text(int slot, QLineEdit* box, const QByteArray& text);

    // The bytes each box shows, in the order of the setters, the status fields last.
    std::array<QByteArray, 5 + display_field::kViewed> shown_{};
};
