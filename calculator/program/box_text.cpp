#include "calculator/program/box_text.h"

#include <QFontMetrics>
#include <QRect>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace skarvel {

namespace {

constexpr char16_t FirstStrongIsolate = u'\u2068';
constexpr char16_t PopDirectionalIsolate = u'\u2069';
constexpr char16_t Ellipsis = u'\u2026';
constexpr char32_t ReplacementCharacter = U'\uFFFD';

// Longer texts are cut before the safety net measures them, so that
// measuring stays fast; no screen shows that much in a box.
constexpr qsizetype MeasuredLengthLimit = 4096;

// A message box's label is never narrower than its soft width limit, the
// smaller of half the screen and 500 pixels, less the icon and the margins,
// and grows up to the screen's width for a long word; the frame, the icon and
// the margins take the rest of the width, the button row the rest of the height.
constexpr int SoftWidthLimit = 500;
constexpr int IconAndMargins = 100;
constexpr int FrameIconAndMargins = 150;
constexpr int FrameMarginsAndButtons = 200;
constexpr int NarrowestLabel = 100;
constexpr int UnboundedHeight = 1 << 24;

bool OpensIsolate(char32_t character)
{
    return character == U'\u2066' || character == U'\u2067' || character == U'\u2068';
}

// What stands in a box for a character that would act on the text instead
// of showing: a control would be invisible or cut the text, a separator
// would break the line and end the isolation.
char32_t Visible(char32_t character)
{
    if (character < 0x20)
        return U'\u2400' + character;
    if (character == 0x7F)
        return U'\u2421';
    if (character >= 0x80 && character <= 0x9F)
        return ReplacementCharacter;
    if (character == U'\u2028' || character == U'\u2029')
        return U'\u2424';
    return character;
}

// The end, in code units, of the first `count` characters of `text`;
// unpaired surrogates count as one character each.
qsizetype EndOfCharacters(QStringView text, qsizetype count)
{
    qsizetype end = 0;
    for (; end < text.size() && count > 0; --count)
        end += text[end].isHighSurrogate() && end + 1 < text.size() && text[end + 1].isLowSurrogate() ? 2 : 1;
    return end;
}

// The end of the first `count` characters, moved back to the start of the
// letter (grapheme cluster) it would cut, unless that letter is the first.
qsizetype EndOfLetters(QStringView text, qsizetype count)
{
    const qsizetype end = EndOfCharacters(text, count);
    if (end == text.size())
        return end;
    // The character after the cut decides whether the cut splits a letter.
    QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme,
                                text.first(EndOfCharacters(text, count + 1)).toString());
    letters.setPosition(end);
    if (letters.isAtBoundary())
        return end;
    const qsizetype start = letters.toPreviousBoundary();
    return start > 0 ? start : end;
}

} // namespace

QString ShownQuotedText(QStringView typed)
{
    const qsizetype end = EndOfLetters(typed, QuotedCharactersShown);
    QString shown;
    shown.reserve(end + 8);
    shown += FirstStrongIsolate;
    int openIsolates = 0;
    for (qsizetype index = 0; index < end;) {
        char32_t character = typed[index].unicode();
        if (typed[index].isHighSurrogate() && index + 1 < end && typed[index + 1].isLowSurrogate()) {
            character = QChar::surrogateToUcs4(typed[index], typed[index + 1]);
            index += 2;
        } else {
            if (typed[index].isSurrogate())
                character = ReplacementCharacter;
            ++index;
        }
        // A closer of no isolate of its own would end the quotation's.
        if (character == PopDirectionalIsolate && openIsolates == 0)
            continue;
        if (OpensIsolate(character))
            ++openIsolates;
        else if (character == PopDirectionalIsolate)
            --openIsolates;
        const char32_t visible = Visible(character);
        const QChar pair[2] = {QChar::highSurrogate(visible), QChar::lowSurrogate(visible)};
        if (QChar::requiresSurrogates(visible))
            shown.append(pair, 2);
        else
            shown += QChar(static_cast<char16_t>(visible));
    }
    shown += QString(openIsolates + 1, PopDirectionalIsolate);
    if (end < typed.size())
        shown += Ellipsis;
    return shown;
}

QString FittedBoxText(const QString& text, const QFontMetrics& metrics, QSize screen)
{
    const int width = std::max(NarrowestLabel, std::min(screen.width() / 2, SoftWidthLimit) - IconAndMargins);
    const int widest = std::max(width, screen.width() - FrameIconAndMargins);
    const int height = std::max(metrics.lineSpacing(), screen.height() - FrameMarginsAndButtons);
    const auto fits = [&](const QString& candidate) {
        const QRect used =
            metrics.boundingRect(QRect(0, 0, width, UnboundedHeight), Qt::TextWordWrap, candidate);
        return used.width() <= widest && used.height() <= height;
    };
    if (text.size() <= MeasuredLengthLimit && fits(text))
        return text;
    const auto cut = [&](qsizetype length) {
        // Never between the halves of a surrogate pair.
        if (length > 0 && text[length - 1].isHighSurrogate())
            --length;
        return text.first(length) + Ellipsis;
    };
    // The longest cut that fits; a cut text is never longer than the limit.
    qsizetype fitting = 0;
    qsizetype tooLong = std::min(text.size(), MeasuredLengthLimit) + 1;
    while (tooLong - fitting > 1) {
        const qsizetype middle = fitting + (tooLong - fitting) / 2;
        (fits(cut(middle)) ? fitting : tooLong) = middle;
    }
    return cut(fitting);
}

} // namespace skarvel
