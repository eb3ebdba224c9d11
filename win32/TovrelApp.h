#pragma once
// The program's start-up: prepares the common controls, runs the main dialog
// and ends.

#include <windows.h>

class CTovrelApp {
public:
    explicit CTovrelApp(HINSTANCE instance) : m_instance(instance) {}

    // Runs the whole program; FALSE tells the caller to end the process.
    BOOL InitInstance();

private:
    HINSTANCE m_instance;
};
