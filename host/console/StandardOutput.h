// Standard output as the console writes it: still through stdout, so that what the frame and
// the module print with printf keeps its place among the console's lines, but with the first
// failed write kept, so that a full disk or a reader that went away is seen and not taken for
// success.
#pragma once

#include <streambuf>

namespace zrkframe::host {

class StandardOutput final : public std::streambuf {
 public:
  // The errno of the first write that failed; 0 while none has.
  int Failure() const { return failure_; }
  // Flushes stdout, keeping its failure; answers whether everything written so far went out.
  bool Flush();

 protected:
  int overflow(int c) override;
  std::streamsize xsputn(const char* text, std::streamsize count) override;
  int sync() override;

 private:
  bool Check(bool written);

  int failure_ = 0;
};

}  // namespace zrkframe::host
