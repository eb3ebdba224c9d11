#pragma once
// Conversion between the program's GBK bytes and the text that Qt's widgets
// show. Only the window converts; every comparison stays on the bytes.

#include <string>
#include <string_view>

#include <QString>

// GBK bytes as Unicode: split by the core's GBK character rule, each run of
// whole characters through Qt's GB18030 decoder (a superset of GBK that maps
// every two-byte code, assigned or not), each stray byte as U+FFFD.
QString GbkToUnicode(std::string_view bytes);

// Unicode as GBK bytes, through Qt's GB18030 encoder. A character outside
// GBK becomes its four-byte GB18030 form, which matches no GBK text.
std::string UnicodeToGbk(const QString& text);
