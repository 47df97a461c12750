#pragma once

#include <QTimer>
#include <QWidget>

#include "DelayCall.h"

class QLineEdit;

// The delay window with no framework under it: the same controls at the same places, the same
// steps of 50 ms, and once a second the same call to the TV application.
class BaselineWindow final : public QWidget {
  public:
    BaselineWindow();

  private:
    void step(double milliseconds);
    void storeField();
    void tick();

    QLineEdit* field_;
    QTimer timer_;
    int delayMs_ = 0;
    DelayCall call_;
};
