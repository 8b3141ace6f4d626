#pragma once

// The designer's and the runtime's readers use Qt's GUI classes (pictures, fonts): fuzz
// targets make one offscreen application for the whole run, point the program folder at an
// empty folder, and count messages instead of printing them.
void StartFuzzApplication();
