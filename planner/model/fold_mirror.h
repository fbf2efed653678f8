#pragma once

#include <cstddef>
#include <optional>

// Mirrors that fold the beam between the lens and the screen. Lengths in
// centimetres along the unfolded path, which stays b long.
//
// The beam is the pyramid from the centre of the screen-side principal plane
// H' to the picture's edges, W × H at b, widened by the pupil f/N. A mirror
// stands z' beyond H' on the axis, its normal turned by i from the axis in
// the plane of the fold, which holds the picture's height (the beam is
// folded up or down). In that plane the beam's edges leave H' at ±β from the
// axis, tan β = (H/2)/b. The mirror's line leans away from H' on one side of
// the axis (the far side) and toward it on the other: in the triangle of H',
// the axis point and the edge's hit, the angles are β at H' and 90° + i (far)
// or 90° - i (near) at the axis point, so by the law of sines the hits lie
// z'·sin β/cos(i + β) and z'·sin β/cos(i - β) along the mirror from the axis.
// The pupil widens the beam by f/N across the axis, (f/N)/cos i along a
// mirror tilted by i (its width taken at the axis, first order). Along the
// mirror the far hit lies sin i of its distance further from H' on the
// axis: z_far = z' + sin i·z'·sin β/cos(i + β), where the pyramid is W·z_far/b
// wide across the fold (the mirror's plane holds the across direction, so it
// meets all of a picture edge's rays at one depth). First order: the rays
// from the pupil's rim to the picture's edges run steeper than the pyramid's;
// up to i + β = 60° they reach past this size by less than a sixth of f/N,
// toward grazing incidence by several f/N.
namespace skarvel::planner {

inline constexpr std::size_t MaxMirrorCount = 4;
inline constexpr double DefaultMirrorAngleDegrees = 45.0;
// A front-surface mirror, and an ordinary glass mirror silvered at the back.
inline constexpr double FrontSurfaceReflectance = 0.97;
inline constexpr double OrdinaryMirrorReflectance = 0.8;
// Below this a mirror is taken for an ordinary one: its front glass reflects
// a second, weaker picture beside the first.
inline constexpr double GhostBelowReflectance = 0.9;

struct Mirror {
    // z', from the screen-side principal plane along the axis.
    double lensMirror = 0.0;
    double angleDegrees = DefaultMirrorAngleDegrees;
    double reflectance = FrontSurfaceReflectance;
};

enum class MirrorFault : unsigned char {
    None,
    // z' not positive, or not nearer than the screen.
    OutsideThrow,
    // i not between 0° and 90°.
    AngleOutOfRange,
    // i + β ≥ 90°: the beam's far edge runs along the mirror or away from it.
    EdgeMissesMirror,
};

struct MirrorSize {
    // The least size along the fold (the mirror's height for a fold up or
    // down): z'·sin β·(1/cos(i + β) + 1/cos(i - β)) + (f/N)/cos i.
    double alongFold = 0.0;
    // z'·sin β/cos(i + β): how much of it lies on the far side of the axis.
    double farPart = 0.0;
    // The least size across the fold: W·z_far/b + f/N.
    double acrossFold = 0.0;
    // An ordinary mirror, which shows a ghost picture.
    bool ghost = false;
};

struct MirrorResult {
    // The size, or the fault; never both.
    std::optional<MirrorSize> size;
    MirrorFault fault = MirrorFault::None;
};

// b, W and H positive and finite as a solved plan gives them; the pupil f/N,
// 0 without an f-number (the pyramid alone).
MirrorResult MirrorSizeOf(const Mirror& mirror, double lensScreen, double pictureWidth, double pictureHeight,
                          double pupilDiameter);

// Each mirror turns the picture over once: an odd count shows it mirrored,
// unless the picture on the panel is mirrored to match.
bool PictureMirrored(std::size_t mirrorCount);

} // namespace skarvel::planner
