// quorvant_baseline: the delay window in plain Qt, the yardstick of bench/compare_with_qt.sh.

#include <QApplication>

#include "BaselineWindow.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    BaselineWindow window;
    window.show();
    return app.exec();
}
