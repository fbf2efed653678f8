#pragma once

#include "planner/model/field.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

// Every field of the planner's form in reading order: one table, from which
// the form builds its rows, the window reads the plan and the plan file
// names its values.
namespace skarvel::planner {

enum class Input : unsigned char {
    PanelDiagonal,
    PanelAspect,
    PanelColumns,
    PanelRows,
    FocalLength,
    FNumber,
    PanelLens,
    LensScreen,
    PanelScreen,
    Magnification,
    PictureDiagonal,
    PictureWidth,
    PictureHeight,
    RoomNear,
    RoomFar,
    LampLumens,
    OpticsTransmission,
    PanelTransmission,
    LensTransmission,
    ScreenGain,
    TargetLuminance,
};

inline constexpr std::size_t InputCount = static_cast<std::size_t>(Input::TargetLuminance) + 1;

enum class InputGroup : unsigned char { Panel, Lens, SetUp, Room, Light };

inline constexpr std::size_t InputGroupCount = static_cast<std::size_t>(InputGroup::Light) + 1;

// How a field's number is shown and what it means inside.
enum class UnitKind : unsigned char {
    // The panel diagonal, in centimetres or inches by its own choice.
    PanelLength,
    // A length in the window's unit.
    Length,
    // "4:3" or any w:h.
    Aspect,
    Pixels,
    // A plain number (magnification, f-number, screen gain).
    Plain,
    // Typed in per cent, a fraction inside.
    Percent,
    Lumens,
    CandelaPerSquareMetre,
};

struct InputRow {
    Input input;
    // The model's field a problem names; the resolution's two fields share one.
    Field field;
    InputGroup group;
    UnitKind unit;
    // The label with its mnemonic; names for assistive technology are made
    // from it without the "&". The resolution's rows share the label of its
    // columns and use their own only as their name.
    const char* label;
    const char* description;
    // The control's object name, which tests and screen readers look up.
    const char* objectName;
    // The key in a plan file.
    std::string_view fileKey;
    // What a new plan holds; empty for none.
    const char* initialText;
};

// The texts belong to the "PlannerForm" translation context.
inline constexpr std::array<InputRow, InputCount> InputRows = {{
    {Input::PanelDiagonal, Field::PanelDiagonal, InputGroup::Panel, UnitKind::PanelLength,
     QT_TRANSLATE_NOOP("PlannerForm", "&Diagonal"),
     QT_TRANSLATE_NOOP("PlannerForm", "Diagonal of the panel's picture area"), "panelDiagonalEdit",
     "panel_diagonal_cm", ""},
    {Input::PanelAspect, Field::PanelAspect, InputGroup::Panel, UnitKind::Aspect,
     QT_TRANSLATE_NOOP("PlannerForm", "&Aspect ratio"),
     QT_TRANSLATE_NOOP("PlannerForm", "Width to height of the panel, one of the common ratios or any w:h"),
     "panelAspectCombo", "panel_aspect", "4:3"},
    {Input::PanelColumns, Field::PanelResolution, InputGroup::Panel, UnitKind::Pixels,
     QT_TRANSLATE_NOOP("PlannerForm", "&Resolution"),
     QT_TRANSLATE_NOOP("PlannerForm", "Pixels across the panel, optional; the rows follow"),
     "panelColumnsEdit", "panel_columns", ""},
    {Input::PanelRows, Field::PanelResolution, InputGroup::Panel, UnitKind::Pixels,
     QT_TRANSLATE_NOOP("PlannerForm", "Rows of pixels"),
     QT_TRANSLATE_NOOP("PlannerForm", "Pixels down the panel, optional"), "panelRowsEdit", "panel_rows", ""},
    {Input::FocalLength, Field::FocalLength, InputGroup::Lens, UnitKind::Length,
     QT_TRANSLATE_NOOP("PlannerForm", "Focal &length"),
     QT_TRANSLATE_NOOP("PlannerForm", "Focal length of the projection lens"), "focalLengthEdit",
     "focal_length_cm", ""},
    {Input::FNumber, Field::FNumber, InputGroup::Lens, UnitKind::Plain,
     QT_TRANSLATE_NOOP("PlannerForm", "f-num&ber"),
     QT_TRANSLATE_NOOP("PlannerForm", "Focal length over the lens's aperture, optional"), "fNumberEdit",
     "f_number", ""},
    {Input::PanelLens, Field::PanelLens, InputGroup::SetUp, UnitKind::Length,
     QT_TRANSLATE_NOOP("PlannerForm", "&Panel to lens"),
     QT_TRANSLATE_NOOP("PlannerForm", "Distance from the panel to the lens"), "panelLensEdit",
     "panel_lens_cm", ""},
    {Input::LensScreen, Field::LensScreen, InputGroup::SetUp, UnitKind::Length,
     QT_TRANSLATE_NOOP("PlannerForm", "Lens to &screen"),
     QT_TRANSLATE_NOOP("PlannerForm", "Distance from the lens to the screen"), "lensScreenEdit",
     "lens_screen_cm", ""},
    {Input::PanelScreen, Field::PanelScreen, InputGroup::SetUp, UnitKind::Length,
     QT_TRANSLATE_NOOP("PlannerForm", "Panel to scree&n"),
     QT_TRANSLATE_NOOP("PlannerForm", "Distance from the panel to the screen"), "panelScreenEdit",
     "panel_screen_cm", ""},
    {Input::Magnification, Field::Magnification, InputGroup::SetUp, UnitKind::Plain,
     QT_TRANSLATE_NOOP("PlannerForm", "Magnifi&cation"),
     QT_TRANSLATE_NOOP("PlannerForm", "How many times larger the picture is than the panel"),
     "magnificationEdit", "magnification", ""},
    {Input::PictureDiagonal, Field::PictureDiagonal, InputGroup::SetUp, UnitKind::Length,
     QT_TRANSLATE_NOOP("PlannerForm", "Picture dia&gonal"),
     QT_TRANSLATE_NOOP("PlannerForm", "Diagonal of the picture on the screen"), "pictureDiagonalEdit",
     "picture_diagonal_cm", ""},
    {Input::PictureWidth, Field::PictureWidth, InputGroup::SetUp, UnitKind::Length,
     QT_TRANSLATE_NOOP("PlannerForm", "Picture &width"),
     QT_TRANSLATE_NOOP("PlannerForm", "Width of the picture on the screen"), "pictureWidthEdit",
     "picture_width_cm", ""},
    {Input::PictureHeight, Field::PictureHeight, InputGroup::SetUp, UnitKind::Length,
     QT_TRANSLATE_NOOP("PlannerForm", "P&icture height"),
     QT_TRANSLATE_NOOP("PlannerForm", "Height of the picture on the screen"), "pictureHeightEdit",
     "picture_height_cm", ""},
    {Input::RoomNear, Field::RoomNear, InputGroup::Room, UnitKind::Length,
     QT_TRANSLATE_NOOP("PlannerForm", "Screen fr&om"),
     QT_TRANSLATE_NOOP("PlannerForm",
                       "Nearest distance from the lens at which the screen may stand, optional"),
     "roomNearEdit", "room_near_cm", ""},
    {Input::RoomFar, Field::RoomFar, InputGroup::Room, UnitKind::Length,
     QT_TRANSLATE_NOOP("PlannerForm", "&to"),
     QT_TRANSLATE_NOOP("PlannerForm",
                       "Farthest distance from the lens at which the screen may stand, optional"),
     "roomFarEdit", "room_far_cm", ""},
    {Input::LampLumens, Field::LampLumens, InputGroup::Light, UnitKind::Lumens,
     QT_TRANSLATE_NOOP("PlannerForm", "La&mp"),
     QT_TRANSLATE_NOOP("PlannerForm", "Luminous flux of the lamp, optional"), "lampLumensEdit", "lamp_lumens",
     ""},
    {Input::OpticsTransmission, Field::OpticsTransmission, InputGroup::Light, UnitKind::Percent,
     QT_TRANSLATE_NOOP("PlannerForm", "Optics transmission"),
     QT_TRANSLATE_NOOP(
         "PlannerForm",
         "Share of the lamp's light the illumination optics (condenser and Fresnel lenses) pass on"),
     "opticsTransmissionEdit", "optics_transmission", "50"},
    {Input::PanelTransmission, Field::PanelTransmission, InputGroup::Light, UnitKind::Percent,
     QT_TRANSLATE_NOOP("PlannerForm", "Panel transmission"),
     QT_TRANSLATE_NOOP("PlannerForm", "Share of the light the panel with its polarisers lets through"),
     "panelTransmissionEdit", "panel_transmission", "6"},
    {Input::LensTransmission, Field::LensTransmission, InputGroup::Light, UnitKind::Percent,
     QT_TRANSLATE_NOOP("PlannerForm", "Lens transmission"),
     QT_TRANSLATE_NOOP("PlannerForm", "Share of the light the projection lens lets through"),
     "lensTransmissionEdit", "lens_transmission", "90"},
    {Input::ScreenGain, Field::ScreenGain, InputGroup::Light, UnitKind::Plain,
     QT_TRANSLATE_NOOP("PlannerForm", "Screen gain"),
     QT_TRANSLATE_NOOP("PlannerForm", "Gain of the screen, 1 for matte white"), "screenGainEdit",
     "screen_gain", "1"},
    {Input::TargetLuminance, Field::TargetLuminance, InputGroup::Light, UnitKind::CandelaPerSquareMetre,
     QT_TRANSLATE_NOOP("PlannerForm", "Target luminance"),
     QT_TRANSLATE_NOOP("PlannerForm", "Luminance the picture should reach, optional"), "targetLuminanceEdit",
     "target_luminance", ""},
}};

inline constexpr std::array<const char*, InputGroupCount> GroupTitles = {
    QT_TRANSLATE_NOOP("PlannerForm", "Panel"),  QT_TRANSLATE_NOOP("PlannerForm", "Lens"),
    QT_TRANSLATE_NOOP("PlannerForm", "Set-up"), QT_TRANSLATE_NOOP("PlannerForm", "Room"),
    QT_TRANSLATE_NOOP("PlannerForm", "Light"),
};

constexpr std::size_t IndexOf(Input input)
{
    return static_cast<std::size_t>(input);
}

constexpr const InputRow& RowOf(Input input)
{
    return InputRows[IndexOf(input)];
}

// A row left out would leave a zeroed row at the end of the table, and a row
// out of place would be read for another input: each row sits at its input.
static_assert(
    [] {
        for (std::size_t index = 0; index < InputCount; ++index) {
            if (IndexOf(InputRows[index].input) != index || InputRows[index].label == nullptr)
                return false;
        }
        return true;
    }(),
    "InputRows holds one row per input, in the order of Input");
static_assert(std::find(GroupTitles.begin(), GroupTitles.end(), nullptr) == GroupTitles.end(),
              "GroupTitles holds one title per input group");

// The geometric inputs: one of them per geometric field, each with its lock.
constexpr bool IsGeometric(Input input)
{
    return IsGeometric(RowOf(input).field);
}

// The first form field that holds a field of the model; none for the
// choice of givens as a whole.
constexpr std::optional<Input> InputOf(Field field)
{
    for (const InputRow& row : InputRows) {
        if (row.field == field)
            return row.input;
    }
    return std::nullopt;
}

} // namespace skarvel::planner
