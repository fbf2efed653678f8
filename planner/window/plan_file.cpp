#include "planner/window/plan_file.h"

#include <QFile>
#include <QSaveFile>

namespace skarvel::planner {

PlanFileRead ReadPlanFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, file.errorString()};
    if (file.size() > MaxPlanFileSize)
        return {{std::nullopt, DocumentError::TooLarge}, {}};
    // One byte more than allowed shows a file that grew after its size was taken.
    const QByteArray bytes = file.read(MaxPlanFileSize + 1);
    if (file.error() != QFileDevice::NoError)
        return {{}, file.errorString()};
    return {ReadPlanDocument(bytes), {}};
}

QString WritePlanFile(const QString& path, const PlanDocument& document)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    const QByteArray bytes = WritePlanDocument(document);
    if (file.write(bytes) != bytes.size() || !file.commit())
        return file.errorString();
    return {};
}

} // namespace skarvel::planner
