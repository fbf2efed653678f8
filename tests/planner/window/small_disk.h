#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace skarvel::test {

// A small file system of its own (a tmpfs) for one test: filled to the brim
// or made read-only, it fails writes as a real disk does. Mounting needs the
// rights tests have as root; without them Mounted() is false.
class SmallDisk {
  public:
    SmallDisk()
    {
        mounted_ = folder_.isValid() &&
                   ::mount("tmpfs", Where().constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=1m") == 0;
    }
    ~SmallDisk()
    {
        if (mounted_)
            ::umount2(Where().constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool Mounted() const { return mounted_; }
    QString FilePath(const QString& name) const { return folder_.filePath(name); }

    // Takes all the room left with one file: the next write fails.
    bool Fill() const
    {
        const int descriptor = ::open(FilePath(QStringLiteral("filler")).toLocal8Bit().constData(),
                                      O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (descriptor < 0)
            return false;
        const std::array<char, 4096> block{};
        while (::write(descriptor, block.data(), block.size()) > 0) {
        }
        const bool full = errno == ENOSPC;
        ::close(descriptor);
        return full;
    }

    bool MakeReadOnly() const
    {
        return ::mount(nullptr, Where().constData(), nullptr, MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV,
                       "size=1m") == 0;
    }

  private:
    QByteArray Where() const { return folder_.path().toLocal8Bit(); }

    QTemporaryDir folder_;
    bool mounted_ = false;
};

} // namespace skarvel::test
