#pragma once

#include <QObject>
#include <QUrl>
#include <string>
#include <vector>

#include "platform/runtime/Runtime.h"

class QWidget;

// A window class of the tests' own, "LinkWin.LinkWin", that holds one link label placed as the
// main window places its own: at (3, 85), 207 by 20, TextSize 10.0 and TextUnit 0 set before its
// blob, and the blob of the main window's link with the given address and underline.
namespace LinkWin {
ClassTable* Lookup_();
// Builds, constructs and returns a window (a new reference).
Ref<Object> Open(const std::string& address, bool underline = true);
// The window's label (a new reference) and the widget behind it.
Ref<Object> Label(Object* window);
QWidget* WidgetOf(Object* control);
}  // namespace LinkWin

// Receives every address the desktop is asked to open; QDesktopServices calls its slot by name.
class UrlCatcher : public QObject {
    Q_OBJECT
  public:
    UrlCatcher();
    ~UrlCatcher() override;
    std::vector<QUrl> urls;
  public slots:
    void open(const QUrl& url) { urls.push_back(url); }
};
