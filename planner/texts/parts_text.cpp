#include "planner/texts/parts_text.h"

#include "planner/texts/visible_text.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace skarvel::planner {
namespace {

constexpr qsizetype NameColumn = 32;

constexpr std::array<const char*, PartKindCount> KindHeadings = {
    QT_TRANSLATE_NOOP("Planner", "Panels:"),
    QT_TRANSLATE_NOOP("Planner", "Lenses:"),
    QT_TRANSLATE_NOOP("Planner", "Lamps:"),
    QT_TRANSLATE_NOOP("Planner", "Fresnel lenses:"),
};
static_assert(std::find(KindHeadings.begin(), KindHeadings.end(), nullptr) == KindHeadings.end(),
              "KindHeadings holds one heading per kind of part");

constexpr std::array<const char*, PartSourceCount> SourceTexts = {
    QT_TRANSLATE_NOOP("Planner", "typical of this class"),
    QT_TRANSLATE_NOOP("Planner", "assumed"),
    QT_TRANSLATE_NOOP("Planner", "maker's data sheet"),
};
static_assert(std::find(SourceTexts.begin(), SourceTexts.end(), nullptr) == SourceTexts.end(),
              "SourceTexts holds one text per source");

QString FromUtf8(const std::string& text)
{
    return VisibleText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

QString PrescriptionErrorText(PrescriptionError error)
{
    switch (error) {
    case PrescriptionError::None:
    case PrescriptionError::TooLarge:
    case PrescriptionError::NotText:
    case PrescriptionError::UnreadableNumber:
    case PrescriptionError::TooManyNumbers:
    case PrescriptionError::MissingNumbers:
    case PrescriptionError::NotFinite:
        return QCoreApplication::translate("Planner", "write a surface as RADIUS THICKNESS INDEX in mm");
    case PrescriptionError::IndexNotPositive:
        return QCoreApplication::translate("Planner", "a refractive index must be greater than zero");
    case PrescriptionError::ThicknessNegative:
        return QCoreApplication::translate("Planner", "a thickness must not be negative");
    case PrescriptionError::LastIndexNotAir:
        return QCoreApplication::translate("Planner",
                                           "the last surface must leave the light in air (index 1)");
    case PrescriptionError::TooFewSurfaces:
    case PrescriptionError::TooManySurfaces:
        return QCoreApplication::translate("Planner", "a lens has 2 to 200 surfaces");
    case PrescriptionError::Afocal:
    case PrescriptionError::Diverging:
    case PrescriptionError::OutOfRange:
        return QCoreApplication::translate("Planner", "the surfaces do not make a converging lens");
    }
    return {};
}

QString FaultText(const PartsFileReport& report)
{
    switch (report.fault) {
    case PartsFault::None:
        return {};
    case PartsFault::TooLarge:
        return QCoreApplication::translate("Planner", "the file is too large for a parts file");
    case PartsFault::NotText:
        return QCoreApplication::translate("Planner", "a control character: this is not a parts file");
    case PartsFault::NotUnderstood:
        return QCoreApplication::translate("Planner", "write [KIND] or KEY = VALUE");
    case PartsFault::UnknownKind:
        return QCoreApplication::translate("Planner",
                                           "the kind of part must be panel, lens, lamp or fresnel");
    case PartsFault::OutsidePart:
        return QCoreApplication::translate("Planner", "a value before the first [KIND]");
    case PartsFault::EmptyValue:
        return QCoreApplication::translate("Planner", "a key without its value");
    case PartsFault::MissingName:
        return QCoreApplication::translate("Planner", "the part has no name");
    case PartsFault::MissingSource:
        return QCoreApplication::translate("Planner", "the part does not say where its numbers come from");
    case PartsFault::UnknownSource:
        return QCoreApplication::translate(
            "Planner", "the source must be \"typical of this class\", \"assumed\" or \"maker's data sheet\"");
    case PartsFault::RepeatedKey:
        return QCoreApplication::translate("Planner", "the key is given twice in the part");
    case PartsFault::RepeatedName:
        return QCoreApplication::translate("Planner", "a second part of this kind and name");
    case PartsFault::BadValue:
        return QCoreApplication::translate("Planner", "the value cannot be read as the option takes it");
    case PartsFault::SurfaceNotOfLens:
        return QCoreApplication::translate("Planner", "only a lens has surfaces");
    case PartsFault::BadPrescription:
        return PrescriptionErrorText(report.prescriptionError);
    }
    return {};
}

} // namespace

QString PartsListText(const PartsLibrary& library)
{
    QString text;
    for (std::size_t kind = 0; kind < PartKindCount; ++kind) {
        bool any = false;
        for (const Part& part : library.parts) {
            if (static_cast<std::size_t>(part.kind) != kind)
                continue;
            if (!any)
                text += QCoreApplication::translate("Planner", KindHeadings[kind]) + QLatin1Char('\n');
            any = true;
            text +=
                (QStringLiteral("  ") + FromUtf8(part.name)).leftJustified(NameColumn - 1) +
                QLatin1Char(' ') +
                QCoreApplication::translate("Planner", SourceTexts[static_cast<std::size_t>(part.source)]) +
                QLatin1Char('\n');
        }
    }
    return text;
}

QString PartsReportText(const PartsFileReport& report)
{
    const QString path = FromUtf8(report.path);
    if (report.unreadable)
        return QCoreApplication::translate("Planner", "%1: cannot read the parts file").arg(path) +
               QLatin1Char('\n');
    QString text;
    for (const UnknownKey& key : report.unknownKeys)
        text += QCoreApplication::translate("Planner", "%1:%2: unknown key \"%3\", left out")
                    .arg(path, QString::number(key.line), FromUtf8(key.key)) +
                QLatin1Char('\n');
    if (report.fault != PartsFault::None)
        text += QCoreApplication::translate("Planner", "%1:%2: %3; the file is left out")
                    .arg(path, QString::number(report.line), FaultText(report)) +
                QLatin1Char('\n');
    return text;
}

} // namespace skarvel::planner
