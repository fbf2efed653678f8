/*
 * Converts a plan to indented JSON and back. Writing goes through the field table and stores the
 * values, the units, the pair of givens and the chosen solution. Reading runs from the coarsest
 * check to the finest: size, emptiness, encoding, JSON syntax, format name and version, then the
 * content. The first check that fails ends the reading with its own error, so their order decides
 * which reason the user is given. Both directions take their keys from the same tables and must
 * keep the same member names.
 */
#include "planner/window/plan_document.h"

#include "planner/model/field_table.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QStringDecoder>

#include <cmath>
#include <limits>

namespace skarvel::planner {
namespace {

const QString FormatName = QStringLiteral("skarvel-plan");

// The size is passed along because a string_view need not end in a NUL.
QString Key(std::string_view key)
{
    return QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size()));
}

QString KeyOf(Field field)
{
    return Key(FieldRowOf(field).fileKey);
}

std::optional<Field> InputNamed(const QString& key)
{
    return FieldOfFileKey(key.toStdString());
}

std::optional<UnitChoice> UnitNamed(const QJsonValue& value)
{
    for (const UnitRow& row : UnitRows) {
        if (value.toString() == Key(row.fileKey))
            return row.choice;
    }
    return std::nullopt;
}

// Only NewerVersion passes a version; for every other error it stays 0.
DocumentRead Failed(DocumentError error, int version = 0)
{
    return {std::nullopt, error, version};
}

// A NUL is valid UTF-8 but never in a plan's text; it is what UTF-16 without
// a byte order mark shows first.
bool IsUtf8Text(const QByteArray& bytes)
{
    if (bytes.contains('\0'))
        return false;
    QStringDecoder decoder(QStringDecoder::Utf8);
    // The decoder decodes when its text is taken, and only then knows.
    const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

// An error with another code also counts as a cut when the parser stopped at or past the trimmed
// length: with 40 bytes, offset 40 means truncated and offset 12 damaged.
bool EndsEarly(const QByteArray& bytes, const QJsonParseError& error)
{
    return error.error == QJsonParseError::UnterminatedObject ||
           error.error == QJsonParseError::UnterminatedArray ||
           error.error == QJsonParseError::UnterminatedString || error.offset >= bytes.trimmed().size();
}

// The values object: every known key a finite number or a text.
bool ReadValues(const QJsonObject& values, PlanDocument& document)
{
    // On false the document keeps the values read so far; ReadPlanDocument then drops it whole.
    for (auto item = values.begin(); item != values.end(); ++item) {
        const std::optional<Field> input = InputNamed(item.key());
        // An unknown key is passed over whatever its value, so it does not make the file damaged.
        if (!input)
            continue;
        // A text stays a text and is not parsed as a number here.
        if (item.value().isString())
            document[*input] = item.value().toString();
        else if (item.value().isDouble() && std::isfinite(item.value().toDouble()))
            document[*input] = item.value().toDouble();
        else
            return false;
    }
    return true;
}

bool ReadGivens(const QJsonValue& value, PlanDocument& document)
{
    const QJsonArray keys = value.toArray();
    if (!value.isArray() || keys.size() != 2)
        return false;
    // The order counts: the older given comes first, as WritePlanDocument writes it.
    const std::optional<Field> older = InputNamed(keys[0].toString());
    const std::optional<Field> newer = InputNamed(keys[1].toString());
    // A pair needs two different fields, both geometric.
    if (!older || !newer || *older == *newer || !IsGeometric(*older) || !IsGeometric(*newer))
        return false;
    document.givens = GivenPair(*older, *newer);
    return true;
}

} // namespace

QByteArray WritePlanDocument(const PlanDocument& document)
{
    QJsonObject values;
    for (const FieldRow& row : FieldRows) {
        // A field holding neither a number nor a text gets no key, and on reading keeps what a new
        // PlanDocument has there.
        const FieldValue& value = document[row.field];
        if (const double* number = std::get_if<double>(&value))
            values.insert(KeyOf(row.field), *number);
        else if (const QString* text = std::get_if<QString>(&value))
            values.insert(KeyOf(row.field), *text);
    }
    const QJsonObject root{
        {QStringLiteral("format"), FormatName},
        {QStringLiteral("version"), PlanFormatVersion},
        {QStringLiteral("unit"), Key(RowOf(document.unit).fileKey)},
        {QStringLiteral("panel_diagonal_unit"), Key(RowOf(document.panelDiagonalUnit).fileKey)},
        {QStringLiteral("givens"),
         QJsonArray{KeyOf(document.givens.Order()[0]), KeyOf(document.givens.Order()[1])}},
        {QStringLiteral("solution"), document.solution},
        {QStringLiteral("values"), values},
    };
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

DocumentRead ReadPlanDocument(const QByteArray& bytes)
{
    // Checked first, so that an oversized file is neither decoded nor parsed.
    if (bytes.size() > MaxPlanFileSize)
        return Failed(DocumentError::TooLarge);
    if (bytes.trimmed().isEmpty())
        return Failed(DocumentError::Empty);
    if (!IsUtf8Text(bytes))
        return Failed(DocumentError::NotText);
    QJsonParseError parseError;
    const QJsonDocument json = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return Failed(EndsEarly(bytes, parseError) ? DocumentError::Truncated : DocumentError::Damaged);
    const QJsonObject root = json.object();
    const QJsonValue version = root.value(QStringLiteral("version"));
    // The version must be a whole number from 1 up: 0, 1.5 or a text is damage.
    if (!json.isObject() || root.value(QStringLiteral("format")).toString() != FormatName ||
        !version.isDouble() || version.toDouble() != std::floor(version.toDouble()) ||
        version.toDouble() < 1.0)
        return Failed(DocumentError::Damaged);
    // This must come before the cast to int below, which is undefined for a value out of range:
    // 3000000000 exceeds 2147483647 and ends here.
    if (version.toDouble() > std::numeric_limits<int>::max())
        return Failed(DocumentError::UnreadableVersion);
    // Decided before the content is looked at, so a newer plan with unfamiliar content is still
    // reported as newer. Versions from 1 to PlanFormatVersion all go on through the same checks.
    if (version.toDouble() > PlanFormatVersion)
        return Failed(DocumentError::NewerVersion, static_cast<int>(version.toDouble()));

    PlanDocument document;
    const std::optional<UnitChoice> unit = UnitNamed(root.value(QStringLiteral("unit")));
    const std::optional<UnitChoice> panelUnit = UnitNamed(root.value(QStringLiteral("panel_diagonal_unit")));
    const QJsonValue solution = root.value(QStringLiteral("solution"));
    // toInt(-1) gives -1 for a solution that is missing, not a number or a fraction such as 0.5,
    // so all of these fail like a 2 does.
    if (!unit || !panelUnit || (*panelUnit != UnitChoice::Centimetre && *panelUnit != UnitChoice::Inch) ||
        !ReadGivens(root.value(QStringLiteral("givens")), document) ||
        !root.value(QStringLiteral("values")).isObject() ||
        !ReadValues(root.value(QStringLiteral("values")).toObject(), document) ||
        (solution.toInt(-1) != 0 && solution.toInt(-1) != 1))
        return Failed(DocumentError::Damaged);
    document.unit = *unit;
    document.panelDiagonalUnit = *panelUnit;
    document.solution = solution.toInt();
    return {document};
}

} // namespace skarvel::planner
