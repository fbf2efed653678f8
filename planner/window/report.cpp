/*
 * Lays the plan out as a paged report and paints it to a PDF or a printer. LayOutReport measures
 * the texts and places items in page order: inputs and results, the drawings on a page of their
 * own, a light engine page where the plan has one, and the workshop table. PaintReport then walks
 * those items once, scaling the fixed A4 layout to the device and starting pages as the items ask
 * for them. ExportReport and PrintReport differ only in the device they prepare, so both give the
 * same pages.
 */
#include "planner/window/report.h"

#include "planner/texts/figure_text.h"
#include "planner/texts/number_text.h"
#include "planner/window/light_engine_rows.h"
#include "planner/window/plan_chart.h"
#include "planner/window/report_flow.h"
#include "planner/window/report_layout.h"
#include "planner/window/report_workshop_table.h"
#include "planner/window/side_view.h"
#include "planner/window/whole_file.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>
#include <array>
#include <memory>

namespace skarvel::planner {
namespace {

// A label keeps at least this share of the width; a longer value wraps
// between its words rather than squeeze the label to nothing.
constexpr double LeastLabelShare = 0.3;
// The drawings' shares of the second page's height left by their headings.
constexpr double SideViewShare = 0.4;
// The light path's share of its page.
constexpr double LightPathShare = 0.45;

struct StyleRow {
    double points;
    bool bold;
    bool italic;
};

// Indexed by the value of ReportStyle, so the rows must keep the order of that enum. The assertion
// below catches a missing row but not two rows that are swapped.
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
    // Each group gets the same colours, so the drawings look alike whichever group a view takes
    // its colours from.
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

// An empty mark means the row has no mark cell: MeasureColumns leaves typed rows out of the mark
// width, and PlaceRows adds no cell for them.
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

// Used both for measuring and for placing marks, so that the column fits the bold "given" as well
// as the italic "computed".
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
    double labelWords = 0.0;
    for (const ReportRow& row : rows) {
        labelWords = std::max(labelWords, measure.WidestWord(row.label, ReportStyle::Body));
        // Given values are drawn bold, which is wider, so they must be measured in the style
        // PlaceRows draws them in.
        const ReportStyle style = row.origin == ValueOrigin::Given ? ReportStyle::Strong : ReportStyle::Body;
        values = std::max(values, measure.Width(row.value, style));
        words = std::max(words, measure.WidestWord(row.value, style));
        if (row.origin != ValueOrigin::Typed)
            marks = std::max(marks, measure.Width(MarkOf(row.origin), MarkStyle(row.origin)));
    }
    Columns columns;
    columns.mark = marks;
    // Without marks their column and its gap vanish. A width of 600 with marks 50 wide leaves 600
    // - 12 - 62 = 526 for label and value.
    const double room = width - ColumnGap - (marks > 0.0 ? marks + ColumnGap : 0.0);
    // A value wider than its share wraps, and leaves the labels room for
    // their longest word where it can; no word of a value is ever cut.
    columns.value = std::max(std::min({values, room * (1.0 - LeastLabelShare), room - labelWords}), words);
    // With a room of 526, values 400 wide, a longest label word of 100 and a longest value word of
    // 80, the value gets the least of 400, 368.2 and 426, so 368.2, and the label 157.8. A value
    // word of 390 would raise the value to 390 and leave the label 136.
    columns.label = room - columns.value;
    return columns;
}

void PlaceRows(PageFlow& flow, const Measure& measure, const QString& heading, const QList<ReportRow>& rows,
               const QString& note = {})
{
    flow.Gap();
    const double width = flow.Body().width();
    // The columns are measured over the rows of this section alone, so Inputs and Results may
    // divide the width differently.
    const Columns columns = MeasureColumns(measure, rows, width);
    std::vector<std::vector<ReportCell>> rowCells;
    std::vector<double> heights;
    for (const ReportRow& row : rows) {
        const ReportStyle valueStyle =
            row.origin == ValueOrigin::Given ? ReportStyle::Strong : ReportStyle::Body;
        // Only a label may break inside a word, and only when its longest word is wider than the
        // column; values are wrapped between words, since MeasureColumns gives them room for their
        // longest word.
        const bool anywhere = measure.WidestWord(row.label, ReportStyle::Body) > columns.label;
        const QSizeF label = measure.Wrapped(row.label, ReportStyle::Body, columns.label, anywhere);
        const QSizeF value = measure.Wrapped(row.value, valueStyle, columns.value, false);
        const QString mark = MarkOf(row.origin);
        // The taller of label and value sets the row's height, and a row with short or blank texts
        // still takes a full body line.
        const double height =
            std::max({label.height(), value.height(), measure.LineHeight(ReportStyle::Body)});
        const double valueLeft = columns.label + ColumnGap;
        // Boxes are relative to the item's top left corner; the flow moves them to their place on
        // the page. Half the padding lies above the text and the rest below: a text 20 high starts
        // at 2.5 in a row of 25.
        std::vector<ReportCell> cells = {
            {row.label, QRectF(0, RowPadding / 2, columns.label, height), ReportStyle::Body, Qt::AlignLeft,
             anywhere},
            {row.value, QRectF(valueLeft, RowPadding / 2, columns.value, height), valueStyle},
        };
        if (!mark.isEmpty())
            cells.push_back(
                {mark, QRectF(valueLeft + columns.value + ColumnGap, RowPadding / 2, columns.mark, height),
                 MarkStyle(row.origin)});
        rowCells.push_back(std::move(cells));
        heights.push_back(height + RowPadding);
    }
    // The rows are built before anything is placed, because the heading and the note need the
    // first row's height to avoid being left alone at the foot of a page. Without rows there is
    // nothing to keep with.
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
    // The sentence names exactly two values. With any other number the note is empty and PlaceRows
    // leaves it out.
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
    // The heading stays with what follows it, which is the whole drawing, or the single line that
    // replaces it when there is no plan.
    const double keep = drawn ? height : measure.LineHeight(ReportStyle::Body);
    PlaceLine(flow, measure, ReportItemKind::Heading, ReportStyle::Heading, heading, keep);
    if (drawn)
        flow.Place(kind, height);
    else
        PlaceLine(flow, measure, ReportItemKind::Note, ReportStyle::Body,
                  QCoreApplication::translate("PlannerReport", "No plan to draw."));
}

// The light engine's page: the side view with its light path, the figures
// by the results' names and the command's sentences about them.
void PlaceLightEngine(PageFlow& flow, const Measure& measure, const ReportContent& content)
{
    // The plan is dereferenced without a test here, so the caller must have checked it;
    // LayOutReport also checks that its solution has a light engine.
    flow.NewPage();
    const LightEngineLines lines = LightEngineLinesOf(*content.plan, content.unit, content.locale);
    // The height is a share of what is left on the fresh page, so it must be taken after NewPage.
    PlaceDrawing(
        flow, measure,
        QCoreApplication::translate("PlannerReport", "Light engine from the lamp to the lens, to scale"),
        ReportItemKind::LightPath, flow.Left() * LightPathShare, true);
    PlaceRows(flow, measure, QCoreApplication::translate("PlannerReport", "Light engine"), lines.rows);
    for (const QString& note : lines.notes)
        PlaceLine(flow, measure, ReportItemKind::Note, ReportStyle::Body, note);
}

void PaintItem(QPainter& painter, const ReportItem& item, SideView& sideView, SideView& lightPath,
               PlanChart& chart)
{
    switch (item.kind) {
    case ReportItemKind::Title:
    case ReportItemKind::Heading:
    case ReportItemKind::Note:
    case ReportItemKind::Row:
    case ReportItemKind::TableHeader:
    case ReportItemKind::TableRow:
        // Only a table header has a rule, drawn along the bottom edge of its item before its
        // cells.
        if (item.kind == ReportItemKind::TableHeader) {
            painter.setPen(QPen(Qt::black, 0.75));
            painter.drawLine(item.rect.bottomLeft(), item.rect.bottomRight());
        }
        for (const ReportCell& cell : item.cells) {
            painter.setFont(ReportFont(cell.style));
            painter.setPen(cell.style == ReportStyle::Quiet ? QColor(0x50, 0x50, 0x50) : QColor(Qt::black));
            // A cell that names no vertical alignment is set at the top: AlignLeft alone becomes
            // left and top, so that a one-line label lines up with the first line of a wrapped
            // value. A cell with a vertical alignment keeps it.
            const Qt::Alignment vertical =
                (cell.alignment & Qt::AlignVertical_Mask) ? Qt::Alignment() : Qt::Alignment(Qt::AlignTop);
            painter.drawText(cell.box,
                             static_cast<int>(cell.alignment | vertical) | WrapFlags(cell.wrapAnywhere),
                             cell.text);
        }
        break;
    case ReportItemKind::SideView:
        sideView.Paint(painter, item.rect);
        break;
    case ReportItemKind::LightPath:
        lightPath.Paint(painter, item.rect);
        break;
    case ReportItemKind::Chart:
        chart.Paint(painter, item.rect);
        break;
    }
}

// Gives a view the report's palette, font, locale and unit in place of the screen's. Without a
// plan the view is left empty, which does no harm to the pages: LayOutReport then places a line of
// text instead of the drawing item.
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
    // The page is always A4 at ReportDpi, whatever device will paint it; PaintReport does the
    // fitting.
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
    // Sets aside a gap, a heading line and the padding for each of the two drawings. With a
    // heading line of 20 that is 2 × (14 + 20 + 5) = 78. If 1000 is left on the page, the drawings
    // share 921: 368.4 for the side view and 552.6 for the chart.
    const double headings = 2.0 * (SectionGap + measure.LineHeight(ReportStyle::Heading) + RowPadding);
    // Less a pixel, so that rounding cannot push the chart onto a page of its own.
    const double drawings = flow.Left() - headings - 1.0;
    PlaceDrawing(flow, measure, QCoreApplication::translate("PlannerReport", "Side view, to scale"),
                 ReportItemKind::SideView, drawings * SideViewShare, drawn);
    PlaceDrawing(flow, measure,
                 QCoreApplication::translate("PlannerReport",
                                             "Picture diagonal and panel to lens over lens to screen"),
                 ReportItemKind::Chart, drawings * (1.0 - SideViewShare), drawn);
    // Both tests are needed in this order, as the solution can only be read when there is a plan.
    if (content.plan && content.plan->solution.lightEngine)
        PlaceLightEngine(flow, measure, content);
    PlaceWorkshopTable(flow, measure, content);
    return layout;
}

