#include "calculator/window/edit_control.h"

#include "calculator/window/qt_text.h"
#include "common/delivery.h"

#include <QEvent>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <limits>

namespace skarvel {

namespace {

// Qt keeps this much room on each side between the text margins and the
// text. The edits keep one pixel between the frame and the text on the left,
// and none on the right, where Qt keeps room for the caret and for glyphs
// that reach beyond their advance anyway.
constexpr int QtTextMargin = 2;
constexpr int LeftGap = 1;
// A text is condensed down to this share of its width, and no further: one
// that does not fit then is shown unchanged and scrolls as usual.
constexpr int NarrowestStretch = 75;

// The width a text takes in an edit as Qt lays it out: the text, the caret
// behind it and the font's allowance for glyphs that reach beyond their advance.
int WidthInEdit(const QFont& font, const QString& text)
{
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(text) + 1 + std::max(0, -metrics.minLeftBearing()) +
           std::max(0, -metrics.minRightBearing());
}

} // namespace

EditControl::EditControl(QWidget* parent) : QLineEdit(parent)
{
    setTextMargins(LeftGap - QtTextMargin, 0, -QtTextMargin, 0);
    // Any length: Qt would cut every text at 32767 characters.
    setMaxLength(std::numeric_limits<int>::max());
    // textChanged comes once for every change, whoever makes it, but also for
    // a user's edit that leaves the text as it was (typing "x" over "x").
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        FitText();
        if (text == knownText_)
            return;
        knownText_ = text;
        RunChangeHandler();
    });
}

std::string EditControl::Text() const
{
    return text().toStdString();
}

void EditControl::SetText(std::string_view text)
{
    const QString replacement = ToQString(text);
    if (replacement != this->text())
        setText(replacement); // runs the change handler through textChanged
}

void EditControl::SetChangeHandler(std::function<void()> handler)
{
    onChange_ = std::move(handler);
}

void EditControl::RunChangeHandler()
{
    if (onChange_)
        Deliver(onChange_);
}

void EditControl::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        FitText();
}

void EditControl::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    FitText();
}

int EditControl::TextRoom() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const QMargins margins = textMargins();
    return contents.width() - margins.left() - margins.right() - 2 * QtTextMargin;
}

void EditControl::FitText()
{
    const QString shown = text();
    const int room = TextRoom();
    QFont font = this->font();
    font.setStretch(QFont::Unstretched);
    int stretch = QFont::Unstretched;
    // Longer texts cannot fit however condensed: they are not even measured.
    if (shown.size() <= room) {
        const int width = WidthInEdit(font, shown);
        if (width > room && width * NarrowestStretch <= room * QFont::Unstretched) {
            stretch = room * QFont::Unstretched / width;
            // The width does not shrink quite in proportion (whole pixels).
            for (font.setStretch(stretch); stretch > NarrowestStretch && WidthInEdit(font, shown) > room;
                 font.setStretch(stretch))
                --stretch;
            if (WidthInEdit(font, shown) > room)
                stretch = QFont::Unstretched; // it scrolls all the same
        }
    }
    if (stretch == stretch_)
        return;
    stretch_ = stretch;
    // Only the stretch is the edit's own: everything else still follows the window's font.
    QFont condensed;
    condensed.setStretch(stretch);
    setFont(condensed);
}

} // namespace skarvel
