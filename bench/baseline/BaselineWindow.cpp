/*
 * Implements the baseline window in plain Qt: a fixed 212 by 107 window with a text field holding
 * the delay in milliseconds, Decrease and Increase buttons, and a link. Every change to the field,
 * whether typed or stepped, parses it again into delayMs_. A precise one-second timer sends
 * delayMs_, converted to seconds, through call_.
 */
#include "BaselineWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <cmath>
#include <limits>

#include "LinkLabel.h"

namespace {

constexpr double kStepMs = 50.0;
constexpr int kTickMs = 1000;

// The leading number of the text, as a number; 0 when the text does not start with one.
double LeadingNumber(const QString& text) {
    // Static, so the pattern is compiled once. It accepts leading space, a sign, digits with an
    // optional point (or a point first), and an exponent. For example, " 12.5ms" gives 12.5 and
    // "ms" gives 0.
    static const QRegularExpression number(
        QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?"));
    QRegularExpressionMatch match = number.match(text);
    return match.hasMatch() ? match.captured(0).trimmed().toDouble() : 0.0;
}

// Toward zero, and clamped, as the delay is a 32-bit whole number of milliseconds.
int WholeMilliseconds(double value) {
    if (std::isnan(value))
        return 0;
    // A huge exponent such as "1e99" ends up here as 2147483647 instead of going through an
    // out-of-range cast.
    if (value >= std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (value <= std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

}  // namespace

BaselineWindow::BaselineWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint) {
    setWindowTitle(QStringLiteral("Quorvant"));
    setFixedSize(212, 107);
    (new QLabel(QStringLiteral("Audio delay:"), this))->setGeometry(20, 15, 83, 20);
    field_ = new QLineEdit(QStringLiteral("100"), this);
    field_->setGeometry(104, 14, 54, 22);
    (new QLabel(QStringLiteral("ms"), this))->setGeometry(164, 14, 28, 20);
    auto* decrease = new QPushButton(QStringLiteral("Decrease"), this);
    decrease->setGeometry(20, 53, 80, 20);
    auto* increase = new QPushButton(QStringLiteral("Increase"), this);
    increase->setGeometry(112, 53, 80, 20);
    auto* link = new LinkLabel(QStringLiteral("http://www.example.com/Pelloran"), this);
    link->setGeometry(3, 85, 207, 20);

    connect(decrease, &QPushButton::clicked, this, [this] { step(-kStepMs); });
    connect(increase, &QPushButton::clicked, this, [this] { step(kStepMs); });
    connect(field_, &QLineEdit::textChanged, this, [this] { storeField(); });
    // Reads the initial "100" into delayMs_ before the first tick.
    storeField();
    // Moves the cursor to the end of the text without selecting it.
    field_->end(false);

    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
    timer_.start(kTickMs);
}

void BaselineWindow::step(double milliseconds) {
    double stepped = LeadingNumber(field_->text()) + milliseconds;
    // llround rounds halves away from zero, so "100.5" increased by 50 becomes "151", and the
    // field always holds a whole number after a step.
    field_->setText(QString::number(std::llround(stepped)));
    field_->end(false);
    storeField();
}

void BaselineWindow::storeField() {
    delayMs_ = WholeMilliseconds(LeadingNumber(field_->text()));
}

void BaselineWindow::tick() {
    // The division is done in floating point, so 100 ms is sent as 0.1.
    call_.send(delayMs_ / 1000.0);
}
