/*
 * Keeps a label's size in step with its text and font: construction, a changed text and a font
 * change all end in FitToText.
 */
#include "calculator/window/label_control.h"

#include "calculator/window/qt_text.h"
#include "common/delivery.h"

#include <QAccessible>
#include <QEvent>
#include <QFontMetrics>

namespace skarvel {

LabelControl::LabelControl(QWidget* parent, int lineHeight) : QLabel(parent), lineHeight_(lineHeight)
{
    // Auto-detected rich text would hide its tags, while SizeFor measures every character.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(true);
    // Without margin or indent, the bare text advance from SizeFor is the whole width needed.
    setMargin(0);
    setIndent(0);
    FitToText();
}

std::string LabelControl::Text() const
{
    return text().toStdString();
}

void LabelControl::SetText(std::string_view text)
{
    const QString replacement = ToQString(text);
    if (replacement == this->text())
        return;
    setText(replacement);
    FitToText();
    // A label named after its figure describes itself by its text, which has
    // just changed (a label named by its text reports that itself).
    if (!accessibleName().isEmpty()) {
        QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

QSize LabelControl::SizeFor(const QString& text) const
{
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(text.isEmpty() ? QStringLiteral(" ") : text), lineHeight_};
}

void LabelControl::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        Deliver([this] { FitToText(); });
}

void LabelControl::FitToText()
{
    // Only the size changes: the top left corner stays put and a longer text grows to the right.
    resize(SizeFor(text()));
}

} // namespace skarvel
