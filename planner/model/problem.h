#pragma once

#include "planner/model/field.h"
#include "planner/model/prescription.h"

#include <cstddef>

namespace skarvel::planner {

// Why a value cannot be used. Front ends turn the code and the numbers of a
// Problem into a message in the user's language.
enum class Reason : unsigned char {
    // The text of the field could not be read as a number (front ends only).
    Unreadable,
    // value: the value given.
    NotFinite,
    NotPositive,
    // A transmission above 100 %; value: the fraction given.
    AboveOne,
    // A panel resolution that is not a whole number of pixels.
    NotWholeNumber,
    // g or b (or an end of the room) not beyond the focal length, so there is
    // no real picture; value: the distance, limit: f.
    NotBeyondFocalLength,
    // L shorter than 4f; value: L, limit: 4f, other: FocalLength.
    ShorterThanFourFocalLengths,
    // g or b not shorter than L; value: the distance, limit: L, other: PanelScreen.
    NotShorterThanPanelScreen,
    // The room's far end nearer than its near end; value: the far end, limit:
    // the near end, other: RoomNear. Equal ends are a room of one distance.
    NearerThanRoomNear,
    // A second form of the picture size; other: the first one given.
    SecondPictureSize,
    // A picture diagonal, width or height given without the panel diagonal.
    SizeWithoutPanel,
    // The throw ratio given without the panel diagonal, whose width it needs.
    ThrowRatioWithoutPanel,
    // The throw ratio with panel to lens: with the panel, TR·pw is g, so the
    // two say one thing twice; other: PanelLens.
    ThrowRatioWithPanelLens,
    // TR·pw not beyond f: no real picture; value: TR, limit: f/pw, the
    // smallest throw ratio, other: FocalLength.
    ThrowRatioNotBeyondFocalLength,
    // TR·pw not shorter than L; value: TR, limit: L/pw, other: PanelScreen.
    ThrowRatioNotShorterThanPanelScreen,
    // A lens length or focus distance without the focal length, which
    // first-order data always comes with.
    LensDataWithoutFocalLength,
    // L too short for the lens: g + b = L - (t + pf + sf - 2f) must be at
    // least 4f; value: L, limit: 4f + t + pf + sf - 2f, other: FocalLength.
    ShorterThanLensAllows,
    // Panel to glass or glass to screen not beyond the lens's focal point on
    // its side, so there is no real picture; value: a or c, limit: pf or sf
    // (f for a thin lens), other: FocalLength.
    NotBeyondFocalPoint,
    // A glass distance beside the value a thin lens makes it equal to (panel
    // to glass with panel to lens or the throw ratio, glass to screen with
    // lens to screen); other: that value.
    SameDistanceTwice,
    // The panel or the screen would stand inside the lens's
    // barrel (a <= 0 or c <= 0): at a given glass distance, or at
    // Field::Givens for a computed one; value: a or c, other: PanelLens for
    // the panel, LensScreen for the screen.
    InsideLens,
    // The focal length given beside a measured or prescribed lens, which
    // gives its own; value: f given, limit: the lens's f, other:
    // LensLampDistance for a measurement, Givens for a prescription.
    FocalLengthFromLens,
    // A measured or prescribed lens fixes f, so one geometric value
    // completes the plan: at Field::Givens none was given (value: 0); at a
    // second value it is one too many, other: the first one given.
    NotOneBesideLens,
    // A focus distance missing beside a lamp's sharp picture: the
    // measurement needs both (value: 0).
    MeasurementNeedsFocus,
    // The lamp not beyond the screen-side focal point (value: X, limit: sf),
    // or its picture not beyond the panel-side one (value: Y, limit: pf).
    NotBeyondMeasuredFocus,
    // A length or focus distance beside a prescription, which gives them.
    GivenByPrescription,
    // Field::Givens: the prescription's surfaces give no lens;
    // prescriptionError says why, value is the surface at fault (0: the lens
    // as a whole).
    PrescriptionUnusable,
    // Field::Givens: value is the number of geometric values given, not two.
    NotTwoGiven,
    // Field::Givens: a result too large or too small for a double.
    OutOfRange,
    // Field::Givens: the answer puts g or b nearer to f than f's rounding can
    // show, so it would come out as f; value: that distance, limit: f, other:
    // PanelLens or LensScreen.
    BelowPrecision,
    // A gap or an ambient illuminance below zero (both may be zero); value:
    // the value given.
    Negative,
    // A mirror's reflectance outside (0, 1]; value: the reflectance, item:
    // the mirror.
    ReflectanceOutOfRange,
    // More mirrors than a plan holds; value: the count, limit: the most.
    TooManyMirrors,
    // The lens's pupil given at or behind the panel; value: the pupil's
    // distance from the panel.
    PupilNotBeyondPanel,
    // A mirror not between the lens and the screen; value: its distance,
    // limit: b, item: the mirror.
    MirrorOutsideThrow,
    // A mirror's angle of incidence not between 0° and 90°; value: the
    // angle, item: the mirror.
    MirrorAngleOutOfRange,
    // A mirror turned so far that the beam's far edge runs along it or away
    // from it; value: the angle, item: the mirror.
    EdgeMissesMirror,
    // A tilt of 45° or more either way; value: the tilt, limit: 45.
    TiltTooSteep,
    // A tilt at which an edge of the picture runs parallel to the screen or
    // away from it (|ε| + α reaches 90°, α the picture's half angle); value:
    // the tilt, limit: 90° - α.
    TiltEdgeMissesScreen,
    // A value that means something only beside other, which is not given.
    WithoutOther,
    // A value that says what other says in another way: give one of them.
    BesideOther,
};

struct Problem {
    Field field = Field::Givens;
    Reason reason = Reason::NotFinite;
    double value = 0.0;
    double limit = 0.0;
    Field other = Field::Givens;
    // The mirror at fault, counted from 1; 0 for every other value.
    std::size_t item = 0;
    PrescriptionError prescriptionError = PrescriptionError::None;

    bool operator==(const Problem&) const = default;
};

} // namespace skarvel::planner
