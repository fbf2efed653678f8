/*
 * Writes a CSV table of the plan solved at a series of screen distances in the room, one row for
 * each distance. Columns lists the figures with a function that takes each from a Solution, and
 * PeopleTableCsv turns them into texts column by column before it puts the rows together. A figure
 * missing in some row is left out, and one that reads the same in every row moves to a line above
 * the table. The locale's decimal mark is settled first, because the separator depends on it.
 */
#include "planner/texts/people_table.h"

#include "planner/model/screen_distances.h"
#include "planner/model/value_text.h"
#include "planner/texts/figure_text.h"
#include "planner/texts/number_text.h"

#include <QStringList>

#include <algorithm>
#include <string>
#include <vector>

namespace skarvel::planner {
namespace {

// How a column writes its figure: a length in the window's unit with its
// decimals, a small length rounded as the results round it, or a plain
// number with fixed decimals.
enum class Writing : unsigned char { Length, SmallLength, Decimals1, Decimals2 };

// One figure of the table: its heading, how it is written and where it comes from. The function
// gives no value when the solution lacks the figure. It is a plain pointer, so the lambdas in
// Columns may not capture anything.
struct Column {
    QString name;
    Writing writing;
    std::optional<double> (*value)(const Solution&);
    // The symbol of a figure that is no length: the same in every language.
    const char* symbol = "";
};

// Without a light result, or with one that does not come from a lamp, there is no value and the
// column drops out.
std::optional<double> IlluminanceOf(const Solution& s)
{
    return s.light && s.light->fromLamp ? std::optional(s.light->fromLamp->illuminance) : std::nullopt;
}

std::optional<double> LuminanceOf(const Solution& s)
{
    return s.light && s.light->fromLamp ? std::optional(s.light->fromLamp->luminance) : std::nullopt;
}

// The order here is the order in the table. The list is built anew on each call, so its names
// follow the current language.
std::vector<Column> Columns()
{
    const auto length = [](Geometric quantity, std::optional<double> (*value)(const Solution&)) {
        return Column{FigureText(quantity), Writing::Length, value};
    };
    // The first column, the distance, is each row's key.
    return {
        length(Geometric::LensScreen, [](const Solution& s) { return std::optional(s.lensScreen); }),
        length(Geometric::FocalLength, [](const Solution& s) { return std::optional(s.focalLength); }),
        length(Geometric::PanelLens, [](const Solution& s) { return std::optional(s.panelLens); }),
        // Apart from the principal planes only for a lens with a length.
        length(Geometric::PanelGlass,
               [](const Solution& s) {
                   // Equal distances give no value, so the column is dropped instead of repeating
                   // the one before it.
                   return s.panelGlass != s.panelLens ? std::optional(s.panelGlass) : std::nullopt;
               }),
        length(Geometric::GlassScreen,
               [](const Solution& s) {
                   return s.glassScreen != s.lensScreen ? std::optional(s.glassScreen) : std::nullopt;
               }),
        length(Geometric::PanelScreen, [](const Solution& s) { return std::optional(s.panelScreen); }),
        {FigureText(Geometric::Magnification), Writing::Decimals2,
         [](const Solution& s) { return std::optional(s.magnification); }},
        length(Geometric::PictureWidth,
               [](const Solution& s) { return s.picture ? std::optional(s.picture->width) : std::nullopt; }),
        length(Geometric::PictureHeight,
               [](const Solution& s) { return s.picture ? std::optional(s.picture->height) : std::nullopt; }),
        length(
            Geometric::PictureDiagonal,
            [](const Solution& s) { return s.picture ? std::optional(s.picture->diagonal) : std::nullopt; }),
        {FigureText(Geometric::ThrowRatio), Writing::Decimals2,
         [](const Solution& s) { return s.throwRatio; }},
        {FigureText(Figure::PixelOnScreen), Writing::SmallLength,
         [](const Solution& s) { return s.pixel ? std::optional(s.pixel->onScreen) : std::nullopt; }},
        {FigureText(Figure::SeatFor30Degrees), Writing::Length,
         [](const Solution& s) { return s.seating ? std::optional(s.seating->at30Degrees) : std::nullopt; }},
        {FigureText(Figure::SeatFor40Degrees), Writing::Length,
         [](const Solution& s) { return s.seating ? std::optional(s.seating->at40Degrees) : std::nullopt; }},
        {FigureText(Figure::Illuminance), Writing::Decimals1, IlluminanceOf, "lx"},
        {FigureText(Figure::Luminance), Writing::Decimals1, LuminanceOf, "cd/m²"},
    };
}

// Lengths take the symbol of the unit they are written in; the other figures bring their own,
// which is empty for a plain ratio and then leaves the heading without brackets.
QString UnitOf(const Column& column, const PeopleTableFormat& format)
{
    switch (column.writing) {
    case Writing::Length:
        return format.unit.symbol;
    case Writing::SmallLength:
        return format.smallUnit.symbol;
    case Writing::Decimals1:
    case Writing::Decimals2:
        break;
    }
    // The symbols are UTF-8 and not all ASCII, as in "cd/m²".
    return QString::fromUtf8(column.symbol);
}

// ASCII digits and minus, the locale's decimal mark: what a spreadsheet reads
// as a number, where the locale's own digits or minus sign would be text.
QString Number(double value, int decimals, QChar mark)
{
    QString text = QString::fromStdString(PlainText(value, decimals));
    text.replace(QLatin1Char('.'), mark);
    return text;
}

QString Written(const Column& column, double value, const PeopleTableFormat& format, QChar mark)
{
    switch (column.writing) {
    case Writing::Length:
        return Number(value / format.unit.centimetres, format.unit.decimals, mark);
    case Writing::SmallLength:
        // RoundedDecimals divides by the unit itself, so it is given the value still in
        // centimetres. The number of decimals follows the size of each value and may differ from
        // row to row.
        return Number(value / format.smallUnit.centimetres, RoundedDecimals(value, format.smallUnit), mark);
    case Writing::Decimals1:
        return Number(value, 1, mark);
    case Writing::Decimals2:
        break;
    }
    return Number(value, 2, mark);
}

// Quotes a text that holds the separator, a quote or a line end. The separator is passed in
// because it varies with the locale: a comma needs no quoting where semicolons separate.
QString Cell(const QString& text, QChar separator)
{
    if (!text.contains(separator) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')) &&
        !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// Ends each line with CRLF, whatever the platform.
QString Line(const QStringList& cells, QChar separator)
{
    QStringList quoted;
    for (const QString& cell : cells)
        quoted.append(Cell(cell, separator));
    return quoted.join(separator) + QStringLiteral("\r\n");
}

} // namespace

// Gives no table without a room or when no distance yields a row. The input is solved anew for
// each distance, while the focal length stays that of the given solution, so the rows show one
// lens at different places.
std::optional<QByteArray> PeopleTableCsv(const PlanInput& input, const Solution& solution,
                                         const PeopleTableFormat& format)
{
    if (!input.room)
        return std::nullopt;
    const std::vector<DistanceSolution> rows =
        SolveAtDistances(input, solution.focalLength, ScreenDistances(*input.room, format.step, MaxRoomRows));
    // Beyond this point there is at least one row, which the calls of front() below rely on.
    if (rows.empty())
        return std::nullopt;
    const QString decimalPoint = format.locale.decimalPoint();
    // A mark other than a comma is written as a dot, also where the locale has a mark of its own.
    const QChar mark = decimalPoint == QStringLiteral(",") ? QLatin1Char(',') : QLatin1Char('.');
    // With a decimal comma, "1,5" would fall into two cells between commas, so semicolons separate
    // the cells there.
    const QChar separator = mark == QLatin1Char(',') ? QLatin1Char(';') : QLatin1Char(',');

    QStringList constantLines;
    QStringList names;
    // One list of cells for each row, filled a column at a time.
    std::vector<QStringList> cells(rows.size());
    const std::vector<Column> columns = Columns();
    // Taken by reference because the key column is recognised by its address below, which a copy
    // would not share.
    for (const Column& column : columns) {
        QStringList texts;
        for (const DistanceSolution& row : rows) {
            // A row without a value adds no text, so a list shorter than the rows shows that the
            // figure is missing somewhere. A single gap drops the whole column; otherwise the
            // texts would no longer line up with their rows.
            if (const std::optional<double> value = column.value(row.solution))
                texts.append(Written(column, *value, format, mark));
        }
        // A figure the plan lacks the values for has no column.
        if (texts.size() != static_cast<qsizetype>(rows.size()))
            continue;
        const QString unit = UnitOf(column, format);
        const QString name = unit.isEmpty() ? column.name : column.name + QStringLiteral(" (") + unit + ')';
        // The distance is the row's key, even in a room of one place.
        const bool key = &column == &columns.front();
        // Compares the written texts, not the values, so figures that differ only beyond the
        // decimals shown count as constant. A focal length that reads 50.00 in each of ten rows
        // becomes one line above the table. With a single row every figure would pass this test,
        // so all of them stay in the table.
        if (!key && rows.size() > 1 && texts.count(texts.front()) == texts.size()) {
            constantLines.append(Line({name, texts.front()}, separator));
            continue;
        }
        // The heading and its cells are added together, and only for a column that stays, which
        // keeps headings and cells in step.
        names.append(name);
        for (std::size_t index = 0; index < rows.size(); ++index)
            cells[index].append(texts[static_cast<qsizetype>(index)]);
    }

    QString text = constantLines.join(QString());
    // A blank line parts the constant figures from the table; without such figures the headings
    // come first.
    if (!constantLines.isEmpty())
        text += QStringLiteral("\r\n");
    text += Line(names, separator);
    for (const QStringList& row : cells)
        text += Line(row, separator);
    // The byte order mark lets spreadsheets recognise the text as UTF-8, which symbols and
    // translated headings need.
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

} // namespace skarvel::planner
