#include "qt/GbkCodec.h"

#include <QByteArray>
#include <QStringDecoder>
#include <QStringEncoder>

#include "cheatlist/GbkText.h"

namespace {

constexpr const char* kEncodingName = "GB18030";

}  // namespace

QString GbkToUnicode(std::string_view bytes) {
    QStringDecoder decoder(kEncodingName, QStringConverter::Flag::Stateless);
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    SplitGbkText(
        bytes, [&](std::string_view run) { text += decoder.decode(QByteArrayView(run.data(), static_cast<qsizetype>(run.size()))); },
        [&](char) { text += QChar(QChar::ReplacementCharacter); });
    return text;
}

std::string UnicodeToGbk(const QString& text) {
    QStringEncoder encoder(kEncodingName, QStringConverter::Flag::Stateless);
    const QByteArray bytes = encoder.encode(text);
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}
