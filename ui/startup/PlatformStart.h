#pragma once

namespace tesslar {

// For as long as it lives (while QApplication is made), Qt's messages are held back. When no
// platform plugin can start (no display), Qt ends the program with an abort and a page of advice
// that does not apply; this says so in one line instead and ends with status 1. Otherwise the
// held messages are handed on when it goes.
class PlatformStart {
public:
    PlatformStart();
    ~PlatformStart();
    PlatformStart(const PlatformStart&) = delete;
    PlatformStart& operator=(const PlatformStart&) = delete;
};

}  // namespace tesslar
