/*
 * Checks how error texts are made fit for a message box: the quoted typed text is shortened,
 * enclosed in direction isolates and freed of acting control characters, and a text too large for
 * the screen is cut. The errors come from the program's own number readers, so the sentences are
 * the ones a user would cause. Each shown text is compared with the expected one, searched for
 * control characters and laid out with QTextLayout to see that the sentence keeps its order.
 */
#include "calculator/program/box_text.h"
#include "calculator/program/error_reporting.h"
#include "core/errors.h"
#include "core/number_text.h"

#include <QApplication>
#include <QFontMetrics>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <string>

namespace skarvel::test {
namespace {

const QString Open = QChar(0x2068);  // first strong isolate
const QString Close = QChar(0x2069); // pop directional isolate
const QString Cut = QChar(0x2026);   // "…"
const QString Replacement = QChar(0xFFFD);

// The error the integer reader raises for a text.
EConvertError Rejected(const std::string& text)
{
    try {
        static_cast<void>(ParseInteger(text));
    } catch (const EConvertError& error) {
        return error;
    }
    ADD_FAILURE() << "read as an integer: " << text;
    // The failure is already recorded. The empty error only gives the caller a value to go on
    // with.
    return EConvertError("");
}

// Repeats the piece `length` times and then cuts to `length` UTF-16 units, so the last piece may
// be incomplete: "33 " with 60 gives 20 whole pieces, with 1 << 20 it gives 349525 pieces and a
// single "3".
QString Repeated(const char* piece, qsizetype length)
{
    return QString::fromUtf8(piece).repeated(length).left(length);
}

// Whether the program's sentence reads left to right on one line laid out as
// the box's label lays it out: the opening apostrophe first, the quoted text
// after it, and then, in order, the closing apostrophe and the rest.
testing::AssertionResult SentenceReadsLeftToRight(const QString& shown, qsizetype closing,
                                                  Qt::LayoutDirection direction)
{
    QTextLayout layout(shown, QApplication::font());
    QTextOption option;
    // With the automatic direction the text itself decides, so a quoted Hebrew word could turn the
    // whole sentence if it were not isolated.
    option.setTextDirection(direction);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // Wide enough for the sentence to stay on one line, since positions are compared by their x
    // alone.
    line.setLineWidth(1e6);
    layout.endLayout();
    const qreal opening = line.cursorToX(0);
    for (qsizetype index = 1; index <= closing; ++index) {
        if (line.cursorToX(static_cast<int>(index)) <= opening)
            return testing::AssertionFailure()
                   << "position " << index << " is left of the opening apostrophe";
    }
    // The order within the quotation is left open, because Hebrew rightly runs from right to left
    // there. No quoted position may lie beyond the closing apostrophe, though.
    for (qsizetype index = 1; index < closing; ++index) {
        if (line.cursorToX(static_cast<int>(index)) > line.cursorToX(static_cast<int>(closing)))
            return testing::AssertionFailure()
                   << "quoted position " << index << " is right of the closing one";
    }
    // From the closing apostrophe on, each position must lie strictly to the right of the one
    // before.
    for (qsizetype index = closing + 1; index < shown.size(); ++index) {
        if (line.cursorToX(static_cast<int>(index)) <= line.cursorToX(static_cast<int>(index - 1)))
            return testing::AssertionFailure() << "the sentence turns at position " << index;
    }
    return testing::AssertionSuccess();
}

TEST(ShownErrorBoxText, QuotesTypedTextShortIsolatedAndVisible)
{
    struct Case {
        const char* name;
        std::string typed;
        // The isolates are balanced whatever was typed. Closers without an opener are dropped, and
        // openers left open are closed: in "isolates left open" one closer was typed, one is added
        // for the first opener and the last belongs to the program's own isolate.
        QString quoted; // between the apostrophes of the box text
    };
    // Sixty characters is the longest quotation shown whole. With 61 the first 60 remain, and the
    // ellipsis follows the closing isolate.
    const QString sixty = Repeated("7", 60);
    // Control characters become visible signs, for example tab (0x09) U+2409. The limit counts a
    // surrogate pair as one character, so 59 letters and an emoji fit. An emoji with a skin tone
    // would need places 60 and 61 and is left out whole. Literals are split after a hex escape,
    // which would otherwise take in following hex digits, and the one with a NUL needs its length
    // of 10 given.
    const Case cases[] = {
        {"short digits", "335,5", Open + "335,5" + Close},
        {"empty", "", Open + Close},
        {"sixty characters", sixty.toStdString(), Open + sixty + Close},
        {"one more", sixty.toStdString() + "7", Open + sixty + Close + Cut},
        {"a megabyte of words", Repeated("33 ", 1 << 20).toStdString(),
         Open + Repeated("33 ", 60) + Close + Cut},
        {"Hebrew", "\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d",
         Open + QString::fromUtf8("\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d") + Close},
        {"right-to-left override",
         "\xe2\x80\xae"
         "12x",
         Open + QChar(0x202E) + "12x" + Close},
        {"stray isolate closers",
         "\xe2\x81\xa9\xe2\x80\xae"
         "ab\xe2\x81\xa9",
         Open + QChar(0x202E) + "ab" + Close},
        {"isolates left open",
         "\xe2\x81\xa7"
         "a\xe2\x81\xa6"
         "b\xe2\x81\xa9",
         Open + QChar(0x2067) + "a" + QChar(0x2066) + "b" + Close + Close + Close},
        {"NUL and other controls",
         std::string("1\0"
                     "2\t3\n4\r\x1b\x7f",
                     10),
         Open + "1" + QChar(0x2400) + "2" + QChar(0x2409) + "3" + QChar(0x240A) + "4" + QChar(0x240D) +
             QChar(0x241B) + QChar(0x2421) + Close},
        {"C1 control and separators",
         "a\xc2\x85"
         "b\xe2\x80\xa8"
         "c\xe2\x80\xa9",
         Open + "a" + Replacement + "b" + QChar(0x2424) + "c" + QChar(0x2424) + Close},
        {"invalid UTF-8",
         "3\xff"
         "5\xc3",
         Open + "3" + Replacement + "5" + Replacement + Close},
        {"a letter of two characters is not split",
         Repeated("a", 59).toStdString() + "\xf0\x9f\x91\x8d\xf0\x9f\x8f\xbd"
                                           "b",
         Open + Repeated("a", 59) + Close + Cut},
        {"a surrogate pair counts as one character",
         Repeated("a", 59).toStdString() + "\xf0\x9f\x98\x80"
                                           "b",
         Open + Repeated("a", 59) + QString::fromUtf8("\xf0\x9f\x98\x80") + Close + Cut},
    };
    for (const Case& c : cases) {
        // Every typed text here must be one that ParseInteger refuses, even the sixty digits.
        const EConvertError error = Rejected(c.typed);
        const QString shown = ShownErrorBoxText(error);
        EXPECT_EQ(shown, "'" + c.quoted + "' is not a valid integer value.") << c.name;
        // The error keeps the text whole.
        EXPECT_EQ(error.Message(), "'" + c.typed + "' is not a valid integer value") << c.name;
        // This goes by single UTF-16 units. Isolates and U+202E count as Other_Format and halves
        // of a pair as Other_Surrogate, so they pass.
        for (const QChar character : shown) {
            const QChar::Category category = character.category();
            EXPECT_TRUE(category != QChar::Other_Control && category != QChar::Separator_Line &&
                        category != QChar::Separator_Paragraph)
                << c.name << ": U+" << std::hex << static_cast<unsigned>(character.unicode())
                << " would act instead of showing";
        }
        // The opening apostrophe has index 0. "335,5" with its two isolates is 7 units long, which
        // puts the closing apostrophe at 8.
        const qsizetype closing = 1 + c.quoted.size();
        for (const Qt::LayoutDirection direction : {Qt::LayoutDirectionAuto, Qt::LeftToRight})
            EXPECT_TRUE(SentenceReadsLeftToRight(shown, closing, direction))
                << c.name << ", direction " << direction;
    }
}

TEST(ShownErrorBoxText, IsTheBoxTextWhereNoTypedTextIsQuoted)
{
    for (const Exception& error :
         {Exception("Floating point overflow"), Exception("ends in a bang!"), Exception("")})
        EXPECT_EQ(ShownErrorBoxText(error), ErrorBoxText(error)) << error.Message();
    try {
        static_cast<void>(ReadDecimal("-2.5x"));
        ADD_FAILURE() << "read";
    } catch (const EConvertError& error) {
        EXPECT_EQ(ShownErrorBoxText(error),
                  "'" + Open + "-2.5x" + Close + "' is not a valid floating point value.");
    }
}

TEST(FittedBoxText, KeepsWhatFitsAndCutsTheRestWhole)
{
    const QFontMetrics metrics(QApplication::font());
    const QSize screen(800, 600);
    const QString normal = ShownErrorBoxText(Rejected(Repeated("33 ", 1 << 20).toStdString()));
    // The typed megabyte was already shortened to sixty characters, so nothing is left to cut.
    EXPECT_EQ(FittedBoxText(normal, metrics, screen), normal);
    EXPECT_EQ(FittedBoxText("Exception EOverflow in module skarvel at 0001F2A0.\nFloating point overflow.",
                            metrics, screen),
              "Exception EOverflow in module skarvel at 0001F2A0.\nFloating point overflow.");
    // One text is too long by its characters, the other by its lines: 10000 units of "x\n" are
    // 5000 lines.
    for (const QString& text : {Repeated("\xf0\x9f\x98\x80", 1 << 20), Repeated("x\n", 10000)}) {
        const QString fitted = FittedBoxText(text, metrics, screen);
        // The last check below reads the unit in front of the ellipsis.
        ASSERT_GE(fitted.size(), 2);
        EXPECT_TRUE(fitted.endsWith(Cut));
        EXPECT_TRUE(text.startsWith(fitted.chopped(1)));
        EXPECT_FALSE(fitted[fitted.size() - 2].isHighSurrogate()) << "half a character left at the cut";
    }
}

} // namespace
} // namespace skarvel::test
