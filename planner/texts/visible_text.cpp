/*
 * Copies a text one UTF-16 unit at a time and puts an escape in place of control characters and of
 * those that ReordersText names; surrogate halves fall under neither test, so characters beyond
 * U+FFFF pass unchanged.
 */
#include "planner/texts/visible_text.h"

namespace skarvel::planner {
namespace {

// Embeddings, overrides and isolates: they turn round the text after them.
bool ReordersText(char16_t c)
{
    return (c >= u'\u202A' && c <= u'\u202E') || (c >= u'\u2066' && c <= u'\u2069');
}

QString Escape(char16_t c)
{
    switch (c) {
    case u'\n':
        return QStringLiteral("\\n");
    case u'\r':
        return QStringLiteral("\\r");
    case u'\t':
        return QStringLiteral("\\t");
    default:
        break;
    }
    if (c < 0x80)
        return QStringLiteral("\\x%1").arg(static_cast<unsigned>(c), 2, 16, QLatin1Char('0'));
    return QStringLiteral("\\u%1").arg(static_cast<unsigned>(c), 4, 16, QLatin1Char('0'));
}

} // namespace

QString VisibleText(const QString& text)
{
    QString visible;
    visible.reserve(text.size());
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control || ReordersText(c.unicode()))
            visible += Escape(c.unicode());
        else
            visible += c;
    }
    return visible;
}

} // namespace skarvel::planner
