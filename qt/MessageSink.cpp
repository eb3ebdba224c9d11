#include "qt/MessageSink.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "dialog/MessageCaption.h"

QString ApplicationBaseName() {
    return QString::fromStdString(MessageCaption(QCoreApplication::applicationFilePath().toStdString()));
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
