#pragma once

// Builds the class tables of the window and control classes, Window's first. Each builder returns
// at once when its table exists.
void BuildWindowClassTables();
