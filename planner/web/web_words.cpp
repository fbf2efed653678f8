#include "planner/web/web_words.h"

#include "planner/words/translate_noop.h"

namespace skarvel::planner::web {

// lupdate reads this file (planner/CMakeLists.txt) and finds these texts by
// the macro's name, so that the translation file keeps their German.
const std::array<PageWord, 25> PageWords = {{
    {"copy_link", QT_TRANSLATE_NOOP("PlannerWeb", "Copy link")},
    {"link_copied", QT_TRANSLATE_NOOP("PlannerWeb", "The link to this plan was copied.")},
    {"results_copied", QT_TRANSLATE_NOOP("PlannerWeb", "The plan's values and results were copied.")},
    {"language", QT_TRANSLATE_NOOP("PlannerWeb", "Language")},
    {"solution", QT_TRANSLATE_NOOP("PlannerWeb", "Solution")},
    {"open", QT_TRANSLATE_NOOP("PlannerWeb", "Open plan…")},
    {"save", QT_TRANSLATE_NOOP("PlannerWeb", "Save plan")},
    {"print", QT_TRANSLATE_NOOP("PlannerWeb", "Print…")},
    {"menu", QT_TRANSLATE_NOOP("PlannerWeb", "Menu")},
    {"add_mirror", QT_TRANSLATE_NOOP("PlannerWeb", "Add mirror")},
    {"remove_mirror", QT_TRANSLATE_NOOP("PlannerWeb", "Remove mirror %1")},
    {"mirror", QT_TRANSLATE_NOOP("PlannerWeb", "Mirror %1")},
    {"mirror_distance", QT_TRANSLATE_NOOP("PlannerWeb", "Distance from the glass")},
    {"mirror_angle", QT_TRANSLATE_NOOP("PlannerWeb", "Angle of incidence")},
    {"mirror_reflectance", QT_TRANSLATE_NOOP("PlannerWeb", "Reflectance")},
    {"open_parts", QT_TRANSLATE_NOOP("PlannerWeb", "Open parts file…")},
    {"no_such_part", QT_TRANSLATE_NOOP("PlannerWeb", "There is no part of this name: %1")},
    {"close", QT_TRANSLATE_NOOP("PlannerWeb", "Close")},
    {"cancel", QT_TRANSLATE_NOOP("PlannerWeb", "Cancel")},
    {"save_part", QT_TRANSLATE_NOOP("PlannerWeb", "Save and download")},
    {"part_needs_name", QT_TRANSLATE_NOOP("PlannerWeb", "The part needs a name.")},
    {"part_saved",
     QT_TRANSLATE_NOOP("PlannerWeb",
                       "%1 is saved in the parts file %2, which the browser downloads: put it where "
                       "the planner looks for your parts.")},
    {"chart_readout", QT_TRANSLATE_NOOP("PlannerWeb", "The chart's figures at a point")},
    {"chart_keys",
     QT_TRANSLATE_NOOP("PlannerWeb", "Point at the chart, or use the arrow keys, to read its figures.")},
    {"offline",
     QT_TRANSLATE_NOOP("PlannerWeb", "This page works offline, opened straight from disk: it fetches "
                                     "nothing and sends your plans nowhere.")},
}};

} // namespace skarvel::planner::web
