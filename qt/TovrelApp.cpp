#include "qt/TovrelApp.h"

#include <QApplication>

#include "qt/ApplicationIcon.h"
#include "qt/ProcessEnd.h"
#include "qt/TovrelWindow.h"

CTovrelApp::CTovrelApp(int& argc, char** argv) : m_argc(argc), m_argv(argv) {}

bool CTovrelApp::InitInstance() {
    QApplication application(m_argc, m_argv);
    QApplication::setWindowIcon(ApplicationIcon());
    // Lets the desktop match the window to tovrel.desktop and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("tovrel"));

    // Before the window writes the working copy, so no signal can slip past.
    ProcessEnd processEnd;
    TovrelWindow dialog;
    processEnd.SetCloseStepAtExit([&dialog] { dialog.RunCloseStep(); });
    QObject::connect(&processEnd, &ProcessEnd::endRequested, &dialog, [&dialog] {
        dialog.reject();
        // Ends every event loop, a message box's open over the window too.
        QCoreApplication::exit(0);
    });
    // Should the session end (the session manager asks the program to quit),
    // the event loop ends and the window closes on its way out.
    dialog.exec();
    dialog.RunCloseStep();
    ProcessEnd::EndAsSignalled();
    return false;
}
