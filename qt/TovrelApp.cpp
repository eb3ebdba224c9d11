#include "qt/TovrelApp.h"

#include <QApplication>

#include "qt/ApplicationIcon.h"
#include "qt/TovrelWindow.h"

CTovrelApp::CTovrelApp(int& argc, char** argv) : m_argc(argc), m_argv(argv) {}

bool CTovrelApp::InitInstance() {
    QApplication application(m_argc, m_argv);
    QApplication::setWindowIcon(ApplicationIcon());
    // Lets the desktop match the window to tovrel.desktop and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("tovrel"));

    TovrelWindow dialog;
    dialog.exec();
    return false;
}
