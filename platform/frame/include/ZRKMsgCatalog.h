// Message catalogues: the texts the user reads, by catalogue and key.
//
// A catalogue NAME is the file msg/NAME.msg in the folders of the resource path (ZRK_RESOURCE_PATH,
// colon-separated, then ../share/zrktolvane/resources beside the running executable, then the
// resource folder of each loaded module). The files of one name in several folders are merged
// key by key, the text of the first folder that has a key standing: a module's catalogue adds
// keys and never hides another's. A resource file (an icon) is the first one found, so a module's
// file never replaces a shipped one either. A language variant msg/LANG/NAME.msg is preferred, LANG being the
// two-letter language of LC_ALL, LC_MESSAGES or LANG, in that order. Each line of a file is `Key = text`; '#'
// starts a comment line; in the text, \n stands for a line break, \\ for a backslash, and /p1 ... /p9 for the
// parameters. A missing catalogue or key gives the default text and one logged error.
//
// The files are read once and kept: looked for again at once when the resource path changes
// (the variable, a module loaded or unloaded), and otherwise at most once a second, so that a
// catalogue installed, removed or rewritten while the program runs is seen within a second.
#pragma once

#include "ZRKFrameExport.h"

#include <string>
#include "ZRKString.h"
#include "ZRKUnicodeString.h"

class ZRK_FRAME_API ZRKMsgCatalog {
 public:
  // The text of key in catalog with its parameters put in (see above).
  static ZRKUnicodeString BuildMessage(const ZRKString& catalog, const ZRKString& key,
                                       const ZRKUnicodeString* parameters, int parameterCount,
                                       const ZRKUnicodeString& defaultText);

  // The message under key, looked up as BuildMessage does but without parameters and without
  // logging: for texts that may be absent on purpose. Answers whether there was one.
  static bool FindMessage(const ZRKString& catalog, const ZRKString& key, ZRKUnicodeString& text);

  // The path of folder/name in the first resource folder that holds it as a regular file, in the
  // language variant folder/LANG/name first; empty when none does, or when folder or name is not
  // a plain file name (letters, digits, '_', '.', '-', not starting with '.').
  static std::string FindResourceFile(const std::string& folder, const std::string& name);

  // The two-letter language texts are shown in (see above); empty when none is set.
  static std::string MessageLanguage();
};
