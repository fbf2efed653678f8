/*
 * Scales the diagonal by each side over the aspect's hypotenuse: 10 at 4:3 gives 8 by 6.
 */
#include "planner/model/panel.h"

#include <cmath>

namespace skarvel::planner {

double PanelWidth(double diagonal, Aspect aspect)
{
    return diagonal * aspect.width / std::hypot(aspect.width, aspect.height);
}

double PanelHeight(double diagonal, Aspect aspect)
{
    return diagonal * aspect.height / std::hypot(aspect.width, aspect.height);
}

} // namespace skarvel::planner
