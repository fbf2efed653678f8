#include "planner/window/plan_file.h"

#include "planner/window/whole_file.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <string_view>

namespace skarvel::planner {
namespace {

NotAFile KindOf(const struct stat& status)
{
    if (S_ISREG(status.st_mode))
        return NotAFile::None;
    return S_ISDIR(status.st_mode) ? NotAFile::Folder : NotAFile::Special;
}

PlanFileRead SystemError(int error)
{
    return {{}, qt_error_string(error), NotAFile::None};
}

} // namespace

PlanFileRead ReadPlanFile(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::stat(name.constData(), &status) != 0)
        return SystemError(errno);
    if (const NotAFile kind = KindOf(status); kind != NotAFile::None)
        return {{}, {}, kind};
    // Without waiting: the path may have been swapped for a pipe since it was
    // looked at, and what is open is looked at again before it is read.
    const int descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return SystemError(errno);
    QFile file;
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return {{}, file.errorString(), NotAFile::None};
    }
    if (::fstat(descriptor, &status) != 0)
        return SystemError(errno);
    if (const NotAFile kind = KindOf(status); kind != NotAFile::None)
        return {{}, {}, kind};
    if (status.st_size > static_cast<off_t>(MaxPlanFileSize))
        return {{std::nullopt, DocumentError::TooLarge}, {}, NotAFile::None};
    // One byte more than allowed shows a file that grew after its size was taken.
    const QByteArray bytes = file.read(static_cast<qint64>(MaxPlanFileSize) + 1);
    if (file.error() != QFileDevice::NoError)
        return {{}, file.errorString(), NotAFile::None};
    return {ReadPlanDocument(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))),
            {},
            NotAFile::None};
}

QString WritePlanFile(const QString& path, const PlanDocument& document)
{
    return WriteWholeFile(path, QByteArray::fromStdString(WritePlanDocument(document)));
}

} // namespace skarvel::planner
