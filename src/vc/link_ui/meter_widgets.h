#pragma once
// The SDS window's needle meter (Picture9(7)) and the signal bars Line2(0..5) of both windows'
// displays. The needle meter draws the scale and needle the meter geometry gives, in twips.

#include <QWidget>
#include <array>

#include "vc/link/meter_geometry.h"

class SMeterWidget : public QWidget {
    Q_OBJECT
  public:
    explicit SMeterWidget(QWidget* parent = nullptr);

    // Builds the scale and puts the needle at rest.
    void init_smeter();
    void setameter(int value);

    const std::array<TwipLine, 13>& ticks() const { return ticks_; }
    bool scale_built() const { return scale_built_; }
    // smeterline: x1, y1 the free end, x2, y2 the pivot.
    TwipLine smeterline() const { return needle_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::array<TwipLine, 13> ticks_{};
    bool scale_built_ = false;
    TwipLine needle_{};
};

class SignalBars : public QWidget {
    Q_OBJECT
  public:
    explicit SignalBars(QWidget* parent = nullptr);

    // Shows bars 0 up to the level; 99 (and above, which becomes 99) none.
    void smeter(int& level);
    bool bar_visible(int i) const { return i >= 0 && i < 6 && bars_[i]; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::array<bool, 6> bars_{};
};
