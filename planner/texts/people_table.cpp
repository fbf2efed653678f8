/*
 * Prepares the room's table for people by translating the window's settings into the plain types
 * of RoomSheetCsv, which writes the text. Column names, both units, the step and the kind of
 * decimal mark go into one RoomSheetFormat; QString becomes UTF-8 std::string on the way.
 */
#include "planner/texts/people_table.h"

#include "planner/output/room_sheet.h"
#include "planner/texts/figure_text.h"

#include <variant>

namespace skarvel::planner {
namespace {

// Each column's name: a geometric quantity's or a figure's, by SheetColumn.
using ColumnName = std::variant<Geometric, Figure>;
// The order has to follow SheetColumn. An entry left out still compiles: the variant's default is
// a Geometric, so the last column would get a wrong name.
constexpr std::array<ColumnName, SheetColumnCount> ColumnNames = {
    Geometric::LensScreen,    Geometric::FocalLength,     Geometric::PanelLens,     Geometric::PanelGlass,
    Geometric::GlassScreen,   Geometric::PanelScreen,     Geometric::Magnification, Geometric::PictureWidth,
    Geometric::PictureHeight, Geometric::PictureDiagonal, Geometric::ThrowRatio,    Figure::PixelOnScreen,
    Figure::SeatFor30Degrees, Figure::SeatFor40Degrees,   Figure::Illuminance,      Figure::Luminance,
};

SheetUnit SheetUnitOf(const LengthUnit& unit)
{
    return {unit.centimetres, unit.symbol.toStdString(), unit.decimals};
}

} // namespace

std::optional<QByteArray> PeopleTableCsv(const PlanInput& input, const Solution& solution,
                                         const PeopleTableFormat& format)
{
    RoomSheetFormat sheet;
    // The generic lambda lets visit choose the FigureText overload for whichever type the entry
    // holds.
    for (std::size_t index = 0; index < SheetColumnCount; ++index)
        sheet.names[index] =
            std::visit([](auto name) { return FigureText(name); }, ColumnNames[index]).toStdString();
    sheet.unit = SheetUnitOf(format.unit);
    sheet.smallUnit = SheetUnitOf(format.smallUnit);
    sheet.step = format.step;
    // A German locale's "," sets this, an English one's "." does not.
    sheet.decimalComma = format.locale.decimalPoint() == QStringLiteral(",");
    const std::optional<std::string> text = RoomSheetCsv(input, solution, sheet);
    // No table stays distinct from an empty file.
    if (!text)
        return std::nullopt;
    return QByteArray::fromStdString(*text);
}

} // namespace skarvel::planner
