#pragma once
// The dialog's messages: a modal warning box, or whatever a test puts in its
// place.

#include <functional>

#include <QString>

class QWidget;

// Receives each message's text (already decoded) and returns once the user
// has read it.
using MessageSink = std::function<void(const QString& text)>;

// The messages' caption, from the executable's path (MessageCaption).
QString ApplicationBaseName();

// Shows `text` in a modal box over `parent`: warning icon, one OK button,
// plain text, captioned with ApplicationBaseName(). Returns when it is closed.
void ShowWarningBox(QWidget* parent, const QString& text);
