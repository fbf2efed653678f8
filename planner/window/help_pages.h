#pragma once

#include "planner/output/unit_choice.h"

#include <QString>

class QWidget;

// The About page and the planner's help, as HTML in the user's language,
// made from the lines of planner/words/help_words.h, which the web page
// shows too, so that they need no network.
namespace skarvel::planner {

// The program, its version, its licence, and the model's assumptions with a
// new plan's values as the form holds them in the unit given.
QString AboutPage(UnitChoice unit);
// How to plan: the two givens, units, the pinned lens, the room, the report.
QString HelpPage();

// Shows the page in a window of its own beside the planner, reusing the one
// of that name if it is open.
void ShowPage(QWidget* parent, const QString& objectName, const QString& title, const QString& html);

} // namespace skarvel::planner
