// Standard output taken aside for a while: what the process writes on descriptor 1 meanwhile
// (the console's output, and what the commands and the module print themselves) goes to a
// temporary file, and Finish hands it back. Standard error stays where it was.
#pragma once

#include <cstdio>
#include <string>

namespace zrkframe::window {

class StandardOutputCapture {
 public:
  // When no temporary file can be made, nothing is taken aside and Finish answers null text.
  StandardOutputCapture();
  StandardOutputCapture(const StandardOutputCapture&) = delete;
  StandardOutputCapture& operator=(const StandardOutputCapture&) = delete;
  ~StandardOutputCapture();

  // Puts standard output back and answers what was written since; false when nothing could be
  // taken aside, text then empty.
  bool Finish(std::string& text);

 private:
  void Restore();

  std::FILE* file_ = nullptr;
  int savedOutput_ = -1;
};

}  // namespace zrkframe::window
