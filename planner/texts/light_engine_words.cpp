/*
 * Gives the light engine's fixed phrases in the user's language. Each function marks its English
 * source with QT_TRANSLATE_NOOP, which leaves the literal as it is, and passes it to Planner,
 * which looks it up at run time. The lookup runs on every call, so a string a caller has kept does
 * not follow a later change of language. The texts with markers are filled in after the lookup, so
 * a translation may put the numbers in another order.
 */
#include "planner/texts/light_engine_words.h"

#include <QCoreApplication>

namespace skarvel::planner::light_engine_words {
namespace {

// The planner's shared texts' context.
QString Planner(const char* text)
{
    // lupdate cannot see a literal through this parameter, hence the mark at each call. The
    // context there has to be the same "Planner", or the lookup misses and the English source
    // comes back.
    return QCoreApplication::translate("Planner", text);
}

} // namespace

QString NoLampDistanceForPupil()
{
    return Planner(QT_TRANSLATE_NOOP("Planner", "(no lamp distance puts the lamp's image into the pupil)"));
}

QString LampInsideFocalLength()
{
    return Planner(QT_TRANSLATE_NOOP("Planner", "(the lamp stands inside the condenser's focal length)"));
}

QString NeedsFNumber()
{
    return Planner(QT_TRANSLATE_NOOP("Planner", "(needs the f-number)"));
}

QString NeedsLampSize()
{
    return Planner(QT_TRANSLATE_NOOP("Planner", "(needs the lamp size)"));
}

QString NeedsLampSizeAndFNumber()
{
    return Planner(QT_TRANSLATE_NOOP("Planner", "(needs the lamp size and the f-number)"));
}

QString NotForArcLamp()
{
    return Planner(QT_TRANSLATE_NOOP("Planner", "(not for an arc lamp: it depends on the reflector)"));
}

QString ShareAsUniformDisc()
{
    // The percent sign is plain text here, since no arg() runs on this string.
    return Planner(QT_TRANSLATE_NOOP("Planner", "% (the beam taken as a uniformly lit disc)"));
}

QString CeilingBinds()
{
    return Planner(QT_TRANSLATE_NOOP("Planner", "lm (it binds: the light on the screen is the ceiling)"));
}

QString LampPlacedForPupil()
{
    return Planner(
        QT_TRANSLATE_NOOP("Planner", "The lamp stands where its image falls into the lens's pupil."));
}

QString FresnelTooSmall()
{
    return Planner(
        QT_TRANSLATE_NOOP("Planner", "Warning: the Fresnel is smaller than the panel's diagonal."));
}

QString MirrorSize(std::size_t number, const QString& width, const QString& height, const QString& farPart)
{
    // The number fills %1 first; the three strings then go in together as %2 to %4, so a percent
    // sign in one is not taken for a marker. With 1, "12", "8.5" and "5" it reads "Mirror 1: at
    // least 12 × 8.5 cm ..., 5 cm of it beyond the axis".
    return Planner(QT_TRANSLATE_NOOP(
                       "Planner", "Mirror %1: at least %2 × %3 cm (width × height along the fold), %4 cm of "
                                  "it beyond the axis"))
        .arg(number)
        .arg(width, height, farPart);
}

QString MirrorGhost(std::size_t number)
{
    return Planner(QT_TRANSLATE_NOOP(
                       "Planner", "Mirror %1 is an ordinary mirror: its front glass shows a ghost picture."))
        .arg(number);
}

QString MirrorsWithoutPupil()
{
    return Planner(
        QT_TRANSLATE_NOOP("Planner", "The mirror sizes leave out the pupil's width (needs the f-number)."));
}

QString PictureMirrored()
{
    return Planner(
        QT_TRANSLATE_NOOP("Planner", "An odd number of mirrors: mirror the picture on the panel."));
}

QString AirflowAssumption()
{
    return Planner(QT_TRANSLATE_NOOP("Planner",
                                     "The airflow takes all the lamp's power as heat in the box (an "
                                     "upper bound); LCD panels are commonly rated to 50 °C."));
}

} // namespace skarvel::planner::light_engine_words
