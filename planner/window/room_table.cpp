/*
 * Turns the session's shown solution and input into CSV bytes, or gives nothing without a
 * solution.
 */
#include "planner/window/room_table.h"

#include "planner/texts/people_table.h"
#include "planner/window/length_units.h"

namespace skarvel::planner {

std::optional<QByteArray> RoomTableCsv(const PlanSession& session, double step)
{
    const Solution* const solution = session.ShownSolution();
    if (!solution)
        return std::nullopt;
    // The second unit stays millimetres whatever the session's unit is.
    const PeopleTableFormat format{session.Locale(), LengthUnitOf(session.Unit()),
                                   LengthUnitOf(UnitChoice::Millimetre), step};
    return PeopleTableCsv(session.Input(), *solution, format);
}

} // namespace skarvel::planner
