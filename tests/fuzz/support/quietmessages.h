#pragma once

// Fuzz targets run millions of inputs: messages are counted, not printed.
void InstallQuietMessages();
