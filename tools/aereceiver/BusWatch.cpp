/*
 * A timer owned by the application polls the session bus every 100 ms; the first poll that finds
 * it disconnected stops polling, reports once and exits with status.
 */
#include "tools/aereceiver/BusWatch.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QTimer>
#include <iostream>

void ExitWhenTheBusIsLost(int status) {
    auto* timer = new QTimer(QCoreApplication::instance());
    QObject::connect(timer, &QTimer::timeout, [timer, status] {
        if (QDBusConnection::sessionBus().isConnected())
            return;
        timer->stop();
        std::cerr << "aereceiver: lost the connection to the session bus" << std::endl;
        QCoreApplication::exit(status);
    });
    timer->start(100);
}
