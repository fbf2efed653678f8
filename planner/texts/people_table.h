#pragma once

#include "planner/model/plan.h"
#include "planner/texts/length_unit.h"

#include <QByteArray>
#include <QLocale>

#include <optional>

// The room's table for people: the screen stepped across the room with the
// lens kept, as a CSV file that a spreadsheet in the user's locale opens as
// it stands.
namespace skarvel::planner {

struct PeopleTableFormat {
    QLocale locale;
    // The window's unit, for the set-up's lengths.
    LengthUnit unit;
    // The unit of small lengths (a pixel), millimetres as the results show them.
    LengthUnit smallUnit;
    // The screen's step across the room, in centimetres.
    double step = 10.0;
};

// The table's cells are separated by ";" where the locale's decimal mark is
// "," (as spreadsheets there read a list) and by "," elsewhere, numbers have
// ASCII digits, the locale's decimal mark and no group separators, and a cell
// holding the separator, a quote or a line break is quoted. The file is UTF-8
// after a byte-order mark, without which some spreadsheets take it for the
// system's eight-bit code page and garble umlauts.
//
// Above the table, the figures that are the same on every row (the focal
// length, and a throw ratio that does not change at this rounding), each as a
// line of its name and value, then an empty line; below them, the columns that
// change from row to row under their names with units, one row for each of
// ScreenDistances. None without a room, or when no distance has a solution.
std::optional<QByteArray> PeopleTableCsv(const PlanInput& input, const Solution& solution,
                                         const PeopleTableFormat& format);

} // namespace skarvel::planner
