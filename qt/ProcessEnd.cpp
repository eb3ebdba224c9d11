#include "qt/ProcessEnd.h"

#include <csignal>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>

namespace {

constexpr int kEndSignals[] = {SIGTERM, SIGHUP, SIGINT};

// A signal handler may only write to a pipe; the event loop reads the other
// end. These live for the whole process, as the handlers may.
int g_signalPipe[2] = {-1, -1};
volatile std::sig_atomic_t g_receivedSignal = 0;
// What the exit handler runs: set while a ProcessEnd lives.
std::function<void()> g_closeStepAtExit;

void OnEndSignal(int signal) {
    if (g_receivedSignal != 0) {
        // A second signal while closing: end at once.
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    g_receivedSignal = signal;
    const char byte = static_cast<char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(g_signalPipe[1], &byte, 1);
}

void RunCloseStepAtExit() {
    if (g_closeStepAtExit) {
        const std::function<void()> closeStep = std::move(g_closeStepAtExit);
        g_closeStepAtExit = nullptr;
        closeStep();
    }
}

}  // namespace

ProcessEnd::ProcessEnd(QObject* parent) : QObject(parent) {
    if (g_signalPipe[0] < 0 && ::pipe2(g_signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        return;
    }
    m_notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char byte = 0;
        while (::read(g_signalPipe[0], &byte, 1) > 0) {
        }
        emit endRequested();
    });
    struct sigaction action {};
    action.sa_handler = OnEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : kEndSignals) {
        // An ignored signal stays ignored: started by nohup, the window
        // outlives its terminal as asked.
        struct sigaction inherited {};
        if (::sigaction(signal, nullptr, &inherited) == 0 && inherited.sa_handler != SIG_IGN) {
            ::sigaction(signal, &action, nullptr);
        }
    }
}

ProcessEnd::~ProcessEnd() {
    for (const int signal : kEndSignals) {
        struct sigaction current {};
        if (::sigaction(signal, nullptr, &current) == 0 && current.sa_handler == OnEndSignal) {
            std::signal(signal, SIG_DFL);
        }
    }
    g_closeStepAtExit = nullptr;
}

void ProcessEnd::SetCloseStepAtExit(std::function<void()> closeStep) {
    static const bool exitHandlerInstalled = std::atexit(RunCloseStepAtExit) == 0;
    if (exitHandlerInstalled) {
        g_closeStepAtExit = std::move(closeStep);
    }
}

int ProcessEnd::ReceivedSignal() { return g_receivedSignal; }

void ProcessEnd::EndAsSignalled() {
    const int signal = g_receivedSignal;
    if (signal != 0) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    }
}
