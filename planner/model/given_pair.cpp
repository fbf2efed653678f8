#include "planner/model/given_pair.h"

namespace skarvel::planner {
void GivenPair::Touch(Field input)
{
    if (!IsGeometric(input) || order_[1] == input)
        return;
    if (pinned_) {
        if (input != Field::FocalLength)
            order_ = {Field::FocalLength, input};
        return;
    }
    // The newer given stays unless it is the other form of the picture size.
    if (order_[0] == input || !IsPictureSize(input) || !IsPictureSize(order_[1]))
        order_ = {order_[1], input};
    else
        order_ = {order_[0], input};
}

void GivenPair::Pin(bool pinned)
{
    if (pinned && !IsGiven(Field::FocalLength))
        Touch(Field::FocalLength);
    pinned_ = pinned;
}

} // namespace skarvel::planner
