#pragma once

namespace tesslar {

// The title that captions the main window's boxes and the default error box.
void SetApplicationTitle();

// Creates the process-wide data and the windows, then runs the event loop.
int RunTesslar(int argc, char* argv[]);

}  // namespace tesslar
