#include "qt/MessageSink.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

QString ApplicationBaseName() {
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

void ShowWarningBox(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Warning, ApplicationBaseName(), text, QMessageBox::Ok, parent);
    // Cheat-list text is never markup.
    box.setTextFormat(Qt::PlainText);
    if (parent != nullptr) {
        box.setFont(parent->font());
    }
    box.exec();
}
