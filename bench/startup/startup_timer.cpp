// Starts a program on the X display and measures the time from the start of
// its process to the mapping of its first top-level window (the moment the
// window becomes visible). Then lets it settle, closes that window the way a
// window manager does (WM_DELETE_WINDOW) and waits for the program to end.
//
// Usage: startup_timer SETTLE_MS PROGRAM [ARGUMENTS...]
// Prints "<milliseconds> <exit code>". The window may belong to the program or
// to any process it starts (so PROGRAM may be /usr/bin/time wrapping another).

#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto WindowTimeout = std::chrono::seconds(60);
constexpr auto EndTimeout = std::chrono::seconds(60);

[[noreturn]] void Fail(const std::string& message)
{
    std::fprintf(stderr, "startup_timer: %s\n", message.c_str());
    std::exit(2);
}

template <class Reply> using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    const ReplyPtr<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection,
                              xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
                              nullptr),
        &std::free);
    if (!reply)
        Fail(std::string("no atom ") + name);
    return reply->atom;
}

std::optional<pid_t> WindowPid(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t pidAtom)
{
    const ReplyPtr<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr),
        &std::free);
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 4)
        return std::nullopt;
    return static_cast<pid_t>(*static_cast<const uint32_t*>(xcb_get_property_value(reply.get())));
}

pid_t ParentOf(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    // The parent follows the command name, which may hold blanks and ")".
    const auto close = line.rfind(')');
    if (close == std::string::npos)
        return 0;
    char state = 0;
    int parent = 0;
    return std::sscanf(line.c_str() + close + 1, " %c %d", &state, &parent) == 2 ? parent : 0;
}

bool StartedBy(pid_t pid, pid_t ancestor)
{
    for (int depth = 0; pid > 1 && depth < 16; ++depth, pid = ParentOf(pid)) {
        if (pid == ancestor)
            return true;
    }
    return false;
}

bool Viewable(xcb_connection_t* connection, xcb_window_t window)
{
    const ReplyPtr<xcb_get_window_attributes_reply_t> reply(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr),
        &std::free);
    return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
}

// Waits for the program to end, at most the given time; its exit code, or
// 128 + signal.
int WaitForEnd(pid_t child, Clock::duration timeout)
{
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        int status = 0;
        const pid_t ended = waitpid(child, &status, WNOHANG);
        if (ended == child)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        if (ended < 0)
            Fail("lost the program");
        if (Clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            Fail("the program did not end after its window was closed");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        Fail("usage: startup_timer SETTLE_MS PROGRAM [ARGUMENTS...]");
    const auto settle = std::chrono::milliseconds(std::atoi(argv[1]));

    int screenNumber = 0;
    xcb_connection_t* const connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection))
        Fail("cannot open the display");
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int index = 0; index < screenNumber; ++index)
        xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;
    const xcb_atom_t pidAtom = Atom(connection, "_NET_WM_PID");
    const xcb_atom_t protocolsAtom = Atom(connection, "WM_PROTOCOLS");
    const xcb_atom_t deleteAtom = Atom(connection, "WM_DELETE_WINDOW");

    // Every new top-level window is announced; each is then watched for its mapping.
    const uint32_t rootEvents = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &rootEvents);
    xcb_flush(connection);

    const auto start = Clock::now();
    const pid_t child = fork();
    if (child < 0)
        Fail("cannot fork");
    if (child == 0) {
        execvp(argv[2], argv + 2);
        std::perror(argv[2]);
        _exit(127);
    }

    // A window counts once it is viewable (it and its frame mapped) and
    // belongs to the program. Its own mapping comes before its frame's, so
    // every mapping is a cue to look at all the new windows again.
    auto isTheWindow = [&](xcb_window_t candidate) {
        const std::optional<pid_t> owner = WindowPid(connection, candidate, pidAtom);
        return owner && StartedBy(*owner, child) && Viewable(connection, candidate);
    };
    std::vector<xcb_window_t> created;
    xcb_window_t window = XCB_WINDOW_NONE;
    const auto deadline = start + WindowTimeout;
    pollfd events{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (window == XCB_WINDOW_NONE) {
        if (Clock::now() > deadline) {
            kill(child, SIGKILL);
            Fail("no window within 60 s");
        }
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child)
            Fail("the program ended before showing a window");
        poll(&events, 1, 10);
        bool mapped = false;
        while (xcb_generic_event_t* const event = xcb_poll_for_event(connection)) {
            const auto type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                const xcb_window_t newWindow = reinterpret_cast<xcb_create_notify_event_t*>(event)->window;
                const uint32_t windowEvents = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
                xcb_change_window_attributes(connection, newWindow, XCB_CW_EVENT_MASK, &windowEvents);
                created.push_back(newWindow);
                // It may have been mapped before the watch took hold.
                mapped = true;
            } else if (type == XCB_MAP_NOTIFY) {
                mapped = true;
            }
            std::free(event);
        }
        if (xcb_connection_has_error(connection))
            Fail("lost the display");
        for (std::size_t index = 0; mapped && index < created.size() && window == XCB_WINDOW_NONE; ++index) {
            if (isTheWindow(created[index]))
                window = created[index];
        }
    }
    const auto shown = Clock::now();

    std::this_thread::sleep_for(settle);
    xcb_client_message_event_t close{};
    close.response_type = XCB_CLIENT_MESSAGE;
    close.format = 32;
    close.window = window;
    close.type = protocolsAtom;
    close.data.data32[0] = deleteAtom;
    close.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&close));
    xcb_flush(connection);
    const int exitCode = WaitForEnd(child, EndTimeout);
    xcb_disconnect(connection);

    std::printf("%.2f %d\n", std::chrono::duration<double, std::milli>(shown - start).count(), exitCode);
    return 0;
}
