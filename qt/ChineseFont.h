#pragma once
// The window's font. Han characters share code points across Chinese,
// Japanese and Korean, and the system's fallback may well be a Japanese font,
// so the window names an installed Simplified Chinese font outright.

#include <QFont>
#include <QString>
#include <QStringList>

// The first of the known Simplified Chinese families that is installed, or
// failing that any installed family for Simplified Chinese that is not made
// for Japanese, Korean or Traditional Chinese; empty when there is none.
QString SimplifiedChineseFamily();

// Picks from `installed` (family names) as SimplifiedChineseFamily does.
QString PickSimplifiedChineseFamily(const QStringList& installed);

// The dialog font: a Simplified Chinese family at `pointSize` points; the
// application's font at that size when no such family is installed.
QFont SimplifiedChineseFont(int pointSize);
