#pragma once
// Whether this program can start threads. A browser page without shared memory cannot; work
// meant for a worker then runs in place when it is needed. Asked before std::async: where no
// thread can start, an async future of libc++ waits forever for the thread it could not make.

namespace engine {

// True when a thread can start; found out once, by starting one.
bool CanStartThreads();

}  // namespace engine
