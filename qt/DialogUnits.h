#pragma once
// Dialog units: the window's layout is given in units of its font, so it
// keeps its proportions whatever font and size the system picks.

#include <QFont>
#include <QRect>

#include "dialog/DialogTemplate.h"

class DialogUnits {
public:
    // A horizontal unit is a quarter of the font's average character width
    // (taken over the 52 Latin letters, as dialog templates measure it), a
    // vertical unit an eighth of the font's height.
    explicit DialogUnits(const QFont& font);

    QRect Rect(const dialog_template::Rect& rect) const;

private:
    int ToPixelsX(int units) const;
    int ToPixelsY(int units) const;

    int m_averageCharWidth;
    int m_fontHeight;
};
