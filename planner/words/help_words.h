/*
 * Stores the About and help pages as two constant tables of lines, each with its kind, its English
 * text, the value that fills its placeholder and, where needed, a wording for the web page. The
 * order in a table is the order on the page, and sections exist only through that order. The array
 * sizes are written out by hand, so a new line needs the number raised with it: too small a size
 * does not compile, while too large a one leaves a last line of kind Title with a null text.
 */
#pragma once

#include "planner/words/translate_noop.h"

#include <array>

// The About page and the planner's help, line by line in English, context
// "PlannerHelp": the window's pages and the web page's are made from these
// lines, so that both say the same and take the same German.
namespace skarvel::planner {

// Gives a line's role only; the texts carry no markup, so the look is left to whoever shows them.
// Each table opens with its one Title. A Heading starts a section that runs to the next Heading or
// the end of the table: "The model" has three paragraphs under it, the sections of the help one
// each. A line moved past a heading thus changes its section.
enum class HelpBlock : unsigned char { Title, Heading, Paragraph };

// What a line's %1 stands for, which each front end fills in alike.
enum class HelpArgument : unsigned char {
    // For a text without a placeholder, and the default for lines that name no argument. The two
    // have to agree by hand: a text with %1 left at None has nothing to put in its place, and an
    // argument named for a text without %1 has nowhere to go.
    None,
    // The program's version.
    Version,
    // The fields a new plan fills, each as "name value unit", joined by ", ".
    NewPlanValues,
};

// An aggregate filled by position, with defaults for the last two members, so that most lines can
// stop after their text. A line with a page text has to write out HelpArgument::None before it, as
// those on the room, the report and the keys do. The pointers refer to string literals and are
// never freed.
struct HelpLine {
    // Has no default on purpose of use: a line left out of the braces would become a Title, the
    // enumeration's first value, so each line names its kind.
    HelpBlock block;
    // Serves as the lookup key for the translation too, so even a changed comma parts it from its
    // German until the translation file follows. Some texts hold characters beyond ASCII, such as
    // the quotation marks around “given” and the ⁴ in cos⁴; they have to be read as UTF-8, not as
    // Latin-1.
    const char* text;
    // One value per line is all that fits, so a text can use %1 but no second placeholder. In
    // these tables only the About page needs it: its title takes the version, and its last
    // paragraph, "A new plan holds: %1.", takes the list of initial values. That keeps both out of
    // the translated text, which need not change when they do.
    HelpArgument argument = HelpArgument::None;
    // What the web page says instead, where the line names the window's
    // menus; none where both say the same.
    const char* pageText = nullptr;
};

// The program, its version, its licence, and the model's assumptions.
inline constexpr std::array<HelpLine, 7> AboutLines = {{
    {HelpBlock::Title, QT_TRANSLATE_NOOP("PlannerHelp", "Skarvel Planer %1"), HelpArgument::Version},
    {HelpBlock::Paragraph,
     QT_TRANSLATE_NOOP("PlannerHelp",
                       "Plans a projector of your own: where the panel, the lens and the screen stand, how "
                       "large and how sharp the picture is, and how bright.")},
    {HelpBlock::Paragraph,
     QT_TRANSLATE_NOOP("PlannerHelp",
                       "Free software under the GNU General Public License, version 3 or any later version "
                       "(GPL-3.0-or-later). It comes with no warranty.")},
    {HelpBlock::Heading, QT_TRANSLATE_NOOP("PlannerHelp", "The model")},
    {HelpBlock::Paragraph,
     QT_TRANSLATE_NOOP(
         "PlannerHelp",
         "First-order (paraxial) optics: the picture is sharp where 1/f = 1/g + 1/b, with g and "
         "b measured from the lens's principal planes. A lens is thin, its two planes at its "
         "glass, unless its length and focal distances are given; then it is thick, and the "
         "distances to its glass are shown too. Aberrations and the lens's field of view are "
         "not modelled.")},
    {HelpBlock::Paragraph,
     QT_TRANSLATE_NOOP(
         "PlannerHelp",
         "The light is the lamp's flux through the illumination optics, the panel and the lens, "
         "each by its transmission, spread over the picture; the screen's gain raises its "
         "luminance. The corner brightness follows the cos⁴ law.")},
    {HelpBlock::Paragraph, QT_TRANSLATE_NOOP("PlannerHelp", "A new plan holds: %1."),
     HelpArgument::NewPlanValues},
}};

// How to plan: the two givens, the lens, units, the room, the report, the keys.
inline constexpr std::array<HelpLine, 14> HelpLines = {{
    {HelpBlock::Title, QT_TRANSLATE_NOOP("PlannerHelp", "Planning with Skarvel Planer")},
    {HelpBlock::Paragraph,
     QT_TRANSLATE_NOOP("PlannerHelp",
                       "Type what you know; the planner works out the rest as you type, draws the set-up to "
                       "scale and charts it over the room.")},
    {HelpBlock::Heading, QT_TRANSLATE_NOOP("PlannerHelp", "Two givens")},
    {HelpBlock::Paragraph,
     QT_TRANSLATE_NOOP(
         "PlannerHelp",
         "Any two of the set-up's values (the focal length, the distances, the magnification, the "
         "picture's size, the throw ratio) fix all the others. The two you gave carry a checked "
         "“given” mark; typing into a third makes it given and frees the older one. Click "
         "“given” to give a field without typing. Pin the lens you own, and a new value frees "
         "the other given, never the focal length.")},
    {HelpBlock::Heading, QT_TRANSLATE_NOOP("PlannerHelp", "The lens")},
    {HelpBlock::Paragraph,
     QT_TRANSLATE_NOOP(
         "PlannerHelp",
         "Choose how you know the lens. A thin lens needs its focal length alone. A data sheet "
         "adds the lens's length and its two focus distances, and the distances to its glass "
         "follow. A lens you measured gives its focal length from the two focus distances and a "
         "small lamp's sharp picture: “How to measure…” shows the three steps. A prescription, a "
         "text file of the surfaces with radius, thickness and index in millimetres, one a line, "
         "is traced for all of it. The other ways' rows keep what you typed in them, unused.")},
    {HelpBlock::Heading, QT_TRANSLATE_NOOP("PlannerHelp", "Units")},
    {HelpBlock::Paragraph,
     QT_TRANSLATE_NOOP("PlannerHelp",
                       "Choose the unit of the lengths above the form, or type a length with its unit, as "
                       "“3.5 m”, “350 mm” or “12 in”. The panel's diagonal has a unit of its own. Small "
                       "lengths, the pixel and the depth of focus, are given in millimetres.")},
    {HelpBlock::Heading, QT_TRANSLATE_NOOP("PlannerHelp", "The room")},
    {HelpBlock::Paragraph,
     QT_TRANSLATE_NOOP("PlannerHelp",
                       "Give the nearest and the farthest distance from the lens at which the screen may "
                       "stand. The chart shows the picture's size and the panel's place across the room, and "
                       "the results say how far the focus must travel. File › Export Table as CSV writes the "
                       "panel's place across the room as a table for a spreadsheet."),
     HelpArgument::None,
     QT_TRANSLATE_NOOP("PlannerHelp",
                       "Give the nearest and the farthest distance from the lens at which the screen may "
                       "stand. The chart shows the picture's size and the panel's place across the room, and "
                       "the results say how far the focus must travel. “Export Table” downloads the panel's "
                       "place across the room as a table for a spreadsheet.")},
    {HelpBlock::Heading, QT_TRANSLATE_NOOP("PlannerHelp", "The report")},
    {HelpBlock::Paragraph,
     QT_TRANSLATE_NOOP(
         "PlannerHelp",
         "File › Export Report as PDF writes the inputs with the two givens marked, the results, "
         "the drawings and the workshop table; File › Print prints the same pages. Edit › Undo "
         "takes back any change to the plan, and the Edit menu copies the results, the side "
         "view or the chart."),
     HelpArgument::None,
     QT_TRANSLATE_NOOP("PlannerHelp",
                       "“Print…” prints the inputs with the two givens marked, the results and the drawings, "
                       "as the desktop's report does. “Undo” takes back any change to the plan, “Save plan” "
                       "downloads it as a file the desktop planner opens too, and “Copy link” copies an "
                       "address that opens the same plan in any browser.")},
    {HelpBlock::Heading, QT_TRANSLATE_NOOP("PlannerHelp", "Keys")},
    {HelpBlock::Paragraph,
     QT_TRANSLATE_NOOP("PlannerHelp",
                       "F1 this help; Ctrl+Z undo; Ctrl+Shift+Z or Ctrl+Y redo; Ctrl+S save; Ctrl+P print; "
                       "Alt and the underlined letter moves to a field."),
     HelpArgument::None,
     QT_TRANSLATE_NOOP("PlannerHelp",
                       "F1 this help; Ctrl+Z undo; Ctrl+Shift+Z or Ctrl+Y redo; Ctrl+S save; Ctrl+P print; "
                       "Tab moves from field to field.")},
}};

} // namespace skarvel::planner
