#include "qt/DialogUnits.h"

#include <QFontMetrics>
#include <QString>

namespace {

// Rounds a * b / c to the nearest integer, as dialog-unit mapping does.
int MulDiv(int a, int b, int c) { return (a * b + c / 2) / c; }

}  // namespace

DialogUnits::DialogUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    const int letters = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    m_averageCharWidth = (letters / 26 + 1) / 2;
    m_fontHeight = metrics.height();
}

int DialogUnits::ToPixelsX(int units) const { return MulDiv(units, m_averageCharWidth, 4); }

int DialogUnits::ToPixelsY(int units) const { return MulDiv(units, m_fontHeight, 8); }

QRect DialogUnits::Rect(const dialog_template::Rect& rect) const {
    // Both edges are mapped, so neighbouring controls never overlap by rounding.
    const int left = ToPixelsX(rect.x);
    const int top = ToPixelsY(rect.y);
    return QRect(left, top, ToPixelsX(rect.x + rect.width) - left, ToPixelsY(rect.y + rect.height) - top);
}
