// The contextual menu the annotation browser builds for a clicked object: a new "ContextMenu"
// filled by FillContextualMenu of a new services object, which takes the review mode as it is
// when the menu is made, then by the modules' contributions for objects of its kind.
#pragma once

#include <string>
#include <vector>

#include "ZRKContextMenuContribution.h"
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
  // The contributions appended after what the services put in, in the menu's order.
  const std::vector<ZRKContextMenuExtension::Contribution>& Contributions() const { return contributions_; }

 private:
  ZRKCmdContainer* menu_;  // one reference
  HRESULT result_;
  std::vector<ZRKContextMenuExtension::Contribution> contributions_;
};

}  // namespace zrkframe::host
