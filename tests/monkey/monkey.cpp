/*
 * Plays a seeded sequence of weighted random user actions against the calculator window and stops
 * at the first broken rule. An action sends one or more gestures, and every gesture passes through
 * one function, which notes it, captures the window's state, carries it out, collects the boxes
 * shown and checks all of this against an expectation. The expectation is worked out from the
 * focus or target before the events are sent, and a few gestures correct it while they run. Rules
 * that belong to one action, such as what a field shows after a paste, are checked by that action
 * itself. A broken rule travels as an exception to the action loop, which prints the remembered
 * gestures.
 */
#include "tests/monkey/monkey.h"

#include "calculator/window/calculator_window.h"
#include "calculator/window/layout_table.h"
#include "tests/calculator/window/slider_parts.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <QWheelEvent>

#include <array>
#include <iostream>
#include <stdexcept>

namespace skarvel::test {

namespace {

// A broken rule; carries the description out of the gesture to Run.
struct Broken : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Gestures remembered for the report of a broken rule.
constexpr std::size_t RememberedGestures = 40;
// Typing is one key event per character, each laying out the whole field
// again, so typed texts are kept shorter than pasted ones.
constexpr int LongestTypedText = 300;
// The same generator serves typed and pasted texts. Lengths above 5000 come only from the rarest
// bucket of its skewed lengths, so this limit is seldom approached.
constexpr int LongestPastedText = 100000;

struct Keystroke {
    int key;
    QString text;
    Qt::KeyboardModifiers modifiers;
};

// The key a keyboard sends for a character: control characters as the
// keys or Ctrl+letter chords that produce them, printable ones as their key.
Keystroke KeystrokeFor(char32_t character)
{
    // The conversion takes a pointer and a length, hence the array of one. A character above
    // U+FFFF becomes two UTF-16 units but stays one keystroke.
    const char32_t one[] = {character};
    const QString text = QString::fromUcs4(one, 1);
    switch (character) {
    case 0x08:
        return {Qt::Key_Backspace, text, {}};
    case 0x09:
        return {Qt::Key_Tab, text, {}};
    // Line feed and carriage return both become Return with the text "\r".
    case 0x0A:
    case 0x0D:
        return {Qt::Key_Return, QStringLiteral("\r"), {}};
    case 0x1B:
        return {Qt::Key_Escape, text, {}};
    case 0x7F:
        return {Qt::Key_Delete, text, {}};
    default:
        break;
    }
    // Key_At is 0x40, so 0x16 gives 0x56, which is Key_V, with Ctrl. Random typed text can
    // therefore also select all, paste or undo.
    if (character < 0x20)
        return {static_cast<int>(Qt::Key_At + character), text, Qt::ControlModifier};
    // These controls have no key code of their own, but their text is still sent.
    if (character >= 0x80 && character < 0xA0)
        return {Qt::Key_unknown, text, {}};
    // Qt's codes for letters are those of the capitals: "b" (0x62) becomes 0x42, Key_B, which is
    // what ExpectKey compares with. Shift is not reported for capitals. The limit is there because
    // QChar holds a single UTF-16 unit.
    if (character < 0x10000)
        return {QChar(static_cast<char16_t>(character)).toUpper().unicode(), text, {}};
    // The code point itself serves as the key. The highest one, 0x10FFFF, lies below 0x01000000,
    // where Qt's special keys begin, so it cannot be mistaken for one of those.
    return {static_cast<int>(character), text, {}};
}

// Sorts a box by the ending of its message, so that texts with different beginnings count as one
// kind. Any other message is a kind of its own.
std::string BoxKind(const std::string& text)
{
    if (text.ends_with("is not a valid integer value."))
        return "integer error";
    if (text.ends_with("is not a valid floating point value."))
        return "number error";
    return text;
}

} // namespace

Monkey::Monkey(CalculatorWindow& form, std::uint64_t seed) : form_(form), random_(seed), boxes_(form) {}

// May be called again: the random sequence, the counters and the remembered gestures carry on from
// the previous call. Only Broken is caught here; any other exception passes to the caller.
bool Monkey::Run(long count)
{
    using Action = void (Monkey::*)();
    struct Weighted {
        int weight;
        Action action;
    };
    // The weights are relative and add up to 105, so typing comes up 15 times in 105. Changing a
    // weight or the order of the entries changes what a given seed replays.
    static constexpr std::array<Weighted, 12> Actions{{
        {15, &Monkey::TypeText},
        {12, &Monkey::PasteText},
        {12, &Monkey::EditKeys},
        {9, &Monkey::ClickIntoText},
        {7, &Monkey::TabAround},
        {12, &Monkey::KeySlider},
        {8, &Monkey::DragSlider},
        {6, &Monkey::ClickTrack},
        {5, &Monkey::TurnWheel},
        {8, &Monkey::ClickButton},
        {7, &Monkey::TypeB},
        {4, &Monkey::ChooseFormat},
    }};
    int total = 0;
    for (const Weighted& entry : Actions)
        total += entry.weight;
    try {
        for (long done = 0; done < count; ++done) {
            ++action_;
            // Walks the table, taking off each weight passed. A pick of 30 becomes 15 after
            // TypeText and 3 after PasteText, which is below 12, so EditKeys runs.
            int pick = static_cast<int>(random_.Below(static_cast<std::uint64_t>(total)));
            for (const Weighted& entry : Actions) {
                if (pick < entry.weight) {
                    (this->*entry.action)();
                    break;
                }
                pick -= entry.weight;
            }
        }
        return true;
    } catch (const Broken& broken) {
        std::cerr << "Broken rule in action " << action_ << ", gesture " << gestures_ << ":\n"
                  << broken.what() << "\nThe gestures before it, last one first:\n";
        for (auto gesture = recent_.rbegin(); gesture != recent_.rend(); ++gesture)
            std::cerr << "  " << *gesture << '\n';
        return false;
    }
}

// The expectation is a copy handed to the gesture by reference, so a gesture can adjust it to what
// really happened before the check reads it.
void Monkey::Do(const std::string& what, Expectation expected, const Gesture& gesture)
{
    ++gestures_;
    // Noted before it is carried out, so that a gesture that breaks a rule is itself in the
    // report, with the focus it started from.
    recent_.push_back("action " + std::to_string(action_) + ": " + what + " (focus " + FocusName() + ")");
    if (recent_.size() > RememberedGestures)
        recent_.pop_front();
    // Has to come before the gesture: the check compares the window with this state, for example
    // to see that labels stayed unchanged when nothing may compute.
    const WindowState before = Capture(form_);
    gesture(expected);
    const std::vector<ShownBox> boxes = boxes_.Take();
    for (const ShownBox& box : boxes) {
        const std::string text = box.request.text.toStdString();
        ++boxesByKind_[BoxKind(text)];
        recent_.push_back("    box: " + Abbreviated(text));
    }
    const GestureVerdict verdict = CheckAfterGesture(form_, before, expected, boxes);
    comparisons_ += verdict.labelsCompared ? 1 : 0;
    // All problems of the gesture are gathered before throwing, so the report names each of them
    // and not just the first.
    std::string problems;
    for (const std::string& problem : verdict.problems)
        problems += "  " + problem + '\n';
    if (!problems.empty())
        throw Broken(problems);
}

// For rules an action checks itself. Called inside a gesture, it leaves Do at once, and the
// general check for that gesture does not take place.
void Monkey::Fail(const std::string& problem) const
{
    throw Broken("  " + problem + '\n');
}

void Monkey::Key(int key, const QString& text, Qt::KeyboardModifiers modifiers)
{
    const QString chord = QKeySequence(key | modifiers.toInt()).toString();
    // The expectation is computed before Do sends anything, from the widget focused at that
    // moment; the key itself may move the focus.
    Do("key " + Abbreviated(chord.toStdString()) + " text " + Abbreviated(text.toStdString()),
       ExpectKey(form_, QApplication::focusWidget(), key, modifiers), [&](Expectation&) {
           // With no widget given, Qt Test finds the receiver itself, as a real key press would.
           // The cast chooses between the overloads for widgets and windows.
           QTest::sendKeyEvent(QTest::Click, static_cast<QWidget*>(nullptr), static_cast<Qt::Key>(key), text,
                               modifiers);
       });
}

// Climbs to the nearest ancestor with an object name, because inner widgets such as the combo
// box's line edit may have none.
std::string Monkey::FocusName() const
{
    for (const QWidget* widget = QApplication::focusWidget(); widget != nullptr;
         widget = widget->parentWidget()) {
        if (!widget->objectName().isEmpty())
            return widget->objectName().toStdString();
    }
    return "none";
}

SliderControl* Monkey::AnySlider()
{
    const std::array<SliderControl*, 3> sliders{form_.panelDiagonalSlider, form_.focalLengthSlider,
                                                form_.distanceSlider};
    return sliders[random_.Below(sliders.size())];
}

// Types into whatever has the focus. A Tab or a Ctrl chord in the text can change the focus or the
// selection half-way, which is why every character is a gesture with its own expectation.
void Monkey::TypeText()
{
    const QString text = random_.Text(LongestTypedText);
    // Goes by code points, so that a surrogate pair is sent as one keystroke and not as two
    // halves.
    for (const char32_t character : text.toUcs4()) {
        const Keystroke stroke = KeystrokeFor(character);
        Key(stroke.key, stroke.text, stroke.modifiers);
    }
}

void Monkey::PasteText()
{
    const QString text = random_.Text(LongestPastedText);
    QApplication::clipboard()->setText(text);
    recent_.push_back("clipboard now: " + Abbreviated(text.toStdString()));
    // Of the ten values, 0 to 5 replace the whole text, 6 to 8 paste with Ctrl+V at the caret, and
    // 9 pastes with Shift+Insert.
    const std::uint64_t way = random_.Below(10);
    if (way >= 6) { // at the caret, over any selection
        if (way == 9)
            Key(Qt::Key_Insert, {}, Qt::ShiftModifier);
        else
            Key(Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
        return;
    }
    // In place of the whole text: the field then holds exactly what was
    // pasted, unless distanceEdit's handler moved the slider and wrote its value.
    QWidget* const focus = QApplication::focusWidget();
    Key(Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
    // Read before the paste, to tell afterwards whether the handler of distanceEdit moved the
    // slider.
    const int distance = form_.distanceSlider->Position();
    Key(Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
    std::string shown;
    if (const auto* const edit = dynamic_cast<const EditControl*>(focus))
        shown = edit->Text();
    else if (focus == form_.formatCombo || focus == form_.formatCombo->lineEdit())
        shown = form_.formatCombo->Text();
    else
        return;
    // A moved slider means that the field may now hold the slider's value, so there is no pasted
    // text to compare with.
    if (focus == form_.distanceEdit && form_.distanceSlider->Position() != distance)
        return;
    // The match must be exact, control characters and an empty text included.
    if (shown != text.toStdString())
        Fail(FocusName() + " shows " + Abbreviated(shown) + " after pasting " +
             Abbreviated(text.toStdString()));
}

void Monkey::EditKeys()
{
    // Backspace and Delete are listed twice, which makes each of them twice as likely as any other
    // entry.
    static constexpr std::array<std::pair<Qt::Key, Qt::KeyboardModifier>, 26> Keys{{
        {Qt::Key_Backspace, Qt::NoModifier}, {Qt::Key_Delete, Qt::NoModifier},
        {Qt::Key_Backspace, Qt::NoModifier}, {Qt::Key_Delete, Qt::NoModifier},
        {Qt::Key_Left, Qt::NoModifier},      {Qt::Key_Right, Qt::NoModifier},
        {Qt::Key_Home, Qt::NoModifier},      {Qt::Key_End, Qt::NoModifier},
        {Qt::Key_Left, Qt::ShiftModifier},   {Qt::Key_Right, Qt::ShiftModifier},
        {Qt::Key_Home, Qt::ShiftModifier},   {Qt::Key_End, Qt::ShiftModifier},
        {Qt::Key_A, Qt::ControlModifier},    {Qt::Key_Z, Qt::ControlModifier},
        {Qt::Key_Y, Qt::ControlModifier},    {Qt::Key_X, Qt::ControlModifier},
        {Qt::Key_C, Qt::ControlModifier},    {Qt::Key_V, Qt::ControlModifier},
        {Qt::Key_Return, Qt::NoModifier},    {Qt::Key_Enter, Qt::KeypadModifier},
        {Qt::Key_Escape, Qt::NoModifier},    {Qt::Key_Space, Qt::NoModifier},
        {Qt::Key_Up, Qt::NoModifier},        {Qt::Key_Down, Qt::NoModifier},
        {Qt::Key_PageUp, Qt::NoModifier},    {Qt::Key_PageDown, Qt::NoModifier},
    }};
    const int count = random_.Between(1, 5);
    for (int index = 0; index < count; ++index) {
        const auto& [key, modifiers] = Keys[random_.Below(Keys.size())];
        const char ascii = QTest::keyToAscii(key);
        // A Ctrl chord carries its control character: Key_V less Key_At is 0x16, the same text
        // PasteText sends. This works because every Ctrl entry in the table is a letter. Keys
        // without a character, such as the arrows, carry an empty text.
        const QString text = modifiers == Qt::ControlModifier
                                 ? QString(QChar(static_cast<char16_t>(key - Qt::Key_At)))
                                 : (ascii != 0 ? QString(QLatin1Char(ascii)) : QString());
        Key(key, text, modifiers);
    }
}

void Monkey::ClickIntoText()
{
    const std::array<QWidget*, 5> fields{form_.panelDiagonalEdit, form_.focalLengthEdit, form_.distanceEdit,
                                         form_.panelInchesEdit, form_.formatCombo->lineEdit()};
    QWidget* const field = fields[random_.Below(fields.size())];
    const QPoint at(random_.Between(1, field->width() - 2), random_.Between(1, field->height() - 2));
    const bool twice = random_.Chance(15);
    const std::string name = field == fields.back() ? "ComboBox1's field" : field->objectName().toStdString();
    // The empty expectation means no box and no calculation: a click into a field may move the
    // caret and the focus, but no label may change.
    Do(std::string(twice ? "double-click" : "click") + " into " + name, {}, [&](Expectation&) {
        if (twice)
            QTest::mouseDClick(field, Qt::LeftButton, {}, at);
        else
            QTest::mouseClick(field, Qt::LeftButton, {}, at);
    });
}

void Monkey::TabAround()
{
    const int count = random_.Between(1, 3);
    for (int index = 0; index < count; ++index) {
        if (random_.Chance(70))
            Key(Qt::Key_Tab, QStringLiteral("\t"));
        else
            Key(Qt::Key_Backtab, {}, Qt::ShiftModifier);
    }
}

void Monkey::KeySlider()
{
    SliderControl* const slider = AnySlider();
    // Tabs as a user would, for at most 12 presses. If the slider is not reached, the keys below
    // go to whatever has the focus, and the expectations still fit because Key works them out from
    // the focus.
    for (int tabs = 0; tabs < 12 && QApplication::focusWidget() != slider; ++tabs)
        Key(Qt::Key_Tab, QStringLiteral("\t"));
    static constexpr std::array<Qt::Key, 8> Keys{Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Up,   Qt::Key_Down,
                                                 Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
    const int count = random_.Between(1, 6);
    for (int index = 0; index < count; ++index)
        Key(Keys[random_.Below(Keys.size())], {});
}

void Monkey::DragSlider()
{
    SliderControl* const slider = AnySlider();
    const QPoint start = SliderPart(*slider, QStyle::SC_SliderHandle).center();
    const int moves = random_.Between(1, 8);
    std::vector<QPoint> path;
    // Points may lie up to 50 pixels beside the slider and 20 above or below it, so the drag also
    // runs past both ends.
    for (int index = 0; index < moves; ++index)
        path.emplace_back(random_.Between(-50, slider->width() + 50),
                          random_.Between(-20, slider->height() + 20));
    // Allows one notification per move and one more. Three moves give at most 4 boxes on
    // distanceSlider and 8 on the other two.
    const Expectation expected{(moves + 1) * BoxesPerNotification(form_, slider), Computes::Yes};
    Do("drag " + slider->objectName().toStdString() + " through " + std::to_string(moves) + " points",
       expected, [&](Expectation& expectation) {
           QTest::mousePress(slider, Qt::LeftButton, {}, start);
           // Pressed beside the thumb after all: a click in the track.
           if (!slider->isSliderDown())
               expectation.computes = Computes::Maybe;
           for (const QPoint& point : path)
               QTest::mouseMove(slider, point);
           // There is at least one move, so the path has a last point.
           QTest::mouseRelease(slider, Qt::LeftButton, {}, path.back());
       });
}

void Monkey::ClickTrack()
{
    SliderControl* const slider = AnySlider();
    const QRect groove = SliderPart(*slider, QStyle::SC_SliderGroove);
    const QPoint at(random_.Between(groove.left(), groove.right()), groove.center().y());
    // Now and then held down, so that the page steps repeat.
    const int holdMs = random_.PerMille(20) ? random_.Between(450, 800) : 0;
    const int perNotification = BoxesPerNotification(form_, slider);
    // Starts with an empty expectation because the limit depends on how long the button was really
    // down, which is known only after the release.
    Do("click in the track of " + slider->objectName().toStdString() + " at " + std::to_string(at.x()) +
           (holdMs > 0 ? ", held " + std::to_string(holdMs) + " ms" : ""),
       {}, [&](Expectation& expectation) {
           // Started before the press and read after the release, so the measured time is never
           // shorter than the hold, even on a slow machine.
           QElapsedTimer held;
           held.start();
           QTest::mousePress(slider, Qt::LeftButton, {}, at);
           if (holdMs > 0)
               QTest::qWait(holdMs);
           QTest::mouseRelease(slider, Qt::LeftButton, {}, at);
           // A page step on the press, one on the release, and repeats no
           // sooner than 400 ms after the press and 100 ms after each other.
           const qint64 elapsed = held.elapsed();
           // Held for 650 ms, this gives 1 + 250 / 100 = 3 repeats, so 5 notifications and at most
           // 10 boxes on a slider that allows two each.
           const int repeats = elapsed < 400 ? 0 : 1 + static_cast<int>((elapsed - 400) / 100);
           expectation = {(2 + repeats) * perNotification, Computes::Maybe};
       });
}

void Monkey::TurnWheel()
{
    // A notch, a touchpad's or a high-resolution wheel's small step, or two
    // notches at once, either way.
    static constexpr std::array<int, 4> Angles{120, 15, 40, 240};
    const int angle = Angles[random_.Below(Angles.size())] * (random_.Chance(50) ? 1 : -1);
    const bool overCombo = random_.Chance(25);
    // The cast gives both branches a common type. A slider is drawn only when the wheel is not
    // over the combo box, which makes the downcast below valid.
    QWidget* const control = overCombo ? static_cast<QWidget*>(form_.formatCombo) : AnySlider();
    // Each wheel event is one movement at most: one notification of a slider.
    const Expectation expected =
        overCombo
            ? Expectation{}
            : Expectation{BoxesPerNotification(form_, static_cast<SliderControl*>(control)), Computes::Maybe};
    Do("wheel " + std::to_string(angle) + " over " + control->objectName().toStdString(), expected,
       [&](Expectation&) {
           const QPointF centre = QRectF(control->rect()).center();
           // The angle is the vertical one; the pixel delta stays empty. The event goes straight
           // to the control, whether or not it has the focus.
           QWheelEvent event(centre, control->mapToGlobal(centre), QPoint(), QPoint(0, angle), Qt::NoButton,
                             Qt::NoModifier, Qt::NoScrollPhase, false);
           QApplication::sendEvent(control, &event);
       });
    const ComboControl* const combo = form_.formatCombo;
    // A negative index means that no item is selected, and the text is then free. With an index,
    // the text must be that of the item.
    if (overCombo && combo->ItemIndex() >= 0 &&
        combo->Text() != combo->itemText(combo->ItemIndex()).toStdString())
        Fail("the format box has index " + std::to_string(combo->ItemIndex()) + " but shows " +
             Abbreviated(combo->Text()));
}

void Monkey::ClickButton()
{
    const std::array<ButtonControl*, 3> buttons{form_.computeButton, form_.inchesToCmButton,
                                                form_.cmToInchesButton};
    ButtonControl* const button = buttons[random_.Below(buttons.size())];
    const QPoint at(random_.Between(2, button->width() - 3), random_.Between(2, button->height() - 3));
    // For computeButton this expects a calculation and at most two boxes, for the two conversions
    // no calculation and at most one.
    Do("click " + button->objectName().toStdString(), ExpectClick(form_, button),
       [&](Expectation&) { QTest::mouseClick(button, Qt::LeftButton, {}, at); });
}

void Monkey::TypeB()
{
    // Alt+B from anywhere; B alone, which clicks only on buttons and sliders.
    const std::uint64_t way = random_.Below(4);
    // Half of the time Alt+B, otherwise "b" or "B" equally often. ExpectKey still counts Shift as
    // a plain key, so both letters act alike on buttons and sliders; in an edit they are just
    // text.
    if (way < 2)
        Key(Qt::Key_B, QStringLiteral("b"), Qt::AltModifier);
    else if (way == 2)
        Key(Qt::Key_B, QStringLiteral("b"));
    else
        Key(Qt::Key_B, QStringLiteral("B"), Qt::ShiftModifier);
}

// Opens the list with a press on the arrow and then picks an item by dragging or by keys, or
// leaves with Escape. In none of these cases may a label change or a box appear.
void Monkey::ChooseFormat()
{
    ComboControl* const combo = form_.formatCombo;
    const int choice = static_cast<int>(random_.Below(3)); // an item by mouse, keys, or Escape
    const int item = static_cast<int>(random_.Below(static_cast<std::uint64_t>(combo->count())));
    const int downs = random_.Between(0, 2);
    // Stays -1 after Escape, which skips the comparison at the end.
    int chosen = -1; // the item the gesture chose
    Do("open the format list and " + std::string(choice == 0 ? "drag onto item " + std::to_string(item)
                                                 : choice == 1
                                                     ? "key down " + std::to_string(downs) + " times"
                                                     : "press Escape"),
       {}, [&](Expectation&) {
           const QPoint arrow(combo->width() - 6, combo->height() / 2);
           QTest::mousePress(combo, Qt::LeftButton, {}, arrow);
           QWidget* const popup = QApplication::activePopupWidget();
           if (popup == nullptr) {
               // The button is let go before failing, so that it does not remain pressed.
               QTest::mouseRelease(combo, Qt::LeftButton, {}, arrow);
               Fail("a press on the arrow of the format box opened no list");
           }
           // The offscreen platform activates every window it shows, the list
           // too, a little later, and gives nothing back when it hides: let
           // the activation arrive, and afterwards give it back to the window
           // as a window system would.
           static_cast<void>(
               QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == popup->windowHandle(); }));
           // Item rectangles are in the coordinates of the list's viewport, so the mouse events
           // below are sent to the viewport and not to the list.
           QAbstractItemView* const list = combo->view();
           if (choice == 0) {
               // Pressed on the arrow, dragged onto the item, released there.
               const QRect row = list->visualRect(combo->model()->index(item, 0));
               QTest::mouseMove(list->viewport(), row.center());
               QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, row.center());
               chosen = item;
           } else {
               QTest::mouseRelease(combo, Qt::LeftButton, {}, arrow);
               for (int index = 0; index < downs; ++index)
                   QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Down);
               // Read while the list is still open, as this is the row Return is about to choose.
               // Counting the Down presses would not do, since the start row varies and the list
               // has an end.
               if (choice == 1)
                   chosen = list->currentIndex().row();
               QTest::keyClick(static_cast<QWidget*>(nullptr), choice == 1 ? Qt::Key_Return : Qt::Key_Escape);
           }
           // Only when the list has closed and the window has not regained the focus by itself;
           // otherwise the keys of the next gesture would not reach the window.
           if (QApplication::activePopupWidget() == nullptr &&
               QGuiApplication::focusWindow() != form_.windowHandle()) {
               form_.activateWindow();
               static_cast<void>(
                   QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == form_.windowHandle(); }));
           }
       });
    // Index and text are both compared, because the box can be edited and the two could differ.
    if (chosen >= 0 &&
        (combo->ItemIndex() != chosen || combo->Text() != combo->itemText(chosen).toStdString()))
        Fail("item " + std::to_string(chosen) + " chosen, but the combo box has index " +
             std::to_string(combo->ItemIndex()) + " and shows " + Abbreviated(combo->Text()));
}

} // namespace skarvel::test
