/*
 * Turns one solved plan into the JSON the page lists beside the set-up's fields. A constant table
 * fixes the order and the style of the figures; FiguresJson walks it, finds the value through the
 * desktop's output keys by group and key, and leaves out a figure that has no value. The style
 * picked in a row then drives both TextOf, which writes the number, and UnitOf, which writes what
 * follows it, so the two must be changed together. Remarks on mirrors and image circle go out as
 * untranslated sentences with their numbers apart. The helpers that build sentences and rounded
 * lengths keep no state.
 */
#include "planner/web/page_figures.h"

#include "planner/model/value_text.h"
#include "planner/output/output_keys.h"

#include <algorithm>
#include <string>

namespace skarvel::planner::web {
namespace {

using Json = nlohmann::json;

// How a figure is written: a length in the page's unit, a small length in
// millimetres rounded to three significant digits as the window's results
// round it, a share in per cent, or a number with so many decimals.
enum class Shown : unsigned char { Length, SmallLength, Percent, Decimals0, Decimals1, Decimals2, Decimals3 };

// One line of the page's list. Group and key together find the value, context and label together
// name it for translation, and `shown` picks the style. The last two members have defaults, so
// that a row gives them only where it needs them.
struct FigureRow {
    Group group;
    std::string_view key;
    // The figure's name in the desktop's translation, in this context.
    const char* context;
    const char* label;
    // Decides text and unit at once. `symbol` is read by UnitOf for the Decimals styles alone; a
    // symbol given to a length or a share would not be shown.
    Shown shown;
    // What follows a number that is no length nor share.
    const char* symbol = "";
    // What stands before it: "±" for a depth of focus.
    const char* prefix = "";
};

// Translation contexts sent beside the labels. The label is a source text within its context, so a
// row that moves to another context takes a label known there.
constexpr const char* Planner = "Planner";
constexpr const char* Form = "PlannerForm";

// In the order of the command's text output.
constexpr std::array FigureRows = {
    FigureRow{Group::Solution, "corner_falloff", Planner, "Corner brightness", Shown::Percent},
    FigureRow{Group::Solution, "field_fresnel_focal_length_cm", Planner, "Field Fresnel focal length",
              Shown::Length},
    FigureRow{Group::Lens, "length_cm", Form, "Lens length", Shown::Length},
    FigureRow{Group::Lens, "panel_focus_cm", Form, "Panel-side focus", Shown::Length},
    FigureRow{Group::Lens, "screen_focus_cm", Form, "Screen-side focus", Shown::Length},
    FigureRow{Group::Room, "near_panel_lens_cm", Planner, "Panel to lens, screen nearest", Shown::Length},
    FigureRow{Group::Room, "far_panel_lens_cm", Planner, "Panel to lens, screen farthest", Shown::Length},
    FigureRow{Group::Room, "focus_travel_cm", Planner, "Focus travel over the room", Shown::Length},
    FigureRow{Group::Room, "near_magnification", Planner, "Magnification, screen nearest", Shown::Decimals2},
    FigureRow{Group::Room, "far_magnification", Planner, "Magnification, screen farthest", Shown::Decimals2},
    FigureRow{Group::Room, "near_picture_diagonal_cm", Planner, "Picture diagonal, screen nearest",
              Shown::Length},
    FigureRow{Group::Room, "far_picture_diagonal_cm", Planner, "Picture diagonal, screen farthest",
              Shown::Length},
    FigureRow{Group::Room, "near_panel_glass_cm", Planner, "Panel to glass, screen nearest", Shown::Length},
    FigureRow{Group::Room, "far_panel_glass_cm", Planner, "Panel to glass, screen farthest", Shown::Length},
    FigureRow{Group::Coverage, "needed_image_circle_cm", Planner, "Image circle needed", Shown::Length},
    FigureRow{Group::Coverage, "picture_offset_x_cm", Planner, "Picture centre right of the lens axis",
              Shown::Length},
    FigureRow{Group::Coverage, "picture_offset_y_cm", Planner, "Picture centre above the lens axis",
              Shown::Length},
    FigureRow{Group::Tilt, "keystone_ratio", Planner, "Keystone, top over bottom width", Shown::Decimals3},
    FigureRow{Group::Tilt, "picture_height_on_screen_cm", Planner, "Picture height on the screen",
              Shown::Length},
    FigureRow{Group::Tilt, "top_width_cm", Planner, "Picture width at the top", Shown::Length},
    FigureRow{Group::Tilt, "bottom_width_cm", Planner, "Picture width at the bottom", Shown::Length},
    FigureRow{Group::Tilt, "shift_for_same_raise_cm", Planner, "Panel shift up for the same raise, level",
              Shown::SmallLength},
    FigureRow{Group::Pixel, "pitch_cm", Planner, "Pixel on the panel", Shown::SmallLength},
    FigureRow{Group::Pixel, "on_screen_cm", Planner, "Pixel on the screen", Shown::SmallLength},
    FigureRow{Group::Pixel, "invisible_beyond_cm", Planner, "Pixels invisible beyond", Shown::Length},
    FigureRow{Group::Seating, "width_fills_30_degrees_cm", Planner, "Seat for 30° of view", Shown::Length},
    FigureRow{Group::Seating, "width_fills_40_degrees_cm", Planner, "Seat for 40° of view", Shown::Length},
    FigureRow{Group::Focus, "panel_side_cm", Planner, "Depth of focus at the panel", Shown::SmallLength, "",
              "± "},
    FigureRow{Group::Focus, "screen_side_cm", Planner, "Depth of focus at the screen", Shown::SmallLength, "",
              "± "},
    FigureRow{Group::Light, "screen_lumens_lm", Planner, "Light on the screen", Shown::Decimals0, "lm"},
    FigureRow{Group::Light, "illuminance_lx", Planner, "Illuminance", Shown::Decimals1, "lx"},
    FigureRow{Group::Light, "luminance_cd_m2", Planner, "Luminance", Shown::Decimals1, "cd/m²"},
    FigureRow{Group::Light, "luminance_fl", Planner, "Luminance in foot-lamberts", Shown::Decimals1, "fL"},
    FigureRow{Group::Light, "lamp_lumens_for_target_lm", Planner, "Lamp for the target luminance",
              Shown::Decimals0, "lm"},
    FigureRow{Group::Illumination, "lens_pupil_diameter_cm", Planner, "Lens pupil diameter", Shown::Length},
    FigureRow{Group::Illumination, "lamp_fresnel_cm", Planner, "Lamp to Fresnel", Shown::Length},
    FigureRow{Group::Illumination, "lamp_image_distance_cm", Planner, "Lamp image beyond the panel",
              Shown::Length},
    FigureRow{Group::Illumination, "lamp_image_diameter_cm", Planner, "Lamp image diameter", Shown::Length},
    FigureRow{Group::Illumination, "light_into_lens", Planner, "Light into the lens", Shown::Percent},
    FigureRow{Group::Illumination, "condenser_corner_brightness", Planner,
              "Corner brightness from the condenser", Shown::Percent},
    FigureRow{Group::Illumination, "etendue_ratio", Planner, "Étendue ratio", Shown::Decimals2},
    FigureRow{Group::Illumination, "lumens_ceiling_lm", Planner, "Lumens ceiling", Shown::Decimals0, "lm"},
    FigureRow{Group::Light, "contrast_on_screen", Planner, "Contrast on the screen", Shown::Decimals0, ": 1"},
    FigureRow{Group::Cooling, "airflow_m3_per_h", Planner, "Airflow", Shown::Decimals1, "m³/h"},
};

// Millimetres with three significant digits, as the window's results write a
// pixel or a depth of focus.
std::string SmallText(double centimetres)
{
    // The figures are kept in centimetres. 0.0123 cm is 0.123 mm, which needs three decimals for
    // three significant digits; the clamp holds the decimals within 0 to 6 however large or small
    // the value is.
    const double millimetres = centimetres * 10.0;
    return PlainText(millimetres, std::clamp(DecimalsForDigits(millimetres, 3), 0, 6));
}

// Expects the value as the model keeps it: a length in centimetres, a share as a fraction of 1.
// There is no default case, so a compiler that checks enum switches can point at a style added
// without a text; Decimals3 leaves the switch for the return at the end.
std::string TextOf(Shown shown, double value, const UnitRow& unit)
{
    switch (shown) {
    case Shown::Length:
        // In a unit of 2.54 centimetres, 25.4 is written as 10, with as many decimals as that
        // unit's row asks for.
        return PlainText(value / unit.centimetres, unit.decimals);
    case Shown::SmallLength:
        return SmallText(value);
    case Shown::Percent:
        // 0.873 is written as 87; the per cent sign comes from UnitOf.
        return PlainText(value * 100.0, 0);
    case Shown::Decimals0:
        return PlainText(value, 0);
    case Shown::Decimals1:
        return PlainText(value, 1);
    case Shown::Decimals2:
        return PlainText(value, 2);
    case Shown::Decimals3:
        break;
    }
    return PlainText(value, 3);
}

// The counterpart of TextOf: a small length is "mm" whatever unit the page uses, because SmallText
// has already turned it into millimetres.
std::string UnitOf(const FigureRow& row, const UnitRow& unit)
{
    switch (row.shown) {
    case Shown::Length:
        return std::string(unit.fileKey);
    case Shown::SmallLength:
        return "mm";
    case Shown::Percent:
        return "%";
    case Shown::Decimals0:
    case Shown::Decimals1:
    case Shown::Decimals2:
    case Shown::Decimals3:
        break;
    }
    // Empty for a bare ratio such as the magnification, whose row gives no symbol.
    return row.symbol;
}

// Null when no output key matches, and FiguresJson then drops the row. The pointer is used after
// the local `keys` is gone, so it relies on OutputKeys giving a view of a table that lives on.
const OutputKey* KeyOf(const FigureRow& row)
{
    const auto keys = OutputKeys();
    const auto found = std::find_if(keys.begin(), keys.end(), [&](const OutputKey& key) {
        // The group is compared too, so that the same key text may stand in two groups without
        // being mixed up.
        return key.group == row.group && key.key == row.key;
    });
    return found == keys.end() ? nullptr : &*found;
}

Json Note(const char* source, const std::vector<std::string>& numbers)
{
    return Sentence(Planner, source, numbers);
}

// The mirrors' sizes and remarks, as the command says them.
Json MirrorNotes(const LightEngineFigures& engine)
{
    // The notes keep a fixed order: for each mirror its size and then its ghost remark, and after
    // the mirrors the remarks that concern them together. Without mirrors the size remarks are
    // absent.
    Json notes = Json::array();
    // mirrorCount bounds the loop, not the size of the container that holds the mirrors.
    for (std::size_t index = 0; index < engine.mirrorCount; ++index) {
        const MirrorSize& mirror = engine.mirrors[index];
        // The sentences count mirrors from 1, the container from 0.
        const std::string number = std::to_string(index + 1);
        // These sizes stay in centimetres with two decimals whatever unit the page shows, since
        // the sentence itself says "cm".
        notes.push_back(Note("Mirror %1: at least %2 × %3 cm (width × height along the fold), %4 cm of it "
                             "beyond the axis",
                             {number, PlainText(mirror.acrossFold, 2), PlainText(mirror.alongFold, 2),
                              PlainText(mirror.farPart, 2)}));
        if (mirror.ghost)
            notes.push_back(
                Note("Mirror %1 is an ordinary mirror: its front glass shows a ghost picture.", {number}));
    }
    // Said once for the whole fold, and not at all where there is no mirror to have a size.
    if (engine.mirrorCount > 0 && !engine.mirrorsWithPupil)
        notes.push_back(Note("The mirror sizes leave out the pupil's width (needs the f-number).", {}));
    if (engine.pictureMirrored)
        notes.push_back(Note("An odd number of mirrors: mirror the picture on the panel.", {}));
    return notes;
}

// Whether the screen stands in the room, and how far outside it, as the
// window's results say it.
Json ScreenInRoom(const Room& room, const Solution& solution, const UnitRow& unit)
{
    const double b = solution.lensScreen;
    // The room's ends typed and the distance solved may differ in the last digits.
    const double slack = 1e-9 * room.farLensScreen;
    // RoundedText puts the unit behind both numbers, so the source texts name none.
    const auto message = [&](const char* source, double first, double second) {
        return Sentence("PlannerResults", source, {RoundedText(first, unit), RoundedText(second, unit)});
    };
    // For a room from 200 to 400 cm the slack is 4e-7 cm: a distance of 400.0000001 still counts
    // as inside, while 190 is reported as 10 too near, from 200.
    if (b < room.nearLensScreen - slack)
        return message("no: %1 too near (from %2)", room.nearLensScreen - b, room.nearLensScreen);
    if (b > room.farLensScreen + slack)
        return message("no: %1 too far (to %2)", b - room.farLensScreen, room.farLensScreen);
    return message("yes (%1 to %2)", room.nearLensScreen, room.farLensScreen);
}

} // namespace

// Objects are filled key by key: each literal object would cost the page its
// own code.
Json Sentence(const char* context, const char* source, const std::vector<std::string>& numbers)
{
    Json json;
    json["context"] = context;
    json["source"] = source;
    // Set before the loop, so that a sentence without numbers still carries an empty array rather
    // than no "arguments" at all.
    json["arguments"] = Json::array();
    for (const std::string& number : numbers) {
        Json argument;
        argument["text"] = number;
        // Tells the page to put the text in as it stands. Messages with words among their
        // arguments have the same shape with true here.
        argument["translated"] = false;
        json["arguments"].push_back(std::move(argument));
    }
    return json;
}

std::string RoundedText(double centimetres, const UnitRow& unit)
{
    // Divided first, so that the decimals are chosen for the number the reader sees and not for
    // its centimetres.
    const double value = centimetres / unit.centimetres;
    return PlainText(value, RoundedLengthDecimals(value, unit.decimals)) + " " + std::string(unit.fileKey);
}

// One pass over the table. `input` is needed for the room alone; the figures themselves come from
// the solution. A figure without a value has no entry, so the page must go by "key" and not by
// position.
Json FiguresJson(const PlanInput& input, const Solution& solution, UnitChoice unitChoice)
{
    const UnitRow& unit = RowOf(unitChoice);
    Json figures = Json::array();
    for (const FigureRow& row : FigureRows) {
        // A thin lens's data are its focal length alone, and its glass is at g.
        const bool glass = row.key == "near_panel_glass_cm" || row.key == "far_panel_glass_cm";
        // A thin lens is one whose length is exactly zero; a lens with even a tiny length lists
        // its data and its distances from the glass.
        if ((row.group == Group::Lens || glass) && solution.lens.length == 0.0)
            continue;
        const OutputKey* key = KeyOf(row);
        // There are two ways to have no value: no output key of that name, or a solution for which
        // the key gives nothing. Both skip the row.
        const std::optional<double> value = key ? key->value(solution) : std::nullopt;
        if (!value)
            continue;
        Json figure;
        figure["key"] = row.key;
        figure["context"] = row.context;
        figure["label"] = row.label;
        // The number as the key gives it, neither rounded nor turned into the page's unit, unlike
        // "text" below it.
        figure["value"] = *value;
        figure["text"] = row.prefix + TextOf(row.shown, *value, unit);
        figure["unit"] = UnitOf(row, unit);
        figures.push_back(std::move(figure));
        // Whether the screen stands in the room follows the focus travel, as in the window.
        if (row.key == "focus_travel_cm" && input.room) {
            // Reached only when the focus travel itself was listed: a travel without a value has
            // already left the loop, and this line goes missing with it.
            Json inRoom;
            inRoom["key"] = "screen_in_room";
            inRoom["context"] = Planner;
            inRoom["label"] = "Screen in the room";
            // A "message" where other figures have "text", "unit" and "value"; a reader of the
            // list has to allow for both shapes.
            inRoom["message"] = ScreenInRoom(*input.room, solution, unit);
            figures.push_back(std::move(inRoom));
        }
    }
    Json json;
    json["figures"] = std::move(figures);
    // An array in either case, so that the warning below can be appended without a light engine.
    // `covered` is itself optional: when it is empty, coverage is unknown and no warning is given.
    json["notes"] = solution.lightEngine ? MirrorNotes(*solution.lightEngine) : Json::array();
    // Not covered is a warning beside the figures, not a failure.
    if (solution.coverage && solution.coverage->covered && !*solution.coverage->covered)
        json["notes"].push_back(Note("Warning: the lens's image circle does not cover the panel: its corners "
                                     "come out dark or blurred.",
                                     {}));
    // SolutionJson in page_plan.cpp adds "values" and "drawing" to this same object, so those two
    // keys must stay free here.
    return json;
}

// The position is the column: the room's table takes its fallback names from here by index. The
// array's size is fixed, so too few texts would still compile and leave null pointers at the end.
const std::array<const char*, SheetColumnCount> SheetColumnSources = {
    "Lens to screen",       "Focal length",         "Panel to lens", "Panel to glass",
    "Glass to screen",      "Panel to screen",      "Magnification", "Picture width",
    "Picture height",       "Picture diagonal",     "Throw ratio",   "Pixel on the screen",
    "Seat for 30° of view", "Seat for 40° of view", "Illuminance",   "Luminance",
};

} // namespace skarvel::planner::web
