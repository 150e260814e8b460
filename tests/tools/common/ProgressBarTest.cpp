/*
 * Checks when the progress bar draws, by pointing it at a memory stream and counting control
 * characters: '\r' for each redraw, '\n' for the finished line.
 */
#include "tools/common/ProgressBar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace tools {
namespace {

// Everything a bar wrote into a memory stream.
class StreamCapture {
 public:
  StreamCapture() : stream_(::open_memstream(&buffer_, &size_)) {}
  ~StreamCapture() {
    // The stream uses the buffer until it is closed, so it is closed before the buffer is freed.
    if (stream_) std::fclose(stream_);
    std::free(buffer_);
  }
  std::FILE* Stream() const { return stream_; }
  std::string Text() {
    // open_memstream brings buffer_ and size_ up to date on a flush or close.
    std::fflush(stream_);
    return std::string(buffer_, size_);
  }

 private:
  // Declared before stream_, so these initializers run before open_memstream fills the two fields
  // in.
  char* buffer_ = nullptr;
  std::size_t size_ = 0;
  std::FILE* stream_;
};

TEST(ProgressBarTest, NotATerminalMeansNoOutputAtAll) {
  StreamCapture capture;
  {
    ProgressBar bar("levels", capture.Stream());
    EXPECT_FALSE(bar.Enabled());
    bar.Update(1, 2);
    bar.Update(2, 2);
  }
  EXPECT_EQ(capture.Text(), "");
}

TEST(ProgressBarTest, RedrawsOnlyWhenThePercentageChangesAndEndsItsLineOnce) {
  StreamCapture capture;
  ProgressBar bar("levels", capture.Stream(), true);
  bar.Update(0, 1000);
  bar.Update(1, 1000);  // still 0 %
  bar.Update(500, 1000);
  bar.Update(2000, 1000);  // clamped to the total
  bar.Finish();
  bar.Finish();
  bar.Update(1, 1000);
  const std::string text = capture.Text();
  // Three draws, at 0, 50 and 100 %; the second Finish and the Update after it add nothing.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 3) << text;
  EXPECT_NE(text.find("50% (500/1000)"), std::string::npos) << text;
  EXPECT_NE(text.find("100% (1000/1000)"), std::string::npos) << text;
  EXPECT_EQ(text.back(), '\n');
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1);
}

}  // namespace
}  // namespace tools
