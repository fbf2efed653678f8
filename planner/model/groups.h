#pragma once

#include "planner/model/plan.h"

namespace skarvel::planner {

// Adds to a solved geometry every further value whose inputs are given: the
// picture, throw ratio, corner fall-off, field Fresnel guide, room, pixel,
// seating, focus and light.
void AddGroups(const PlanInput& input, Solution& solution);

// The light on the screen from the lumens that reach a picture of this size.
ScreenLight ScreenLightOf(double lumens, const PictureSize& picture, double screenGain);

} // namespace skarvel::planner
