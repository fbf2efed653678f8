#pragma once

#include "planner/model/field.h"

#include <array>

namespace skarvel::planner {

// Which two geometric fields are given, the one typed least recently first.
// Typing into a computed field, or clicking its lock, makes it given; the
// given typed least recently gives up its lock. A picture size takes the
// place of the other picture size, since both are the same quantity. The
// focal length, the lens the builder owns, can be pinned: it then stays given
// and every newly given field takes the other place.
class GivenPair {
  public:
    GivenPair() = default;
    GivenPair(Field older, Field newer) : order_{older, newer} {}

    bool IsGiven(Field input) const { return order_[0] == input || order_[1] == input; }
    const std::array<Field, 2>& Order() const { return order_; }
    bool Pinned() const { return pinned_; }
    bool operator==(const GivenPair&) const = default;

    // The field was typed into or its lock clicked.
    void Touch(Field input);
    // Pinning makes the focal length given if it is not; the order stays.
    void Pin(bool pinned);

  private:
    std::array<Field, 2> order_{Field::FocalLength, Field::LensScreen};
    bool pinned_ = false;
};

} // namespace skarvel::planner
