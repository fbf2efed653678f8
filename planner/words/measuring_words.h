#pragma once

#include "planner/model/field.h"
#include "planner/words/translate_noop.h"

#include <array>

// The words of the guide to measuring a lens without data, in English: the
// window's guide and the web page's take them from here, and their German
// from the translation file. Each text names its translation context, the
// window's classes that first held them.
namespace skarvel::planner {

struct MeasuringWord {
    const char* context;
    const char* source;
};

inline constexpr const char* MeasuringDrawingContext = "skarvel::planner::MeasuringDrawing";
inline constexpr const char* MeasuringGuideContext = "skarvel::planner::MeasuringGuide";

// The drawing's name and description for those who cannot see it, and its
// three steps' titles.
inline constexpr MeasuringWord MeasuringDrawingName = {
    MeasuringDrawingContext, QT_TRANSLATE_NOOP("skarvel::planner::MeasuringDrawing", "Measuring the lens")};
inline constexpr MeasuringWord MeasuringDrawingDescription = {
    MeasuringDrawingContext,
    QT_TRANSLATE_NOOP(
        "skarvel::planner::MeasuringDrawing",
        "Three sketches: the sun from the screen side focuses pf behind the panel-side glass; "
        "turned round, sf behind the screen-side glass; a lamp X before the screen-side glass is "
        "sharp Y behind the panel-side glass")};
inline constexpr std::array<MeasuringWord, 3> MeasuringStepTitles = {{
    {MeasuringDrawingContext,
     QT_TRANSLATE_NOOP("skarvel::planner::MeasuringDrawing", "1. Sun from the screen side")},
    {MeasuringDrawingContext, QT_TRANSLATE_NOOP("skarvel::planner::MeasuringDrawing", "2. Turned round")},
    {MeasuringDrawingContext,
     QT_TRANSLATE_NOOP("skarvel::planner::MeasuringDrawing", "3. Lamp and its picture")},
}};

inline constexpr MeasuringWord MeasuringTitle = {
    MeasuringGuideContext, QT_TRANSLATE_NOOP("skarvel::planner::MeasuringGuide", "Measuring the Lens")};
// The steps in words, one a line.
inline constexpr MeasuringWord MeasuringSteps = {
    MeasuringGuideContext,
    QT_TRANSLATE_NOOP(
        "skarvel::planner::MeasuringGuide",
        "Hold a card behind the lens in the sun and move it until the sun's picture is smallest.\n"
        "1. With the sun on the screen side, measure from the panel-side glass to the card: pf.\n"
        "2. Turn the lens round and measure from the screen-side glass to the card: sf.\n"
        "3. Put a small lamp X before the screen-side glass, a few focal lengths away, and find its sharp "
        "picture on the card: Y from the panel-side glass.\n"
        "Measure the lens's length from glass to glass with a ruler.")};

// A field for each measurement, with the lens field its text goes into.
struct MeasuringRow {
    Field field;
    const char* name;
};
inline constexpr std::array<MeasuringRow, 5> MeasuringRows = {{
    {Field::LensPanelFocus, QT_TRANSLATE_NOOP("skarvel::planner::MeasuringGuide", "pf, panel-side focus")},
    {Field::LensScreenFocus, QT_TRANSLATE_NOOP("skarvel::planner::MeasuringGuide", "sf, screen-side focus")},
    {Field::LensLampDistance,
     QT_TRANSLATE_NOOP("skarvel::planner::MeasuringGuide", "X, lamp to screen-side glass")},
    {Field::LensLampPicture,
     QT_TRANSLATE_NOOP("skarvel::planner::MeasuringGuide", "Y, panel-side glass to the lamp's picture")},
    {Field::LensLength, QT_TRANSLATE_NOOP("skarvel::planner::MeasuringGuide", "Lens length, glass to glass")},
}};
inline constexpr MeasuringWord MeasuringFieldTip = {
    MeasuringGuideContext, QT_TRANSLATE_NOOP("skarvel::planner::MeasuringGuide",
                                             "In the window's unit, or with its own (\"35 mm\")")};
// "Fill in" with its mnemonic, and the two buttons' tips.
inline constexpr MeasuringWord MeasuringFill = {
    MeasuringGuideContext, QT_TRANSLATE_NOOP("skarvel::planner::MeasuringGuide", "&Fill in the lens fields")};
inline constexpr MeasuringWord MeasuringFillTip = {
    MeasuringGuideContext, QT_TRANSLATE_NOOP("skarvel::planner::MeasuringGuide",
                                             "Writes the measurements into the lens's fields of the form")};
inline constexpr MeasuringWord MeasuringCloseTip = {
    MeasuringGuideContext, QT_TRANSLATE_NOOP("skarvel::planner::MeasuringGuide",
                                             "Closes the guide; the lens's fields keep what was filled in")};

} // namespace skarvel::planner
