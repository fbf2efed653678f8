/*
 * Turns a lens file or pasted text into surfaces or a translated reason. Both entry points end in
 * Loaded, which fills just one of the two fields of the result.
 */
#include "planner/window/prescription_load.h"

#include "planner/model/prescription_text.h"
#include "planner/output/prescription_file.h"
#include "planner/texts/problem_text.h"

#include <QCoreApplication>
#include <QFile>

#include <cstring>

namespace skarvel::planner {
namespace {

PrescriptionLoad Loaded(const PrescriptionRead& read)
{
    if (read.prescription)
        return {read.prescription->surfaces, {}};
    const QString reason = PrescriptionErrorText(read.fault.error);
    if (read.fault.line == 0)
        return {std::nullopt, reason};
    return {std::nullopt,
            QCoreApplication::translate("PlannerForm", "line %1: %2").arg(read.fault.line).arg(reason)};
}

} // namespace

PrescriptionLoad LoadPrescriptionFile(const QString& path)
{
    const PrescriptionFile file = ReadPrescriptionFile(QFile::encodeName(path).toStdString());
    // The error number is turned into the system's own words, before the read result is looked at.
    if (file.fileError != 0)
        return {std::nullopt, QCoreApplication::translate("PlannerForm", "the file cannot be read: %1")
                                  .arg(QString::fromLocal8Bit(std::strerror(file.fileError)))};
    return Loaded(file.read);
}

PrescriptionLoad LoadPrescriptionText(const QString& text)
{
    return Loaded(ReadPrescription(text.toStdString()));
}

} // namespace skarvel::planner
