#pragma once

#include "calculator/pictures/picture_control.h"

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace skarvel {

// What the calculator window is built from: one row per control, in the order
// the window creates them. That order is also the painting order of labels
// and pictures; controls with a window of their own lie above both.

enum class ControlKind { Picture, Label, GroupBox, Edit, Button, Slider, ComboBox };

enum class FontRole {
    Form,     // "MS Sans Serif" 8 pt: Liberation Sans at pixel size 11
    Headline, // "Times New Roman" bold, height 29: Liberation Serif Bold
};

// The face that stands in for a font of the design, and the designed height
// of one line of its text, which labels take whatever the face's own height.
struct FontDesign {
    std::string_view family;
    int pixelSize;
    bool bold;
    int lineHeight;
};

inline constexpr FontDesign FormFont{"Liberation Sans", 11, false, 13};
inline constexpr FontDesign HeadlineFont{"Liberation Serif", 29, true, 32};

constexpr const FontDesign& DesignOf(FontRole role)
{
    return role == FontRole::Headline ? HeadlineFont : FormFont;
}

// The handler bound to a control's one event.
enum class Handler {
    None,
    PanelDiagonalSliderMoved, // TrackBar1Change
    FocalLengthSliderMoved,   // TrackBar2Change
    DistanceSliderMoved,      // TrackBar3Change
    DistanceEdited,           // Edit3Change
    ComputeClicked,           // Button1Click
    InchesToCmClicked,        // Button2Click
    CmToInchesClicked,        // Button3Click
};

// Pixels at 96 dpi, relative to the parent's client area.
struct Geometry {
    int left, top, width, height;
};

struct SliderRange {
    int min, max, position, lineSize;
};

struct ControlRow {
    std::string_view name{};
    ControlKind kind{};
    std::string_view parent{}; // empty: the form itself
    Geometry geometry{};
    std::string_view text{}; // UTF-8; the start text or caption
    // UTF-8; what assistive technology calls the control. Empty where the
    // caption or start text names it.
    std::string_view accessibleName{};
    // A caption label: the control it names for assistive technology (which
    // on some systems names a combo box by its caption label alone).
    std::string_view labelFor{};
    FontRole font = FontRole::Form;
    SliderRange range{};
    std::span<const std::string_view> items{};
    int tabOrder = -1; // among the parent's children; -1: never takes the focus
    Handler handler = Handler::None;
    Picture picture = Picture::SetupSketch;
    bool autoSize = false; // a picture control that takes its picture's size
};

struct FormProperties {
    std::string_view name;
    std::string_view caption;
    int clientWidth, clientHeight;
};

inline constexpr FormProperties CalculatorWindowProperties{
    "Form1",
    "Skarvel 1.1          https://skarvel.example.org          Projektionsrechner der Skarvel-Entwickler",
    861,
    672,
};

inline constexpr std::array<std::string_view, 2> FormatItems{"4:3", "16:9"};

// The face colour shared by the window, its labels and group boxes and the
// backgrounds of both pictures.
inline constexpr int FaceRed = 236, FaceGreen = 233, FaceBlue = 216;

inline constexpr std::array<ControlRow, 34> CalculatorLayout{{
    {.name = "Image2",
     .kind = ControlKind::Picture,
     .geometry = {344, 184, 513, 537},
     .accessibleName = "Formatdiagramm",
     .picture = Picture::FormatDiagram},
    {.name = "Label7",
     .kind = ControlKind::Label,
     .geometry = {24, 592, 187, 32},
     .text = "Bilddiagonale :",
     .font = FontRole::Headline},
    {.name = "Label8",
     .kind = ControlKind::Label,
     .geometry = {216, 592, 7, 32},
     .accessibleName = "Bilddiagonale",
     .font = FontRole::Headline},
    {.name = "Label9", .kind = ControlKind::Label, .geometry = {24, 200, 62, 13}, .text = "Objektweite :"},
    {.name = "Label10",
     .kind = ControlKind::Label,
     .geometry = {88, 200, 3, 13},
     .accessibleName = "Objektweite"},
    {.name = "Label11", .kind = ControlKind::Label, .geometry = {16, 224, 70, 13}, .text = "Vergrößerung :"},
    {.name = "Label12",
     .kind = ControlKind::Label,
     .geometry = {88, 224, 3, 13},
     .accessibleName = "Vergrößerung"},
    {.name = "Image1",
     .kind = ControlKind::Picture,
     .geometry = {8, 256, 362, 286},
     .accessibleName = "Aufbauskizze",
     .picture = Picture::SetupSketch,
     .autoSize = true},
    {.name = "Label13",
     .kind = ControlKind::Label,
     .geometry = {536, 208, 3, 13},
     .accessibleName = "Breite 16:9"},
    {.name = "Label14",
     .kind = ControlKind::Label,
     .geometry = {776, 288, 3, 13},
     .accessibleName = "Höhe 16:9"},
    {.name = "Label15",
     .kind = ControlKind::Label,
     .geometry = {776, 512, 3, 13},
     .accessibleName = "Höhe 4:3"},
    {.name = "Label16",
     .kind = ControlKind::Label,
     .geometry = {552, 645, 3, 13},
     .accessibleName = "Breite 4:3"},
    {.name = "Label17",
     .kind = ControlKind::Label,
     .geometry = {544, 304, 3, 13},
     .accessibleName = "Diagonale 16:9"},
    {.name = "Label18",
     .kind = ControlKind::Label,
     .geometry = {552, 512, 3, 13},
     .accessibleName = "Diagonale 4:3"},
    {.name = "GroupBox3",
     .kind = ControlKind::GroupBox,
     .geometry = {12, 144, 845, 52},
     .text = "Projektionsabstand",
     .tabOrder = 11},
    {.name = "Label5",
     .kind = ControlKind::Label,
     .parent = "GroupBox3",
     .geometry = {40, 28, 14, 13},
     .text = "cm"},
    {.name = "TrackBar3",
     .kind = ControlKind::Slider,
     .parent = "GroupBox3",
     .geometry = {56, 16, 785, 33},
     .accessibleName = "Projektionsabstand in cm",
     .range = {51, 1000, 335, 1},
     .tabOrder = 0,
     .handler = Handler::DistanceSliderMoved},
    {.name = "GroupBox2",
     .kind = ControlKind::GroupBox,
     .geometry = {12, 88, 845, 51},
     .text = "Objekivbrennweite ",
     .accessibleName = "Objektivbrennweite",
     .tabOrder = 10},
    {.name = "Label2",
     .kind = ControlKind::Label,
     .parent = "GroupBox2",
     .geometry = {40, 28, 14, 13},
     .text = "cm"},
    {.name = "TrackBar2",
     .kind = ControlKind::Slider,
     .parent = "GroupBox2",
     .geometry = {56, 16, 785, 33},
     .accessibleName = "Objektivbrennweite in mm",
     .range = {1, 500, 315, 5},
     .tabOrder = 0,
     .handler = Handler::FocalLengthSliderMoved},
    {.name = "GroupBox1",
     .kind = ControlKind::GroupBox,
     .geometry = {12, 8, 805, 75},
     .text = "LCD Panel oder TFT Monitor",
     .tabOrder = 9},
    {.name = "Label1",
     .kind = ControlKind::Label,
     .parent = "GroupBox1",
     .geometry = {24, 24, 54, 13},
     .text = "Diagonale :"},
    {.name = "Label4",
     .kind = ControlKind::Label,
     .parent = "GroupBox1",
     .geometry = {448, 23, 17, 13},
     .text = "Zoll"},
    {.name = "Label19",
     .kind = ControlKind::Label,
     .parent = "GroupBox1",
     .geometry = {144, 24, 14, 13},
     .text = "cm"},
    {.name = "Label3",
     .kind = ControlKind::Label,
     .parent = "GroupBox1",
     .geometry = {576, 20, 38, 13},
     .text = "Format :",
     .labelFor = "ComboBox1"},
    {.name = "Edit2",
     .kind = ControlKind::Edit,
     .geometry = {16, 112, 33, 21},
     .text = "31.5",
     .accessibleName = "Objektivbrennweite in cm",
     .tabOrder = 1},
    {.name = "Edit3",
     .kind = ControlKind::Edit,
     .geometry = {16, 168, 33, 21},
     .text = "335",
     .accessibleName = "Projektionsabstand in cm",
     .tabOrder = 2,
     .handler = Handler::DistanceEdited},
    {.name = "Button1",
     .kind = ControlKind::Button,
     .geometry = {208, 208, 105, 33},
     .text = "&Berechnen",
     .tabOrder = 3,
     .handler = Handler::ComputeClicked},
    {.name = "TrackBar1",
     .kind = ControlKind::Slider,
     .geometry = {16, 48, 793, 33},
     .accessibleName = "Diagonale in mm",
     .range = {1, 500, 254, 1},
     .tabOrder = 4,
     .handler = Handler::PanelDiagonalSliderMoved},
    {.name = "Edit1",
     .kind = ControlKind::Edit,
     .geometry = {96, 24, 57, 21},
     .text = "25.40",
     .accessibleName = "Diagonale in cm",
     .tabOrder = 0},
    {.name = "Edit4",
     .kind = ControlKind::Edit,
     .geometry = {400, 24, 57, 21},
     .text = "10",
     .accessibleName = "Diagonale in Zoll",
     .tabOrder = 5},
    {.name = "Button2",
     .kind = ControlKind::Button,
     .geometry = {320, 22, 73, 17},
     .text = "<- Umrechnen",
     .accessibleName = "Zoll in cm umrechnen",
     .tabOrder = 6,
     .handler = Handler::InchesToCmClicked},
    {.name = "Button3",
     .kind = ControlKind::Button,
     .geometry = {184, 22, 73, 17},
     .text = "Umrechnen ->",
     .accessibleName = "cm in Zoll umrechnen",
     .tabOrder = 7,
     .handler = Handler::CmToInchesClicked},
    {.name = "ComboBox1",
     .kind = ControlKind::ComboBox,
     .geometry = {632, 24, 49, 21},
     .text = "ComboBox1",
     .accessibleName = "Format",
     .items = FormatItems,
     .tabOrder = 8},
}};

// The slider settings shared by all three.
inline constexpr int SliderPageSize = 2;
inline constexpr int SliderTickFrequency = 5;

// The row with this name, or rows.size() when there is none.
constexpr std::size_t RowOf(std::span<const ControlRow> rows, std::string_view name)
{
    std::size_t index = 0;
    while (index < rows.size() && rows[index].name != name)
        ++index;
    return index;
}

constexpr bool HasRow(std::span<const ControlRow> rows, std::string_view name, ControlKind kind)
{
    const std::size_t index = RowOf(rows, name);
    return index < rows.size() && rows[index].kind == kind;
}

// Whether a control of this kind raises the event the handler takes.
constexpr bool TakesHandler(ControlKind kind, Handler handler)
{
    switch (handler) {
    case Handler::None:
        return true;
    case Handler::PanelDiagonalSliderMoved:
    case Handler::FocalLengthSliderMoved:
    case Handler::DistanceSliderMoved:
        return kind == ControlKind::Slider;
    case Handler::DistanceEdited:
        return kind == ControlKind::Edit;
    case Handler::ComputeClicked:
    case Handler::InchesToCmClicked:
    case Handler::CmToInchesClicked:
        return kind == ControlKind::Button;
    }
    return false;
}

// The rules a layout table keeps, so that building the window never looks
// for a row it cannot find.
enum class LayoutFault {
    None,
    UnnamedRow,
    DuplicateName,
    ParentNotAnEarlierGroupBox, // a control is built inside a group box built before it
    LabelForOnNoLabel,
    LabelForNamesNoOtherRow,
    HandlerOnWrongKind,
};

struct LayoutCheck {
    LayoutFault fault = LayoutFault::None;
    std::size_t row = 0;

    constexpr bool operator==(const LayoutCheck&) const = default;
};

// The first rule the table breaks, with the row that breaks it.
constexpr LayoutCheck CheckLayout(std::span<const ControlRow> rows)
{
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const ControlRow& row = rows[index];
        if (row.name.empty())
            return {LayoutFault::UnnamedRow, index};
        if (RowOf(rows, row.name) != index)
            return {LayoutFault::DuplicateName, index};
        if (!row.parent.empty()) {
            const std::size_t parent = RowOf(rows, row.parent);
            if (parent >= index || rows[parent].kind != ControlKind::GroupBox)
                return {LayoutFault::ParentNotAnEarlierGroupBox, index};
        }
        if (!row.labelFor.empty()) {
            if (row.kind != ControlKind::Label)
                return {LayoutFault::LabelForOnNoLabel, index};
            const std::size_t named = RowOf(rows, row.labelFor);
            if (named == rows.size() || named == index)
                return {LayoutFault::LabelForNamesNoOtherRow, index};
        }
        if (!TakesHandler(row.kind, row.handler))
            return {LayoutFault::HandlerOnWrongKind, index};
    }
    return {};
}

// Fails to compile when a table breaks a rule; the compiler's message names
// the fault and the row.
template <LayoutFault Fault, std::size_t Row> constexpr bool LayoutRulesHold()
{
    static_assert(Fault == LayoutFault::None,
                  "the layout table breaks a rule: the fault and the row are named above");
    return true;
}

inline constexpr LayoutCheck CalculatorLayoutCheck = CheckLayout(CalculatorLayout);
static_assert(LayoutRulesHold<CalculatorLayoutCheck.fault, CalculatorLayoutCheck.row>());

} // namespace skarvel
