// The files of each catalogue name, read and parsed once and then kept while they stay as they
// were. Listing ten thousand headers looks up thirty thousand texts: asking the disk about every
// folder of the resource path for each of them cost more than everything else together. A name's
// files are looked for again when the folders change, and otherwise at most once per recheck
// interval, when each file's identity (device, inode, size, modification time) says whether it was
// installed, removed or rewritten since; one that was is read again.
//
// The frame reads its texts from one thread; so does this.
#pragma once

#include "text/MessageCatalogue.h"

#include <sys/types.h>
#include <chrono>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace zrkframe {

class CatalogueFiles {
 public:
  using Clock = std::chrono::steady_clock;

  explicit CatalogueFiles(Clock::duration recheck) : recheck_(recheck) {}

  // The folders of the resource path, in their order; other folders than the last ones given
  // forget every name's files.
  void SetFolders(const std::vector<std::string>& folders);

  // The parsed files msg/<language>/<name>.msg of every folder (none when language is empty),
  // then msg/<name>.msg of every folder, those that are readable regular files. The pointers stay
  // valid until the next call.
  const std::vector<const MessageCatalogue*>& Find(const std::string& name, const std::string& language,
                                                   Clock::time_point now);

 private:
  struct Identity {
    bool regular = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    std::int64_t modified = 0;  // nanoseconds
    bool operator==(const Identity&) const = default;
  };
  struct File {
    std::string path;
    Identity identity;
    bool read = false;  // texts hold the file's; false when it is absent or was refused
    MessageCatalogue texts;
  };
  struct Named {
    std::vector<File> files;  // every place the name may be, found or not
    std::vector<const MessageCatalogue*> found;
    Clock::time_point checked;
  };

  static Identity IdentityOf(const std::string& path);
  void Look(Named& named, const std::string& name, const std::string& language) const;
  static bool Unchanged(const Named& named);

  Clock::duration recheck_;
  std::vector<std::string> folders_;
  std::unordered_map<std::string, Named> names_;  // by language and name
};

}  // namespace zrkframe
