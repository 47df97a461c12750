#pragma once

// Builds every framework class table, in the framework's fixed order: Window's first (with the
// list of windows created right after it), then the other window and control classes, then the
// application, timer, menus, interfaces, collections and exception classes. Each builder returns
// at once when its table exists, so calling this twice changes nothing.
void FrameworkInitializeClasses();
