/*
 * Puts one part into a parts file in three steps: read the old text, let WithPart build the new
 * text in memory, then write that with WriteWholeFile. Each failure returns its translated message
 * at once, so up to the last step the old file is only read.
 */
#include "planner/window/user_parts_file.h"

#include "planner/parts/parts_file_with_part.h"
#include "planner/window/whole_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <string>

namespace skarvel::planner {
namespace {

QString Text(const char* text)
{
    return QCoreApplication::translate("PlannerParts", text);
}

} // namespace

QString SaveUserPart(const Part& part, const QString& path, const CheckOption& check)
{
    // Stays empty when there is no file yet, so the first part saved starts from an empty text.
    std::string text;
    QFile file(path);
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly))
            return Text(QT_TRANSLATE_NOOP("PlannerParts", "Cannot read your parts file %1: %2"))
                .arg(QDir::toNativeSeparators(path), file.errorString());
        // One byte beyond the limit keeps a file that is too large distinguishable from one of
        // exactly the allowed size, without loading all of it.
        const QByteArray bytes = file.read(static_cast<qint64>(MaxPartsFileBytes) + 1);
        text.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    }
    const PartsFileWithPart saved = WithPart(text, part, check);
    // No text and no fault in the part means the file's old text is to blame. With this case
    // returned, a missing text below can only be the part's fault.
    if (!saved.text && !saved.partAtFault)
        return Text(QT_TRANSLATE_NOOP("PlannerParts",
                                      "Your parts file %1 is damaged at line %2. The part is not saved, "
                                      "so that nothing of the file is lost: mend the line first."))
            .arg(QDir::toNativeSeparators(path))
            .arg(saved.line);
    if (!saved.text)
        return Text(QT_TRANSLATE_NOOP("PlannerParts",
                                      "The part's name or values would damage your parts file: the "
                                      "part is not saved."));
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return Text(QT_TRANSLATE_NOOP("PlannerParts", "Cannot make the folder %1 for your parts file"))
            .arg(QDir::toNativeSeparators(folder));
    const QString reason = WriteWholeFile(path, QByteArray::fromStdString(*saved.text));
    if (!reason.isEmpty())
        return Text(QT_TRANSLATE_NOOP("PlannerParts", "Cannot save the part in %1: %2"))
            .arg(QDir::toNativeSeparators(path), reason);
    return {};
}

} // namespace skarvel::planner
