#pragma once
// The import window's account row: the user name and password the service is asked with, the
// connect button and the hidden "debug" box. It keeps the account as typed; the connect itself,
// which waits for the service and fills the window, is ImportConnection's.

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class ImportLoginStrip : public QWidget {
    Q_OBJECT
  public:
    // spacing: the gap between the row's controls, that of the rows around it.
    explicit ImportLoginStrip(int spacing, QWidget* parent = nullptr);

    QString user() const;
    QString password() const;
    // Shown as they are, without a question; the name's tooltip follows.
    void set_account(const QString& user, const QString& password);
    void clear_account();
    // "Clear data?" asked, and both boxes emptied on a yes.
    void offer_clear();

    // The "debug" box: hidden until a caption is right-clicked or a saved debug mode shows it.
    void show_debug();
    bool debug_on() const;
    // Ticked without the reaction a user's click has.
    void set_debug_quietly(bool on);

    // The controls, for the window's enabled-state guard and its documented names.
    QLineEdit* user_box() const { return user_; }
    QLineEdit* password_box() const { return password_; }
    QPushButton* connect_button() const { return connect_; }
    QCheckBox* debug_box() const { return debug_; }
    QLabel* user_caption() const { return user_caption_; }
    QLabel* password_caption() const { return password_caption_; }

  Q_SIGNALS:
    void connect_clicked();
    void debug_switched(bool on);
    void account_cleared();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The name's tooltip shows it with its length, so a stray space is seen.
    void show_user_tip();

    QLabel* user_caption_ = nullptr;
    QLabel* password_caption_ = nullptr;
    QLineEdit* user_ = nullptr;
    QLineEdit* password_ = nullptr;
    QPushButton* connect_ = nullptr;
    QCheckBox* debug_ = nullptr;
};
