#include "calculator/window/accessible_controls.h"

#include "calculator/pictures/picture_control.h"
#include "calculator/window/label_control.h"

#include <QAccessibleWidget>

namespace skarvel {

namespace {

// A label: named by its accessible name where it has one (a result label,
// named after its figure), its text then being its value and description, so
// that a screen reader says both; otherwise named by its text, like any
// caption. A caption label with a buddy is the label of that control.
class AccessibleLabel : public QAccessibleWidget {
  public:
    explicit AccessibleLabel(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override
    {
        const QLabel* const label = static_cast<const QLabel*>(widget());
        const bool named = !label->accessibleName().isEmpty();
        switch (kind) {
        case QAccessible::Name:
            return named ? label->accessibleName() : label->text();
        case QAccessible::Value:
        case QAccessible::Description:
            return named ? label->text() : QString();
        default:
            return QAccessibleWidget::text(kind);
        }
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        auto found = QAccessibleWidget::relations(match);
        const QLabel* const label = static_cast<const QLabel*>(widget());
        if ((match & QAccessible::Labelled) && label->buddy() != nullptr)
            found.append({QAccessible::queryAccessibleInterface(label->buddy()), QAccessible::Labelled});
        return found;
    }
};

QAccessibleInterface* CreateInterface(const QString&, QObject* object)
{
    if (auto* const label = dynamic_cast<LabelControl*>(object))
        return new AccessibleLabel(label);
    if (auto* const picture = dynamic_cast<PictureControl*>(object))
        return new QAccessibleWidget(picture, QAccessible::Graphic);
    return nullptr;
}

} // namespace

void InstallAccessibleControls()
{
    // Factories installed later are asked first, so ours comes before Qt's own.
    static const bool Installed = (QAccessible::installFactory(&CreateInterface), true);
    static_cast<void>(Installed);
}

} // namespace skarvel
