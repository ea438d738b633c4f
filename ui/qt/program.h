// The program from start to end: the application object and the window.
#ifndef COIL_UI_QT_PROGRAM_H_
#define COIL_UI_QT_PROGRAM_H_

namespace coil::ui {

// Shows the window and runs until the user ends the program; returns the
// program's exit status.
int RunProgram(int& argc, char** argv);

}  // namespace coil::ui

#endif  // COIL_UI_QT_PROGRAM_H_
