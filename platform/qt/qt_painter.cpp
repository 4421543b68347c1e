#include "platform/qt/qt_painter.h"

#include <QFontMetricsF>
#include <algorithm>
#include <bit>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>

#include "platform/cocoa/nsimage.h"
#include "platform/qt/qt_text.h"

namespace
{
// The box behind a label reaches this far past its glyphs, so that they do not touch its edge.
constexpr double kTextBoxMarginX = 2;
constexpr double kTextBoxMarginY = 1;

QColor qtColor(const NSRGBA& c)
{
    auto unit = [](double v) { return std::clamp(v, 0.0, 1.0); };
    return QColor::fromRgbF(float(unit(c.red)), float(unit(c.green)), float(unit(c.blue)), float(unit(c.alpha)));
}
}  // namespace

QImage qtImageOverRep(const NSBitmapImageRep& rep)
{
    const auto* bits = rep.bitmapData();
    const int w = int(rep.pixelsWide());
    const int h = int(rep.pixelsHigh());
    const qsizetype stride = qsizetype(rep.bytesPerRow());
    if (!bits || w <= 0 || h <= 0 || rep.bitsPerSample() != 8)
        return QImage();
    if (rep.isWordARGB())
    {
        // The word layout is the native one of Qt's 32-bit formats on a little-endian machine.
        if constexpr (std::endian::native != std::endian::little)
            return QImage();
        return QImage(bits, w, h, stride, rep.hasAlpha() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    }
    if (rep.bitsPerPixel() == 32 && rep.samplesPerPixel() == 4)
        return QImage(bits, w, h, stride, rep.hasAlpha() ? QImage::Format_RGBA8888 : QImage::Format_RGBX8888);
    if (rep.bitsPerPixel() == 32 && rep.samplesPerPixel() == 3)
        return QImage(bits, w, h, stride, QImage::Format_RGBX8888);
    if (rep.bitsPerPixel() == 24 && rep.samplesPerPixel() == 3)
        return QImage(bits, w, h, stride, QImage::Format_RGB888);
    return QImage();
}

QImage qtImageOf(const NSObject* image)
{
    if (const auto* rep = nsCast<NSBitmapImageRep>(image))
        return qtImageOverRep(*rep).copy();
    if (const auto* img = nsCast<NSImage>(image))
    {
        if (const NSBitmapImageRep* rep = img->firstRepresentation())
            return qtImageOverRep(*rep).copy();
    }
    return QImage();
}

QIcon qtIconOf(const NSObject* image)
{
    QIcon icon;
    if (const auto* img = nsCast<NSImage>(image))
    {
        for (const NSBitmapImageRep* rep : img->representations())
        {
            if (rep)
                icon.addPixmap(QPixmap::fromImage(qtImageOverRep(*rep).copy()));
        }
    }
    else if (const QImage single = qtImageOf(image); !single.isNull())
        icon.addPixmap(QPixmap::fromImage(single));
    return icon;
}

void qtPaintOperations(QPainter& painter, const std::vector<NSDrawOperation>& operations, NSRect bounds)
{
    const double height = bounds.size.height;
    const double bx = bounds.origin.x;
    const double by = bounds.origin.y;
    // The pixel whose lower-left corner is the view point, by its centre.
    auto pixelCentre = [&](NSPoint p) {
        return QPointF(std::floor(p.x - bx) + 0.5, height - 1 - std::floor(p.y - by) + 0.5);
    };

    painter.save();
    for (const NSDrawOperation& op : operations)
    {
        switch (op.kind)
        {
        case NSDrawOperation::Stroke:
        {
            QPen pen(qtColor(op.color));
            pen.setWidthF(op.lineWidth > 1 ? op.lineWidth : 1.0);
            pen.setCapStyle(Qt::SquareCap);
            pen.setJoinStyle(Qt::MiterJoin);
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            QPointF from;
            bool haveFrom = false;
            for (const NSBezierPath::Element& e : op.path)
            {
                const QPointF to = pixelCentre(e.point);
                if (e.kind == NSBezierPath::LineTo && haveFrom)
                {
                    if (from == to)
                        painter.drawPoint(to);
                    else
                        painter.drawLine(from, to);
                }
                from = to;
                haveFrom = true;
            }
            break;
        }
        case NSDrawOperation::Text:
        {
            const QFontMetricsF metrics(painter.font());
            const QString text = qtText(op.text);
            if (op.textRect.size.width > 0 && op.textRect.size.height > 0)
            {
                const NSRect& r = op.textRect;
                const double left = r.origin.x - bx, top = height - (r.origin.y - by) - r.size.height;
                const double w = metrics.horizontalAdvance(text), lineH = metrics.ascent() + metrics.descent();
                const double x = std::round(op.centreX ? left + (r.size.width - w) / 2 : left);
                const double y = std::round(op.centreY ? top + (r.size.height - lineH) / 2 : top);
                if (op.background.alpha > 0)
                {
                    const QRectF box(x - kTextBoxMarginX, y - kTextBoxMarginY, w + 2 * kTextBoxMarginX,
                                     lineH + 2 * kTextBoxMarginY);
                    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
                    painter.fillRect(box.toAlignedRect(), qtColor(op.background));
                }
                painter.setPen(qtColor(op.color));
                painter.drawText(QPointF(x, y + metrics.ascent()), text);
                break;
            }
            painter.setPen(qtColor(op.color));
            // The model gives the text's lower-left corner; the painter wants the baseline.
            const QPointF baseline(op.origin.x - bx, height - (op.origin.y - by) - metrics.descent());
            painter.drawText(baseline, text);
            break;
        }
        case NSDrawOperation::Image:
        {
            if (!op.image)
                break;
            const QImage image = qtImageOverRep(*op.image.get());
            if (image.isNull())
                break;
            const NSRect& s = op.source;
            // The source rectangle is bottom-up in the image; QImage rows run from the top. Only
            // the part inside the image is drawn (outside it there are no pixels, as in the
            // model's rendering), and only that part is copied: a sprite is a small piece of a
            // large sheet, and the painter would convert a whole sheet to draw from it.
            const QRect wanted(int(std::floor(s.origin.x)), int(image.height() - std::floor(s.origin.y) - s.size.height),
                               int(s.size.width), int(s.size.height));
            const QRect inside = wanted & image.rect();
            if (inside.isEmpty())
                break;
            const QPointF topLeft(std::floor(op.origin.x - bx) + (inside.x() - wanted.x()),
                                  height - (std::floor(op.origin.y - by) + s.size.height) + (inside.y() - wanted.y()));
            if (painter.hasClipping() && !painter.clipBoundingRect().intersects(QRectF(topLeft, QSizeF(inside.size()))))
                break;  // outside the exposed part
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            const bool whole = op.fraction >= 1;
            if (!whole)
                painter.setOpacity(std::clamp(double(op.fraction), 0.0, 1.0));
            // The painter's own 32-bit formats are drawn from where they are, with no copy (an
            // opaque one is a plain copy of rows onto the widget's surface).
            if (image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32_Premultiplied)
                painter.drawImage(topLeft, image, inside);
            else
                painter.drawImage(topLeft, image.copy(inside));
            if (!whole)
                painter.setOpacity(1.0);
            break;
        }
        }
    }
    painter.restore();
}
