// A settings profile: the keys of several settings and preference repositories in one file, to
// take a person's settings to another folder or machine.
//
//   ZRKProfile 1
//   [settings ZRKTPSCheckHdr]
//   "ShowNames" = 1
//   [preferences ZRKGWMSetVisu]
//   "Show" = 0
//
// The first line names the format and its version; a section line names a repository; the key
// lines under it are written as in a repository's own file. Blank lines and lines starting with
// '#' are skipped. A profile is read whole or not at all: a damaged one, or one of a newer
// version, is refused with the line that stopped it.
#pragma once

#include "ZRKFrameExport.h"
#include "ZRKSettingChange.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// One repository of a profile.
struct ZRKProfileRepository {
  // The repository's name.
  std::string name;
  // A preference repository, else a settings repository.
  bool preferences = false;
  // Its keys, in key order.
  ZRKSettingEntries entries;
};

// What reading a profile gave.
struct ZRKProfileReadResult {
  // The profile was read whole.
  bool ok = false;
  // In the order of the file.
  std::vector<ZRKProfileRepository> repositories;
  // When not ok: the line that could not be read (from 1; 0 when the file itself could not be
  // read).
  std::size_t errorLine = 0;
  // When not ok: why.
  std::string error;
};

// Reading and writing profiles.
class ZRK_FRAME_API ZRKSettingsProfile {
 public:
  // The version this program writes, and the newest it reads.
  static constexpr int kVersion = 1;

  // The text of a profile holding repositories, in their order.
  static std::string Format(const std::vector<ZRKProfileRepository>& repositories);
  // Takes any bytes.
  static ZRKProfileReadResult Parse(std::string_view text);
  // Reads the regular file at path (no link, FIFO or device is opened, nothing larger than a
  // settings file may be is read) and parses it; error names the path.
  static ZRKProfileReadResult Read(const std::string& path);
  // Replaces the file at path whole, as a repository's file is saved. False: *error says why.
  static bool Write(const std::string& path, const std::string& text, std::string* error);
};
