// aereceiver --signature CODE: stands in for the application with that signature on the session
// bus. It prints one line for each event it receives and keeps the properties that events set.
// It exits with status 0 on SIGINT or SIGTERM, and with status 1 and one line on standard error
// when it cannot start or loses its connection to the bus.

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <iostream>

#include "platform/appleevents/EventServer.h"
#include "tools/aereceiver/BusWatch.h"
#include "tools/aereceiver/PropertyStore.h"
#include "tools/aereceiver/SignalQuit.h"

namespace {

constexpr const char* kUsage = "usage: aereceiver --signature CODE   (CODE: four bytes, e.g. EyTV)";

// The signature argument, or "" (with the usage printed) when the command line is wrong.
QString SignatureArgument(const QStringList& arguments) {
    if (arguments.size() == 3 && arguments[1] == QLatin1String("--signature")) {
        return arguments[2];
    }
    std::cerr << kUsage << '\n';
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QString text = SignatureArgument(app.arguments());
    if (text.isEmpty())
        return 2;
    std::string reason = appleevents::FourCharCode::Check(text.toStdString());
    if (!reason.empty()) {
        std::cerr << "aereceiver: the signature \"" << text.toStdString() << "\" " << reason
                  << ": a signature is exactly four bytes\n";
        return 2;
    }
    PropertyStore store;
    appleevents::EventServer server(
        appleevents::Code(text.toStdString()),
        [&store](const appleevents::Event& event) {
            std::string line;
            appleevents::Record reply = store.handle(event, line);
            std::cout << line << std::endl;  // flushed per line, for whoever watches
            return reply;
        },
        [](const std::string& why) { std::cerr << "aereceiver: refused a call: " << why << '\n'; });
    if (!QuitOnSignals()) {
        std::cerr << "aereceiver: cannot watch for signals\n";
        return 1;
    }
    std::string failure = server.start();
    if (!failure.empty()) {
        std::cerr << "aereceiver: cannot start: " << failure << '\n';
        return 1;
    }
    ExitWhenTheBusIsLost(1);
    std::cerr << "aereceiver: serving " << server.busName() << std::endl;
    return app.exec();
}
