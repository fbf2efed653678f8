/*
 * Turns the outcome of reading a plan file into one translated sentence for the user, or into an
 * empty string when a document was read. OpenRefusal looks first for a system error, then for
 * something other than an ordinary file, then for a missing document; the first that applies gives
 * the words. The last two cases go to one helper each, which picks a sentence by its enum.
 */
#include "planner/window/open_refusal.h"

#include <QCoreApplication>

namespace skarvel::planner {
namespace {

QString RefusalText(const QString& name, const DocumentRead& read)
{
    // Every text takes its figures in the one call with the name: a name
    // holding "%2" is not a place for the next figure.
    switch (read.error) {
    case DocumentError::TooLarge:
        return QCoreApplication::translate(
                   "PlannerWindow", "“%1” is larger than 1 MB and cannot be a plan; it was not opened.")
            .arg(name);
    case DocumentError::Empty:
        return QCoreApplication::translate("PlannerWindow", "“%1” is empty; it was not opened.").arg(name);
    case DocumentError::NotText:
        return QCoreApplication::translate("PlannerWindow",
                                           "“%1” is not a plan: it is not UTF-8 text. It was not opened.")
            .arg(name);
    case DocumentError::Truncated:
        return QCoreApplication::translate(
                   "PlannerWindow", "“%1” is incomplete: the file ends in the middle of the plan. It was "
                                    "not opened.")
            .arg(name);
    // With read.version 7, "%2" becomes 7, the file's format, and "%3" the one format this program
    // writes. QString::number gives plain digits, without a locale's grouping.
    case DocumentError::NewerVersion:
        return QCoreApplication::translate(
                   "PlannerWindow", "“%1” was saved by a newer version of Skarvel Planer (plan format %2). "
                                    "This version reads plan format %3 only; the file was not opened.")
            .arg(name, QString::number(read.version), QString::number(PlanFormatVersion));
    // The file's own number did not fit an int, so read.version holds no figure to show; "%2" is
    // this program's format here.
    case DocumentError::UnreadableVersion:
        return QCoreApplication::translate("PlannerWindow",
                                           "“%1” gives a plan format too large to be read (this version "
                                           "reads plan format %2 only); it was not opened.")
            .arg(name, QString::number(PlanFormatVersion));
    // These two leave the switch for the general text below it.
    case DocumentError::Damaged:
    case DocumentError::None:
        break;
    }
    return QCoreApplication::translate("PlannerWindow", "“%1” is damaged or not a plan; it was not opened.")
        .arg(name);
}

QString NotAFileText(const QString& name, NotAFile kind)
{
    switch (kind) {
    case NotAFile::Folder:
        return QCoreApplication::translate("PlannerWindow",
                                           "“%1” is a folder, not a plan; it was not opened.")
            .arg(name);
    // OpenRefusal calls this only for kinds other than None.
    case NotAFile::Special:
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
    if (!file.systemError.isEmpty())
        return QCoreApplication::translate("skarvel::planner::PlannerWindow", "“%1” could not be opened: %2")
            .arg(name, file.systemError);
    if (file.notAFile != NotAFile::None)
        return NotAFileText(name, file.notAFile);
    // The missing document decides, not read.error, which only selects the words.
    if (!file.read.document)
        return RefusalText(name, file.read);
    return {};
}

} // namespace skarvel::planner