namespace {

// Paints the report's pages on the device's pages, its A4 layout scaled to
// fit each page whole: a printer's paper may be another size or resolution.
bool PaintReport(QPagedPaintDevice& device, const ReportContent& content)
{
    const ReportLayout layout = LayOutReport(content);
    SideView sideView;
    SideView lightPath;
    // The side view and the light path are two objects of one class, because this setting and not
    // the item decides which of them is drawn.
    lightPath.SetLightPathOnly(true);
    PlanChart chart;
    Prepare(sideView, content);
    Prepare(lightPath, content);
    Prepare(chart, content);
    QPainter painter;
    // Fails when the device cannot be started; nothing has been painted then, and the callers turn
    // false into their own message.
    if (!painter.begin(&device))
        return false;
    // The smaller ratio keeps the whole page on the paper. A layout of 800 by 1000 on a device of
    // 1600 by 1800 gives 2 and 1.8, so 1.8 is used and 160 units stay blank at the right.
    const double scale =
        std::min(device.width() / layout.page.width(), device.height() / layout.page.height());
    painter.scale(scale, scale);
    int page = 0;
    // The painter begins on page 0, so a new page is started only when an item's page number
    // rises, and more than once if a number is skipped. This relies on the items being in page
    // order: an item for an earlier page would be painted on the current one.
    for (const ReportItem& item : layout.items) {
        for (; page < item.page; ++page)
            device.newPage();
        PaintItem(painter, item, sideView, lightPath, chart);
    }
    painter.end();
    return true;
}

} // namespace

