#pragma once

#include <QByteArray>
#include <QString>

namespace skarvel::planner {

// Writes the bytes as the file at path, whole or not at all: they go to a
// temporary file beside it that replaces the old file only once every byte
// has reached the disk, so a full disk, a read-only folder or an interrupted
// save leaves the old file as it was. Returns the system's reason when the
// file could not be written, empty when it was.
QString WriteWholeFile(const QString& path, const QByteArray& bytes);

} // namespace skarvel::planner
