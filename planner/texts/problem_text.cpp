/*
 * Turns the planner's language-neutral messages into sentences for the user. The words module
 * supplies English sources and arguments; MessageText translates the source and fills its markers,
 * and the functions for problems and text errors go through it. Field names and prescription
 * errors have no arguments and are looked up directly.
 */
#include "planner/texts/problem_text.h"

#include "planner/texts/number_text.h"

#include <QCoreApplication>

namespace skarvel::planner {
namespace {

QString FromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

QString MessageText(const Message& message, const QLocale& locale)
{
    // The message brings its own context, while words put into it are looked up under "Planner".
    QString text = QCoreApplication::translate(message.context, message.source);
    // From the last marker to the first, so that a text put in for %1 (a
    // file's name) is never searched for the markers after it.
    for (std::size_t index = message.arguments.size(); index > 0; --index) {
        // Markers count from 1 and the arguments from 0: with two arguments, %2 takes the second,
        // then %1 the first.
        const Message::Argument& argument = message.arguments[index - 1];
        QString value;
        switch (argument.put) {
        case Message::Put::Number:
            value = LocaleNumber(locale, argument.text);
            break;
        case Message::Put::Words:
            value = QCoreApplication::translate("Planner", argument.text.c_str());
            break;
        case Message::Put::Verbatim:
            value = FromUtf8(argument.text);
            break;
        }
        // This replaces every occurrence, so a translation may repeat a marker. Going downwards
        // also means %10 is filled before %1 could match its first two characters.
        text.replace(QLatin1Char('%') + QString::number(index), value);
    }
    return text;
}

QString FieldText(Field field)
{
    return QCoreApplication::translate("Planner", FieldName(field));
}

QString ProblemText(const Problem& problem, const QLocale& locale,
                    const std::optional<LengthUnit>& lengthUnit)
{
    // Stays empty without a lengthUnit, which leaves the choice of unit to ProblemMessage.
    std::optional<MessageUnit> unit;
    if (lengthUnit)
        unit = MessageUnit{lengthUnit->centimetres, lengthUnit->decimals, lengthUnit->symbol.toStdString()};
    return MessageText(ProblemMessage(problem, unit), locale);
}

QString PrescriptionErrorText(PrescriptionError error)
{
    // No error gives an empty string, not a sentence.
    if (error == PrescriptionError::None)
        return {};
    return QCoreApplication::translate("Planner", PrescriptionErrorSource(error));
}

QString TextErrorText(TextError error)
{
    if (error == TextError::None)
        return {};
    // Takes no locale from the caller, so a number in the message would follow the application's
    // default locale.
    return MessageText(TextErrorMessage(error), QLocale());
}

} // namespace skarvel::planner
