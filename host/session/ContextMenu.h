// The contextual menu the annotation browser builds for a clicked object: a new "ContextMenu"
// filled by FillContextualMenu of a new services object, which takes the review mode as it is
// when the menu is made.
#pragma once

#include <string>

#include "ZRKTypes.h"

class ZRKCmdContainer;

namespace zrkframe::host {

class HostSession;

class ContextMenu {
 public:
  // Throws SessionError for an unknown object, or when the services or the menu cannot be made.
  ContextMenu(HostSession& session, const std::string& objectName);
  ContextMenu(const ContextMenu&) = delete;
  ContextMenu& operator=(const ContextMenu&) = delete;
  ~ContextMenu();

  const ZRKCmdContainer& Menu() const { return *menu_; }
  // What FillContextualMenu answered.
  HRESULT Result() const { return result_; }

 private:
  ZRKCmdContainer* menu_;  // one reference
  HRESULT result_;
};

}  // namespace zrkframe::host
