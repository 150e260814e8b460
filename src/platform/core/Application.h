#pragma once
// Application services of one world: the frame rate the loop aims for, whether it keeps
// running in the background, the quit request the loop reads, and the platform's name.

#include <string>
#include <utility>

namespace engine {

class Application {
 public:
  // The current world's application.
  static Application& Current();

  int TargetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }
  bool RunInBackground() const { return runInBackground_; }
  void SetRunInBackground(bool run) { runInBackground_ = run; }
  // Asks the loop to end after the current frame.
  void Quit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }
  // Whether the game runs on a development desktop (pointer read from the mouse) rather than
  // a touch device; the window backend sets it.
  bool IsDevelopmentEnvironment() const { return developmentEnvironment_; }
  void SetDevelopmentEnvironment(bool development) { developmentEnvironment_ = development; }
  // "Linux" for the window backend, "Headless" for the simulated one.
  const std::string& Platform() const { return platform_; }
  void SetPlatform(std::string name) { platform_ = std::move(name); }

 private:
  int targetFrameRate_ = 60;
  bool runInBackground_ = false;
  bool quitRequested_ = false;
  bool developmentEnvironment_ = false;
  std::string platform_ = "Headless";
};

}  // namespace engine
