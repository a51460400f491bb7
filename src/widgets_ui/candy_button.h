#pragma once
// The owner-drawn toolbar button. It paints itself into an image of its own size, which a
// paint only copies to the screen; its properties load from and save to a property bag.
// Enabled is the button's own property: the widget stays enabled, so focus and the pointer's
// entry and leave still arrive while it is off.

#include <QImage>
#include <QToolButton>

#include "widgets/candy_look.h"
#include "widgets/candy_shape.h"
#include "widgets/hook_registry.h"
#include "widgets/property_bag.h"

class CandyButton : public QToolButton {
    Q_OBJECT
  public:
    explicit CandyButton(QWidget* parent = nullptr);
    ~CandyButton() override;

    bool DisplayHand() const { return p_.DisplayHand; }
    void setDisplayHand(bool v) { p_.DisplayHand = v; }
    bool Enabled();
    void setEnabledProperty(bool v);
    int ColorScheme() const { return p_.ColorScheme; }
    void setColorScheme(int v);
    int BorderBrightness() const { return p_.BorderBrightness; }
    void setBorderBrightness(int v);
    bool IconHighLite() const { return p_.IconHighLite; }
    void setIconHighLite(bool v);
    qint32 IconHighLiteColor() const { return p_.IconHighLiteColor; }
    void setIconHighLiteColor(qint32 v);
    bool CaptionHighLite() const { return p_.CaptionHighLite; }
    void setCaptionHighLite(bool v);
    qint32 CaptionHighLiteColor() const { return p_.CaptionHighLiteColor; }
    void setCaptionHighLiteColor(qint32 v);
    qint32 ColorBright() const { return p_.ColorBright; }
    void setColorBright(qint32 v);
    qint32 ColorButtonDown() const { return p_.ColorButtonDown; }
    void setColorButtonDown(qint32 v);
    qint32 ColorButtonUp() const { return p_.ColorButtonUp; }
    void setColorButtonUp(qint32 v);
    qint32 ColorButtonHover() const { return p_.ColorButtonHover; }
    void setColorButtonHover(qint32 v);
    qint32 forecolor() const { return p_.forecolor; }
    void setForecolor(qint32 v);
    const QImage& Picture() const { return p_.Picture; }
    void setPicture(const QImage& v);
    bool Checked() const { return p_.Checked; }
    void setChecked(bool v);
    int Style() const { return p_.Style; }
    void setStyle(int v);
    int PictureAlignment() const { return p_.PictureAlignment; }
    void setPictureAlignment(int v);
    QString Caption() const { return p_.Caption; }
    void setCaption(const QString& v);
    QFont Font() const { return p_.Font; }
    void setFontProperty(const QFont& v);

    // A new instance placed without stored properties.
    void InitProperties(const QString& name);
    // ambient is the container's font, the default of "Font".
    void ReadProperties(const PropertyBag& bag, const QFont& ambient);
    void WriteProperties(PropertyBag& bag, const QFont& ambient) const;

    // The size that shows the picture and the whole caption in the caption's font.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The drawing surface and the run-time state, for the container and for tests.
    const QImage& surface() const { return image_; }
    bool mouse_inside() const { return m_MouseInside; }
    bool has_focus() const { return m_HasFocus; }
    int corner_radius() const { return shape_.corner_radius; }
    HookRegistry& hooks() { return hooks_; }

  Q_SIGNALS:
    void propertyChanged(const QString& name);
    void DblClick();
    void MouseEnter();
    void MouseLeave();
    void MouseMove(int button, int shift, float x, float y);
    void MouseUp(int button, int shift, float x, float y);
    void MouseDown(int button, int shift, float x, float y);

  protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

  private:
    void DrawButton(ButtonState state);
    void set_text(const QString& caption);
    void update_shape();
    template <typename T>
    void set_quiet(T CandyProperties::*field, T v, const char* notice);
    void set_face_colour(qint32 CandyProperties::*field, qint32 v, const char* notice);
    void press(int button, int shift, float x, float y);
    void release(int button, int shift, float x, float y);
    void start_leave_tracking();
    void TrackLeave();
    void HookedMessage(bool before, bool& handled, long& result, QObject* window, QEvent* e);

    CandyProperties p_;
    CandyShape shape_;
    QImage image_;
    HookRegistry hooks_{QStringLiteral("CandyButton")};
    bool m_MouseInside = false;
    bool m_HasFocus = false;
    bool m_ReadyToDraw = false;
    bool m_TrackLeave = false;
    bool m_TrackLeaveUser32 = false;
    bool leave_asked_ = false;  // a leave notice is due at the next leave
};
