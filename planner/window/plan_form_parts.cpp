#include "planner/window/plan_form.h"

#include "common/delivery.h"
#include "planner/texts/parts_text.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStringList>

#include <array>

// The form's rows of parts: a group's drop-down of the library's parts and
// its button to save the group's values as one.
namespace skarvel::planner {
namespace {

QString FormText(const char* text)
{
    return QCoreApplication::translate("PlannerForm", text);
}

// The drop-down shows at least this much of a part's name.
constexpr int LeastNameCharacters = 8;

// The texts belong to the "PlannerForm" translation context.
struct PartsRowTexts {
    const char* objectName;
    const char* name;
    const char* comboTip;
    const char* saveTip;
};

constexpr std::array<PartsRowTexts, PartKindCount> PartsRows = {{
    {"panel", QT_TRANSLATE_NOOP("PlannerForm", "Panel part"),
     QT_TRANSLATE_NOOP("PlannerForm",
                       "Fills the panel's fields with a panel of the parts library, installed or your own"),
     QT_TRANSLATE_NOOP(
         "PlannerForm",
         "Saves the panel's diagonal, aspect ratio and resolution under a name in your parts file")},
    {"lens", QT_TRANSLATE_NOOP("PlannerForm", "Lens part"),
     QT_TRANSLATE_NOOP("PlannerForm",
                       "Fills the lens's fields with a lens of the parts library, installed or your own"),
     QT_TRANSLATE_NOOP("PlannerForm",
                       "Saves the lens's focal length, f-number and data under a name in your parts file")},
    {"lamp", QT_TRANSLATE_NOOP("PlannerForm", "Lamp part"),
     QT_TRANSLATE_NOOP("PlannerForm",
                       "Fills the lamp's fields with a lamp of the parts library, installed or your own"),
     QT_TRANSLATE_NOOP("PlannerForm",
                       "Saves the lamp's lumens, size, kind and power under a name in your parts file")},
    {"fresnel", QT_TRANSLATE_NOOP("PlannerForm", "Fresnel part"),
     QT_TRANSLATE_NOOP(
         "PlannerForm",
         "Fills the Fresnel's fields with a Fresnel lens of the parts library, installed or your own"),
     QT_TRANSLATE_NOOP("PlannerForm",
                       "Saves the Fresnel beside the lamp and its diagonal under a name in your parts file")},
}};

} // namespace

// A drop-down of the kind's parts and a button to save the group's values
// as one, at the top of the group.
QLayout* PlanForm::MakePartsRow(PartKind kind, QWidget* parent)
{
    const PartsRowTexts& texts = PartsRows[static_cast<std::size_t>(kind)];
    const QString prefix = QString::fromLatin1(texts.objectName);
    auto* const row = new QHBoxLayout;
    auto* const combo = new QComboBox(parent);
    combo->setObjectName(prefix + QStringLiteral("PartCombo"));
    combo->setPlaceholderText(tr("Choose a part"));
    combo->setToolTip(FormText(texts.comboTip));
    combo->setAccessibleName(FormText(texts.name));
    combo->setAccessibleDescription(FormText(texts.comboTip));
    // As wide as the group's fields leave it: the parts' names are long.
    combo->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    combo->setMinimumWidth(
        combo->fontMetrics().horizontalAdvance(QString(LeastNameCharacters, QLatin1Char('0'))));
    auto* const save = new QPushButton(tr("Save as part…"), parent);
    save->setObjectName(prefix + QStringLiteral("SavePartButton"));
    save->setToolTip(FormText(texts.saveTip));
    save->setAccessibleDescription(FormText(texts.saveTip));
    row->addWidget(combo, 1);
    row->addWidget(save);
    partCombos_[static_cast<std::size_t>(kind)] = combo;
    connect(combo, &QComboBox::activated, this, [this, combo, kind](int index) {
        const QString name = combo->itemData(index).toString();
        // The drop-down fills the fields; it does not stay showing the part,
        // which the fields may leave behind as they are changed.
        combo->setCurrentIndex(-1);
        Deliver([this, kind, name] { emit PartChosen(kind, name); });
    });
    connect(save, &QPushButton::clicked, this,
            [this, kind] { Deliver([this, kind] { emit SavePartAsked(kind); }); });
    return row;
}

void PlanForm::ShowParts(const PartsLibrary& library)
{
    for (std::size_t kind = 0; kind < PartKindCount; ++kind) {
        QComboBox* const combo = partCombos_[kind];
        combo->clear();
        for (const Part& part : library.parts) {
            if (static_cast<std::size_t>(part.kind) != kind)
                continue;
            const QString name = QString::fromStdString(part.name);
            combo->addItem(name, name);
            combo->setItemData(combo->count() - 1,
                               QCoreApplication::translate("Planner", NameOf(part.source).data()),
                               Qt::ToolTipRole);
        }
        combo->setCurrentIndex(-1);
    }
    QStringList reports;
    for (const PartsFileReport& report : library.reports)
        reports.append(PartsReportText(report).trimmed());
    partsReport_->setText(reports.join(QLatin1Char('\n')));
    partsReport_->setVisible(!reports.isEmpty());
}

} // namespace skarvel::planner
