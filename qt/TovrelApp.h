#pragma once
// The application shell: prepares Qt, runs the window modally and ends.

class CTovrelApp {
public:
    // Qt takes its own options from the command line; the program reads no
    // other, so argc and argv go to Qt alone.
    CTovrelApp(int& argc, char** argv);

    // Runs the whole program: returns once the window has been closed and
    // everything is tidied up. Always false: no message loop follows.
    bool InitInstance();

private:
    int& m_argc;
    char** m_argv;
};
