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

using appleevents::Failure;
using appleevents::FourCharCode;
using appleevents::Result;

constexpr const char* kUsage = "usage: aereceiver --signature CODE   (CODE: four bytes, e.g. EyTV)";

// The signature that the command line names, or the line that says why it names none.
Result<FourCharCode> SignatureArgument(const QStringList& arguments) {
    if (arguments.size() != 3 || arguments[1] != QLatin1String("--signature"))
        return Failure{kUsage};
    std::string text = arguments[2].toStdString();
    Result<FourCharCode> signature = FourCharCode::From(text);
    if (!signature) {
        return Failure{"aereceiver: the signature \"" + text + "\" " + signature.error() +
                       ": a signature is exactly four bytes"};
    }
    return signature;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    Result<FourCharCode> signature = SignatureArgument(app.arguments());
    if (!signature) {
        std::cerr << signature.error() << '\n';
        return 2;
    }
    PropertyStore store;
    appleevents::EventServer server(
        signature.value(),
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
    Result<void> started = server.start();
    if (!started) {
        std::cerr << "aereceiver: cannot start: " << started.error() << '\n';
        return 1;
    }
    ExitWhenTheBusIsLost(1);
    std::cerr << "aereceiver: serving " << server.busName() << std::endl;
    return app.exec();
}
