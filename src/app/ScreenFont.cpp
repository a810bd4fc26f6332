/*
 * Swaps the application font's family for Liberation Sans, keeping the platform's size, with a
 * sans-serif hint as fallback.
 */
#include "ScreenFont.h"

#include <QApplication>
#include <QFont>

namespace kivo {

void chooseScreenFont(QApplication &application)
{
    QFont font = QApplication::font();
    font.setFamilies({QStringLiteral("Liberation Sans")});
    font.setStyleHint(QFont::SansSerif);
    application.setFont(font);
}

} // namespace kivo
