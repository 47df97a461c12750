#pragma once

// Ends the receiver when its connection to the session bus is lost: with the bus gone nobody
// can reach it, and one started by the bus would otherwise live on as an orphan. Prints one line
// saying why and makes the event loop return `status`. QtDBus gives no notice of a lost
// connection, so it is looked at every tenth of a second.
void ExitWhenTheBusIsLost(int status);
