/*
 * Points descriptor 1 at a temporary file and back with dup and dup2, so that output written past
 * the C++ streams is caught too. The constructor starts the capture, Finish ends it and reads the
 * file, and the destructor restores the descriptor if Finish was not called.
 */
#include "StandardOutputCapture.h"

#include <unistd.h>

#include <iostream>

namespace zrkframe::window {

namespace {

// What the C++ streams and stdio hold goes out before descriptor 1 changes hands.
void FlushOutput() {
  std::cout.flush();
  std::fflush(stdout);
}

}  // namespace

StandardOutputCapture::StandardOutputCapture() {
  FlushOutput();
  file_ = std::tmpfile();
  if (!file_) return;
  savedOutput_ = dup(STDOUT_FILENO);
  if (savedOutput_ < 0 || dup2(fileno(file_), STDOUT_FILENO) < 0) {
    if (savedOutput_ >= 0) close(savedOutput_);
    savedOutput_ = -1;
    std::fclose(file_);
    file_ = nullptr;
  }
}

StandardOutputCapture::~StandardOutputCapture() {
  Restore();
  if (file_) std::fclose(file_);
}

void StandardOutputCapture::Restore() {
  // -1 means nothing is redirected, so the destructor may call this again after Finish.
  if (savedOutput_ < 0) return;
  FlushOutput();
  dup2(savedOutput_, STDOUT_FILENO);
  close(savedOutput_);
  savedOutput_ = -1;
}

bool StandardOutputCapture::Finish(std::string& text) {
  text.clear();
  if (!file_) return false;
  Restore();
  std::rewind(file_);
  char buffer[4096];
  std::size_t read = 0;
  while ((read = std::fread(buffer, 1, sizeof buffer, file_)) > 0) text.append(buffer, read);
  return true;
}

}  // namespace zrkframe::window
