#include "planner/window/report.h"

#include "planner/window/plan_chart.h"
#include "planner/window/report_layout.h"
#include "planner/window/side_view.h"
#include "planner/window/whole_file.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace skarvel::planner {
namespace {

// Lengths on the page in units of 1/ReportDpi inch.
constexpr double Margin = 15.0 / 25.4 * ReportDpi;
constexpr double TitlePoints = 16.0;
constexpr double HeadingPoints = 11.0;
constexpr double RowPoints = 9.5;
// A line's height as a multiple of its font size.
constexpr double LineSpacing = 1.6;
constexpr double SectionGap = 14.0;
constexpr double SideViewHeight = 300.0;
constexpr double ChartHeight = 400.0;
// The label column's share of the width; the values follow it.
constexpr double LabelColumn = 0.55;

double LineHeight(double points)
{
    return points * ReportDpi / 72.0 * LineSpacing;
}

// Paper is white: the report keeps its colours whatever the user's theme.
QPalette PrintPalette()
{
    QPalette palette(QColor(0xf0, 0xf0, 0xf0));
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, Qt::white);
        palette.setColor(group, QPalette::Text, Qt::black);
        palette.setColor(group, QPalette::WindowText, Qt::black);
        palette.setColor(group, QPalette::Highlight, QColor(0x1f, 0x5f, 0xa8));
        palette.setColor(group, QPalette::Link, QColor(0xb0, 0x50, 0x00));
        palette.setColor(group, QPalette::PlaceholderText, QColor(0x60, 0x60, 0x60));
    }
    return palette;
}

QFont FontOf(double points, bool bold)
{
    QFont font;
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

class PageFlow {
  public:
    explicit PageFlow(ReportLayout& layout)
        : layout_(layout), body_(layout.page.marginsRemoved(QMarginsF(Margin, Margin, Margin, Margin))),
          y_(body_.top())
    {
    }

    // Places an item of this height, moving to a new page when it and what
    // must stay with it do not fit.
    void Place(ReportItemKind kind, double height, const QString& text, const QString& value = {},
               double keepWith = 0.0)
    {
        if (y_ + height + keepWith > body_.bottom() && y_ > body_.top()) {
            ++layout_.pageCount;
            y_ = body_.top();
        }
        layout_.items.push_back(
            {kind, layout_.pageCount - 1, QRectF(body_.left(), y_, body_.width(), height), text, value});
        y_ += height;
    }

    void Gap() { y_ += SectionGap; }

  private:
    ReportLayout& layout_;
    QRectF body_;
    double y_;
};

void PlaceRows(PageFlow& flow, const QString& heading, const QList<ReportRow>& rows)
{
    flow.Gap();
    flow.Place(ReportItemKind::Heading, LineHeight(HeadingPoints), heading, {},
               rows.isEmpty() ? 0.0 : LineHeight(RowPoints));
    for (const ReportRow& row : rows)
        flow.Place(ReportItemKind::Row, LineHeight(RowPoints), row.label, row.value);
}

void PlaceDrawing(PageFlow& flow, const QString& heading, ReportItemKind kind, double height, bool drawn)
{
    flow.Gap();
    flow.Place(ReportItemKind::Heading, LineHeight(HeadingPoints), heading, {},
               drawn ? height : LineHeight(RowPoints));
    if (drawn)
        flow.Place(kind, height, {});
    else
        flow.Place(ReportItemKind::Note, LineHeight(RowPoints),
                   QCoreApplication::translate("PlannerReport", "No plan to draw."));
}

void DrawText(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font)
{
    painter.setFont(font);
    const QFontMetricsF metrics(font, painter.device());
    painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter,
                     metrics.elidedText(text, Qt::ElideRight, rect.width()));
}

void PaintItem(QPainter& painter, const ReportItem& item, SideView& sideView, PlanChart& chart)
{
    painter.setPen(Qt::black);
    switch (item.kind) {
    case ReportItemKind::Title:
        DrawText(painter, item.rect, item.text, FontOf(TitlePoints, true));
        break;
    case ReportItemKind::Heading:
        DrawText(painter, item.rect, item.text, FontOf(HeadingPoints, true));
        break;
    case ReportItemKind::Note:
        DrawText(painter, item.rect, item.text, FontOf(RowPoints, false));
        break;
    case ReportItemKind::Row: {
        const double split = item.rect.width() * LabelColumn;
        DrawText(painter, item.rect.adjusted(0, 0, split - item.rect.width(), 0), item.text,
                 FontOf(RowPoints, false));
        DrawText(painter, item.rect.adjusted(split, 0, 0, 0), item.value, FontOf(RowPoints, false));
        break;
    }
    case ReportItemKind::SideView:
        sideView.Paint(painter, item.rect);
        break;
    case ReportItemKind::Chart:
        chart.Paint(painter, item.rect);
        break;
    }
}

template <class View> void Prepare(View& view, const ReportContent& content)
{
    view.setPalette(PrintPalette());
    view.setLocale(content.locale);
    QFont font;
    font.setPointSizeF(RowPoints);
    view.setFont(font);
    view.SetUnit(content.unit);
    if (content.plan)
        view.SetPlan(*content.plan);
}

} // namespace

ReportLayout LayOutReport(const ReportContent& content)
{
    ReportLayout layout;
    layout.page = QRectF(QPointF(0, 0), QPageSize(QPageSize::A4).sizePixels(ReportDpi).toSizeF());
    PageFlow flow(layout);
    flow.Place(ReportItemKind::Title, LineHeight(TitlePoints), content.title);
    PlaceRows(flow, QCoreApplication::translate("PlannerReport", "Inputs"), content.inputs);
    PlaceRows(flow, QCoreApplication::translate("PlannerReport", "Results"), content.results);
    const bool drawn = content.plan.has_value();
    PlaceDrawing(flow, QCoreApplication::translate("PlannerReport", "Side view, to scale"),
                 ReportItemKind::SideView, SideViewHeight, drawn);
    PlaceDrawing(flow,
                 QCoreApplication::translate("PlannerReport",
                                             "Picture diagonal and panel to lens over lens to screen"),
                 ReportItemKind::Chart, ChartHeight, drawn);
    return layout;
}

QString ExportReport(const QString& path, const ReportContent& content)
{
    // The whole PDF is made in memory first and written in one piece.
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    const ReportLayout layout = LayOutReport(content);
    SideView sideView;
    PlanChart chart;
    Prepare(sideView, content);
    Prepare(chart, content);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(ReportDpi);
        writer.setTitle(content.title);
        writer.setCreator(QStringLiteral("Skarvel Planer"));
        QPainter painter;
        if (!painter.begin(&writer))
            return QCoreApplication::translate("PlannerReport", "The PDF could not be started.");
        int page = 0;
        for (const ReportItem& item : layout.items) {
            for (; page < item.page; ++page)
                writer.newPage();
            PaintItem(painter, item, sideView, chart);
        }
        painter.end();
    }
    return WriteWholeFile(path, pdf);
}

} // namespace skarvel::planner
