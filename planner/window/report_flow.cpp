/*
 * Measures texts and stacks items down the report's pages. Callers get a height from Measure and
 * pass it to PageFlow, which tracks the next free height in y_ and adds items and pages to the
 * caller's layout, which must outlive it.
 */
#include "planner/window/report_flow.h"

#include <QFontMetricsF>

#include <algorithm>

namespace skarvel::planner {

// Nothing is painted on the writer; it gives the font metrics their resolution.
Measure::Measure() : writer_(&buffer_)
{
    writer_.setResolution(ReportDpi);
}

double Measure::Width(const QString& text, ReportStyle style) const
{
    return QFontMetricsF(ReportFont(style), &writer_).horizontalAdvance(text);
}

double Measure::WidestWord(const QString& text, ReportStyle style) const
{
    double widest = 0.0;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widest = std::max(widest, Width(word, style));
    return widest;
}

QSizeF Measure::Wrapped(const QString& text, ReportStyle style, double width, bool anywhere) const
{
    return QFontMetricsF(ReportFont(style), &writer_)
        .boundingRect(QRectF(0, 0, width, 1e6), WrapFlags(anywhere), text)
        .size();
}

double Measure::LineHeight(ReportStyle style) const
{
    return QFontMetricsF(ReportFont(style), &writer_).height();
}

PageFlow::PageFlow(ReportLayout& layout)
    : layout_(layout), body_(layout.page.marginsRemoved(QMarginsF(Margin, Margin, Margin, Margin))),
      y_(body_.top())
{
}

ReportItem& PageFlow::Place(ReportItemKind kind, double height, std::vector<ReportCell> cells,
                            double keepWith)
{
    // An item already at the top stays there even if too tall, as a new page has no more room.
    // With 100 left, a heading of 25 that keeps 80 moves on.
    if (y_ + height + keepWith > body_.bottom() && y_ > body_.top())
        NewPage();
    const QRectF rect(body_.left(), y_, body_.width(), height);
    for (ReportCell& cell : cells)
        cell.box.translate(rect.topLeft());
    layout_.items.push_back({kind, layout_.pageCount - 1, rect, std::move(cells)});
    y_ += height;
    // The reference holds only until the next item is added, which may move the vector's contents.
    return layout_.items.back();
}

void PageFlow::NewPage()
{
    // An untouched page is used as it is, so calling twice adds one page.
    if (y_ == body_.top())
        return;
    ++layout_.pageCount;
    y_ = body_.top();
}

int WrapFlags(bool anywhere)
{
    return anywhere ? Qt::TextWordWrap | Qt::TextWrapAnywhere : Qt::TextWordWrap;
}

ReportItem& PlaceLine(PageFlow& flow, const Measure& measure, ReportItemKind kind, ReportStyle style,
                      const QString& text, double keepWith)
{
    const double width = flow.Body().width();
    const double height =
        std::max(measure.Wrapped(text, style, width, true).height(), measure.LineHeight(style));
    return flow.Place(kind, height + RowPadding, {{text, QRectF(0, RowPadding / 2, width, height), style}},
                      keepWith);
}

} // namespace skarvel::planner
