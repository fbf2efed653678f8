#include "planner/output/prescription_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace skarvel::planner {
namespace {

PrescriptionFile TooLarge()
{
    return {0, {std::nullopt, {PrescriptionError::TooLarge, 0}}};
}

} // namespace

PrescriptionFile ReadPrescriptionFile(const std::string& path)
{
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file == -1)
        return {errno, {}};
    struct stat status {};
    if (::fstat(file, &status) == 0 && S_ISREG(status.st_mode) &&
        static_cast<unsigned long long>(status.st_size) > MaxPrescriptionBytes) {
        ::close(file);
        return TooLarge();
    }
    // One byte more than allowed tells a text at the limit from one beyond.
    std::string text(MaxPrescriptionBytes + 1, '\0');
    std::size_t filled = 0;
    while (filled < text.size()) {
        const ssize_t count = ::read(file, text.data() + filled, text.size() - filled);
        if (count == 0)
            break;
        if (count < 0) {
            if (errno == EINTR)
                continue;
            const int error = errno;
            ::close(file);
            return {error, {}};
        }
        filled += static_cast<std::size_t>(count);
    }
    ::close(file);
    if (filled > MaxPrescriptionBytes)
        return TooLarge();
    text.resize(filled);
    return {0, ReadPrescription(text)};
}

} // namespace skarvel::planner
