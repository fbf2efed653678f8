#include "planner/window/whole_file.h"

#include <QFile>
#include <QSaveFile>

#include <unistd.h>

#include <cerrno>

namespace skarvel::planner {

QString WriteWholeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // Unbuffered, every write reaches the system at once and its failure is
    // seen here: a buffered write failing only in commit()'s flush would go
    // unnoticed, and commit() would put an empty file in the old one's place.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        // Qt refuses an old file it may not replace without saying why: a
        // read-only disk or the file's rights. The system says which.
        const QByteArray name = QFile::encodeName(path);
        if (::access(name.constData(), F_OK) == 0 && ::access(name.constData(), W_OK) != 0)
            return qt_error_string(errno);
        return file.errorString();
    }
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

} // namespace skarvel::planner
