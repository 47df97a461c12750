/*
 * A QLabel showing its address that opens the address with QDesktopServices when a press and its
 * release both fall strictly inside it. restyle is the one place that changes color and underline.
 * The mouse handlers pick the color from whether the pointer is inside, while enter and leave
 * change only the underline and keep the current color.
 */
#include "LinkLabel.h"

#include <QDesktopServices>
#include <QMouseEvent>

namespace {

const QColor kResting(0x00, 0x00, 0xC0);
const QColor kPressed(0xC0, 0x00, 0x00);

}  // namespace

LinkLabel::LinkLabel(const QString& address, QWidget* parent)
    : QLabel(address, parent), address_(address) {
    setAlignment(Qt::AlignCenter);
    QFont linkFont = font();
    linkFont.setPointSizeF(10.0);
    setFont(linkFont);
    // The label starts in the resting color and underlined.
    restyle(kResting, true);
}

// Strictly inside: the edges count as outside.
bool LinkLabel::isInside(const QPoint& at) const {
    // For a label 100 pixels wide, x from 1 to 99 counts as inside; 0 and 100 do not.
    return at.x() > 0 && at.x() < width() && at.y() > 0 && at.y() < height();
}

void LinkLabel::restyle(const QColor& color, bool underline) {
    QPalette colors = palette();
    colors.setColor(QPalette::WindowText, color);
    setPalette(colors);
    QFont linkFont = font();
    linkFont.setUnderline(underline);
    setFont(linkFont);
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
    if (!isInside(event->position().toPoint()))
        return event->ignore();
    restyle(kPressed, font().underline());
}

void LinkLabel::mouseMoveEvent(QMouseEvent* event) {
    bool inside = isInside(event->position().toPoint());
    // Mouse tracking is never enabled here, so move events arrive only while a button is held.
    restyle(inside ? kPressed : kResting, inside);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    // The color returns to rest on every release, whether or not the link then opens.
    restyle(kResting, font().underline());
    if (isInside(event->position().toPoint()))
        QDesktopServices::openUrl(address_);
}

void LinkLabel::enterEvent(QEnterEvent*) {
    restyle(palette().color(QPalette::WindowText), true);
}

void LinkLabel::leaveEvent(QEvent*) {
    restyle(palette().color(QPalette::WindowText), false);
}
