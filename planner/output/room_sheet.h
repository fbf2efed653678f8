#pragma once

#include "planner/model/plan.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>

// The room's table for people, without Qt: the screen stepped across the room
// with the lens kept, as CSV that a spreadsheet in the user's locale opens as
// it stands. The window and the web page give it their own words.
namespace skarvel::planner {

// The table's columns, in their order; the first, the distance, is each
// row's key.
enum class SheetColumn : unsigned char {
    LensScreen,
    FocalLength,
    PanelLens,
    PanelGlass,
    GlassScreen,
    PanelScreen,
    Magnification,
    PictureWidth,
    PictureHeight,
    PictureDiagonal,
    ThrowRatio,
    PixelOnScreen,
    SeatFor30Degrees,
    SeatFor40Degrees,
    Illuminance,
    Luminance,
};
inline constexpr std::size_t SheetColumnCount = static_cast<std::size_t>(SheetColumn::Luminance) + 1;

// A length unit as the sheet writes it: centimetres per unit, the symbol in
// the user's language (UTF-8) and the decimals of a computed length.
struct SheetUnit {
    double centimetres = 1.0;
    std::string symbol = "cm";
    int decimals = 2;
};

struct RoomSheetFormat {
    // The columns' names in the user's language, UTF-8, by SheetColumn.
    std::array<std::string, SheetColumnCount> names;
    // The set-up's lengths, and small lengths (a pixel) as the results show them.
    SheetUnit unit;
    SheetUnit smallUnit{0.1, "mm", 1};
    // The screen's step across the room, in centimetres.
    double step = 10.0;
    // Whether the user's locale writes numbers with a decimal comma.
    bool decimalComma = false;
};

// The table's cells are separated by ";" with a decimal comma (as
// spreadsheets there read a list) and by "," elsewhere, numbers have ASCII
// digits, the decimal mark and no group separators, and a cell holding the
// separator, a quote or a line break is quoted. The file is UTF-8 after a
// byte-order mark, without which some spreadsheets take it for the system's
// eight-bit code page and garble umlauts.
//
// Above the table, the figures that are the same on every row (the focal
// length, and a throw ratio that does not change at this rounding), each as a
// line of its name and value, then an empty line; below them, the columns that
// change from row to row under their names with units, one row for each of
// ScreenDistances. None without a room, or when no distance has a solution.
std::optional<std::string> RoomSheetCsv(const PlanInput& input, const Solution& solution,
                                        const RoomSheetFormat& format);

} // namespace skarvel::planner
