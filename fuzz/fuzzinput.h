#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

// The readers take a path: each input goes into one file in memory, named through /proc, so
// that a run costs no disk traffic. The file always exists, so the settings reader never
// writes its defaults.
namespace FuzzInput {

inline int &descriptor() {
    static int fd = -1;
    return fd;
}

inline QString &path() {
    static QString filePath;
    return filePath;
}

inline void setUp() {
    descriptor() = memfd_create("velmora-fuzz-input", 0);
    if (descriptor() < 0)
        abort();
    path() = QStringLiteral("/proc/self/fd/%1").arg(descriptor());
    // Diagnostics on standard output would only slow the run down.
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0) {
        dup2(null, STDOUT_FILENO);
        close(null);
    }
}

inline const QString &write(const uint8_t *data, size_t size) {
    if (ftruncate(descriptor(), 0) != 0)
        abort();
    size_t done = 0;
    while (done < size) {
        const ssize_t written = pwrite(descriptor(), data + done, size - done, off_t(done));
        if (written <= 0)
            abort();
        done += size_t(written);
    }
    return path();
}

} // namespace FuzzInput

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    FuzzInput::setUp();
    return 0;
}
