/*
 * Holds the input form's wording as compile-time tables: one row of texts per quantity, and one
 * title per field group. A caller goes from a Field to its row through RowOf, which indexes the
 * table directly, so the order of the rows is part of the contract; the static assertions at the
 * end stop the build when it is broken. The texts are stored in English and untranslated, so
 * whoever shows one has to look it up in its translation context at run time. That English text is
 * also the lookup key: rewording it here parts it from its translation until the translation file
 * follows.
 */
#pragma once

#include "planner/model/field.h"
#include "planner/model/field_table.h"
#include "planner/words/translate_noop.h"

#include <algorithm>
#include <array>
#include <cstddef>

// The form's words for every quantity of the field table
// (planner/model/field_table.h), indexed by Field, in English: the window's
// form, the command's words and the web page all take them from here, and
// their German from the translation file.
namespace skarvel::planner {

// The rows fill this struct by position, and four of its members are plain character pointers, so
// two texts in the wrong order still compile; keep the order label, description, object name,
// initial text. The pointers refer to string literals, which live as long as the program, so
// nobody frees them. In the labels the letter after "&" is the keyboard mnemonic, and no letter is
// used twice in the table: "Focal &length" takes L, "Lens to &screen" takes S, "Panel to scree&n"
// takes N. A new mnemonic needs a letter still free, or the key no longer leads to one control.
struct InputRow {
    // Repeats what the row's position already says. RowOf does not read it; it is here so that the
    // assertion below can compare it with the position and catch a row that was moved, doubled or
    // left out. A new quantity therefore needs its row at the place IndexOf gives its Field, not
    // merely somewhere in the table.
    Field field;
    // The label with its mnemonic; names for assistive technology are made
    // from it without the "&". The resolution's rows share the label of its
    // columns and use their own only as their name.
    const char* label;
    // Some descriptions state a default that the form does not fill in: the temperature rise says
    // "15 unless given" and the Fresnel gap "0 unless given", yet both rows have an empty initial
    // text. Those numbers are wording only, so a change of the default has to be made here as well
    // as where it is applied. By contrast, the panel's aspect ratio, the three transmissions and
    // the screen gain do start with a value from this table.
    const char* description;
    // The control's object name, which tests and screen readers look up.
    const char* objectName;
    // What a new plan holds; empty for none.
    const char* initialText;
};

// The texts belong to the "PlannerForm" translation context.
inline constexpr std::array<InputRow, QuantityCount> InputRows = {{
    {Field::FocalLength, QT_TRANSLATE_NOOP("PlannerForm", "Focal &length"),
     QT_TRANSLATE_NOOP("PlannerForm", "Focal length of the projection lens"), "focalLengthEdit", ""},
    {Field::PanelLens, QT_TRANSLATE_NOOP("PlannerForm", "&Panel to lens"),
     QT_TRANSLATE_NOOP("PlannerForm", "Distance from the panel to the lens"), "panelLensEdit", ""},
    {Field::LensScreen, QT_TRANSLATE_NOOP("PlannerForm", "Lens to &screen"),
     QT_TRANSLATE_NOOP("PlannerForm", "Distance from the lens to the screen"), "lensScreenEdit", ""},
    {Field::PanelScreen, QT_TRANSLATE_NOOP("PlannerForm", "Panel to scree&n"),
     QT_TRANSLATE_NOOP("PlannerForm", "Distance from the panel to the screen"), "panelScreenEdit", ""},
    {Field::Magnification, QT_TRANSLATE_NOOP("PlannerForm", "Magnifi&cation"),
     QT_TRANSLATE_NOOP("PlannerForm", "How many times larger the picture is than the panel"),
     "magnificationEdit", ""},
    {Field::PictureDiagonal, QT_TRANSLATE_NOOP("PlannerForm", "Picture dia&gonal"),
     QT_TRANSLATE_NOOP("PlannerForm", "Diagonal of the picture on the screen"), "pictureDiagonalEdit", ""},
    {Field::PictureWidth, QT_TRANSLATE_NOOP("PlannerForm", "Picture &width"),
     QT_TRANSLATE_NOOP("PlannerForm", "Width of the picture on the screen"), "pictureWidthEdit", ""},
    {Field::PictureHeight, QT_TRANSLATE_NOOP("PlannerForm", "P&icture height"),
     QT_TRANSLATE_NOOP("PlannerForm", "Height of the picture on the screen"), "pictureHeightEdit", ""},
    {Field::ThrowRatio, QT_TRANSLATE_NOOP("PlannerForm", "Throw ratio"),
     QT_TRANSLATE_NOOP("PlannerForm", "Distance from the lens to the screen over the picture's width"),
     "throwRatioEdit", ""},
    {Field::PanelGlass, QT_TRANSLATE_NOOP("PlannerForm", "Panel to glass"),
     QT_TRANSLATE_NOOP("PlannerForm", "Distance from the panel to the lens's panel-side glass"),
     "panelGlassEdit", ""},
    {Field::GlassScreen, QT_TRANSLATE_NOOP("PlannerForm", "Glass to screen"),
     QT_TRANSLATE_NOOP("PlannerForm", "Distance from the lens's screen-side glass to the screen"),
     "glassScreenEdit", ""},
    {Field::PanelDiagonal, QT_TRANSLATE_NOOP("PlannerForm", "&Diagonal"),
     QT_TRANSLATE_NOOP("PlannerForm", "Diagonal of the panel's picture area"), "panelDiagonalEdit", ""},
    {Field::PanelAspect, QT_TRANSLATE_NOOP("PlannerForm", "&Aspect ratio"),
     QT_TRANSLATE_NOOP("PlannerForm", "Width to height of the panel, one of the common ratios or any w:h"),
     "panelAspectCombo", "4:3"},
    {Field::PanelColumns, QT_TRANSLATE_NOOP("PlannerForm", "&Resolution"),
     QT_TRANSLATE_NOOP("PlannerForm", "Pixels across the panel, optional; the rows follow"),
     "panelColumnsEdit", ""},
    {Field::PanelRows, QT_TRANSLATE_NOOP("PlannerForm", "Rows of pixels"),
     QT_TRANSLATE_NOOP("PlannerForm", "Pixels down the panel, optional"), "panelRowsEdit", ""},
    {Field::FNumber, QT_TRANSLATE_NOOP("PlannerForm", "f-num&ber"),
     QT_TRANSLATE_NOOP("PlannerForm", "Focal length over the lens's aperture, optional"), "fNumberEdit", ""},
    {Field::LensLength, QT_TRANSLATE_NOOP("PlannerForm", "Lens length"),
     QT_TRANSLATE_NOOP("PlannerForm", "From the panel-side glass to the screen-side glass, optional"),
     "lensLengthEdit", ""},
    {Field::LensPanelFocus, QT_TRANSLATE_NOOP("PlannerForm", "Panel-side focus"),
     QT_TRANSLATE_NOOP(
         "PlannerForm",
         "From the panel-side glass to the panel-side focal point (back focal distance), optional"),
     "lensPanelFocusEdit", ""},
    {Field::LensScreenFocus, QT_TRANSLATE_NOOP("PlannerForm", "Screen-side focus"),
     QT_TRANSLATE_NOOP(
         "PlannerForm",
         "From the screen-side glass to the screen-side focal point (front focal distance), optional"),
     "lensScreenFocusEdit", ""},
    {Field::LensLampDistance, QT_TRANSLATE_NOOP("PlannerForm", "Measuring lamp"),
     QT_TRANSLATE_NOOP(
         "PlannerForm",
         "From a small lamp to the screen-side glass, measuring the lens without data; optional"),
     "lensLampDistanceEdit", ""},
    {Field::LensLampPicture, QT_TRANSLATE_NOOP("PlannerForm", "Lamp's picture"),
     QT_TRANSLATE_NOOP("PlannerForm",
                       "From the panel-side glass to the lamp's sharp picture; with the lamp and both focus "
                       "distances it gives the focal length"),
     "lensLampPictureEdit", ""},
    {Field::LensImageCircle, QT_TRANSLATE_NOOP("PlannerForm", "Image circle"),
     QT_TRANSLATE_NOOP("PlannerForm",
                       "Diameter the lens draws sharp at the panel, to check it covers the panel, optional"),
     "lensImageCircleEdit", ""},
    {Field::PanelShiftX, QT_TRANSLATE_NOOP("PlannerForm", "Panel shift"),
     QT_TRANSLATE_NOOP("PlannerForm", "Panel's centre off the lens axis, to the right, raising the picture "
                                      "without keystone; optional"),
     "panelShiftXEdit", ""},
    {Field::PanelShiftY, QT_TRANSLATE_NOOP("PlannerForm", "Panel shift up"),
     QT_TRANSLATE_NOOP("PlannerForm",
                       "Panel's centre off the lens axis, upward (below the axis is negative), optional"),
     "panelShiftYEdit", ""},
    {Field::Tilt, QT_TRANSLATE_NOOP("PlannerForm", "Tilt"),
     QT_TRANSLATE_NOOP(
         "PlannerForm",
         "Projector tilted up from level in degrees (down is negative), for the keystone; optional"),
     "tiltEdit", ""},
    {Field::RoomNear, QT_TRANSLATE_NOOP("PlannerForm", "Screen fr&om"),
     QT_TRANSLATE_NOOP("PlannerForm",
                       "Nearest distance from the lens at which the screen may stand, optional"),
     "roomNearEdit", ""},
    {Field::RoomFar, QT_TRANSLATE_NOOP("PlannerForm", "&to"),
     QT_TRANSLATE_NOOP("PlannerForm",
                       "Farthest distance from the lens at which the screen may stand, optional"),
     "roomFarEdit", ""},
    {Field::LampLumens, QT_TRANSLATE_NOOP("PlannerForm", "La&mp"),
     QT_TRANSLATE_NOOP("PlannerForm", "Luminous flux of the lamp, optional"), "lampLumensEdit", ""},
    {Field::OpticsTransmission, QT_TRANSLATE_NOOP("PlannerForm", "Optics transmission"),
     QT_TRANSLATE_NOOP(
         "PlannerForm",
         "Share of the lamp's light the illumination optics (condenser and Fresnel lenses) pass on"),
     "opticsTransmissionEdit", "50"},
    {Field::PanelTransmission, QT_TRANSLATE_NOOP("PlannerForm", "Panel transmission"),
     QT_TRANSLATE_NOOP("PlannerForm", "Share of the light the panel with its polarisers lets through"),
     "panelTransmissionEdit", "6"},
    {Field::LensTransmission, QT_TRANSLATE_NOOP("PlannerForm", "Lens transmission"),
     QT_TRANSLATE_NOOP("PlannerForm", "Share of the light the projection lens lets through"),
     "lensTransmissionEdit", "90"},
    {Field::ScreenGain, QT_TRANSLATE_NOOP("PlannerForm", "Screen gain"),
     QT_TRANSLATE_NOOP("PlannerForm", "Gain of the screen, 1 for matte white"), "screenGainEdit", "1"},
    {Field::TargetLuminance, QT_TRANSLATE_NOOP("PlannerForm", "Target luminance"),
     QT_TRANSLATE_NOOP("PlannerForm", "Luminance the picture should reach, optional"), "targetLuminanceEdit",
     ""},
    {Field::LampSize, QT_TRANSLATE_NOOP("PlannerForm", "Lamp size"),
     QT_TRANSLATE_NOOP("PlannerForm", "Emitting size of the lamp: an LED's diameter or an arc's length, "
                                      "optional"),
     "lampSizeEdit", ""},
    {Field::LampKind, QT_TRANSLATE_NOOP("PlannerForm", "Lamp kind"),
     QT_TRANSLATE_NOOP("PlannerForm", "arc for an arc lamp, led for a flat LED"), "lampKindCombo", ""},
    {Field::LampWatts, QT_TRANSLATE_NOOP("PlannerForm", "Lamp power"),
     QT_TRANSLATE_NOOP("PlannerForm", "Electrical power of the lamp in watts, for the airflow, optional"),
     "lampWattsEdit", ""},
    {Field::CollimatorFresnel, QT_TRANSLATE_NOOP("PlannerForm", "Collimator Fresnel"),
     QT_TRANSLATE_NOOP("PlannerForm", "Focal length of the Fresnel beside the lamp, optional"),
     "collimatorFresnelEdit", ""},
    {Field::FieldFresnel, QT_TRANSLATE_NOOP("PlannerForm", "Field Fresnel"),
     QT_TRANSLATE_NOOP("PlannerForm", "Focal length of the Fresnel at the panel, optional"),
     "fieldFresnelEdit", ""},
    {Field::CondenserFresnel, QT_TRANSLATE_NOOP("PlannerForm", "Condenser Fresnel"),
     QT_TRANSLATE_NOOP("PlannerForm", "Focal length of a single Fresnel at the panel, instead of the two"),
     "condenserFresnelEdit", ""},
    {Field::FresnelGap, QT_TRANSLATE_NOOP("PlannerForm", "Fresnel gap"),
     QT_TRANSLATE_NOOP("PlannerForm", "Distance between the two Fresnels, 0 unless given"), "fresnelGapEdit",
     ""},
    {Field::FresnelDiagonal, QT_TRANSLATE_NOOP("PlannerForm", "Fresnel diagonal"),
     QT_TRANSLATE_NOOP("PlannerForm", "Diagonal of the Fresnels, to check they cover the panel, optional"),
     "fresnelDiagonalEdit", ""},
    {Field::LampFresnel, QT_TRANSLATE_NOOP("PlannerForm", "Lamp to Fresnel"),
     QT_TRANSLATE_NOOP("PlannerForm", "Distance from the lamp to the first Fresnel; placed for the pupil "
                                      "unless given"),
     "lampFresnelEdit", ""},
    {Field::LensPupil, QT_TRANSLATE_NOOP("PlannerForm", "Lens pupil"),
     QT_TRANSLATE_NOOP("PlannerForm", "Entrance pupil into the lens from its panel-side glass; the principal "
                                      "plane unless given"),
     "lensPupilEdit", ""},
    {Field::Mirrors, QT_TRANSLATE_NOOP("PlannerForm", "Mirrors"),
     QT_TRANSLATE_NOOP("PlannerForm",
                       "Fold mirrors, up to four, each as distance from the screen-side glass, "
                       "angle of incidence and reflectance (100 cm:45:0.97), with ; between "
                       "them, optional"),
     "mirrorTable", ""},
    {Field::TemperatureRise, QT_TRANSLATE_NOOP("PlannerForm", "Temperature rise"),
     QT_TRANSLATE_NOOP("PlannerForm", "Air temperature rise in the box in kelvin, 15 unless given"),
     "temperatureRiseEdit", ""},
    {Field::AmbientLux, QT_TRANSLATE_NOOP("PlannerForm", "Ambient light"),
     QT_TRANSLATE_NOOP("PlannerForm", "Room light on the screen in lux, optional"), "ambientLuxEdit", ""},
    {Field::PanelContrast, QT_TRANSLATE_NOOP("PlannerForm", "Panel contrast"),
     QT_TRANSLATE_NOOP("PlannerForm", "Native contrast of the panel, optional"), "panelContrastEdit", ""},
}};

// The position in this array is the group's number, and unlike InputRows an entry does not name
// its group. Two titles swapped would therefore pass the checks below and stand over each other's
// fields, so compare the order with the groups in the field table when changing either. A group
// added there without a title here leaves a null pointer at the end, which the last assertion
// catches; one title too many does not compile.
inline constexpr std::array<const char*, FieldGroupCount> GroupTitles = {
    QT_TRANSLATE_NOOP("PlannerForm", "Panel"),  QT_TRANSLATE_NOOP("PlannerForm", "Lens"),
    QT_TRANSLATE_NOOP("PlannerForm", "Set-up"), QT_TRANSLATE_NOOP("PlannerForm", "Room"),
    QT_TRANSLATE_NOOP("PlannerForm", "Light"),  QT_TRANSLATE_NOOP("PlannerForm", "Light engine"),
};

// Returns a reference into the constant table, so nothing is copied and the result stays valid for
// the whole program; it can also be used in constant expressions. The field must be one that
// IndexOf places below QuantityCount, since the access is not range-checked at run time.
constexpr const InputRow& RowOf(Field field)
{
    // No search is needed because the assertion below proves that each row sits at its field's
    // index. For example, Field::PanelLens is named by the second row, so IndexOf gives 1 for it
    // and InputRows[1] is the row labelled "&Panel to lens".
    return InputRows[IndexOf(field)];
}

// A row left out would leave a zeroed row at the end of the table, and a row
// out of place would be read for another field: each row sits at its field.
static_assert(
    [] {
        // The lambda is called on the spot and runs during compilation, so the check costs nothing
        // in the program. It goes by QuantityCount rather than by the rows written out, and so
        // also reaches slots at the end that no row has filled. Without the PanelLens row, for
        // instance, LensScreen would move up to index 1 while its own index is 2, and the build
        // would stop there.
        for (std::size_t index = 0; index < QuantityCount; ++index) {
            // The two tests catch different slips. The first finds rows that are swapped, doubled
            // or shifted by a gap. The second finds a slot without texts, even where its field
            // happens to match: a row of just {Field::Tilt} at Tilt's place passes the first test
            // and fails the second. Only the label is tested for null, so a new row has to give
            // its other texts too, with "" rather than a null pointer where a new plan starts
            // empty.
            if (IndexOf(InputRows[index].field) != index || InputRows[index].label == nullptr)
                return false;
        }
        // Reached only when each index from 0 to QuantityCount - 1 is held by the row of the field
        // with that index. As two rows cannot both match one index, this also rules out a field
        // listed twice, and since surplus rows do not compile, the table is then complete.
        return true;
    }(),
    "InputRows holds one row per quantity, in the order of Field");
// Compares pointers, not texts: an array with fewer initialisers than elements fills the rest with
// null, and finding none means that each group has an entry. An empty string would pass, and so
// would titles in the wrong order. The search can run in a static assertion because std::find is
// constexpr from C++20 on.
static_assert(std::find(GroupTitles.begin(), GroupTitles.end(), nullptr) == GroupTitles.end(),
              "GroupTitles holds one title per field group");

} // namespace skarvel::planner
