#include "planner/window/report.h"

#include "planner/model/screen_distances.h"
#include "planner/texts/figure_text.h"
#include "planner/texts/number_text.h"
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

#include <algorithm>
#include <array>
#include <memory>

namespace skarvel::planner {
namespace {

// Lengths on the page in units of 1/ReportDpi inch.
constexpr double Margin = 15.0 / 25.4 * ReportDpi;
constexpr double SectionGap = 14.0;
// Space between columns, and above and below a row's text.
constexpr double ColumnGap = 12.0;
constexpr double RowPadding = 5.0;
// A label keeps at least this share of the width; a longer value wraps
// between its words rather than squeeze the label to nothing.
constexpr double LeastLabelShare = 0.3;
// The drawings' shares of the second page's height left by their headings.
constexpr double SideViewShare = 0.4;
// A room of many metres at a fine step still makes a table of some pages.
constexpr std::size_t MaxWorkshopRows = 501;

struct StyleRow {
    double points;
    bool bold;
    bool italic;
};

constexpr std::array<StyleRow, 5> StyleRows = {{
    {16.0, true, false},  // Title
    {12.0, true, false},  // Heading
    {10.0, false, false}, // Body
    {10.0, true, false},  // Strong
    {10.0, false, true},  // Quiet
}};
static_assert(StyleRows.size() == static_cast<std::size_t>(ReportStyle::Quiet) + 1,
              "StyleRows holds one row per ReportStyle");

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

// Labels wrap between words, or anywhere in a word longer than the column;
// values and table cells only between words, so that no figure is split.
int WrapFlags(bool anywhere)
{
    return anywhere ? Qt::TextWordWrap | Qt::TextWrapAnywhere : Qt::TextWordWrap;
}

// Measures texts as the PDF writer lays them out, at the report's resolution.
class Measure {
  public:
    Measure() : writer_(&buffer_) { writer_.setResolution(ReportDpi); }

    double Width(const QString& text, ReportStyle style) const
    {
        return QFontMetricsF(ReportFont(style), &writer_).horizontalAdvance(text);
    }
    // The widest piece between blanks (no-break spaces hold a figure together).
    double WidestWord(const QString& text, ReportStyle style) const
    {
        double widest = 0.0;
        for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            widest = std::max(widest, Width(word, style));
        return widest;
    }
    QSizeF Wrapped(const QString& text, ReportStyle style, double width, bool anywhere) const
    {
        return QFontMetricsF(ReportFont(style), &writer_)
            .boundingRect(QRectF(0, 0, width, 1e6), WrapFlags(anywhere), text)
            .size();
    }
    double LineHeight(ReportStyle style) const { return QFontMetricsF(ReportFont(style), &writer_).height(); }

  private:
    QBuffer buffer_;
    QPdfWriter writer_;
};

class PageFlow {
  public:
    explicit PageFlow(ReportLayout& layout)
        : layout_(layout), body_(layout.page.marginsRemoved(QMarginsF(Margin, Margin, Margin, Margin))),
          y_(body_.top())
    {
    }

    const QRectF& Body() const { return body_; }
    double Left() const { return body_.bottom() - y_; }

    // Places an item of this height, moving to a new page when it and what
    // must stay with it do not fit. Its cells' boxes are given from the
    // item's top left corner and move with it.
    ReportItem& Place(ReportItemKind kind, double height, std::vector<ReportCell> cells = {},
                      double keepWith = 0.0)
    {
        if (y_ + height + keepWith > body_.bottom() && y_ > body_.top())
            NewPage();
        const QRectF rect(body_.left(), y_, body_.width(), height);
        for (ReportCell& cell : cells)
            cell.box.translate(rect.topLeft());
        layout_.items.push_back({kind, layout_.pageCount - 1, rect, std::move(cells)});
        y_ += height;
        return layout_.items.back();
    }

    void NewPage()
    {
        if (y_ == body_.top())
            return;
        ++layout_.pageCount;
        y_ = body_.top();
    }
    bool AtTop() const { return y_ == body_.top(); }
    void Gap() { y_ += SectionGap; }

