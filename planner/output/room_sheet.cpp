/*
 * Builds the room's table as CSV text from a solved plan. A constant list pairs each column with a
 * getter for its figure and a way of writing it. The export solves the plan across the room, turns
 * one column at a time into texts, and then drops the column, puts it above the table as a
 * constant, or adds it to the rows. Cells stay plain text until a line is joined, which is where
 * quoting happens.
 */
#include "planner/output/room_sheet.h"

#include "planner/model/screen_distances.h"
#include "planner/model/value_text.h"

#include <algorithm>
#include <vector>

namespace skarvel::planner {
namespace {

// How a column writes its figure: a length in the sheet's unit with its
// decimals, a small length rounded as the results round it, or a plain
// number with fixed decimals.
enum class Writing : unsigned char { Length, SmallLength, Decimals1, Decimals2 };

struct Column {
    SheetColumn column;
    Writing writing;
    // Lengths come back in centimetres and are converted only when written; nullopt means this
    // solution has no such figure.
    std::optional<double> (*value)(const Solution&);
    // The symbol of a figure that is no length: the same in every language.
    const char* symbol = "";
};

// The solution may have no light figures, or have them without a part from the lamp; in both cases
// there is no value.
std::optional<double> IlluminanceOf(const Solution& s)
{
    return s.light && s.light->fromLamp ? std::optional(s.light->fromLamp->illuminance) : std::nullopt;
}

std::optional<double> LuminanceOf(const Solution& s)
{
    return s.light && s.light->fromLamp ? std::optional(s.light->fromLamp->luminance) : std::nullopt;
}

constexpr std::array<Column, SheetColumnCount> Columns = {{
    {SheetColumn::LensScreen, Writing::Length, [](const Solution& s) { return std::optional(s.lensScreen); }},
    {SheetColumn::FocalLength, Writing::Length,
     [](const Solution& s) { return std::optional(s.focalLength); }},
    {SheetColumn::PanelLens, Writing::Length, [](const Solution& s) { return std::optional(s.panelLens); }},
    // Apart from the principal planes only for a lens with a length.
    {SheetColumn::PanelGlass, Writing::Length,
     [](const Solution& s) {
         // An exact comparison: a row where the two distances are the same number gives no value,
         // and one such row takes the whole column out of the table.
         return s.panelGlass != s.panelLens ? std::optional(s.panelGlass) : std::nullopt;
     }},
    {SheetColumn::GlassScreen, Writing::Length,
     [](const Solution& s) {
         return s.glassScreen != s.lensScreen ? std::optional(s.glassScreen) : std::nullopt;
     }},
    {SheetColumn::PanelScreen, Writing::Length,
     [](const Solution& s) { return std::optional(s.panelScreen); }},
    {SheetColumn::Magnification, Writing::Decimals2,
     [](const Solution& s) { return std::optional(s.magnification); }},
    {SheetColumn::PictureWidth, Writing::Length,
     [](const Solution& s) { return s.picture ? std::optional(s.picture->width) : std::nullopt; }},
    {SheetColumn::PictureHeight, Writing::Length,
     [](const Solution& s) { return s.picture ? std::optional(s.picture->height) : std::nullopt; }},
    {SheetColumn::PictureDiagonal, Writing::Length,
     [](const Solution& s) { return s.picture ? std::optional(s.picture->diagonal) : std::nullopt; }},
    {SheetColumn::ThrowRatio, Writing::Decimals2, [](const Solution& s) { return s.throwRatio; }},
    {SheetColumn::PixelOnScreen, Writing::SmallLength,
     [](const Solution& s) { return s.pixel ? std::optional(s.pixel->onScreen) : std::nullopt; }},
    {SheetColumn::SeatFor30Degrees, Writing::Length,
     [](const Solution& s) { return s.seating ? std::optional(s.seating->at30Degrees) : std::nullopt; }},
    {SheetColumn::SeatFor40Degrees, Writing::Length,
     [](const Solution& s) { return s.seating ? std::optional(s.seating->at40Degrees) : std::nullopt; }},
    {SheetColumn::Illuminance, Writing::Decimals1, IlluminanceOf, "lx"},
    {SheetColumn::Luminance, Writing::Decimals1, LuminanceOf, "cd/m²"},
}};
// The order here is the order of the columns in the file. A row left out is caught as well: the
// array's last element would be zeroed, so its column would read 0 (LensScreen) at index 15.
static_assert(
    [] {
        for (std::size_t index = 0; index < SheetColumnCount; ++index) {
            if (static_cast<std::size_t>(Columns[index].column) != index)
                return false;
        }
        return true;
    }(),
    "Columns holds one row per sheet column, in the order of SheetColumn");

// Both kinds of length take their symbol from the format, the others from the column; an empty
// symbol leaves the heading without brackets.
std::string UnitOf(const Column& column, const RoomSheetFormat& format)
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
    return column.symbol;
}

// ASCII digits and minus, the decimal mark: what a spreadsheet reads as a
// number, where the locale's own digits or minus sign would be text.
std::string Number(double value, int decimals, char mark)
{
    // The text is expected with a point, which is swapped for the mark: 12.5 becomes 12,5 with a
    // decimal comma.
    std::string text = PlainText(value, decimals);
    std::replace(text.begin(), text.end(), '.', mark);
    return text;
}

// A small length's decimals: three significant digits at least, and two
// decimals fewer than the unit's at least, as the results round it.
int SmallDecimals(double centimetres, const SheetUnit& unit)
{
    // The rounding looks at the size in the unit shown, so 0.05 cm is judged as 0.5 where the unit
    // is 0.1 cm.
    return RoundedLengthDecimals(centimetres / unit.centimetres, unit.decimals);
}

// Takes lengths in centimetres: 250 with a unit of 100 cm is written from 2.5. SmallDecimals does
// its own division, so it is given the unconverted value.
std::string Written(const Column& column, double value, const RoomSheetFormat& format, char mark)
{
    switch (column.writing) {
    case Writing::Length:
        return Number(value / format.unit.centimetres, format.unit.decimals, mark);
    case Writing::SmallLength:
        return Number(value / format.smallUnit.centimetres, SmallDecimals(value, format.smallUnit), mark);
    case Writing::Decimals1:
        return Number(value, 1, mark);
    case Writing::Decimals2:
        break;
    }
    return Number(value, 2, mark);
}

std::string Cell(const std::string& text, char separator)
{
    // Only the separator in use forces quotes, so 2,5 stays bare between semicolons. A quote
    // inside a quoted cell is doubled: a"b becomes "a""b".
    if (text.find_first_of(std::string{separator, '"', '\n', '\r'}) == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (const char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + '"';
}

// Each cell is quoted before joining, so the separators added here stay outside the quotes.
std::string Line(const std::vector<std::string>& cells, char separator)
{
    std::string line;
    for (std::size_t index = 0; index < cells.size(); ++index)
        line += (index == 0 ? "" : std::string(1, separator)) + Cell(cells[index], separator);
    return line + "\r\n";
}

} // namespace

std::optional<std::string> RoomSheetCsv(const PlanInput& input, const Solution& solution,
                                        const RoomSheetFormat& format)
{
    if (!input.room)
        return std::nullopt;
    // The focal length of the given solution is held for every row, so only the screen moves;
    // MaxRoomRows is passed as the limit on the distances.
    const std::vector<DistanceSolution> rows =
        SolveAtDistances(input, solution.focalLength, ScreenDistances(*input.room, format.step, MaxRoomRows));
    // The constant check below takes the first text of a column, which exists only if there is at
    // least one row.
    if (rows.empty())
        return std::nullopt;
    const char mark = format.decimalComma ? ',' : '.';
    const char separator = format.decimalComma ? ';' : ',';

    std::string constantLines;
    std::vector<std::string> names;
    std::vector<std::vector<std::string>> cells(rows.size());
    for (const Column& column : Columns) {
        std::vector<std::string> texts;
        for (const DistanceSolution& row : rows) {
            // A missing value is skipped, not left blank. Fewer texts than rows therefore means a
            // gap, after which texts could no longer be matched to rows by index.
            if (const std::optional<double> value = column.value(row.solution))
                texts.push_back(Written(column, *value, format, mark));
        }
        // A figure the plan lacks the values for has no column.
        if (texts.size() != rows.size())
            continue;
        const std::string unit = UnitOf(column, format);
        const std::string& own = format.names[static_cast<std::size_t>(column.column)];
        const std::string name = unit.empty() ? own : own + " (" + unit + ")";
        // The distance is the row's key, even in a room of one place.
        const bool key = column.column == SheetColumn::LensScreen;
        // Texts are compared, not values, so 1.499 and 1.501 count as the same at two decimals.
        // With a single row every column would pass as constant, so all of them stay in the table.
        if (!key && rows.size() > 1 &&
            std::count(texts.begin(), texts.end(), texts.front()) ==
                static_cast<std::ptrdiff_t>(texts.size())) {
            constantLines += Line({name, texts.front()}, separator);
            continue;
        }
        // The name and one cell for each row are added together, which keeps every heading above
        // its own figures.
        names.push_back(name);
        for (std::size_t index = 0; index < rows.size(); ++index)
            cells[index].push_back(texts[index]);
    }

    std::string text = "\xEF\xBB\xBF" + constantLines;
    // Without constants there is no empty line either, and the headings come straight after the
    // byte-order mark.
    if (!constantLines.empty())
        text += "\r\n";
    text += Line(names, separator);
    for (const std::vector<std::string>& row : cells)
        text += Line(row, separator);
    return text;
}

} // namespace skarvel::planner
