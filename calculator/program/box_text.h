#pragma once

#include <QSize>
#include <QString>
#include <QStringView>

class QFontMetrics;

namespace skarvel {

// A box quotes at most this many characters of a typed text.
inline constexpr int QuotedCharactersShown = 60;

// How a box shows a text the user typed inside the program's sentence, so
// that any text leaves the sentence readable: its first QuotedCharactersShown
// characters (never half a letter), control characters as their visible
// symbols (U+2400 block; C1 controls and unpaired surrogates as U+FFFD), line
// and paragraph separators as U+2424, the whole isolated between U+2068 and
// U+2069 (isolates it opened closed, stray closers dropped) so that its
// writing direction cannot turn the sentence around; "…" after a cut text.
QString ShownQuotedText(QStringView typed);

// The safety net for any box text: cut, with "…", so that the text wrapped at
// the narrowest width a message box gives its label on a screen of `screen`
// fits the height left there for it, and no word of it is wider than the
// label can grow. Long texts are cut before measuring.
QString FittedBoxText(const QString& text, const QFontMetrics& metrics, QSize screen);

} // namespace skarvel
