#include "qt/ChineseFont.h"

#include <QApplication>
#include <QFontDatabase>
#include <QRegularExpression>

namespace {

// Sans-serif first: the dialog's controls have always used a sans-serif face.
const QStringList kPreferredFamilies = {
    QStringLiteral("Noto Sans CJK SC"),   QStringLiteral("Source Han Sans SC"),
    QStringLiteral("Source Han Sans CN"), QStringLiteral("Noto Sans SC"),
    QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("WenQuanYi Zen Hei"),
    QStringLiteral("Microsoft YaHei"),    QStringLiteral("SimHei"),
    QStringLiteral("Noto Serif CJK SC"),  QStringLiteral("AR PL UMing CN"),
    QStringLiteral("SimSun"),
};

// Families whose Han glyphs follow another language's shapes.
bool IsForAnotherLanguage(const QString& family) {
    static const QRegularExpression otherLanguage(QStringLiteral(R"(\b(JP|KR|TC|HK|TW|Japanese|Korean)\b)"));
    return otherLanguage.match(family).hasMatch();
}

}  // namespace

QString PickSimplifiedChineseFamily(const QStringList& installed) {
    for (const QString& family : kPreferredFamilies) {
        if (installed.contains(family, Qt::CaseInsensitive)) {
            return family;
        }
    }
    for (const QString& family : installed) {
        if (!IsForAnotherLanguage(family)) {
            return family;
        }
    }
    return {};
}

QString SimplifiedChineseFamily() {
    return PickSimplifiedChineseFamily(QFontDatabase::families(QFontDatabase::SimplifiedChinese));
}

QFont SimplifiedChineseFont(int pointSize) {
    QFont font = QApplication::font();
    const QString family = SimplifiedChineseFamily();
    if (!family.isEmpty()) {
        font.setFamilies({family});
    }
    font.setPointSize(pointSize);
    return font;
}
