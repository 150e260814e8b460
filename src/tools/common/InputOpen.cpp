#include "tools/common/InputOpen.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tools {

int OpenInput(const std::string& path, std::string& error, int writerWaitMs) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    error = std::strerror(errno);
    return -1;
  }
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISFIFO(info.st_mode)) {
    // Readable once the writer sent bytes or went away; nothing in that time: nobody is there.
    pollfd readable{fd, POLLIN, 0};
    int ready = 0;
    do {
      ready = ::poll(&readable, 1, writerWaitMs);
    } while (ready < 0 && errno == EINTR);
    if (ready <= 0) {
      ::close(fd);
      error = "no writer sent anything to this FIFO within " + std::to_string(writerWaitMs / 1000) + " s";
      return -1;
    }
  }
  // Reads block again from here on: the data is there or coming.
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

}  // namespace tools
