#pragma once

#include <QLabel>
#include <QUrl>

// A label that opens its address when a press inside it is released inside it. Blue at rest, red
// while the press is held inside, underlined while the pointer is over it.
class LinkLabel final : public QLabel {
  public:
    LinkLabel(const QString& address, QWidget* parent);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    bool isInside(const QPoint& at) const;
    void restyle(const QColor& color, bool underline);

    QUrl address_;
};
