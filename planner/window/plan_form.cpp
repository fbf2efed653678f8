/*
 * Builds the planner's input form from the InputRows table and keeps it in step with a
 * PlanSession. The constructor makes the widgets group by group and records where each belongs, so
 * that PlaceGroup can lay a group out again when the number of fields per line or the lens's
 * description changes. What the user does leaves as signals; the session's state comes back
 * through Show, which writes texts, units, messages, locks and looks. The two directions share the
 * line edits in edits_, so writing_ is set while the form itself writes and keeps that from being
 * reported as typing. Show settles the lens's description first, because messages and looks depend
 * on which rows it hides.
 */
#include "planner/window/plan_form.h"

#include "common/delivery.h"
#include "planner/model/value_text.h"
#include "planner/window/field_unit_text.h"
#include "planner/window/given_lock_icon.h"
#include "planner/window/measuring_guide.h"
#include "planner/window/message_colour.h"
#include "planner/window/mirror_list.h"
#include "planner/window/number_format.h"
#include "planner/window/plan_session.h"
#include "planner/window/prescription_panel.h"
#include "planner/words/lamp_kind_words.h"
#include "planner/words/lens_rows.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <span>

namespace skarvel::planner {
namespace {

// Suggestions only: the combo box they fill is editable, so other ratios can be typed.
constexpr std::array CommonAspects = {"4:3", "5:4", "16:10", "16:9", "21:9"};

// Looks a table's text up under the context "PlannerForm", not under the class's own context as
// tr() does. A text without a translation there comes back unchanged, in the source language.
QString FormText(const char* text)
{
    return QCoreApplication::translate("PlannerForm", text);
}

// At most two fields side by side, in reading order, so that the whole form
// fits a laptop's screen.
constexpr int MostFieldsPerLine = 2;
// A field's grid columns: label, lock, field, unit, and a gap before the next.
constexpr int ColumnsPerField = 5;
// The least width, in pixels, of the fifth column of a field that has another to its right;
// PlaceGroup sets it.
constexpr int GapBetweenFields = 12;
// Fields are as wide as their longest usual number.
constexpr int ShortFieldCharacters = 8;
// A little closer than the style's spacing, for the same reason.
constexpr int RowSpacing = 4;
constexpr int GroupSpacing = 4;

} // namespace

PlanForm::PlanForm(const QLocale& locale, QWidget* parent) : QWidget(parent), locale_(locale)
{
    // Passing the form as parent installs this as its layout, which the later calls to layout()
    // rely on.
    auto* const layout = new QVBoxLayout(this);
    layout->setSpacing(GroupSpacing);
    AddUnitChoice(layout);
    partsReport_ = new QLabel(this);
    partsReport_->setObjectName(QStringLiteral("partsReportLabel"));
    partsReport_->setWordWrap(true);
    // Plain text, so that characters that look like markup are shown as they stand.
    partsReport_->setTextFormat(Qt::PlainText);
    partsReport_->setStyleSheet(QStringLiteral("color: %1").arg(MessageColour.name()));
    partsReport_->hide();
    layout->addWidget(partsReport_);
    // The order here is the order on screen, from top to bottom.
    for (const FieldGroup group : {FieldGroup::Panel, FieldGroup::Lens, FieldGroup::SetUp, FieldGroup::Room,
                                   FieldGroup::Light, FieldGroup::LightEngine})
        AddGroup(layout, group);
    // The stretch takes spare height, so the groups stay together at the top.
    layout->addStretch(1);
    // AddGroup has already placed the groups at this number; recording it lets SetFieldsPerLine
    // skip a call that would change nothing.
    fieldsPerLine_ = MostFieldsPerLine;
}

void PlanForm::AddUnitChoice(QVBoxLayout* layout)
{
    auto* const row = new QHBoxLayout;
    unitRow_ = row;
    auto* const label = new QLabel(tr("&Units"), this);
    unitCombo_ = new QComboBox(this);
    unitCombo_->setObjectName(QStringLiteral("unitCombo"));
    // An item's index is cast to and from UnitChoice, so UnitRows must stand in the order of that
    // enumeration's values, counted from zero.
    for (const UnitRow& unit : UnitRows)
        unitCombo_->addItem(UnitSymbol(unit.choice));
    unitCombo_->setCurrentIndex(static_cast<int>(UnitChoice::Centimetre));
    unitCombo_->setAccessibleName(tr("Units"));
    unitCombo_->setAccessibleDescription(tr("The unit of every length in the window"));
    unitCombo_->setToolTip(unitCombo_->accessibleDescription());
    label->setBuddy(unitCombo_);
    row->addWidget(label);
    row->addWidget(unitCombo_);
    row->addStretch(1);
    layout->addLayout(row);
    // activated comes only from the user's choice, not from setCurrentIndex, so ShowUnits can set
    // the box without a signal going out in return.
    connect(unitCombo_, &QComboBox::activated, this, [this](int index) {
        Deliver([this, index] { emit UnitChosen(static_cast<UnitChoice>(index)); });
    });
}

namespace {

// The kind of part a group offers: the lamp's lumens stand among the light,
// the Fresnels in the light engine.
constexpr std::optional<PartKind> PartKindOf(FieldGroup group)
{
    // There is no default case, so a compiler that checks switches can point out a group added to
    // the enumeration but not handled here.
    switch (group) {
    case FieldGroup::Panel:
        return PartKind::Panel;
    case FieldGroup::Lens:
        return PartKind::Lens;
    case FieldGroup::Light:
        return PartKind::Lamp;
    case FieldGroup::LightEngine:
        return PartKind::Fresnel;
    case FieldGroup::SetUp:
    case FieldGroup::Room:
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

// Makes one group box in a single pass over InputRows, taking the rows of this group in table
// order. Widgets are only collected in the GroupGrid, with their place and column; PlaceGroup puts
// them into the grid at the end. Every row must leave an entry in edits_, since the other methods
// reach a field's text through it.
void PlanForm::AddGroup(QVBoxLayout* layout, FieldGroup group)
{
    auto* const box = new QGroupBox(FormText(GroupTitles[static_cast<std::size_t>(group)]), this);
    // The light engine's many fields open on demand, or with a plan that has
    // them, so that the rest of the form still shows whole on a laptop.
    QWidget* holder = box;
    if (group == FieldGroup::LightEngine) {
        box->setObjectName(QStringLiteral("lightEngineGroup"));
        box->setCheckable(true);
        // A box made checkable starts checked, so it is unchecked here. The connection below does
        // not exist yet, which is why the holder has to be hidden by hand.
        box->setChecked(false);
        auto* const boxLayout = new QVBoxLayout(box);
        holder = new QWidget(box);
        boxLayout->addWidget(holder);
        holder->hide();
        connect(box, &QGroupBox::toggled, holder, &QWidget::setVisible);
        box->setToolTip(
            tr("Shows or hides the light engine: the lamp, the Fresnels, the mirrors and the cooling"));
        lightEngineBox_ = box;
    }
    GroupGrid grid{new QGridLayout, 0, {}, {}};
    auto* const holderLayout = new QVBoxLayout(holder);
    // The box's own layout already has margins; a second set would indent the light engine's
    // fields further than those of the other groups.
    if (holder != box)
        holderLayout->setContentsMargins(0, 0, 0, 0);
    if (const std::optional<PartKind> kind = PartKindOf(group))
        holderLayout->addLayout(MakePartsRow(*kind, holder));
    // This gives the grid its parent widget, which PlaceGroup asks for, so it must come before the
    // group is placed.
    holderLayout->addLayout(grid.grid);
    grid.grid->setVerticalSpacing(RowSpacing);
    // Room for the digits, or for the hint of an empty field, and about a
    // line's height for the frame and its padding.
    const QFontMetrics metrics = box->fontMetrics();
    const int shortWidth =
        std::max(metrics.horizontalAdvance(QString(ShortFieldCharacters, QLatin1Char('0'))),
                 metrics.horizontalAdvance(tr("required"))) +
        metrics.height();
    QHBoxLayout* resolutionLine = nullptr;
    // Must run before the loop, because places are handed out in order and the choice is to have
    // place 0.
    if (group == FieldGroup::Lens)
        AddLensChoice(grid, box);
    for (const InputRow& row : InputRows) {
        if (FieldRowOf(row.field).group != group)
            continue;
        const QString label = FormText(row.label);
        const QString description = FormText(row.description);
        QWidget* field = nullptr;
        if (UnitOf(row.field) == UnitKind::Aspect) {
            aspectCombo_ = new QComboBox(box);
            aspectCombo_->setEditable(true);
            aspectCombo_->setInsertPolicy(QComboBox::NoInsert);
            // Completing "16:1" to "16:10" would change a custom ratio as it is typed.
            aspectCombo_->setCompleter(nullptr);
            for (const char* aspect : CommonAspects)
                aspectCombo_->addItem(QString::fromLatin1(aspect));
            aspectCombo_->setObjectName(QString::fromLatin1(row.objectName));
            aspectCombo_->setAccessibleName(InputName(row.field));
            aspectCombo_->setAccessibleDescription(description);
            aspectCombo_->setToolTip(description);
            // The combo box's inner line edit stands for the field from here on, so reading,
            // writing and colouring need no special case for the ratio.
            edits_[IndexOf(row.field)] = aspectCombo_->lineEdit();
            field = aspectCombo_;
        } else if (FieldRowOf(row.field).kind == Kind::Choice) {
            field = MakeLampKindCombo(row, box);
        } else if (FieldRowOf(row.field).kind == Kind::MirrorList) {
            field = MakeMirrorList(row, box);
        } else {
            auto* const edit = new QLineEdit(box);
            edit->setObjectName(QString::fromLatin1(row.objectName));
            edit->setAccessibleName(InputName(row.field));
            edit->setAccessibleDescription(description);
            edit->setMaximumWidth(shortWidth);
            edits_[IndexOf(row.field)] = edit;
            field = edit;
        }
        // Set in every branch above: the lamp's kind and the mirrors put a hidden line edit here,
        // while field is the widget the user sees.
        QLineEdit* const edit = edits_[IndexOf(row.field)];
        edit->setToolTip(description);
        const Field input = row.field;
        // textChanged also fires when the form itself calls setText, so OnTextChanged checks
        // writing_. That check holds only if Deliver runs its function before setText returns.
        connect(edit, &QLineEdit::textChanged, this,
                [this, input] { Deliver([this, input] { OnTextChanged(input); }); });

        // The resolution's rows follow its columns on their line, before its unit.
        if (row.field == Field::PanelRows) {
            resolutionLine->addWidget(field);
            resolutionLine->addWidget(unitLabels_[IndexOf(Field::PanelColumns)]);
            resolutionLine->addStretch(1);
            messages_[IndexOf(input)] = messages_[IndexOf(Field::PanelColumns)];
            continue;
        }
        // The place is also the index into placeFields, so the two must grow together; PlaceGroup
        // looks a place's field up there to see whether it is hidden.
        const int place = grid.places++;
        grid.placeFields.push_back(input);
        auto* const labelWidget = new QLabel(label, box);
        labelWidget->setBuddy(field);
        labels_[IndexOf(input)] = labelWidget;
        // An item is a widget or a layout, its place, its first column within the field (0 label,
        // 1 lock, 2 field, 3 unit), the columns it spans, whether it goes on the message line
        // below, and its alignment.
        grid.items.push_back({labelWidget, nullptr, place, 0, 1, false, {}});
        if (IsGeometric(input)) {
            QToolButton* const lock = MakeLock(input, row.objectName, box);
            grid.items.push_back({lock, nullptr, place, 1, 1, false, {}});
            // Tab reaches the lock before its field, in reading order.
            setTabOrder(lock, field);
        }
        // The mirrors' table takes the unit's column too: it has none.
        const int span = FieldRowOf(input).kind == Kind::MirrorList ? 2 : 1;
        grid.items.push_back({field, nullptr, place, 2, span, false, {}});
        QWidget* const unit = MakeUnitWidget(input);
        if (row.field == Field::PanelColumns) {
            resolutionLine = new QHBoxLayout;
            resolutionLine->setSpacing(grid.grid->horizontalSpacing());
            resolutionLine->addWidget(new QLabel(QStringLiteral("×"), box));
            // Two columns from the unit's onwards: the line also takes the gap column, as it has
            // to hold the sign, the rows' field and the unit.
            grid.items.push_back({nullptr, resolutionLine, place, 3, 2, false, {}});
        } else if (input == Field::FocalLength) {
            // Unit and pin share the unit's column, so the focal length needs no more columns than
            // other fields.
            auto* const unitAndPin = new QHBoxLayout;
            unitAndPin->addWidget(unit);
            unitAndPin->addWidget(MakePin(box));
            grid.items.push_back({nullptr, unitAndPin, place, 3, 1, false, {}});
        } else if (unit) {
            grid.items.push_back({unit, nullptr, place, 3, 1, false, Qt::AlignLeft});
        }
        auto* const message = new QLabel(box);
        message->setWordWrap(true);
        QPalette palette = message->palette();
        palette.setColor(QPalette::WindowText, MessageColour);
        message->setPalette(palette);
        message->setObjectName(QString::fromLatin1(row.objectName).append(QLatin1String("Message")));
        message->hide();
        messages_[IndexOf(input)] = message;
        // Spans the field's four columns without the gap, so that a long message wraps under its
        // own field and not under its neighbour.
        grid.items.push_back({message, nullptr, place, 0, ColumnsPerField - 1, true, {}});
    }
    if (group == FieldGroup::SetUp) {
        givensMessage_ = new QLabel(box);
        givensMessage_->setWordWrap(true);
        givensMessage_->setObjectName(QStringLiteral("givensMessage"));
        QPalette palette = givensMessage_->palette();
        palette.setColor(QPalette::WindowText, MessageColour);
        givensMessage_->setPalette(palette);
        givensMessage_->hide();
        // A place at or past grid.places marks a trailing item, which goes below the fields. This
        // works only after the loop, when the number of places is final.
        grid.items.push_back({givensMessage_, nullptr, grid.places, 0, ColumnsPerField - 1, false, {}});
        AddSolutionChoice(grid);
    }
    if (group == FieldGroup::Lens)
        AddLensExtras(grid, box);
    // The local grid is empty after the move, so the group is placed through the stored one.
    groups_.push_back(std::move(grid));
    PlaceGroup(groups_.back(), MostFieldsPerLine);
    layout->addWidget(box);
}

// Lays every group out again for the new number of fields side by side. The number must lie
// between 1 and MostFieldsPerLine: PlaceGroup divides by it and resets columns only up to that
// maximum.
void PlanForm::SetFieldsPerLine(int fields)
{
    if (fields == fieldsPerLine_)
        return;
    fieldsPerLine_ = fields;
    for (GroupGrid& group : groups_)
        PlaceGroup(group, fields);
    layout()->invalidate();
    updateGeometry();
}

// Measured from the groups: a hidden form's own size hint keeps what its
// groups measured before they were laid out again.
int PlanForm::NeededWidth() const
{
    // The unit row and the groups stand one above another, so the widest decides; only the form's
    // own side margins are added to it.
    int widest = unitRow_->sizeHint().width();
    for (const GroupGrid& group : groups_)
        widest = std::max(widest, group.grid->parentWidget()->sizeHint().width());
    const QMargins margins = layout()->contentsMargins();
    return widest + margins.left() + margins.right();
}

// Each field takes a line of the grid and its message the line below; the
// columns of a line's fields keep together on the left.
void PlanForm::PlaceGroup(GroupGrid& group, int fields)
{
    // Takes every item out and puts it back at its new cell, so the same code serves the first
    // placing, a new number of fields per line and a change of hidden rows. Items of hidden rows
    // stay out of the grid; their widgets live on and are hidden by ShowDescription.
    QGridLayout* const grid = group.grid;
    for (const GridItem& item : group.items) {
        if (item.widget)
            grid->removeWidget(item.widget);
        else
            grid->removeItem(item.layout);
    }
    // A hidden row leaves no gap: the rows after it move up into its place.
    std::vector<int> shownPlace(static_cast<std::size_t>(group.places), -1);
    int shown = 0;
    // With five places of which 1 and 2 are hidden, shownPlace becomes 0, -1, -1, 1, 2 and shown
    // ends at 3. A place without a field, the choice of the lens's description, counts as shown.
    for (std::size_t place = 0; place < shownPlace.size(); ++place) {
        const std::optional<Field> field = group.placeFields[place];
        if (!field || !rowHidden_[IndexOf(*field)])
            shownPlace[place] = shown++;
    }
    // Rounded up: three shown fields at two per line need (3 + 1) / 2 = 2 lines.
    const int fieldLines = (shown + fields - 1) / fields;
    for (const GridItem& item : group.items) {
        const bool trailing = item.place >= group.places;
        const int place = trailing ? item.place : shownPlace[static_cast<std::size_t>(item.place)];
        if (place < 0)
            continue;
        // Each line of fields takes two grid rows, the second for messages. At two per line, shown
        // place 2 gets row 2 and its message row 3. With two such lines, the first trailing item
        // follows in row 4 and the next in row 5.
        const int row = trailing ? 2 * fieldLines + item.place - group.places
                                 : 2 * (place / fields) + (item.below ? 1 : 0);
        // At two fields per line, shown place 1 starts at column 5, so its lock is in column 6 and
        // its field in column 7. Trailing items start at the left edge.
        const int column = item.part + (trailing ? 0 : ColumnsPerField * (place % fields));
        // WholeLine is resolved here because it depends on the number of fields: 9 columns for two
        // side by side, 4 for one, the last gap left out in both cases.
        const int span = item.span == WholeLine ? ColumnsPerField * fields - 1 : item.span;
        if (item.widget)
            grid->addWidget(item.widget, row, column, 1, span, item.alignment);
        else
            grid->addLayout(item.layout, row, column, 1, span);
    }
    // Runs over the columns of the widest arrangement, also when fewer are in use, to clear what
    // an earlier placing set. At two fields, column 10 takes the spare width and column 4 is the
    // gap; at one field, column 5 takes it and there is no gap.
    for (int column = 0; column <= ColumnsPerField * MostFieldsPerLine; ++column) {
        grid->setColumnStretch(column, column == ColumnsPerField * fields ? 1 : 0);
        const bool gap =
            column % ColumnsPerField == ColumnsPerField - 1 && column / ColumnsPerField + 1 < fields;
        grid->setColumnMinimumWidth(column, gap ? GapBetweenFields : 0);
    }
    // The grid sits in its group's layout under the parts' row, which keeps
    // the size it measured until told that the grid has changed.
    grid->parentWidget()->layout()->invalidate();
}

// Makes the toggle that shows whether a value is given. The row's object name has to contain
// "Edit" for the lock to get a name of its own, since that part is replaced by "Lock".
QToolButton* PlanForm::MakeLock(Field input, const char* objectName, QWidget* parent)
{
    auto* const lock = new QToolButton(parent);
    lock->setCheckable(true);
    // Flat unless checked, so that the two givens stand out framed.
    lock->setAutoRaise(true);
    lock->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    lock->setIcon(GivenLockIcon(palette(), lock->fontMetrics().height()));
    lock->setText(tr("given"));
    lock->setObjectName(
        QString::fromLatin1(objectName).replace(QLatin1String("Edit"), QLatin1String("Lock")));
    lock->setAccessibleName(tr("%1 given").arg(InputName(input)));
    lock->setToolTip(
        tr("Makes this value one of the two given ones; of the others, the one given longest ago is "
           "computed instead"));
    locks_[IndexOf(input)] = lock;
    // Only works once locks_ holds the button: SetLockState returns at once for a field without a
    // lock.
    SetLockState(input, false);
    // clicked, unlike toggled, is not sent by setChecked, so SetLockState causes no signal. The
    // click itself has already flipped the button; ShowGivens sets it again from the session's
    // givens.
    connect(lock, &QToolButton::clicked, this,
            [this, input] { Deliver([this, input] { emit GivenClicked(input); }); });
    return lock;
}

QToolButton* PlanForm::MakePin(QWidget* parent)
{
    pin_ = new QToolButton(parent);
    pin_->setCheckable(true);
    pin_->setAutoRaise(true);
    pin_->setObjectName(QStringLiteral("focalLengthPin"));
    pin_->setText(tr("pin"));
    pin_->setAccessibleName(tr("Pin the focal length"));
    pin_->setAccessibleDescription(
        tr("Keeps the lens you own given: a value typed elsewhere takes the place of "
           "the other given, never of the focal length"));
    pin_->setToolTip(pin_->accessibleDescription());
    // toggled is also sent when ShowGivens calls setChecked, so writing_ keeps the session's own
    // state from being sent back as a new choice.
    connect(pin_, &QToolButton::toggled, this, [this](bool pinned) {
        if (!writing_)
            Deliver([this, pinned] { emit FocalLengthPinned(pinned); });
    });
    return pin_;
}

// Makes the two buttons for a plan with two answers. They have no text until ShowSolutionChoice
// names them after the magnifications.
void PlanForm::AddSolutionChoice(GroupGrid& grid)
{
    solutionChoice_ = new QWidget(this);
    solutionChoice_->setObjectName(QStringLiteral("solutionChoice"));
    auto* const line = new QHBoxLayout(solutionChoice_);
    line->setContentsMargins(0, 0, 0, 0);
    solutionButtons_ = new QButtonGroup(solutionChoice_);
    for (int index = 0; index < 2; ++index) {
        auto* const radio = new QRadioButton(solutionChoice_);
        radio->setObjectName(index == 0 ? QStringLiteral("enlargingSolution")
                                        : QStringLiteral("reducingSolution"));
        // The button's id is the answer's index: SolutionChosen sends it, and ShowSolutionChoice
        // uses the same index for the session's solutions.
        solutionButtons_->addButton(radio, index);
        solutionRadios_[static_cast<std::size_t>(index)] = radio;
        line->addWidget(radio);
    }
    solutionRadios_[0]->setChecked(true);
    line->addStretch(1);
    connect(solutionButtons_, &QButtonGroup::idClicked, this,
            [this](int chosen) { Deliver([this, chosen] { emit SolutionChosen(chosen); }); });
    solutionChoice_->hide();
    // One place after the message about the givens, which takes grid.places itself, so the choice
    // comes in the row below it.
    grid.items.push_back({solutionChoice_, nullptr, grid.places + 1, 0, ColumnsPerField - 1, false, {}});
}

// The choice of description takes the group's first place: its label, and
// the combo box over the lock's, the field's and the unit's columns.
void PlanForm::AddLensChoice(GroupGrid& grid, QWidget* box)
{
    const int place = grid.places++;
    grid.placeFields.push_back(std::nullopt);
    auto* const label = new QLabel(tr("Described by"), box);
    descriptionCombo_ = new QComboBox(box);
    descriptionCombo_->setObjectName(QStringLiteral("lensDescriptionCombo"));
    // The index of an item is cast to LensDescription and back, so the rows must stand in the
    // order of that enumeration's values, counted from zero.
    for (const LensDescriptionRow& row : LensDescriptionRows) {
        descriptionCombo_->addItem(FormText(row.name));
        descriptionCombo_->setItemData(descriptionCombo_->count() - 1, FormText(row.toolTip),
                                       Qt::ToolTipRole);
    }
    descriptionCombo_->setAccessibleName(tr("Lens described by"));
    descriptionCombo_->setAccessibleDescription(
        tr("How you know the lens: its focal length alone, its data sheet, your own measurements or its "
           "prescription; only that way's fields are used"));
    descriptionCombo_->setToolTip(descriptionCombo_->accessibleDescription());
    label->setBuddy(descriptionCombo_);
    grid.items.push_back({label, nullptr, place, 0, 1, false, {}});
    grid.items.push_back({descriptionCombo_, nullptr, place, 1, 3, false, Qt::AlignLeft});
    connect(descriptionCombo_, &QComboBox::activated, this, [this](int index) {
        Deliver([this, index] {
            // The fault shown belongs to the earlier choice. It is cleared before the signal goes
            // out, so that a fault reported in answer to the signal stays.
            ShowPrescriptionFault({});
            emit LensDescribed(static_cast<LensDescription>(index));
        });
    });
}

// Below the lens's fields: the guide to measuring it, and the prescription.
void PlanForm::AddLensExtras(GroupGrid& grid, QWidget* box)
{
    // Both widgets are trailing items, so AddLensExtras must run after the lens's fields have
    // their places. ShowDescription then shows each only for the description it belongs to.
    guideButton_ = new QPushButton(tr("How to measure…"), box);
    guideButton_->setObjectName(QStringLiteral("measuringGuideButton"));
    guideButton_->setToolTip(tr("Shows how to measure the lens with the sun, a small lamp and a ruler, with "
                                "fields that fill the lens's fields"));
    guideButton_->setAccessibleName(tr("How to measure the lens"));
    connect(guideButton_, &QPushButton::clicked, this, [this] { Deliver([this] { OpenMeasuringGuide(); }); });
    grid.items.push_back({guideButton_, nullptr, grid.places, 0, WholeLine, false, Qt::AlignLeft});

    prescriptionPanel_ = new PrescriptionPanel(locale_, box);
    connect(prescriptionPanel_, &PrescriptionPanel::OpenAsked, this, &PlanForm::PrescriptionOpenAsked);
    connect(prescriptionPanel_, &PrescriptionPanel::Pasted, this, &PlanForm::PrescriptionPasted);
    grid.items.push_back({prescriptionPanel_, nullptr, grid.places + 1, 0, WholeLine, false, {}});
}

void PlanForm::OpenMeasuringGuide()
{
    // The guide is made at the first opening and used again while guide_ is set, so its signal is
    // connected once for each guide made.
    if (!guide_) {
        guide_ = new MeasuringGuide(this);
        connect(guide_, &MeasuringGuide::Measured, this,
                [this](Field field, const QString& text) { edits_[IndexOf(field)]->setText(text); });
    }
    guide_->show();
    // show() does nothing for a guide that is already open; raising and activating bring it
    // forward from behind other windows.
    guide_->raise();
    guide_->activateWindow();
}

void PlanForm::ShowPrescriptionFault(const QString& text)
{
    prescriptionPanel_->ShowFault(text);
}

// Only the chosen description's rows show; the focal length it gives itself
// shows computed, without its lock and pin.
void PlanForm::ShowDescription(const PlanSession& session)
{
    const LensDescription description = session.Description();
    // shownDescription_ is empty until the first call, so that call sets the rows up whichever
    // description the session has.
    if (shownDescription_ == description)
        return;
    shownDescription_ = description;
    descriptionCombo_->setCurrentIndex(static_cast<int>(description));
    for (const InputRow& row : InputRows) {
        // Rows that describe no lens are left alone. Those that do must have a label and a unit
        // label, because both are used below without a check for null.
        if (!IsDescribingRow(row.field))
            continue;
        const bool shown = Describes(description, row.field);
        // Set before the group is placed again, since PlaceGroup reads it to close the gaps;
        // SetMessage reads it too, to keep a hidden row's message out of sight.
        rowHidden_[IndexOf(row.field)] = !shown;
        labels_[IndexOf(row.field)]->setVisible(shown);
        edits_[IndexOf(row.field)]->setVisible(shown);
        unitLabels_[IndexOf(row.field)]->setVisible(shown);
        // The text is remembered while the row is hidden, so a message still in force comes back
        // with its row.
        messages_[IndexOf(row.field)]->setVisible(shown && !shownMessages_[IndexOf(row.field)].isEmpty());
    }
    const bool givesFocalLength = RowOf(description).givesFocalLength;
    locks_[IndexOf(Field::FocalLength)]->setVisible(!givesFocalLength);
    pin_->setVisible(!givesFocalLength);
    // Read-only stops typing but not setText, so the computed focal length can still be written
    // into the field.
    edits_[IndexOf(Field::FocalLength)]->setReadOnly(givesFocalLength);
    guideButton_->setVisible(description == LensDescription::Measured);
    prescriptionPanel_->setVisible(description == LensDescription::Prescription);
    for (GroupGrid& group : groups_) {
        // Only the group that holds the focal length is placed again; the search finds it without
        // relying on the order of the groups.
        if (std::ranges::find(group.placeFields, std::optional(Field::FocalLength)) !=
            group.placeFields.end())
            PlaceGroup(group, fieldsPerLine_);
    }
    layout()->invalidate();
    updateGeometry();
}

// Returns the widget for a field's unit column, or null where there is no unit to show. Only plain
// labels are entered in unitLabels_; for the panel diagonal, which has a combo box, and for fields
// without a unit the entry stays null.
QWidget* PlanForm::MakeUnitWidget(Field input)
{
    switch (UnitOf(input)) {
    case UnitKind::PanelLength:
        panelUnitCombo_ = new QComboBox(this);
        panelUnitCombo_->setObjectName(QStringLiteral("panelDiagonalUnitCombo"));
        panelUnitCombo_->addItem(UnitSymbol(UnitChoice::Centimetre));
        panelUnitCombo_->addItem(UnitSymbol(UnitChoice::Inch));
        panelUnitCombo_->setAccessibleName(tr("Unit of the panel diagonal"));
        panelUnitCombo_->setAccessibleDescription(tr("Centimetres or inches"));
        panelUnitCombo_->setToolTip(panelUnitCombo_->accessibleDescription());
        connect(panelUnitCombo_, &QComboBox::activated, this, [this](int index) {
            Deliver([this, index] {
                // The box offers two of the units, so its index is not a UnitChoice and is
                // translated: 0 is centimetres, 1 is inches.
                emit PanelDiagonalUnitChosen(index == 1 ? UnitChoice::Inch : UnitChoice::Centimetre);
            });
        });
        return panelUnitCombo_;
    case UnitKind::Length:
    case UnitKind::Pixels:
    case UnitKind::Percent:
    case UnitKind::Lumens:
    case UnitKind::CandelaPerSquareMetre:
        break;
    case UnitKind::Aspect:
        return nullptr;
    // A plain number with a unit of its own (watts, kelvin, lux, degrees).
    case UnitKind::Plain:
        if (SymbolOf(FieldRowOf(input)).empty())
            return nullptr;
        break;
    }
    // Centimetres are only the starting text; ShowUnits replaces it for lengths once there is a
    // session.
    auto* const label = new QLabel(UnitTextOf(input, UnitChoice::Centimetre, UnitChoice::Centimetre), this);
    label->setObjectName(QString::fromLatin1(RowOf(input).objectName) + QStringLiteral("Unit"));
    unitLabels_[IndexOf(input)] = label;
    return label;
}

// Brings the whole form in line with the session. The order matters: ShowDescription decides which
// rows are hidden before messages are set, and stale_ is set before ShowGivens, which picks the
// greyed look by it.
void PlanForm::Show(const PlanSession& session)
{
    ShowDescription(session);
    prescriptionPanel_->Show(session.Surfaces(), session.Unit());
    ShowUnits(session);
    for (const InputRow& row : InputRows) {
        SetText(row.field, session.Text(row.field));
        if (FieldRowOf(row.field).group == FieldGroup::LightEngine && !session.Text(row.field).isEmpty())
            lightEngineBox_->setChecked(true);
    }
    ShowSolutionChoice(session);
    stale_ = !session.Solved();
    if (stale_)
        ShowProblems(session);
    else
        ClearMessages();
    ShowGivens(session.Givens());
}

void PlanForm::ShowUnits(const PlanSession& session)
{
    unitCombo_->setCurrentIndex(static_cast<int>(session.Unit()));
    panelUnitCombo_->setCurrentIndex(session.PanelDiagonalUnit() == UnitChoice::Inch ? 1 : 0);
    const QString symbol = UnitSymbol(session.Unit());
    for (const InputRow& row : InputRows) {
        QLabel* const label = unitLabels_[IndexOf(row.field)];
        // The kind of unit is tested first because the label is null for fields without one.
        if (UnitOf(row.field) == UnitKind::Length && label->text() != symbol)
            label->setText(symbol);
        const QString tip = UnitToolTipOf(row.field, session.Unit(), session.PanelDiagonalUnit());
        QWidget* const unitWidget =
            UnitOf(row.field) == UnitKind::PanelLength ? static_cast<QWidget*>(panelUnitCombo_) : label;
        // A field without a unit widget leaves unitWidget null, so UnitToolTipOf must return an
        // empty text for it. Where there is a tip, it also replaces the description as the field's
        // own tool tip.
        if (!tip.isEmpty() && unitWidget->toolTip() != tip) {
            unitWidget->setToolTip(tip);
            edits_[IndexOf(row.field)]->setToolTip(tip);
        }
    }
}

// The choice stays on offer while a change is being typed; its answers are
// named after their magnifications.
void PlanForm::ShowSolutionChoice(const PlanSession& session)
{
    solutionChoice_->setVisible(session.AnswerCount() == 2);
    const std::span<const Solution> solutions = session.Result().Solutions();
    // Without two solutions at hand the buttons keep their last texts, which still name the choice
    // while a change is half typed.
    if (solutions.size() == 2) {
        for (std::size_t index = 0; index < 2; ++index) {
            solutionRadios_[index]->setText((index == 0 ? tr("Enlarging, %1 ×") : tr("Reducing, %1 ×"))
                                                .arg(WriteFixed(locale_, solutions[index].magnification, 2)));
        }
    }
    // The chosen index is used unchecked, so it must be 0 or 1 even when the choice is hidden.
    solutionRadios_[static_cast<std::size_t>(session.ChosenSolution())]->setChecked(true);
}

// Collects the texts first and writes each field once afterwards. Several problems of one field
// are thus joined line by line, and a field without a problem gets an empty text, which removes
// its old message.
void PlanForm::ShowProblems(const PlanSession& session)
{
    std::array<QString, QuantityCount> texts;
    std::array<bool, QuantityCount> hints{};
    QString givensText;
    for (const FieldMessage& message : session.Problems()) {
        // A prescription not opened yet is asked for at its buttons, not at
        // the focal length it will give.
        if (message.empty && message.input == Field::FocalLength &&
            session.Description() == LensDescription::Prescription)
            continue;
        // A new plan's empty fields are not mistakes yet: they ask for a value.
        if (message.empty && message.input && !session.Typed(*message.input)) {
            // A hint takes the place of a message: the field shows "required" in itself and no
            // problem text below.
            hints[IndexOf(*message.input)] = true;
            continue;
        }
        // A problem without a field belongs to the plan as a whole and goes to the line in the
        // set-up group.
        QString& text = message.input ? texts[IndexOf(*message.input)] : givensText;
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        text += message.text;
    }
    // The resolution's two fields share one message line.
    if (!texts[IndexOf(Field::PanelRows)].isEmpty() && texts[IndexOf(Field::PanelColumns)].isEmpty())
        texts[IndexOf(Field::PanelColumns)] = texts[IndexOf(Field::PanelRows)];
    for (const InputRow& row : InputRows) {
        // The hint goes first because both calls write the accessible description: when a hint
        // gives way to a problem, the other order would overwrite the problem's text.
        SetRequiredHint(row.field, hints[IndexOf(row.field)]);
        // The rows' entry in messages_ is the columns' label, so writing it as well would replace
        // what the columns have just shown.
        if (row.field != Field::PanelRows)
            SetMessage(row.field, texts[IndexOf(row.field)]);
    }
    SetGivensMessage(givensText);
}

// Passes the text on as it stands, unfinished numbers included; judging it is left to the
// receiver.
void PlanForm::OnTextChanged(Field input)
{
    if (!writing_)
        emit Typed(input, edits_[IndexOf(input)]->text());
}

// The lamp's kind is a choice of two; its text, as the plan keeps it, is the
// command's word for the chosen one, held by a line edit the form does not
// show, so that the kind is typed, undone and saved as every other field.
// The table's description tells how the kind is typed; the box says what the
// kinds mean.
QComboBox* PlanForm::MakeLampKindCombo(const InputRow& row, QWidget* parent)
{
    const QString description = FormText(LampKindChoiceDescription);
    lampKindCombo_ = new QComboBox(parent);
    // Each item carries the command's word as its data: the handler below writes that word into
    // the hidden edit, and SetText finds the item by it.
    for (const LampKindName& kind : LampKindNames)
        lampKindCombo_->addItem(FormText(kind.name), QString::fromUtf8(LampKindWord(kind.kind)));
    lampKindCombo_->setObjectName(QString::fromLatin1(row.objectName));
    lampKindCombo_->setAccessibleName(InputName(row.field));
    lampKindCombo_->setAccessibleDescription(description);
    lampKindCombo_->setToolTip(description);
    auto* const text = new QLineEdit(parent);
    text->hide();
    edits_[IndexOf(row.field)] = text;
    // Setting the hidden edit sends its textChanged, which AddGroup connects, so the choice takes
    // the same way as typing. Choosing the kind already set changes no text and reports nothing.
    connect(lampKindCombo_, &QComboBox::activated, this,
            [this, text](int index) { text->setText(lampKindCombo_->itemData(index).toString()); });
    return lampKindCombo_;
}

// The mirrors' list, whose text is held as the lamp kind's is; its
// description speaks of its columns, not of the text.
QWidget* PlanForm::MakeMirrorList(const InputRow& row, QWidget* parent)
{
    const QString description =
        tr("Fold mirrors, up to four, each with its distance from the screen-side glass, its angle of "
           "incidence and its reflectance: 0.97 for a front-surface mirror, about 0.8 for an ordinary one, "
           "which shows a ghost picture; optional");
    mirrorList_ = new MirrorList(parent);
    QTableWidget* const table = mirrorList_->Table();
    table->setObjectName(QString::fromLatin1(row.objectName));
    table->setAccessibleName(InputName(row.field));
    table->setAccessibleDescription(description);
    table->setToolTip(description);
    auto* const text = new QLineEdit(parent);
    text->hide();
    edits_[IndexOf(row.field)] = text;
    // The table's edits reach the plan through the hidden edit's textChanged, like the lamp's
    // kind.
    connect(mirrorList_, &MirrorList::Edited, this,
            [text](const QString& mirrors) { text->setText(mirrors); });
    return mirrorList_;
}

void PlanForm::SetText(Field input, const QString& text)
{
    // The table and the lamp's box are updated before the comparison below, because that looks
    // only at the hidden edit and may return early.
    if (input == Field::Mirrors)
        mirrorList_->SetText(text);
    if (input == Field::LampKind) {
        // An empty kind is the arc lamp, the model's default.
        const int index = lampKindCombo_->findData(text.trimmed().toLower());
        lampKindCombo_->setCurrentIndex(index < 0 ? 0 : index);
    }
    QLineEdit* const edit = edits_[IndexOf(input)];
    // Writing the same text again would move the cursor to the end and clear the selection and the
    // undo history, which would disturb a user who is typing in this very field.
    if (edit->text() == text)
        return;
    // setText sends textChanged at once, so the flag has to be set around this one call.
    writing_ = true;
    edit->setText(text);
    writing_ = false;
}

// Sets lock and look for the geometric fields. A given value looks editable, a computed one
// read-only, and a computed one of an unsolved plan greyed. Relies on stale_ and
// shownDescription_, which Show sets beforehand.
void PlanForm::ShowGivens(const GivenPair& givens)
{
    for (const InputRow& row : InputRows) {
        if (!IsGeometric(row.field))
            continue;
        const bool given = givens.IsGiven(row.field);
        SetLockState(row.field, given);
        // A measured or prescribed lens's focal length is computed, given or not.
        const bool typed = given && !(row.field == Field::FocalLength && shownDescription_ &&
                                      RowOf(*shownDescription_).givesFocalLength);
        SetLook(row.field, typed ? Look::Given : stale_ ? Look::Stale : Look::Computed);
    }
    // Guards against the pin's toggled signal, which setChecked sends when the state changes.
    writing_ = true;
    pin_->setChecked(givens.Pinned());
    writing_ = false;
}

void PlanForm::SetLockState(Field input, bool given)
{
    QToolButton* const lock = locks_[IndexOf(input)];
    // Fields that are not geometric have no lock.
    if (!lock)
        return;
    lock->setChecked(given);
    const QString description = given ? tr("Given: typed by you, the other values are computed from it")
                                      : tr("Computed; click or type a value to make it given");
    if (lock->accessibleDescription() != description)
        lock->setAccessibleDescription(description);
}

void PlanForm::SetLook(Field input, Look look)
{
    if (looks_[IndexOf(input)] == look)
        return;
    looks_[IndexOf(input)] = look;
    QLineEdit* const edit = edits_[IndexOf(input)];
    // Computed fields look read-only but stay typeable; stale ones are greyed.
    QPalette palette = this->palette();
    if (look != Look::Given)
        palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    if (look == Look::Stale)
        palette.setColor(QPalette::Text, palette.color(QPalette::Disabled, QPalette::Text));
    edit->setPalette(palette);
}

// Shows a field's problem under it and adds it to the description read out by screen readers; an
// empty text takes both away. The text is remembered even while the row is hidden, so that
// ShowDescription can bring it back.
void PlanForm::SetMessage(Field input, const QString& text)
{
    QString& shown = shownMessages_[IndexOf(input)];
    if (shown == text)
        return;
    shown = text;
    QLabel* const message = messages_[IndexOf(input)];
    message->setText(text);
    message->setVisible(!text.isEmpty() && !rowHidden_[IndexOf(input)]);
    const InputRow& row = RowOf(input);
    QString description = FormText(row.description);
    if (!text.isEmpty())
        description = tr("%1. Problem: %2").arg(description, text);
    edits_[IndexOf(input)]->setAccessibleDescription(description);
    // The ratio's edit lies inside a combo box that has a description of its own, so both are kept
    // the same.
    if (input == Field::PanelAspect)
        aspectCombo_->setAccessibleDescription(description);
}

// Marks an empty field as one that needs a value. The placeholder is drawn only while the field is
// empty, so it goes at the first character, before the next Show.
void PlanForm::SetRequiredHint(Field input, bool shown)
{
    if (hinted_[IndexOf(input)] == shown)
        return;
    hinted_[IndexOf(input)] = shown;
    QLineEdit* const edit = edits_[IndexOf(input)];
    edit->setPlaceholderText(shown ? tr("required") : QString());
    const QString description = FormText(RowOf(input).description);
    edit->setAccessibleDescription(shown ? tr("%1. Required: type a value.").arg(description) : description);
}

void PlanForm::SetGivensMessage(const QString& text)
{
    if (givensMessage_->text() == text)
        return;
    givensMessage_->setText(text);
    givensMessage_->setVisible(!text.isEmpty());
}

// Removes hints and messages once the plan is solved. The rows are skipped for messages because
// they share the columns' label.
void PlanForm::ClearMessages()
{
    for (const InputRow& row : InputRows) {
        SetRequiredHint(row.field, false);
        if (row.field != Field::PanelRows)
            SetMessage(row.field, {});
    }
    SetGivensMessage({});
}

} // namespace skarvel::planner
