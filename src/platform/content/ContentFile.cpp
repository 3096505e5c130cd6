#include "platform/content/ContentFile.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "platform/content/ContentError.hpp"

namespace dk {

namespace {

std::string Kilobytes(size_t bytes) {
  return std::to_string((bytes + 1023) / 1024) + " KB";
}

// Closes the descriptor on every way out.
struct Fd {
  int fd;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

std::string ReadContentBytes(const std::string& path, size_t maxBytes) {
  // Non-blocking, so opening a FIFO returns at once; the checks then run on
  // what was opened, not on a name that could change in between.
  Fd f{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  if (f.fd < 0) throw ContentError("cannot open file");
  struct stat st {};
  if (::fstat(f.fd, &st) != 0) throw ContentError("cannot open file");
  if (S_ISDIR(st.st_mode)) throw ContentError("is a folder, not a file");
  if (!S_ISREG(st.st_mode)) throw ContentError("is not a regular file");
  if (st.st_size < 0 || uint64_t(st.st_size) > maxBytes)
    throw ContentError("is larger than " + Kilobytes(maxBytes));
  // What fstat saw is read; bytes appended meanwhile wait for the next load.
  std::string bytes(size_t(st.st_size), '\0');
  size_t got = 0;
  while (got < bytes.size()) {
    ssize_t n = ::read(f.fd, bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw ContentError("cannot read file");
    if (n == 0) break;
    got += size_t(n);
  }
  bytes.resize(got);
  return bytes;
}

bool ContentPathExists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}

}  // namespace dk
