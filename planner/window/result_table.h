#pragma once

#include "planner/model/plan.h"
#include "planner/texts/figure_text.h"
#include "planner/window/length_units.h"

#include <QLocale>
#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

// The results list: one row per figure, each with its label, what it needs
// from the user, and how its text is made from a solution.
namespace skarvel::planner {

struct ResultFormat {
    QLocale locale;
    UnitChoice unit = UnitChoice::Centimetre;

    // A length in the window's unit with its symbol, three significant digits
    // at least, as the drawings write the same figure.
    QString Length(double centimetres) const;
    // A length a fraction of a centimetre long (a pixel, a focus tolerance),
    // in millimetres whatever the window's unit.
    QString SmallLength(double centimetres) const;
    QString Number(double value, int decimals) const;
};

struct ResultRow {
    Figure figure;
    // What the user has to give before the row has a figure.
    const char* needs;
    const char* objectName;
    std::optional<QString> (*text)(const Solution&, const ResultFormat&);
};

// The figures' names are the planner's own (FigureText); the rest of the
// texts belong to the "PlannerResults" translation context.
inline constexpr std::size_t ResultCount = 13;
extern const std::array<ResultRow, ResultCount> ResultRows;

} // namespace skarvel::planner
