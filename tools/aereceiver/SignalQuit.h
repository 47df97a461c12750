#pragma once

// Makes SIGINT and SIGTERM end the Qt event loop: the handler only writes a byte to a pipe, and
// the loop reads it and quits, so the receiver gives its bus name back before it exits.
// Returns false when the pipe cannot be made.
bool QuitOnSignals();
