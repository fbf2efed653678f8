/*
 * Keeps a rendered picture of a line edit's panel in Qt's application-wide QPixmapCache and copies
 * it on later paints. drawPrimitive first sorts out what it cannot copy and hands that to the base
 * style, with CanCopy judging the painter. For the rest it looks up CacheKey's string, and on a
 * miss it lets the base style draw into a transparent pixmap at the origin before storing it.
 */
#include "planner/window/field_frame_style.h"

#include <QApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyleFactory>
#include <QStyleOptionFrame>

namespace skarvel::planner {
namespace {

// Only copies onto raster surfaces at whole pixels match the style's own
// drawing; a PDF page or a scaled painter gets the style directly.
bool CanCopy(const QPainter& painter)
{
    return painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster &&
           painter.deviceTransform().type() <= QTransform::TxTranslate;
}

// The position is left out, because the pixmap is drawn at the origin and equal fields can then
// share it. Whatever else changes the pixels has to be part of the key, or a field would get a
// picture made for another look.
QString CacheKey(const QStyleOptionFrame& frame, qreal pixelRatio)
{
    return QStringLiteral("skarvel-field-%1x%2-%3-%4-%5-%6-%7-%8")
        .arg(frame.rect.width())
        .arg(frame.rect.height())
        .arg(static_cast<unsigned>(frame.state))
        .arg(frame.palette.cacheKey())
        .arg(frame.lineWidth)
        .arg(static_cast<int>(frame.features))
        .arg(static_cast<int>(frame.direction))
        .arg(pixelRatio);
}

} // namespace

// A proxy style owns its base style, so it gets a new instance made from the current style's name,
// not the object the application already owns.
FieldFrameStyle::FieldFrameStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

void FieldFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                    const QWidget* widget) const
{
    const auto* const frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    // The cast gives null for an option of another type, so frame is tested before its rect is
    // read.
    if (element != PE_PanelLineEdit || !frame || frame->rect.isEmpty() || !CanCopy(*painter)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const qreal pixelRatio = painter->device()->devicePixelRatio();
    const QString key = CacheKey(*frame, pixelRatio);
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = QPixmap(frame->rect.size() * pixelRatio);
        pixmap.setDevicePixelRatio(pixelRatio);
        pixmap.fill(Qt::transparent);
        QStyleOptionFrame atOrigin = *frame;
        atOrigin.rect.moveTo(0, 0);
        // The ratio is already set on the pixmap here, so the style draws in logical coordinates
        // although the pixmap was sized in device pixels.
        QPainter pixmapPainter(&pixmap);
        QProxyStyle::drawPrimitive(element, &atOrigin, &pixmapPainter, widget);
        pixmapPainter.end();
        QPixmapCache::insert(key, pixmap);
    }
    // Draws the local pixmap, so a picture the cache declines to keep still appears and is simply
    // rendered again next time.
    painter->drawPixmap(frame->rect.topLeft(), pixmap);
}

} // namespace skarvel::planner
