// The GUI monkey: the real calculator window on the platform the caller
// chooses (offscreen in the tests), a seeded random sequence of user actions,
// every rule checked after every gesture.
//
//   skarvel_monkey [--seed N] [--actions N]
//
// Without a seed one is drawn and printed. The decimal mark is "." for the
// first half of the actions and "," for the second, as if the user changed
// the regional settings half-way. Exit code 0 when every rule held.

#include "tests/monkey/monkey.h"

#include "calculator/program/error_reporting.h"
#include "calculator/program/skarvel_application.h"
#include "calculator/window/calculator_window.h"
#include "common/delivery.h"
#include "core/float_unit.h"
#include "core/regional_settings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <random>
#include <set>
#include <string>

namespace {

// Qt's own messages (fonts without a script, what the offscreen platform
// cannot do) come by the thousand: the first few distinct ones are shown.
void ShowFirstMessages(QtMsgType, const QMessageLogContext&, const QString& message)
{
    static std::set<QString> seen;
    if (seen.size() < 8 && seen.insert(message).second)
        std::cerr << "Qt: " << message.left(200).toStdString() << '\n';
}

struct Options {
    std::uint64_t seed = 0;
    long actions = 10000;
};

bool ParseOptions(int argc, char** argv, Options& options)
{
    options.seed = std::random_device{}();
    for (int index = 1; index + 1 < argc; index += 2) {
        char* end = nullptr;
        const unsigned long long value = std::strtoull(argv[index + 1], &end, 10);
        if (end == argv[index + 1] || *end != '\0')
            return false;
        if (std::strcmp(argv[index], "--seed") == 0)
            options.seed = value;
        else if (std::strcmp(argv[index], "--actions") == 0)
            options.actions = static_cast<long>(value);
        else
            return false;
    }
    return argc % 2 == 1;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::cerr << "usage: " << argv[0] << " [--seed N] [--actions N]\n";
        return 2;
    }
    std::cout << "seed " << options.seed << ", " << options.actions << " actions" << std::endl;

    qInstallMessageHandler(ShowFirstMessages);
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    skarvel::ApplyApplicationIdentity();
    skarvel::SetErrorReporter(skarvel::ReportCalculatorException);
    QApplication::setQuitOnLastWindowClosed(false);
    skarvel::ResetFloatUnit();
    skarvel::SetRegionalDecimalMark('.');

    auto form = std::make_unique<skarvel::CalculatorWindow>();
    form->show();
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form.get())) {
        std::cerr << "the window did not become active\n";
        return 1;
    }

    QElapsedTimer clock;
    clock.start();
    skarvel::test::Monkey monkey(*form, options.seed);
    const long firstHalf = options.actions / 2;
    bool held = monkey.Run(firstHalf);
    if (held) {
        skarvel::SetRegionalDecimalMark(',');
        held = monkey.Run(options.actions - firstHalf);
    }

    std::cout << (held ? "every rule held" : "a rule broke") << " in " << monkey.Gestures() << " gestures, "
              << clock.elapsed() / 1000.0 << " s; labels compared with the core after "
              << monkey.Comparisons() << " calculations; boxes seen:";
    long boxes = 0;
    for (const auto& [kind, count] : monkey.Boxes()) {
        std::cout << "\n  " << count << "  " << kind;
        boxes += count;
    }
    std::cout << "\n  " << boxes << "  in all\n"
              << "replay: scripts/monkey.sh --seed " << options.seed << " --actions " << options.actions
              << std::endl;
    return held ? 0 : 1;
}
