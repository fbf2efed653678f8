#include "planner/window/user_parts_file.h"

#include "planner/window/whole_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <string>

namespace skarvel::planner {
namespace {

QString Text(const char* text)
{
    return QCoreApplication::translate("PlannerParts", text);
}

// The lines from the part's heading to the line before the next part's.
std::string WithoutPart(const std::string& text, const PartsFileRead& read, const Part& part)
{
    const auto same = std::find_if(read.parts.begin(), read.parts.end(), [&](const Part& other) {
        return other.kind == part.kind && other.name == part.name;
    });
    if (same == read.parts.end())
        return text;
    std::size_t next = 0;
    for (const Part& other : read.parts)
        if (other.line > same->line && (next == 0 || other.line < next))
            next = other.line;
    std::string kept;
    std::size_t line = 1;
    for (std::size_t at = 0; at < text.size(); ++line) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        if (line < same->line || (next != 0 && line >= next))
            kept.append(text, at, end - at).append("\n");
        at = end + 1;
    }
    return kept;
}

} // namespace

QString SaveUserPart(const Part& part, const QString& path, const CheckOption& check)
{
    std::string text;
    QFile file(path);
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly))
            return Text(QT_TRANSLATE_NOOP("PlannerParts", "Cannot read your parts file %1: %2"))
                .arg(QDir::toNativeSeparators(path), file.errorString());
        const QByteArray bytes = file.read(static_cast<qint64>(MaxPartsFileBytes) + 1);
        text.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        const PartsFileRead read = ReadPartsFile(text, check);
        if (read.fault != PartsFault::None)
            return Text(QT_TRANSLATE_NOOP("PlannerParts",
                                          "Your parts file %1 is damaged at line %2. The part is not saved, "
                                          "so that nothing of the file is lost: mend the line first."))
                .arg(QDir::toNativeSeparators(path))
                .arg(read.line);
        text = WithoutPart(text, read, part);
    }
    if (!text.empty() && text.back() != '\n')
        text += '\n';
    if (!text.empty())
        text += '\n';
    text += PartText(part);
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return Text(QT_TRANSLATE_NOOP("PlannerParts", "Cannot make the folder %1 for your parts file"))
            .arg(QDir::toNativeSeparators(folder));
    const QString reason = WriteWholeFile(path, QByteArray::fromStdString(text));
    if (!reason.isEmpty())
        return Text(QT_TRANSLATE_NOOP("PlannerParts", "Cannot save the part in %1: %2"))
            .arg(QDir::toNativeSeparators(path), reason);
    return {};
}

} // namespace skarvel::planner
