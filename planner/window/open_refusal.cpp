/*
 * Turns the outcome of reading a plan file into the sentence that refuses it. OpenRefusal asks for
 * a system error first, then for something that isn't an ordinary file, then for a missing
 * document; the first that applies gives the text.
 */
#include "planner/window/open_refusal.h"

#include "planner/texts/problem_text.h"
#include "planner/words/messages.h"

#include <QCoreApplication>
#include <QLocale>

namespace skarvel::planner {
namespace {

QString RefusalText(const QString& name, const DocumentRead& read)
{
    // The name goes in last (MessageText): a name holding "%2" is not a
    // place for the next figure. Plan formats are plain numbers.
    Message message = DocumentErrorMessage(read);
    // Overwrites the first argument, so each message from DocumentErrorMessage must come with at
    // least one.
    message.arguments.front() = {name.toStdString(), Message::Put::Verbatim};
    return MessageText(message, QLocale::c());
}

QString NotAFileText(const QString& name, NotAFile kind)
{
    switch (kind) {
    case NotAFile::Folder:
        return QCoreApplication::translate("PlannerWindow",
                                           "“%1” is a folder, not a plan; it was not opened.")
            .arg(name);
    case NotAFile::Special:
    // None doesn't come here, as OpenRefusal rules it out before the call.
    case NotAFile::None:
        break;
    }
    return QCoreApplication::translate("PlannerWindow",
                                       "“%1” is not an ordinary file but a device, a pipe or a socket, and "
                                       "cannot be a plan; it was not opened.")
        .arg(name);
}

} // namespace

QString OpenRefusal(const QString& name, const PlanFileRead& file)
{
    // Both arguments go in with one call, so a "%2" in the name stays as it is.
    if (!file.systemError.isEmpty())
        return QCoreApplication::translate("skarvel::planner::PlannerWindow", "“%1” could not be opened: %2")
            .arg(name, file.systemError);
    if (file.notAFile != NotAFile::None)
        return NotAFileText(name, file.notAFile);
    if (!file.read.document)
        return RefusalText(name, file.read);
    return {};
}

} // namespace skarvel::planner
