/*
 * Checks an address against the schemes the desktop may open and hands only those to
 * QDesktopServices, parsing the same text in strict mode for both steps.
 */
#include "platform/framework/PlatformServices.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QString>
#include <QUrl>

namespace QtBackend {

namespace {

QUrl ParseStrict(std::string_view address) {
    QString text = QString::fromUtf8(address.data(), static_cast<qsizetype>(address.size()));
    return QUrl(text, QUrl::StrictMode);
}

}  // namespace

bool IsOpenableUrl(std::string_view address) {
    if (address.empty())
        return false;
    QUrl url = ParseStrict(address);
    if (!url.isValid() || url.isRelative())
        return false;
    QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
        return !url.host().isEmpty();
    }
    // Any other scheme is refused; mailto needs a recipient in its path.
    return scheme == QLatin1String("mailto") && !url.path().isEmpty();
}

bool OpenUrl(std::string_view address) {
    if (!IsOpenableUrl(address))
        return false;
    // No QGuiApplication means no desktop to ask.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;  // no desktop
    return QDesktopServices::openUrl(ParseStrict(address));
}

}  // namespace QtBackend
