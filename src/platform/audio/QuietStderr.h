#pragma once
// Sends the process's standard error to /dev/null while it lives. Sound libraries report a
// missing device in many lines of their own (ALSA alone writes eight); around the device probe
// the engine mutes them and says it once itself.

namespace engine {

class QuietStderr {
 public:
  QuietStderr();
  ~QuietStderr();
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;  // the real stderr, restored at the end; -1 when muting failed
};

}  // namespace engine
