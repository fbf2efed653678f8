// The file system's faults as the window meets them: a save onto a full disk
// or into a read-only folder says why it failed and leaves the old file
// whole, for plans, tables and reports alike; a path that names no regular
// file is refused as a plan at once, without waiting on it.

#include "tests/planner/window/small_disk.h"
#include "tests/planner/window/window_fixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <tuple>

namespace skarvel::test {
namespace {

// The old file is saved again onto a full or a read-only disk, or a new file
// is saved beside it on the read-only disk.
enum class DiskFault : unsigned char {
    Full,
    ReadOnly,
    ReadOnlyNewFile,
};

struct SavedFile {
    const char* name;
    // The file's suffix, added to the name the user gives.
    const char* suffix;
    // The export's action; none for the plan, saved with the keyboard.
    const char* action;
    // The start of the message that tells of a failure, with the file's name
    // for %1; the system's reason follows.
    const char* failure;
};

const SavedFile SavedFiles[] = {
    {"Plan", ".skarvelplan", nullptr, "The plan could not be saved as “%1”: "},
    {"Table", ".csv", "exportCsvAction", "The table could not be written: "},
    {"Report", ".pdf", "exportPdfAction", "The report could not be written: "},
};

class SaveOntoAFaultyDisk : public PlannerWindowTest,
                            public testing::WithParamInterface<std::tuple<DiskFault, SavedFile>> {
  protected:
    // The plan is saved again with Save, and as a new file with Save As.
    void Save(const SavedFile& file, const QString& name, bool again) const
    {
        if (!file.action && again) {
            QTest::keyClick(Edit("focalLengthEdit"), Qt::Key_S, Qt::ControlModifier);
            return;
        }
        prompts_->filesToSave.push_back(disk_.FilePath(name));
        if (file.action)
            Find<QAction>(file.action)->trigger();
        else
            QTest::keyClick(Edit("focalLengthEdit"), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    }
    QByteArray Bytes(const QString& name) const
    {
        QFile read(disk_.FilePath(name));
        return read.open(QIODevice::ReadOnly) ? read.readAll() : QByteArray();
    }

    SmallDisk disk_;
};

TEST_P(SaveOntoAFaultyDisk, SaysWhyAndLeavesTheOldFileWhole)
{
    if (!disk_.Mounted())
        GTEST_SKIP() << "a file system cannot be mounted here";
    const auto [fault, file] = GetParam();
    const QString oldName = QStringLiteral("old") + QString::fromLatin1(file.suffix);
    Type("focalLengthEdit", QStringLiteral("31.5"));
    Type("lensScreenEdit", QStringLiteral("335"));
    Type("roomNearEdit", QStringLiteral("300"));
    Type("roomFarEdit", QStringLiteral("450"));
    Save(file, QStringLiteral("old"), false);
    ASSERT_TRUE(prompts_->errors.empty()) << prompts_->errors[0].toStdString();
    const QByteArray old = Bytes(oldName);
    ASSERT_FALSE(old.isEmpty());

    ASSERT_TRUE(fault == DiskFault::Full ? disk_.Fill() : disk_.MakeReadOnly());
    const QStringList before = QDir(disk_.FilePath({})).entryList(QDir::Files | QDir::Hidden);
    // A small table, written in one piece: a buffered write would fail only
    // when the file is closed.
    Type("lampLumensEdit", QStringLiteral("12345"));
    Type("roomFarEdit", QStringLiteral("310"));
    const bool newFile = fault == DiskFault::ReadOnlyNewFile;
    Save(file, newFile ? QStringLiteral("new") : QStringLiteral("old"), !newFile);

    ASSERT_EQ(prompts_->errors.size(), 1U);
    const QString name =
        (newFile ? QStringLiteral("new") : QStringLiteral("old")) + QString::fromLatin1(file.suffix);
    QString expected = QString::fromUtf8(file.failure);
    if (expected.contains(QStringLiteral("%1")))
        expected = expected.arg(name);
    expected += QString::fromLocal8Bit(std::strerror(fault == DiskFault::Full ? ENOSPC : EROFS));
    EXPECT_TRUE(prompts_->errors[0].startsWith(expected))
        << prompts_->errors[0].toStdString() << "\nnot: " << expected.toStdString();
    EXPECT_EQ(Bytes(oldName), old);
    EXPECT_EQ(QDir(disk_.FilePath({})).entryList(QDir::Files | QDir::Hidden), before);
    EXPECT_TRUE(window_->isWindowModified());
    EXPECT_TRUE(prompts_->filesToSave.empty());
}

std::string NameOfSave(const testing::TestParamInfo<std::tuple<DiskFault, SavedFile>>& row)
{
    const std::string file = std::get<1>(row.param).name;
    switch (std::get<0>(row.param)) {
    case DiskFault::Full:
        return "FullDisk" + file;
    case DiskFault::ReadOnly:
        return "ReadOnlyDisk" + file;
    case DiskFault::ReadOnlyNewFile:
        return "ReadOnlyDiskNewFile" + file;
    }
    return file;
}

INSTANTIATE_TEST_SUITE_P(Files, SaveOntoAFaultyDisk,
                         testing::Combine(testing::Values(DiskFault::Full, DiskFault::ReadOnly,
                                                          DiskFault::ReadOnlyNewFile),
                                          testing::ValuesIn(SavedFiles)),
                         NameOfSave);

// Should the window open the pipe and wait on it, this writes to it once the
// window waits, so that the test fails instead of hanging.
class PipeWriter {
  public:
    explicit PipeWriter(const QByteArray& path)
        : thread_([this, path] {
              while (!done_) {
                  // Fails while nobody has the pipe open for reading.
                  const int descriptor = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                  if (descriptor >= 0) {
                      [[maybe_unused]] const ssize_t written = ::write(descriptor, "{", 1);
                      ::close(descriptor);
                      return;
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(20));
              }
          })
    {
    }
    ~PipeWriter()
    {
        done_ = true;
        thread_.join();
    }
    PipeWriter(const PipeWriter&) = delete;
    PipeWriter& operator=(const PipeWriter&) = delete;

  private:
    std::atomic<bool> done_ = false;
    std::thread thread_;
};

struct NotAFileCase {
    const char* name;
    // Makes the thing in the folder and returns its path.
    QString (*make)(const QTemporaryDir& folder);
    const char* message;
};

const char* const SpecialMessage = "is not an ordinary file but a device, a pipe or a socket";

const NotAFileCase NotAFileCases[] = {
    {"Pipe",
     [](const QTemporaryDir& folder) {
         const QString path = folder.filePath(QStringLiteral("pipe.skarvelplan"));
         EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
         return path;
     },
     SpecialMessage},
    {"Socket",
     [](const QTemporaryDir& folder) {
         const QString path = folder.filePath(QStringLiteral("socket.skarvelplan"));
         const QByteArray name = QFile::encodeName(path);
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         std::memcpy(address.sun_path, name.constData(),
                     std::min(sizeof address.sun_path - 1, static_cast<std::size_t>(name.size())));
         // The socket stays bound as a file after it is closed.
         const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
         EXPECT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
         ::close(socket);
         return path;
     },
     SpecialMessage},
    {"Device", [](const QTemporaryDir&) { return QStringLiteral("/dev/null"); }, SpecialMessage},
    {"Folder",
     [](const QTemporaryDir& folder) {
         const QString path = folder.filePath(QStringLiteral("folder.skarvelplan"));
         EXPECT_TRUE(QDir().mkdir(path));
         return path;
     },
     "is a folder, not a plan"},
};

class OpenWhatIsNotAFile : public PlannerWindowTest, public testing::WithParamInterface<NotAFileCase> {};

TEST_P(OpenWhatIsNotAFile, IsRefusedAtOnceWithNothingChanged)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = GetParam().make(folder);
    const PipeWriter writer(QFile::encodeName(path));
    Type("focalLengthEdit", QStringLiteral("31.5"));

    prompts_->unsavedChoices.push_back(UnsavedChoice::Discard);
    prompts_->filesToOpen.push_back(path);
    QTest::keyClick(Edit("focalLengthEdit"), Qt::Key_O, Qt::ControlModifier);

    ASSERT_EQ(prompts_->errors.size(), 1U);
    const QString name = QFileInfo(path).fileName();
    EXPECT_TRUE(prompts_->errors[0].startsWith(QStringLiteral("“%1” %2").arg(name, GetParam().message)))
        << prompts_->errors[0].toStdString();
    EXPECT_EQ(Text("focalLengthEdit"), QStringLiteral("31.5"));
    EXPECT_EQ(window_->Path(), QString());
}

INSTANTIATE_TEST_SUITE_P(Files, OpenWhatIsNotAFile, testing::ValuesIn(NotAFileCases),
                         [](const testing::TestParamInfo<NotAFileCase>& row) {
                             return std::string(row.param.name);
                         });

} // namespace
} // namespace skarvel::test