QString ExportReport(const QString& path, const ReportContent& content)
{
    // The whole PDF is made in memory first and written in one piece.
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer lives in a block of its own so that it is finished and gone before the bytes
        // in pdf are handed on. The buffer writes into pdf directly, so both must outlive the
        // writer.
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        // The layout covers the full sheet and keeps its own margins, so the writer must add none.
        // With the same paper and resolution as the layout, the scale in PaintReport comes out at
        // about 1.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(ReportDpi);
        writer.setTitle(content.title);
        writer.setCreator(QStringLiteral("Skarvel Planer"));
        if (!PaintReport(writer, content))
            return QCoreApplication::translate("PlannerReport", "The PDF could not be started.");
    }
    // The path is first used here, so a report that could not be painted leaves an existing file
    // as it was. The reason for a failed write is passed on unchanged.
    return WriteWholeFile(path, pdf);
}

QString PrintReport(QPrinter& printer, const ReportContent& content)
{
    // The name and creator are set before PaintReport, because beginning to paint is what starts
    // the print job. Paper size and resolution stay as the user chose them.
    printer.setDocName(content.title);
    printer.setCreator(QStringLiteral("Skarvel Planer"));
    if (!PaintReport(printer, content))
        return QCoreApplication::translate("PlannerReport", "The printer could not be started.");
    return {};
}

} // namespace skarvel::planner