  private:
    ReportLayout& layout_;
    QRectF body_;
    double y_;
};

// A line of one text across the width, wrapped where it is longer.
ReportItem& PlaceLine(PageFlow& flow, const Measure& measure, ReportItemKind kind, ReportStyle style,
                      const QString& text, double keepWith = 0.0)
{
    const double width = flow.Body().width();
    const double height =
        std::max(measure.Wrapped(text, style, width, true).height(), measure.LineHeight(style));
    return flow.Place(kind, height + RowPadding, {{text, QRectF(0, RowPadding / 2, width, height), style}},
                      keepWith);
}

QString MarkOf(ValueOrigin origin)
{
    switch (origin) {
    case ValueOrigin::Typed:
        return {};
    case ValueOrigin::Given:
        return QCoreApplication::translate("PlannerReport", "given");
    case ValueOrigin::Computed:
        return QCoreApplication::translate("PlannerReport", "computed");
    }
    return {};
}

ReportStyle MarkStyle(ValueOrigin origin)
{
    return origin == ValueOrigin::Given ? ReportStyle::Strong : ReportStyle::Quiet;
}

// Label, value and mark columns measured for these rows: the values as wide
// as the widest, the marks likewise, the labels the rest.
struct Columns {
    double label = 0.0;
    double value = 0.0;
    double mark = 0.0;
};

Columns MeasureColumns(const Measure& measure, const QList<ReportRow>& rows, double width)
{
    double values = 0.0;
    double words = 0.0;
    double marks = 0.0;
    for (const ReportRow& row : rows) {
        const ReportStyle style = row.origin == ValueOrigin::Given ? ReportStyle::Strong : ReportStyle::Body;
        values = std::max(values, measure.Width(row.value, style));
        words = std::max(words, measure.WidestWord(row.value, style));
        if (row.origin != ValueOrigin::Typed)
            marks = std::max(marks, measure.Width(MarkOf(row.origin), MarkStyle(row.origin)));
    }
    Columns columns;
    columns.mark = marks;
    const double room = width - ColumnGap - (marks > 0.0 ? marks + ColumnGap : 0.0);
    // A value wider than its share wraps; no word of it is ever cut.
    columns.value = std::max(std::min(values, room * (1.0 - LeastLabelShare)), words);
    columns.label = room - columns.value;
    return columns;
}

void PlaceRows(PageFlow& flow, const Measure& measure, const QString& heading, const QList<ReportRow>& rows,
               const QString& note = {})
{
    flow.Gap();
    const double width = flow.Body().width();
    const Columns columns = MeasureColumns(measure, rows, width);
    std::vector<std::vector<ReportCell>> rowCells;
    std::vector<double> heights;
    for (const ReportRow& row : rows) {
        const ReportStyle valueStyle =
            row.origin == ValueOrigin::Given ? ReportStyle::Strong : ReportStyle::Body;
        const QSizeF label = measure.Wrapped(row.label, ReportStyle::Body, columns.label, true);
        const QSizeF value = measure.Wrapped(row.value, valueStyle, columns.value, false);
        const QString mark = MarkOf(row.origin);
        const double height =
            std::max({label.height(), value.height(), measure.LineHeight(ReportStyle::Body)});
        const double valueLeft = columns.label + ColumnGap;
        std::vector<ReportCell> cells = {
            {row.label, QRectF(0, RowPadding / 2, columns.label, height), ReportStyle::Body},
            {row.value, QRectF(valueLeft, RowPadding / 2, columns.value, height), valueStyle},
        };
        if (!mark.isEmpty())
            cells.push_back(
                {mark, QRectF(valueLeft + columns.value + ColumnGap, RowPadding / 2, columns.mark, height),
                 MarkStyle(row.origin)});
        rowCells.push_back(std::move(cells));
        heights.push_back(height + RowPadding);
    }
    const double first = heights.empty() ? 0.0 : heights.front();
    PlaceLine(flow, measure, ReportItemKind::Heading, ReportStyle::Heading, heading, first);
    if (!note.isEmpty())
        PlaceLine(flow, measure, ReportItemKind::Note, ReportStyle::Body, note, first);
    for (std::size_t index = 0; index < rowCells.size(); ++index)
        flow.Place(ReportItemKind::Row, heights[index], std::move(rowCells[index]));
}

// Names the two givens in words, so that a grey print still says them.
QString GivensNote(const QList<ReportRow>& inputs)
{
    QStringList given;
    for (const ReportRow& row : inputs) {
        if (row.origin == ValueOrigin::Given)
            given.append(row.label);
    }
    if (given.size() != 2)
        return {};
    return QCoreApplication::translate(
               "PlannerReport",
               "Given: %1 and %2. The set-up values marked “computed” follow from these two.")
        .arg(given.at(0), given.at(1));
}

void PlaceDrawing(PageFlow& flow, const Measure& measure, const QString& heading, ReportItemKind kind,
                  double height, bool drawn)
{
    flow.Gap();
    const double keep = drawn ? height : measure.LineHeight(ReportStyle::Body);
    PlaceLine(flow, measure, ReportItemKind::Heading, ReportStyle::Heading, heading, keep);
    if (drawn)
        flow.Place(kind, height);
    else
        PlaceLine(flow, measure, ReportItemKind::Note, ReportStyle::Body,
                  QCoreApplication::translate("PlannerReport", "No plan to draw."));
}

// The columns of the workshop table: each a figure of the solution at one
// distance, in the window's unit.
struct TableColumn {
    QString name;
    std::optional<double> (*value)(const Solution&);
};

std::vector<TableColumn> TableColumns(bool pictureSized)
{
    std::vector<TableColumn> columns = {
        {FigureText(Geometric::LensScreen), [](const Solution& s) { return std::optional(s.lensScreen); }},
        {FigureText(Geometric::PanelLens), [](const Solution& s) { return std::optional(s.panelLens); }},
    };
    if (!pictureSized) {
        columns.push_back({FigureText(Geometric::Magnification), nullptr});
        return columns;
    }
    columns.push_back({FigureText(Geometric::PictureWidth), [](const Solution& s) {
                           return s.picture ? std::optional(s.picture->width) : std::nullopt;
                       }});
    columns.push_back({FigureText(Geometric::PictureHeight), [](const Solution& s) {
                           return s.picture ? std::optional(s.picture->height) : std::nullopt;
                       }});
    columns.push_back({FigureText(Geometric::PictureDiagonal), [](const Solution& s) {
                           return s.picture ? std::optional(s.picture->diagonal) : std::nullopt;
                       }});
    return columns;
}

std::vector<ReportCell> TableCells(const Measure& measure, const std::vector<QString>& texts,
                                   ReportStyle style, double width, double& height)
{
    const double column =
        (width - ColumnGap * static_cast<double>(texts.size() - 1)) / static_cast<double>(texts.size());
    height = measure.LineHeight(style);
    for (const QString& text : texts)
        height = std::max(height, measure.Wrapped(text, style, column, false).height());
    std::vector<ReportCell> cells;
    for (std::size_t index = 0; index < texts.size(); ++index) {
        const double left = static_cast<double>(index) * (column + ColumnGap);
        cells.push_back({texts[index], QRectF(left, RowPadding / 2, column, height), style,
                         Qt::AlignRight | Qt::AlignBottom});
    }
    return cells;
}

// The panel's place and the picture's size with the screen stepped across
// the room, the lens kept: what the builder marks on the rail.
void PlaceWorkshopTable(PageFlow& flow, const Measure& measure, const ReportContent& content)
{
    flow.Gap();
    const QString heading =
        QCoreApplication::translate("PlannerReport", "Workshop table: the panel's place across the room");
    const QString noRoom = QCoreApplication::translate(
        "PlannerReport", "No room was given, so there is no table of the panel's place across it.");
    if (!content.plan || !content.plan->room) {
        PlaceLine(flow, measure, ReportItemKind::Heading, ReportStyle::Heading, heading,
                  measure.LineHeight(ReportStyle::Body));
        PlaceLine(flow, measure, ReportItemKind::Note, ReportStyle::Body,
                  content.plan ? noRoom : QCoreApplication::translate("PlannerReport", "No plan to draw."));
        return;
    }
    const DrawnPlan& plan = *content.plan;
    const std::vector<double> distances = ScreenDistances(*plan.room, content.workshopStep, MaxWorkshopRows);
    PlanInput input;
    input.panelDiagonal = plan.panelDiagonal;
    input.aspect = plan.aspect;
    const std::vector<DistanceSolution> steps = SolveAtDistances(input, plan.solution.focalLength, distances);
    const double step = distances.size() > 1 ? distances[1] - distances[0] : content.workshopStep;
    const QString note =
        QCoreApplication::translate(
            "PlannerReport", "The lens stays at a focal length of %1; the screen steps by %2 from %3 to %4. "
                             "Lengths in %5.")
            .arg(LengthText(plan.solution.focalLength, content.unit, content.locale),
                 LengthText(step, content.unit, content.locale),
                 LengthText(plan.room->nearLensScreen, content.unit, content.locale),
                 LengthText(plan.room->farLensScreen, content.unit, content.locale), content.unit.symbol);

    const std::vector<TableColumn> columns = TableColumns(plan.panelDiagonal.has_value());
    std::vector<QString> names;
    for (const TableColumn& column : columns)
        names.push_back(column.name + QStringLiteral(" (") + content.unit.symbol + QLatin1Char(')'));
    if (!plan.panelDiagonal)
        names.back() = columns.back().name;
    double headerHeight = 0.0;
    const std::vector<ReportCell> header =
        TableCells(measure, names, ReportStyle::Strong, flow.Body().width(), headerHeight);
    const LocaleDigits digits(content.locale);
    std::vector<std::vector<ReportCell>> rows;
    double rowHeight = 0.0;
    for (const DistanceSolution& row : steps) {
        std::vector<QString> texts;
        for (const TableColumn& column : columns) {
            if (!column.value)
                texts.push_back(digits.Fixed(row.solution.magnification, 2));
            else
                texts.push_back(
                    LengthNumber(content.locale, column.value(row.solution).value_or(0.0), content.unit));
        }
        rows.push_back(TableCells(measure, texts, ReportStyle::Body, flow.Body().width(), rowHeight));
    }

    const double headerItem = headerHeight + RowPadding;
    const double rowItem = rowHeight + RowPadding;
    PlaceLine(flow, measure, ReportItemKind::Heading, ReportStyle::Heading, heading, headerItem + rowItem);
    PlaceLine(flow, measure, ReportItemKind::Note, ReportStyle::Body, note, headerItem + rowItem);
    flow.Place(ReportItemKind::TableHeader, headerItem, header);
    for (std::vector<ReportCell>& cells : rows) {
        // On a new page the header comes again above the rows.
        if (flow.Left() < rowItem) {
            flow.NewPage();
            flow.Place(ReportItemKind::TableHeader, headerItem, header);
        }
        flow.Place(ReportItemKind::TableRow, rowItem, std::move(cells));
    }
}

void PaintItem(QPainter& painter, const ReportItem& item, SideView& sideView, PlanChart& chart)
{
    switch (item.kind) {
    case ReportItemKind::Title:
    case ReportItemKind::Heading:
    case ReportItemKind::Note:
    case ReportItemKind::Row:
    case ReportItemKind::TableHeader:
    case ReportItemKind::TableRow:
        if (item.kind == ReportItemKind::TableHeader) {
            painter.setPen(QPen(Qt::black, 0.75));
            painter.drawLine(item.rect.bottomLeft(), item.rect.bottomRight());
        }
        for (const ReportCell& cell : item.cells) {
            painter.setFont(ReportFont(cell.style));
            painter.setPen(cell.style == ReportStyle::Quiet ? QColor(0x50, 0x50, 0x50) : QColor(Qt::black));
            const Qt::Alignment vertical =
                (cell.alignment & Qt::AlignVertical_Mask) ? Qt::Alignment() : Qt::Alignment(Qt::AlignTop);
            painter.drawText(cell.box,
                             static_cast<int>(cell.alignment | vertical) |
                                 WrapFlags(item.kind == ReportItemKind::Row && &cell == &item.cells.front()),
                             cell.text);
        }
        break;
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
    view.setFont(ReportFont(ReportStyle::Body));
    view.SetUnit(content.unit);
    if (content.plan)
        view.SetPlan(*content.plan);
}

} // namespace

QFont ReportFont(ReportStyle style)
{
    const StyleRow& row = StyleRows[static_cast<std::size_t>(style)];
    QFont font;
    font.setPointSizeF(row.points);
    font.setBold(row.bold);
    font.setItalic(row.italic);
    return font;
}

ReportLayout LayOutReport(const ReportContent& content)
{
    ReportLayout layout;
    layout.page = QRectF(QPointF(0, 0), QPageSize(QPageSize::A4).sizePixels(ReportDpi).toSizeF());
    const Measure measure;
    PageFlow flow(layout);
    PlaceLine(flow, measure, ReportItemKind::Title, ReportStyle::Title, content.title);
    PlaceRows(flow, measure, QCoreApplication::translate("PlannerReport", "Inputs"), content.inputs,
              GivensNote(content.inputs));
    PlaceRows(flow, measure, QCoreApplication::translate("PlannerReport", "Results"), content.results);

    // The drawings share a page of their own, as large as it allows.
    flow.NewPage();
    const bool drawn = content.plan.has_value();
    const double headings = 2.0 * (SectionGap + measure.LineHeight(ReportStyle::Heading) + RowPadding);
    // Less a pixel, so that rounding cannot push the chart onto a page of its own.
    const double drawings = flow.Left() - headings - 1.0;
    PlaceDrawing(flow, measure, QCoreApplication::translate("PlannerReport", "Side view, to scale"),
                 ReportItemKind::SideView, drawings * SideViewShare, drawn);
    PlaceDrawing(flow, measure,
                 QCoreApplication::translate("PlannerReport",
                                             "Picture diagonal and panel to lens over lens to screen"),
                 ReportItemKind::Chart, drawings * (1.0 - SideViewShare), drawn);
    PlaceWorkshopTable(flow, measure, content);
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
