#pragma once

#include <QString>

#include <cstddef>

// The light engine's words beside its figures: why a figure is left out and
// the remarks under them, in the user's language. The command's text output
// and the window's results say them alike.
namespace skarvel::planner::light_engine_words {

// Why a figure is left out, in brackets.
QString NoLampDistanceForPupil();
QString LampInsideFocalLength();
QString NeedsFNumber();
QString NeedsLampSize();
QString NeedsLampSizeAndFNumber();
QString NotForArcLamp();

// What follows a figure's number.
QString ShareAsUniformDisc();
QString CeilingBinds();

// Remarks.
QString LampPlacedForPupil();
QString FresnelTooSmall();
// Mirror "number" (from 1): its least width and height along the fold and
// how much of it lies beyond the axis, each as written with its unit.
QString MirrorSize(std::size_t number, const QString& width, const QString& height, const QString& farPart);
QString MirrorGhost(std::size_t number);
QString MirrorsWithoutPupil();
QString PictureMirrored();
QString AirflowAssumption();

} // namespace skarvel::planner::light_engine_words
