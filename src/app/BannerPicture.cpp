/*
 * Draws the suite's pictures at run time with QPainter on transparent pixmaps. The banner is five
 * times as wide as it is high and places everything by fractions of its height. The two icons are
 * drawn in fixed coordinates on a 48-pixel square.
 */
#include "BannerPicture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace kivo {

namespace {
const QColor Teal(0x00, 0x80, 0x80);
const QColor LightTeal(0x4F, 0xB8, 0xB0);
constexpr int IconSize = 48;

QPixmap transparentPixmap(int width, int height)
{
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::transparent);
    return pixmap;
}
} // namespace

QPixmap BannerPicture::banner(int height)
{
    // For a height of 80 the banner is 400 wide; the cheque is then 72 by 44.8 at x 10, and the
    // texts start at x 96.
    const int width = height * 5;
    QPixmap pixmap = transparentPixmap(width, height);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient runs horizontally, from teal at the left edge to black at the right.
    QLinearGradient fade(0, 0, width, 0);
    fade.setColorAt(0, Teal);
    fade.setColorAt(1, Qt::black);
    p.fillRect(pixmap.rect(), fade);

    // A stylised cheque leaning over the band.
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(Qt::NoBrush);
    const QRectF cheque(10, height * 0.22, height * 0.9, height * 0.56);
    p.drawRoundedRect(cheque, 3, 3);
    p.drawLine(QPointF(cheque.left() + 6, cheque.center().y()), QPointF(cheque.right() - 6, cheque.center().y()));
    p.drawLine(QPointF(cheque.left() + 6, cheque.bottom() - 7), QPointF(cheque.center().x(), cheque.bottom() - 7));

    QFont title(QStringLiteral("Liberation Sans"));
    title.setBold(true);
    title.setPixelSize(height * 0.42);
    p.setFont(title);
    p.setPen(Qt::white);
    // The texts begin 14 pixels right of the cheque. The title is bottom-aligned within the top
    // 62% of the height and the subtitle top-aligned from 64%, which leaves a small gap between
    // them.
    const int textLeft = int(cheque.right()) + 14;
    p.drawText(QRect(textLeft, 0, width - textLeft, int(height * 0.62)), Qt::AlignLeft | Qt::AlignBottom,
               QStringLiteral("KIVO"));
    QFont subtitle(QStringLiteral("Liberation Sans"));
    subtitle.setPixelSize(height * 0.17);
    p.setFont(subtitle);
    p.setPen(LightTeal.lighter(140));
    p.drawText(QRect(textLeft, int(height * 0.64), width - textLeft, height), Qt::AlignLeft | Qt::AlignTop,
               QStringLiteral("Contabilidade Pública"));
    return pixmap;
}

QIcon BannerPicture::chequeIcon()
{
    QPixmap pixmap = transparentPixmap(IconSize, IconSize);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Teal.darker(130), 2));
    p.setBrush(QColor(0xE8, 0xF4, 0xF2));
    p.drawRoundedRect(QRectF(3, 12, 42, 24), 2, 2);
    p.setPen(QPen(Teal, 2));
    p.drawLine(8, 20, 30, 20);
    p.drawLine(8, 26, 40, 26);
    p.drawLine(26, 31, 40, 31);
    // The pen that signs it.
    p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap));
    // The pen runs from the cheque's lower right up to near the top right corner; it is drawn
    // last, so it lies over the cheque.
    p.drawLine(QPointF(34, 33), QPointF(46, 6));
    return QIcon(pixmap);
}

QIcon BannerPicture::bankIcon()
{
    QPixmap pixmap = transparentPixmap(IconSize, IconSize);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Teal);
    QPainterPath roof;
    roof.moveTo(4, 16);
    roof.lineTo(24, 4);
    roof.lineTo(44, 16);
    roof.closeSubpath();
    p.drawPath(roof);
    // Four columns, 5 wide with 4-pixel gaps, fill the space between the roof's base at 16 and the
    // floor that starts at 39.
    for (int x : {8, 17, 26, 35})
        p.drawRect(QRectF(x, 19, 5, 18));
    p.drawRect(QRectF(4, 39, 40, 5));
    return QIcon(pixmap);
}

} // namespace kivo
