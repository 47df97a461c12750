#pragma once

#include <QDBusConnection>

// Sends the delay to the TV application the way any Qt program would: one blocking QtDBus call
// per send, a{s(sv)} marshalled through two registered types, the reply read for an error number.
class DelayCall {
  public:
    DelayCall();

    // True when the receiver answered within 250 ms with no non-zero "errn".
    bool send(double seconds);

  private:
    QDBusConnection bus_;
};
