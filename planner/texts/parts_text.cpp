/*
 * Builds plain text, line by line, from the parts library and from the report on a parts file.
 * Fixed phrases are looked up in the "Planner" context when the text is built, while names, keys
 * and paths pass through FromUtf8, which makes them visible before they join a line. Both
 * functions return an empty string when there is nothing to tell.
 */
#include "planner/texts/parts_text.h"

#include "planner/texts/visible_text.h"
#include "planner/words/messages.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace skarvel::planner {
namespace {

// The column, counted from 0, where a part's source begins.
constexpr qsizetype NameColumn = 32;

// Indexed by the part kind's value, so the order here has to follow that enumeration.
constexpr std::array<const char*, PartKindCount> KindHeadings = {
    QT_TRANSLATE_NOOP("Planner", "Panels:"),
    QT_TRANSLATE_NOOP("Planner", "Lenses:"),
    QT_TRANSLATE_NOOP("Planner", "Lamps:"),
    QT_TRANSLATE_NOOP("Planner", "Fresnel lenses:"),
};
// An entry too few would leave a null pointer at the end, which stops the build here. A wrong
// order is not noticed.
static_assert(std::find(KindHeadings.begin(), KindHeadings.end(), nullptr) == KindHeadings.end(),
              "KindHeadings holds one heading per kind of part");

// Indexed by the part source's value, in the same way.
constexpr std::array<const char*, PartSourceCount> SourceTexts = {
    QT_TRANSLATE_NOOP("Planner", "typical of this class"),
    QT_TRANSLATE_NOOP("Planner", "assumed"),
    QT_TRANSLATE_NOOP("Planner", "maker's data sheet"),
};
static_assert(std::find(SourceTexts.begin(), SourceTexts.end(), nullptr) == SourceTexts.end(),
              "SourceTexts holds one text per source");

// The size is passed along, so a zero byte does not cut the text short.
QString FromUtf8(const std::string& text)
{
    return VisibleText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

QString FaultText(const PartsFileReport& report)
{
    return QCoreApplication::translate("Planner", PartsFaultSource(report.fault, report.prescriptionError));
}

} // namespace

QString PartsListText(const PartsLibrary& library)
{
    QString text;
    // One pass over the library for each kind: headings come in the kinds' order, and parts within
    // a kind keep the library's order.
    for (std::size_t kind = 0; kind < PartKindCount; ++kind) {
        bool any = false;
        for (const Part& part : library.parts) {
            if (static_cast<std::size_t>(part.kind) != kind)
                continue;
            // The heading waits for the first part of its kind, so a kind without parts leaves no
            // trace.
            if (!any)
                text += QCoreApplication::translate("Planner", KindHeadings[kind]) + QLatin1Char('\n');
            any = true;
            // Indent and name are padded to 31 characters and a space follows, so a ten-letter
            // name gets 19 spaces of padding. A longer name is not cut and still has that one
            // space after it.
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
    // An unreadable file has no lines to point at, so this message stands alone.
    if (report.unreadable)
        return QCoreApplication::translate("Planner", "%1: cannot read the parts file").arg(path) +
               QLatin1Char('\n');
    QString text;
    // Unknown keys are told even when a fault below leaves out the whole file. All three values go
    // in with one arg() call, so a key or path holding "%2" stays as it is.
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
