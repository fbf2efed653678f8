#pragma once

namespace skarvel {

// Turns a wheel's angle into whole steps: one step per 120 units (one notch
// of a common wheel), the smaller units of touchpads and high-resolution
// wheels adding up to it. A turn the other way starts afresh, so that a
// remainder never cancels part of the user's new direction.
class WheelSteps {
  public:
    // The whole steps completed with this part of the angle, with its sign
    // (positive away from the user); the remainder waits for the next part.
    int Add(int angleDelta);

  private:
    int pending_ = 0;
};

} // namespace skarvel
