/*
 * Gives each figure and each geometric quantity its label in the user's language. Two constant
 * tables hold the English source texts, indexed by the enumerator's value, and the FigureText
 * overloads translate the chosen entry at the moment of the call. The tables are therefore tied to
 * the order of their enums: an enumerator added, removed or moved needs the same change in its
 * table.
 */
#include "planner/texts/figure_text.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace skarvel::planner {
namespace {

// The names belong to the "Planner" translation context, with the planner's
// other shared texts.
constexpr std::array<const char*, GeometricCount> GeometricNames = {
    QT_TRANSLATE_NOOP("Planner", "Focal length"),    QT_TRANSLATE_NOOP("Planner", "Panel to lens"),
    QT_TRANSLATE_NOOP("Planner", "Lens to screen"),  QT_TRANSLATE_NOOP("Planner", "Panel to screen"),
    QT_TRANSLATE_NOOP("Planner", "Magnification"),   QT_TRANSLATE_NOOP("Planner", "Picture diagonal"),
    QT_TRANSLATE_NOOP("Planner", "Picture width"),   QT_TRANSLATE_NOOP("Planner", "Picture height"),
    QT_TRANSLATE_NOOP("Planner", "Throw ratio"),     QT_TRANSLATE_NOOP("Planner", "Panel to glass"),
    QT_TRANSLATE_NOOP("Planner", "Glass to screen"),
};
// An initialiser list that is too short leaves null pointers at the end of the array, which this
// finds at compile time; one that is too long doesn't compile at all. The order is not checked
// here, so each name has to be put at its enumerator's place by hand.
static_assert(std::find(GeometricNames.begin(), GeometricNames.end(), nullptr) == GeometricNames.end(),
              "GeometricNames holds one name per geometric quantity, in the order of Geometric");

// QT_TRANSLATE_NOOP only marks a text for Qt's translation tools and yields the literal unchanged,
// which is what lets the table be constexpr. The place is the enumerator's value: Figure::Seats is
// 16, and the entry at index 16, counted from 0, is the one for both seats. FigureCount is taken
// from the last enumerator, so a figure added after it needs that constant moved as well.
constexpr std::array<const char*, FigureCount> FigureNames = {
    // The window's results show the throw ratio beside the set-up's fields.
    GeometricNames[static_cast<std::size_t>(Geometric::ThrowRatio)],
    QT_TRANSLATE_NOOP("Planner", "Corner brightness"),
    QT_TRANSLATE_NOOP("Planner", "Field Fresnel focal length"),
    QT_TRANSLATE_NOOP("Planner", "Panel to lens, screen nearest"),
    QT_TRANSLATE_NOOP("Planner", "Panel to lens, screen farthest"),
    QT_TRANSLATE_NOOP("Planner", "Focus travel over the room"),
    QT_TRANSLATE_NOOP("Planner", "Screen in the room"),
    QT_TRANSLATE_NOOP("Planner", "Magnification, screen nearest"),
    QT_TRANSLATE_NOOP("Planner", "Magnification, screen farthest"),
    QT_TRANSLATE_NOOP("Planner", "Picture diagonal, screen nearest"),
    QT_TRANSLATE_NOOP("Planner", "Picture diagonal, screen farthest"),
    QT_TRANSLATE_NOOP("Planner", "Pixel on the panel"),
    QT_TRANSLATE_NOOP("Planner", "Pixel on the screen"),
    QT_TRANSLATE_NOOP("Planner", "Pixels invisible beyond"),
    QT_TRANSLATE_NOOP("Planner", "Seat for 30° of view"),
    QT_TRANSLATE_NOOP("Planner", "Seat for 40° of view"),
    QT_TRANSLATE_NOOP("Planner", "Seat for 30° / 40° of view"),
    QT_TRANSLATE_NOOP("Planner", "Depth of focus at the panel"),
    QT_TRANSLATE_NOOP("Planner", "Depth of focus at the screen"),
    QT_TRANSLATE_NOOP("Planner", "Depth of focus"),
    QT_TRANSLATE_NOOP("Planner", "Light on the screen"),
    QT_TRANSLATE_NOOP("Planner", "Illuminance"),
    QT_TRANSLATE_NOOP("Planner", "Luminance"),
    QT_TRANSLATE_NOOP("Planner", "Luminance in foot-lamberts"),
    QT_TRANSLATE_NOOP("Planner", "Lamp for the target luminance"),
    QT_TRANSLATE_NOOP("Planner", "Lamp to Fresnel"),
    QT_TRANSLATE_NOOP("Planner", "Lamp image beyond the panel"),
    QT_TRANSLATE_NOOP("Planner", "Lamp image diameter"),
    QT_TRANSLATE_NOOP("Planner", "Lens pupil diameter"),
    QT_TRANSLATE_NOOP("Planner", "Light into the lens"),
    QT_TRANSLATE_NOOP("Planner", "Corner brightness from the condenser"),
    QT_TRANSLATE_NOOP("Planner", "Étendue ratio"),
    QT_TRANSLATE_NOOP("Planner", "Lumens ceiling"),
    QT_TRANSLATE_NOOP("Planner", "Contrast on the screen"),
    QT_TRANSLATE_NOOP("Planner", "Airflow"),
    QT_TRANSLATE_NOOP("Planner", "Panel to glass, screen nearest"),
    QT_TRANSLATE_NOOP("Planner", "Panel to glass, screen farthest"),
    QT_TRANSLATE_NOOP("Planner", "Image circle needed"),
    QT_TRANSLATE_NOOP("Planner", "Picture centre right of the lens axis"),
    QT_TRANSLATE_NOOP("Planner", "Picture centre above the lens axis"),
    QT_TRANSLATE_NOOP("Planner", "Keystone, top over bottom width"),
    QT_TRANSLATE_NOOP("Planner", "Picture height on the screen"),
    QT_TRANSLATE_NOOP("Planner", "Picture width at the top"),
    QT_TRANSLATE_NOOP("Planner", "Picture width at the bottom"),
    QT_TRANSLATE_NOOP("Planner", "Panel shift up for the same raise, level"),
    QT_TRANSLATE_NOOP("Planner", "Image circle for that shift"),
};
// A name left out would leave the last figure without one.
static_assert(std::find(FigureNames.begin(), FigureNames.end(), nullptr) == FigureNames.end(),
              "FigureNames holds one name per figure, in the order of Figure");

} // namespace

QString FigureText(Figure figure)
{
    // The context must be the same "Planner" that the tables' texts are marked with, or the lookup
    // finds no translation and Qt returns the English source text. Since nothing is cached, a
    // label asked for after a translator is installed comes out in the new language.
    return QCoreApplication::translate("Planner", FigureNames[static_cast<std::size_t>(figure)]);
}

QString FigureText(Geometric quantity)
{
    // The argument's enum type picks the overload, and with it the table. The throw ratio can be
    // asked for through either and gives the same label, because its entry in FigureNames is taken
    // from GeometricNames.
    return QCoreApplication::translate("Planner", GeometricNames[static_cast<std::size_t>(quantity)]);
}

} // namespace skarvel::planner
