#pragma once

#include "planner/window/report_flow.h"

namespace skarvel::planner {

// The panel's place and the picture's size with the screen stepped across
// the room, the lens kept: what the builder marks on the rail. Without a room
// a line says why there is no table.
void PlaceWorkshopTable(PageFlow& flow, const Measure& measure, const ReportContent& content);

} // namespace skarvel::planner
