#include "qt/GbkCodec.h"

#include <QByteArray>
#include <QStringDecoder>
#include <QStringEncoder>

#include "cheatlist/GbkText.h"

namespace {

constexpr const char* kEncodingName = "GB18030";

QByteArrayView View(std::string_view bytes) { return {bytes.data(), static_cast<qsizetype>(bytes.size())}; }

// True when every byte above 0x7F belongs to a two-byte GBK character.
bool IsWellFormedGbk(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = GbkCharacterLength(bytes, i);
        if (length == 1 && static_cast<unsigned char>(bytes[i]) >= 0x80) {
            return false;
        }
        i += length;
    }
    return true;
}

// Steps through the text by GBK character, as the searches do: a lead byte
// with its trail byte is one character, any other byte one of its own, and a
// byte above 0x7F on its own is shown as U+FFFD.
QString DecodeByGbkCharacter(std::string_view bytes) {
    QStringDecoder decoder(kEncodingName, QStringConverter::Flag::Stateless);
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = GbkCharacterLength(bytes, i);
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (length == 2) {
            text += decoder.decode(View(bytes.substr(i, 2)));
        } else {
            text += byte < 0x80 ? QChar(byte) : QChar(QChar::ReplacementCharacter);
        }
        i += length;
    }
    return text;
}

}  // namespace

// Well-formed GBK decodes the same as GB18030. Stray bytes do not: GB18030
// reads a lead byte followed by a digit as part of a four-byte code and drops
// an unfinished code at the end, so such text is decoded by GBK character,
// and every stray byte shows without taking its neighbours along.
QString GbkToUnicode(std::string_view bytes) {
    if (!IsWellFormedGbk(bytes)) {
        return DecodeByGbkCharacter(bytes);
    }
    QStringDecoder decoder(kEncodingName, QStringConverter::Flag::Stateless);
    return decoder.decode(View(bytes));
}

std::string UnicodeToGbk(const QString& text) {
    QStringEncoder encoder(kEncodingName, QStringConverter::Flag::Stateless);
    const QByteArray bytes = encoder.encode(text);
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}
