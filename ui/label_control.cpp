/*
 * Keeps a label exactly as large as its text: construction, a new text and a font change end in
 * FitToText, which applies the size SizeFor measures.
 */
#include "label_control.h"

#include "delivery.h"

#include <QEvent>
#include <QFontMetrics>

namespace skarvel {

LabelControl::LabelControl(QWidget* parent) : QLabel(parent)
{
    // Plain text shows markup characters literally, so the drawn string is the one measured.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(true);
    // SizeFor allows for neither margin nor indent, so both must stay zero.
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
    const QString replacement = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    if (replacement == this->text())
        return;
    setText(replacement);
    FitToText();
}

QSize LabelControl::SizeFor(const QString& text, const QFont& font)
{
    const QFontMetrics metrics(font);
    return {metrics.horizontalAdvance(text.isEmpty() ? QStringLiteral(" ") : text), metrics.height()};
}

void LabelControl::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        Deliver([this] { FitToText(); });
}

void LabelControl::FitToText()
{
    resize(SizeFor(text(), font()));
}

} // namespace skarvel
