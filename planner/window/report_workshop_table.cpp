/*
 * Solves the plan again at a series of screen distances with the focal length held, and places the
 * figures as a table. Without a plan or a room it places the heading and one line of explanation
 * and stops. The texts are measured into cells before anything is placed, because the heading and
 * the note reserve the height of the table's first lines.
 */
#include "planner/window/report_workshop_table.h"

#include "planner/model/screen_distances.h"
#include "planner/texts/figure_text.h"
#include "planner/texts/number_text.h"

#include <QCoreApplication>

#include <algorithm>

namespace skarvel::planner {
namespace {

// The columns of the workshop table: each a figure of the solution at one
// distance, in the window's unit.
struct TableColumn {
    QString name;
    // Null marks the magnification, which is a plain ratio: it is written with two decimals and
    // not converted to the unit.
    std::optional<double> (*value)(const Solution&);
};

// Without a panel size there are no picture figures, and the magnification stands in for them. It
// must stay the last column, because PlaceWorkshopTable takes the unit off the last name.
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

// Shares the width equally: five columns in 680 have four gaps of 12 between them, so each is (680
// - 48) / 5 = 126.4 wide and the third starts at 2 × 138.4 = 276.8. There must be at least one
// text, as their count is the divisor. What height held before is overwritten.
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
        // The cells share the row's height and stand at its bottom, so a name on one line is level
        // with the last line of a wrapped one.
        cells.push_back({texts[index], QRectF(left, RowPadding / 2, column, height), style,
                         Qt::AlignRight | Qt::AlignBottom});
    }
    return cells;
}

} // namespace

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
    const std::vector<double> distances = ScreenDistances(*plan.room, content.workshopStep, MaxRoomRows);
    // Only the panel's size and shape are carried over from the plan. The focal length goes in
    // separately and is the same for each distance.
    PlanInput input;
    input.panelDiagonal = plan.panelDiagonal;
    input.aspect = plan.aspect;
    const std::vector<DistanceSolution> steps = SolveAtDistances(input, plan.solution.focalLength, distances);
    // The step is read back from the first two distances, so that the note names the spacing the
    // table really has. A single distance has no spacing, and the step asked for is named instead.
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
    // The last column is the magnification here and has no unit, so its name is put back without
    // one.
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
    // Room for the header and one row is kept below the note, so that the header does not end a
    // page without a row under it.
    PlaceLine(flow, measure, ReportItemKind::Note, ReportStyle::Body, note, headerItem + rowItem);
    flow.Place(ReportItemKind::TableHeader, headerItem, header);
    for (std::vector<ReportCell>& cells : rows) {
        // On a new page the header comes again above the rows.
        if (flow.Left() < rowItem) {
            // Place would also start a page for this row, but without a header, so the page is
            // turned here first.
            flow.NewPage();
            // The header is passed as a copy because later pages need it again. Its boxes stay
            // relative to the item's corner, as Place moves only its copy; the rows are placed
            // once and can be moved in.
            flow.Place(ReportItemKind::TableHeader, headerItem, header);
        }
        flow.Place(ReportItemKind::TableRow, rowItem, std::move(cells));
    }
}

} // namespace skarvel::planner
