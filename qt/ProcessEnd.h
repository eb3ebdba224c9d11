#pragma once
// Every way the process can end, turned into the window's close step: the
// working copy a killed window left behind would otherwise be read as the
// user's own list by every later run, after an upgrade too.
//  - SIGTERM (logout, `kill`), SIGHUP (the terminal closed) and SIGINT
//    (Ctrl+C) become a normal end of the window's event loop;
//  - a lost display connection, after which Qt calls exit(), runs the close
//    step from an exit handler.
// A second signal while closing ends the program at once, as the signal would.

#include <functional>

#include <QObject>

class QSocketNotifier;

class ProcessEnd final : public QObject {
    Q_OBJECT

public:
    // Installs the signal handlers and the exit handler. A signal that comes
    // before anything is connected waits in the pipe. One at a time.
    explicit ProcessEnd(QObject* parent = nullptr);
    // Restores the signals' default actions; the exit handler does nothing more.
    ~ProcessEnd() override;
    ProcessEnd(const ProcessEnd&) = delete;
    ProcessEnd& operator=(const ProcessEnd&) = delete;

    // The signal that asked the program to end, or 0. Once the window has
    // closed, EndAsSignalled() ends the process by it, so the caller (a
    // shell, a desktop) sees how it ended.
    static int ReceivedSignal();
    // What the exit handler runs when the process exits while this object
    // lives: it must not need the display, which may be gone.
    void SetCloseStepAtExit(std::function<void()> closeStep);
    static void EndAsSignalled();

signals:
    // One of the signals arrived: the window should close as the user would.
    void endRequested();

private:
    QSocketNotifier* m_notifier = nullptr;
};
